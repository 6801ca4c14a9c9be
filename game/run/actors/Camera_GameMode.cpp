/*
 * Drives the run forward: each frame the vehicle's speed moves the follow object along z, and the
 * camera holder then takes that z plus its offset. The same pass publishes the speeds on
 * LevelController for other code to read. At the start the fog colour is chosen by theme and
 * copied to the gameplay camera's background, and the ambient light is set by a separate call.
 */
#include "game/run/actors/Camera_GameMode.h"

#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frame/Gval.h"
#include "game/frame/ResLoad.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/CurveAsset.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(Camera_GameMode) {
    t.base<engine::Behaviour>();
    t.field("Panorama", &Camera_GameMode::Panorama);
    t.field("DirectionalLight_ragdolls", &Camera_GameMode::DirectionalLight_ragdolls);
    t.field("Camera_follow_object", &Camera_GameMode::Camera_follow_object);
    t.field("followOffset", &Camera_GameMode::followOffset);
}

void Camera_GameMode::start() {
    // the fog takes the colour of the run's starting theme, and so does the sky behind it
    ResLoad* r = ResLoad::instance.get();
    // Without these assets both the fog and the camera background keep the colours they had.
    if (!r || !r->curve || !r->generalConfigsAsset) return;
    const GeneralConfigsAsset& g = *r->generalConfigsAsset;
    switch (LevelController::CurrentTheme) {
    case Gval::THEME::WASTELAND:
    case Gval::THEME::FILMSET: r->curve->_FogColor = g.FogColor_WASTELANDFILMSET; break;
    case Gval::THEME::MINE: r->curve->_FogColor = g.FogColor_MINE; break;
    default: r->curve->_FogColor = g.FogColor_CITYPARKWOODS; break;
    }
    if (transform()->childCount() > 0)
        if (auto* cam = transform()->getChild(0)->gameObject()->getComponent<engine::Camera>())
            cam->backgroundColor = r->curve->_FogColor;
}

void Camera_GameMode::update() {
    LevelController* run = LevelController::instance.get();
    engine::GameObject* follow = Camera_follow_object.get();
    if (!run || !follow) return;
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    // The speed counts only between the start and the end of the run. Outside that span it is 0,
    // so the follow object stands still and vehicleSpeed reads 0.
    float speed = vehicle && run->runStarted && !run->gameEnded ? vehicle->currentSpeed() : 0;
    run->vehicleSpeed = speed;
    run->GameSpeedWithoutReduceBuff = vehicle ? vehicle->speed : 0;
    // Forward travel is speed times frame time: 20 at 0.05 s moves the object by 1. This comes
    // before the holder reads the z below, so the holder does not trail by a frame.
    if (speed != 0) follow->transform()->translate(engine::Vector3(0, 0, speed * engine::Time::deltaTime()), engine::Space::World);
    engine::Vector3 p = transform()->position();
    // Only z follows. The x and y of followOffset have no effect here.
    transform()->setPosition(engine::Vector3(p.x, p.y, follow->transform()->position().z + followOffset.z));
}

// Reads LightingColors as it stands at the call, so the theme's colours must be filled in first.
void Camera_GameMode::SetLighting() {
    engine::RenderSettings::setAmbientMode(engine::AmbientMode::Flat);
    engine::RenderSettings::setAmbientLight(LightingColors.Ambient);
}
