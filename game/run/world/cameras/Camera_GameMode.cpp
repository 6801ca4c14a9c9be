/*
 * Each physics step moves the camera holder behind the vehicle and then sets the backdrop ahead of
 * it; the per-frame update only pulses the boost sprite. awake takes the starting height, tilt and
 * sprite size, and start picks the backdrop theme before it applies the fog, the horizon picture
 * and the lights. Height, distance and tilt persist between steps, and each step moves them part
 * of the way to targets taken from the presets. Their rates scale with the vehicle's speed, so at
 * speed 0 they stand still.
 */
#include "game/run/world/cameras/Camera_GameMode.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/ResLoad.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/road/ChunkScript.h"
#include "game/run/world/CurveAsset.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER_AS(Camera_GameMode::CameraGameplaySettings, "Camera_GameMode::CameraGameplaySettings") {
    using S = Camera_GameMode::CameraGameplaySettings;
    t.field("readDistance", &S::readDistance);
    t.field("cameraLookHeight_closeground", &S::cameraLookHeight_closeground);
    t.field("axelExtraRotations_closeground", &S::axelExtraRotations_closeground);
}

ENGINE_REGISTER(Camera_GameMode) {
    t.base<engine::Behaviour>();
    t.field("Panorama", &Camera_GameMode::Panorama);
    t.field("AudioSourceMovingVehicle", &Camera_GameMode::AudioSourceMovingVehicle);
    t.field("cameraSettings", &Camera_GameMode::cameraSettings);
    t.field("boost_effect", &Camera_GameMode::boost_effect);
    t.field("boost_effect_sprite_1", &Camera_GameMode::boost_effect_sprite_1);
    t.field("Camera_follow_object", &Camera_GameMode::Camera_follow_object);
    t.field("horizont_front", &Camera_GameMode::horizont_front);
    t.field("DirectionalLight_ragdolls", &Camera_GameMode::DirectionalLight_ragdolls);
    t.field("DirectionalLightMost", &Camera_GameMode::DirectionalLightMost);
    t.field("DirectionalLightTerrain", &Camera_GameMode::DirectionalLightTerrain);
    t.field("DirectionalLightPlayer", &Camera_GameMode::DirectionalLightPlayer);
}

namespace {
using engine::Mathf;
using engine::Vector3;

MainCharacterController* vehicle() { return Gval::mainCharacterController.get(); }

// The theme of the run's backdrop: that of the second placed level piece, else the run's own.
Gval::THEME backdropTheme() {
    LevelController* run = LevelController::instance.get();
    if (run && run->TEMP_LevelPeaces && run->TEMP_LevelPeaces->transform()->childCount() > 1)
        if (auto* c = run->TEMP_LevelPeaces->transform()->getChild(1)->gameObject()->getComponent<ChunkScript>())
            return c->myTheme;
    // Also reached when fewer than two pieces are placed or the second one carries no ChunkScript.
    return LevelController::CurrentTheme;
}

// Blends each component as a plain number. Used on tilt angles it does not take the shorter way
// round: halfway from 350 to 10 degrees is 180, so presets should keep their angles close in
// value.
Vector3 lerp(Vector3 a, Vector3 b, float t) {
    return Vector3(Mathf::Lerp(a.x, b.x, t), Mathf::Lerp(a.y, b.y, t), Mathf::Lerp(a.z, b.z, t));
}
}  // namespace

// An index out of range falls back to the first preset, and an empty list to the struct's
// defaults. With three presets authored, kJetPackHigh (3) and kJetPackLow (4) both give preset 0,
// so the jetpack blend has no effect.
const Camera_GameMode::CameraGameplaySettings& Camera_GameMode::preset(int index) const {
    static const CameraGameplaySettings none;
    if (index >= 0 && size_t(index) < cameraSettings.size()) return cameraSettings[size_t(index)];
    return cameraSettings.empty() ? none : cameraSettings[0];
}

