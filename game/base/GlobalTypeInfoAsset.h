#pragma once
// Per-kind info, one entry per Gval::GLOBALTYPE value and indexed by it: the kind's name text,
// its flags, the resource folder group its templates live in and its collider size. A kind
// outside the table reads as neutral (no text, no flags, no group, size 0).

#include <cstdint>
#include <vector>

#include "engine/content/Asset.h"
#include "game/base/Gval.h"
#include "game/base/Loc.h"

class GlobalTypeInfoAsset : public engine::Asset {
public:
    struct GlobalTypeInfo {
        Gval::GLOBALTYPE myGlobalType = Gval::GLOBALTYPE::None;
        Loc::ID myLocalizationID = Loc::ID::loc_none;
        uint64_t flags = 0;  // Gval::GLOBALTYPE_FLAG bits; only the low 32 are tested
        Gval::GlobalTypeGroup globalTypeGroup = Gval::GlobalTypeGroup::None;
        float colliderSize = 0;
    };

    std::vector<GlobalTypeInfo> infos;

    Loc::ID getLocalizationID(Gval::GLOBALTYPE kind) const;
    // Every bit of flag is set in the kind's flags.
    bool checkFlag(Gval::GLOBALTYPE kind, Gval::GLOBALTYPE_FLAG flag) const;
    Gval::GlobalTypeGroup getGlobalTypeGroup(Gval::GLOBALTYPE kind) const;
    float getColliderSize(Gval::GLOBALTYPE kind) const;
    // The number of grid cells of the given size the kind covers (at least 1). A negative
    // collider size is a full width, a positive one a half width.
    uint8_t getColliderGridSize(Gval::GLOBALTYPE kind, float cellSize) const;

    // Entry i must describe kind i.
    bool afterRead(engine::ReadContext& ctx) override;

private:
    const GlobalTypeInfo* find(Gval::GLOBALTYPE kind) const;
};
