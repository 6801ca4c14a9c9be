#include "game/ui/panels/IAPHandler.h"

#include "engine/scene/TypeRegistry.h"

void IAPHandler::TryAddDailyEventShopItem(Gval::GLOBALTYPE, const std::string&) {}

ENGINE_REGISTER(IAPHandler) { t.base<engine::Behaviour>(); }
