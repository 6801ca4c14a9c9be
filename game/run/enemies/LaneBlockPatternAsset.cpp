#include "game/run/enemies/LaneBlockPatternAsset.h"

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

// The lanes of a row are authored as a list of booleans; a std::vector<bool> hands out proxies
// rather than bool references, so it is read element by element here.
template <>
struct engine::FieldCodec<std::vector<bool>> {
    static void read(std::vector<bool>& v, const Json& j, ReadContext& ctx) {
        if (j.is_null()) { v.clear(); return; }
        if (!j.is_array()) { ctx.error("expected an array of booleans"); return; }
        std::vector<bool> read(j.size(), false);
        for (size_t i = 0; i < j.size(); ++i) {
            ReadContext::Scope s(ctx, "[" + std::to_string(i) + "]");
            bool lane = false;
            FieldCodec<bool>::read(lane, j[i], ctx);
            read[i] = lane;
        }
        v = std::move(read);
    }
    static void copy(std::vector<bool>& d, const std::vector<bool>& s, CloneContext&) { d = s; }
};

using Row = LaneBlockPatternAsset::BlockedLaneValues;
using Blocker = LaneBlockPatternAsset::BlockedLaneValues::BlockerInfo;

ENGINE_REGISTER_AS(Blocker, "LaneBlockPatternAsset::BlockedLaneValues::BlockerInfo") {
    t.field("BlockerObject", &Blocker::BlockerObject);
    t.field("XAxel", &Blocker::XAxel);
    t.field("BlockerInstantiationDistance", &Blocker::BlockerInstantiationDistance);
    t.field("BlockerInstantiated", &Blocker::BlockerInstantiated);
}

ENGINE_REGISTER_AS(Row, "LaneBlockPatternAsset::BlockedLaneValues") {
    t.field("DistanceActive", &Row::DistanceActive);
    t.field("LanesBlocked", &Row::LanesBlocked);
    t.field("BlockersToInstantiate", &Row::BlockersToInstantiate);
}

ENGINE_REGISTER(LaneBlockPatternAsset) {
    t.base<engine::Asset>();
    t.field("LaneBlockPattern", &LaneBlockPatternAsset::LaneBlockPattern);
}