void Camera_GameMode::awake() {
    myTransform = gameObject();
    currentRearPositionOffset = 17;
    // Starting from the placed height and the active preset's tilt lets the first steps ease on
    // from there instead of from zero.
    currentYHeight = transform()->position().y;
    currentTargetRotation = preset(currentCameraGameplaySetting).axelExtraRotations_closeground;
    if (engine::SpriteRenderer* s = boost_effect.get()) {
        boost_effect_Transform = s->transform();
        s->sprite = boost_effect_sprite_1;
        // update scales from this saved size, so repeated pulses do not shrink the sprite further
        // and further.
        BoostEffectOriginalLocalScale = s->transform()->localScale();
    }
    if (engine::GameObject* p = Panorama.get(); p && p->transform()->childCount() > 0)
        PanoramaHorizontTransform = p->transform()->getChild(0);
}

void Camera_GameMode::placeBackdrop() {
    engine::GameObject* p = Panorama.get();
    MainCharacterController* v = vehicle();
    if (!p) return;
    // Half the vehicle's x makes the backdrop slide sideways more slowly than the road: a vehicle
    // at x 10 puts it at x 5. Its z is taken from this holder, so in a physics step the camera
    // must move first.
    p->transform()->setPosition(Vector3((v ? v->transform()->position().x : 0) * 0.5f, -150, transform()->position().z + 269));
}

void Camera_GameMode::start() {
    placeBackdrop();
    lastTheme = backdropTheme();
    // the fog and the sky behind it take the theme's colour
    ResLoad* r = ResLoad::instance.get();
    if (r && r->generalConfigsAsset) {
        const GeneralConfigsAsset& g = *r->generalConfigsAsset;
        // This colour stands for every theme the two tests below do not name.
        engine::Color fog = g.FogColor_CITYPARKWOODS;
        if (lastTheme == Gval::THEME::WASTELAND || lastTheme == Gval::THEME::FILMSET) fog = g.FogColor_WASTELANDFILMSET;
        if (lastTheme == Gval::THEME::MINE) fog = g.FogColor_MINE;
        if (r->curve) r->curve->_FogColor = fog;
        if (transform()->childCount() > 0)
            if (auto* cam = transform()->getChild(0)->gameObject()->getComponent<engine::Camera>()) cam->backgroundColor = fog;
    }
    // The curved-world shader lifts far objects into view: the camera keeps what is up to twice
    // as high in its volume, so nothing it lifts in is culled.
    if (transform()->childCount() > 0)
        if (auto* cam = transform()->getChild(0)->gameObject()->getComponent<engine::Camera>()) {
            engine::Matrix4x4 projection = cam->projectionMatrix();
            projection(1, 1) *= 0.5f;
            cam->setCullingMatrix(projection * cam->worldToCameraMatrix());
        }
    // A mine has no horizon, so the whole backdrop is hidden. For other themes a missing texture
    // leaves the strip's present one in place.
    if (lastTheme == Gval::THEME::MINE) {
        if (Panorama) Panorama->setActive(false);
    } else {
        if (engine::MeshRenderer* h = horizont_front.get())
            if (auto tex = ResLoad::getHorizontTexture(lastTheme)) h->material()->setMainTexture(tex);
        if (horizont_front) horizont_front->gameObject()->setActive(true);
        if (Panorama) Panorama->setActive(true);
    }
    SetLighting();
}

// Reads LightingColors as it stands, so that must be filled before start runs, or this called
// again after a change. Lights that are not assigned are skipped.
void Camera_GameMode::SetLighting() {
    engine::RenderSettings::setAmbientMode(engine::AmbientMode::Flat);
    engine::RenderSettings::setAmbientLight(LightingColors.Ambient);
    if (engine::Light* l = DirectionalLightMost.get()) l->color = LightingColors.DirectionalLightMost;
    if (engine::Light* l = DirectionalLightPlayer.get()) l->color = LightingColors.DirectionalLightPlayer;
    if (engine::Light* l = DirectionalLightTerrain.get()) l->color = LightingColors.DirectionalLightTerrain;
}

