#include "game/run/world/LevelController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frame/AudioLoading.h"
#include "game/run/world/PreloadedRuntimeResources.h"

ENGINE_REGISTER(LevelController) { t.base<engine::Behaviour>(); }

void LevelController::awake() {
    instance = this;
    PreloadedRuntimeResourcesScript = gameObject()->getComponent<PreloadedRuntimeResources>();
    // the run's effects play on the scene's sources tagged "ao"
    if (AudioLoading::instance) AudioLoading::instance->getAllAudioSourcesOnScene();
}

void LevelController::onDestroy() {
    if (instance.get() == this) instance.reset();
}
