/*
 * Switches the menu's background darkening on or off through the canvas held by MenuController.
 * The canvas component does the darkening and gets a callback, which deactivates both the canvas
 * and this object.
 */
#include "game/ui/framework/CameraDarkening.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/base/AppState.h"
#include "game/ui/framework/Canvas_Background_Darkening.h"
#include "game/ui/framework/MenuController.h"

namespace {

// Null when there is no menu controller or it holds no canvas; callers then leave the canvas
// alone.
engine::GameObject* darkeningCanvas() {
    MenuController* hub = MenuController::instance.get();
    return hub ? hub->Canvas_Background_Darkening.get() : nullptr;
}

}  // namespace

void CameraDarkening::setDarkening(bool enabled, BACKGROUNDIMAGEVERSION version, bool shine) {
    engine::GameObject* canvasObject = darkeningCanvas();
    if (!canvasObject) return;
    auto* darkening = canvasObject->getComponent<Canvas_Background_Darkening>();
    // The callback may run after this component is gone, so it holds a Ref and checks it.
    engine::Ref<CameraDarkening> self(this);
    auto done = [self] { if (CameraDarkening* c = self.get()) c->CameraBackgroundDarkeningDone(); };
    if (enabled) {
        // The canvas is given its camera before it becomes active; with no darkened camera set, it
        // keeps the one it had.
        if (auto* canvas = canvasObject->getComponent<engine::Canvas>())
            if (engine::GameObject* cam = AppState::darkenedCamera.get()) canvas->setWorldCamera(cam->getComponent<engine::Camera>());
        canvasObject->setActive(true);
        // An earlier CameraBackgroundDarkeningDone may have switched this object off, so it is
        // activated again.
        if (!gameObject()->activeSelf()) gameObject()->setActive(true);
        if (darkening) darkening->setDarkeningBackgroundCanvas(true, version, done, shine);
    } else if (darkening) {
        // Neither object is deactivated here; that is left to the callback, so the canvas stays
        // active until it runs.
        darkening->setDarkeningBackgroundCanvas(false, version, done);
    }
}

void CameraDarkening::CameraBackgroundDarkeningDone() {
    if (engine::GameObject* canvasObject = darkeningCanvas()) canvasObject->setActive(false);
    gameObject()->setActive(false);
}

ENGINE_REGISTER(CameraDarkening) {
    t.base<engine::Behaviour>();
    t.method("CameraBackgroundDarkeningDone", &CameraDarkening::CameraBackgroundDarkeningDone);
}
