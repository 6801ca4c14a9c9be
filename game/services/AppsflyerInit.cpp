/*
 * Hands the attribution service its developer key and application id, then starts it, in that
 * order because the start relies on them.
 */
#include "game/services/AppsflyerInit.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/Sdk.h"

void AppsflyerInit::Init() {
    engine::AttributionService& attribution = engine::Sdk::attribution();
    attribution.init(devKey, appId);
    attribution.start();
}

ENGINE_REGISTER(AppsflyerInit) {
    t.base<engine::Behaviour>();
    t.field("devKey", &AppsflyerInit::devKey);
    t.field("appId", &AppsflyerInit::appId);
}
