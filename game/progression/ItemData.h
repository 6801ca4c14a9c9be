#pragma once
// Links a menu or scene object to an item; the menu panels fill and read it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/base/Gval.h"

class ItemAsset;

class ItemData : public engine::Behaviour {
public:
    std::shared_ptr<ItemAsset> itemAsset;
    Gval::GLOBALTYPE GlobalType = Gval::GLOBALTYPE::None;
    int32_t id = 0;
    std::string id2;
};