void Camera_GameMode::ThemeChanged(Gval::THEME theme) {
    // A repeated theme, NONE and MINE leave both theme fields as they were.
    if (theme == lastTheme || theme == Gval::THEME::NONE || theme == Gval::THEME::MINE) return;
    changedTheme = theme;
    lastTheme = theme;
}

// A missing run or limit object means no limit on that side, and x exactly on a limit counts as
// inside. With the right limit at 12, an x of 15 becomes 12 and the result is true.
bool Camera_GameMode::checkOutOfBounds(float& x) const {
    LevelController* run = LevelController::instance.get();
    if (!run) return false;
    if (run->rightLimit && x > run->rightLimit->transform()->position().x) {
        x = run->rightLimit->transform()->position().x;
        return true;
    }
    if (run->leftLimit && x < run->leftLimit->transform()->position().x) {
        x = run->leftLimit->transform()->position().x;
        return true;
    }
    return false;
}

void Camera_GameMode::BoostEffect(bool enable) {
    if (engine::SpriteRenderer* s = boost_effect.get()) s->gameObject()->setActive(enable);
}

void Camera_GameMode::fixedUpdate() {
    // Comes before the gameEnded test, so the camera goes on trailing after the run has ended
    // while the backdrop and its strip stay put.
    MoveCamera_closeground();
    LevelController* run = LevelController::instance.get();
    MainCharacterController* v = vehicle();
    if (!run || run->gameEnded || !v) return;
    // the backdrop stays ahead on the horizon; the strip rises with the vehicle
    placeBackdrop();
    if (engine::Transform* strip = PanoramaHorizontTransform.get()) {
        const float dt = engine::Time::deltaTime();
        const bool jet = v->moveFlagCheck(Gval::MovementMode::JetPack);
        Vector3 lp = strip->localPosition();
        // The strip's target height is a fifth of the vehicle's, held between 6 and 8: a vehicle
        // at 35 gives 7, one below 30 gives 6. With the jetpack it gets there four times as fast.
        lp.y = Mathf::Lerp(lp.y, Mathf::Clamp(v->transform()->position().y / 5, 6.0f, 8.0f), (jet ? 3.0f : 0.75f) * dt);
        strip->setLocalPosition(lp);
    }
}

