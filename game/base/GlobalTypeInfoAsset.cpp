/*
 * Answers questions about a kind from a content table, using the kind's number as the index.
 * afterRead checks that each position and the kind stored there agree, which lets find go straight
 * to an entry without a search. The getters build on find and turn its null into a neutral value.
 */
#include "game/base/GlobalTypeInfoAsset.h"

#include <cmath>
#include <string>

#include "engine/core/Convert.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER_AS(GlobalTypeInfoAsset::GlobalTypeInfo, "GlobalTypeInfoAsset::GlobalTypeInfo") {
    using R = GlobalTypeInfoAsset::GlobalTypeInfo;
    t.field("myGlobalType", &R::myGlobalType);
    t.field("myLocalizationID", &R::myLocalizationID);
    t.field("flags", &R::flags);
    t.field("globalTypeGroup", &R::globalTypeGroup);
    t.field("colliderSize", &R::colliderSize);
}

ENGINE_REGISTER(GlobalTypeInfoAsset) {
    t.base<engine::Asset>();
    t.field("infos", &GlobalTypeInfoAsset::infos);
}

const GlobalTypeInfoAsset::GlobalTypeInfo* GlobalTypeInfoAsset::find(Gval::GLOBALTYPE kind) const {
    int i = int(kind);
    if (i < 0 || size_t(i) >= infos.size()) return nullptr;
    return &infos[size_t(i)];
}

Loc::ID GlobalTypeInfoAsset::getLocalizationID(Gval::GLOBALTYPE kind) const {
    const GlobalTypeInfo* e = find(kind);
    return e ? e->myLocalizationID : Loc::ID::loc_none;
}

bool GlobalTypeInfoAsset::checkFlag(Gval::GLOBALTYPE kind, Gval::GLOBALTYPE_FLAG flag) const {
    const GlobalTypeInfo* e = find(kind);
    // A kind outside the table fails even for the flag Nothing, which every entry in the table
    // passes.
    if (!e) return false;
    return Gval::globalFlagCheck(int(uint32_t(e->flags & 0xFFFFFFFFu)), int(flag));
}

Gval::GlobalTypeGroup GlobalTypeInfoAsset::getGlobalTypeGroup(Gval::GLOBALTYPE kind) const {
    const GlobalTypeInfo* e = find(kind);
    return e ? e->globalTypeGroup : Gval::GlobalTypeGroup::None;
}

float GlobalTypeInfoAsset::getColliderSize(Gval::GLOBALTYPE kind) const {
    const GlobalTypeInfo* e = find(kind);
    return e ? e->colliderSize : 0.0f;
}

uint8_t GlobalTypeInfoAsset::getColliderGridSize(Gval::GLOBALTYPE kind, float cellSize) const {
    float s = getColliderSize(kind);
    float a = s < 0 ? -s : 2 * s;
    int n = engine::toInt(a / cellSize);
    // Size 0 needs this: its remainder is 0 too, so the count would stay 0. cellSize is the
    // divisor and must be above 0.
    if (n == 0) return 1;
    // A partly covered cell counts as a whole one; the 0.01 tolerance ignores a tiny excess.
    if (std::fmod(a, cellSize) > 0.01f) n += 1;
    return uint8_t(n);  // a byte: wraps like the stored count
}

bool GlobalTypeInfoAsset::afterRead(engine::ReadContext& ctx) {
    bool ok = true;
    for (size_t i = 0; i < infos.size(); ++i) {
        if (size_t(int(infos[i].myGlobalType)) == i) continue;
        // The nested scopes name the path to the wrong field. The loop then goes on, so one read
        // reports each misplaced entry.
        engine::ReadContext::Scope infosScope(ctx, "infos");
        engine::ReadContext::Scope entryScope(ctx, "[" + std::to_string(i) + "]");
        engine::ReadContext::Scope fieldScope(ctx, "myGlobalType");
        ctx.error("entry " + std::to_string(i) + " describes kind " + std::to_string(int(infos[i].myGlobalType)));
        ok = false;
    }
    return ok;
}
