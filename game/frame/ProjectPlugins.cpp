/*
 * Publishes the component as the static instance when it awakes, and registers its three service
 * references by name with the type registry.
 */
#include "game/frame/ProjectPlugins.h"

#include "engine/scene/TypeRegistry.h"
#include "game/services/ADHandler.h"
#include "game/services/AppsflyerInit.h"
#include "game/services/SocialMediaManager.h"

void ProjectPlugins::awake() { instance = this; }

ENGINE_REGISTER(ProjectPlugins) {
    t.base<engine::Behaviour>();
    t.field("socialMedia", &ProjectPlugins::socialMedia);
    t.field("ADHandler", &ProjectPlugins::ADHandler);
    t.field("AppsFlyerInit", &ProjectPlugins::AppsFlyerInit);
}