void Camera_GameMode::MoveCamera_closeground() {
    MainCharacterController* v = vehicle();
    engine::GameObject* follow = Camera_follow_object.get();
    LevelController* run = LevelController::instance.get();
    if (!v || !follow) return;
    const float dt = engine::Time::deltaTime();
    const Vector3 vp = v->transform()->position();
    // Blend factor between the low and high jetpack presets: 0 at ground level, 0.5 at height 20
    // and 1 at height 40.
    const float a = vp.y / 40;
    const float S = v->speed;
    const CameraGameplaySettings& P = preset(currentCameraGameplaySetting);
    const CameraGameplaySettings& high = preset(kJetPackHigh);
    const CameraGameplaySettings& low = preset(kJetPackLow);
    const bool J = v->moveFlagCheck(Gval::MovementMode::JetPack);

    // a little extra height, made anew every step; the engine is louder under a finger
    float e;
    engine::AudioSource* engineSound = AudioSourceMovingVehicle.get();
    if (HighJump) {
        // Since e starts from 0 on every step, it is a steady value and not a growing one: with a
        // step of 0.02 s it is 8 in a high jump and 0.15 with no finger down.
        e = Mathf::Lerp(0, 20, 20 * dt);
    } else if (pressingScreen) {
        e = 0;
        if (engineSound) engineSound->volume = Mathf::Lerp(engineSound->volume, 0.25f, 2 * dt);
    } else {
        e = Mathf::Lerp(0, 3, 2.5f * dt);
        if (engineSound) engineSound->volume = Mathf::Lerp(engineSound->volume, 0.15f, 4 * dt);
    }

    // height
    const float base = LockedPlayerYHeight > 0 ? LockedPlayerYHeight : vp.y;
    // The jetpack adds the vehicle's real height and ignores both e and the locked height.
    // Otherwise a LockedPlayerYHeight above 0 replaces the vehicle's height, so the jump itself
    // does not lift the camera.
    if (J) {
        const float target = Mathf::Lerp(low.cameraLookHeight_closeground, high.cameraLookHeight_closeground, a) + vp.y;
        currentYHeight = Mathf::Lerp(currentYHeight, target, dt * S * 0.5f);
    } else {
        currentYHeight = Mathf::Lerp(currentYHeight, e + P.cameraLookHeight_closeground + base, dt * S / 15);
    }

    // distance behind the body
    if (!run || !run->runStarted) {
        // Before the start the distance closes by a share of the gap. Once the run is on, it
        // changes by a capped amount per step: at speed 30 and 0.02 s that is 0.2 units, or 0.8
        // with the jetpack.
        currentRearPositionOffset = Mathf::Lerp(currentRearPositionOffset, P.readDistance, dt * S / 20);
    } else if (J) {
        currentRearPositionOffset = Mathf::MoveTowards(currentRearPositionOffset,
                                                       e * 0.5f + Mathf::Lerp(low.readDistance, high.readDistance, a),
                                                       dt * (S / 3) * 4);
    } else {
        currentRearPositionOffset = Mathf::MoveTowards(currentRearPositionOffset, e * 0.5f + P.readDistance, dt * S / 3);
    }
    const float z = follow->transform()->position().z - currentRearPositionOffset;

    // side: the farther the lane target, the quicker the camera follows
    engine::Transform* t = transform();
    const Vector3 laneTarget(v->targetOffset.x, vp.y, vp.z);
    // The length is the full distance from the camera, including how far it sits behind and above.
    // At 19 behind and 16.4 above, k is about 26 and the smoothing time about 0.13 s; the lower
    // clamp keeps the division below from reaching zero.
    const float k = Mathf::Clamp((laneTarget - t->position()).magnitude() + 1, 1.0f, 50.0f);
    // The camera aims at 0.7 of the vehicle's x, so a vehicle at 10 draws it to 7.
    // CameraXAxelyVelocity carries the motion from step to step and should not be reset in
    // between.
    currentXSide = Mathf::SmoothDamp(t->position().x, 0.7f * vp.x, CameraXAxelyVelocity, 3.5f / k, dt);
    t->setPosition(Vector3(currentXSide, currentYHeight, z));

    // tilt
    Vector3 targetRot = P.axelExtraRotations_closeground;
    float divisor = 20;
    if (J) {
        // Only the x angle is blended by height; y and z still come from the active preset.
        targetRot.x = Mathf::Lerp(low.axelExtraRotations_closeground.x, high.axelExtraRotations_closeground.x, a);
        divisor = 10;
    }
    currentTargetRotation = lerp(currentTargetRotation, targetRot, dt * S / divisor);
    t->setRotation(engine::Quaternion::Euler(currentTargetRotation));
}

void Camera_GameMode::update() {
    // the boost sprite pulses between its size and four fifths of it
    engine::SpriteRenderer* s = boost_effect.get();
    // While the sprite is hidden the timer stands still, and it goes on from there when
    // BoostEffect shows the sprite again.
    if (!s || !s->gameObject()->activeInHierarchy()) return;
    changeBoostEffectInterval -= engine::Time::deltaTime();
    if (changeBoostEffectInterval >= 0) return;
    // The flag says which size comes next: full size first, then 0.8 of it, each held for about
    // 0.15 s.
    s->transform()->setLocalScale(boostEffectSprite1Enabled ? BoostEffectOriginalLocalScale : BoostEffectOriginalLocalScale * 0.8f);
    boostEffectSprite1Enabled = !boostEffectSprite1Enabled;
    changeBoostEffectInterval = 0.15f;
}
