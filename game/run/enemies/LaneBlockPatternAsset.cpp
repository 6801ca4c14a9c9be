/*
 * Registers the pattern asset and its nested row types under the field names used in authored
 * data. Most fields are bound directly, while the lane flags bring their own read and clone
 * functions.
 */
#include "game/run/enemies/LaneBlockPatternAsset.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

// BlockerInstantiated is left out because it is run-time state: a freshly read blocker starts with
// it false.
ENGINE_REGISTER_AS(LaneBlockPatternAsset::BlockedLaneValues::BlockerInfo,
                   "LaneBlockPatternAsset::BlockedLaneValues::BlockerInfo") {
    using B = LaneBlockPatternAsset::BlockedLaneValues::BlockerInfo;
    t.field("BlockerObject", &B::BlockerObject);
    t.field("XAxel", &B::XAxel);
    t.field("BlockerInstantiationDistance", &B::BlockerInstantiationDistance);
}

ENGINE_REGISTER_AS(LaneBlockPatternAsset::BlockedLaneValues, "LaneBlockPatternAsset::BlockedLaneValues") {
    using R = LaneBlockPatternAsset::BlockedLaneValues;
    t.field("DistanceActive", &R::DistanceActive);
    // a list of bools is packed, so it is read entry by entry
    t.field(
        "LanesBlocked",
        [](R& r, const engine::Json& j, engine::ReadContext& ctx) {
            if (!j.is_array()) {
                ctx.error("expected an array of booleans");
                return;
            }
            // The flags are gathered in a local list first, so a bad entry reports an error and
            // leaves the row's lanes as they were.
            std::vector<bool> lanes;
            for (const auto& e : j) {
                if (!e.is_boolean()) {
                    ctx.error("expected an array of booleans");
                    return;
                }
                lanes.push_back(e.get<bool>());
            }
            // Reading [true, false, true] closes the lanes at x -10 and +10 and leaves the middle
            // one open.
            r.LanesBlocked = std::move(lanes);
        },
        [](R& d, const R& s, engine::CloneContext&) { d.LanesBlocked = s.LanesBlocked; });
    t.field("BlockersToInstantiate", &R::BlockersToInstantiate);
}

ENGINE_REGISTER(LaneBlockPatternAsset) {
    t.base<engine::Asset>();
    t.field("LaneBlockPattern", &LaneBlockPatternAsset::LaneBlockPattern);
}
