#pragma once
// The shop catalogue's owner. The shop fills in the catalogue; what stands here is what the daily
// events call.

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/frame/Gval.h"

class IAPHandler : public engine::Behaviour {
public:
    // The daily events offer their target kind in the shop at the given price ("-1": none). The shop
    // adds no such offer: nothing changes.
    static void TryAddDailyEventShopItem(Gval::GLOBALTYPE globalType, const std::string& price);
};
