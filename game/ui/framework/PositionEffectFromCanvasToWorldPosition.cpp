/*
 * Turns the canvas element's place into a world point on each update and puts a separate object
 * there, so that object follows both the element and the camera. The camera is looked up anew each
 * time, so a change of player camera is picked up without further calls.
 */
#include "game/ui/framework/PositionEffectFromCanvasToWorldPosition.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/base/AppState.h"
#include "game/base/Tools.h"
#include "game/ui/framework/MenuController.h"

void PositionEffectFromCanvasToWorldPosition::awake() { myTransform = transform(); }

void PositionEffectFromCanvasToWorldPosition::update() {
    engine::Transform* object = objectToPosition.get();
    // Tested before the camera, so an element with nothing to place stays even when there is no
    // camera.
    if (!object) return;
    engine::GameObject* cameraObject = AppState::playerCamera.get();
    engine::Camera* camera = cameraObject ? cameraObject->getComponent<engine::Camera>() : nullptr;
    if (!camera) {
        engine::destroy(gameObject());
        return;
    }
    MenuController* hub = MenuController::instance.get();
    auto* hubRect = hub ? dynamic_cast<engine::RectTransform*>(hub->transform()) : nullptr;
    object->setPosition(Tools::canvasObjectToCamera(transform(), hubRect, camera, 10));
}

ENGINE_REGISTER(PositionEffectFromCanvasToWorldPosition) {
    t.base<engine::Behaviour>();
    t.field("objectToPosition", &PositionEffectFromCanvasToWorldPosition::objectToPosition);
}
