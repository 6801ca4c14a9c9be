/*
 * Waits in fixedUpdate until the player is near, then moves the object each physics step by a
 * length derived from the run's speed. The setup in awake caches the body, fixes the sense of
 * travel and may repaint the first child; onDisable plays the hit sound when the mover alone is
 * lost.
 */
#include "game/run/world/props/MoveRigidBody.h"

#include <cmath>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AudioLoading.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(MoveRigidBody) {
    t.base<engine::Behaviour>();
    t.field("speed", &MoveRigidBody::speed);
    t.field("colors", &MoveRigidBody::colors);
    t.field("direction", &MoveRigidBody::direction);
}

void MoveRigidBody::awake() {
    myRigidBody = getComponent<engine::Rigidbody>();
    // Read once here: the steps use the absolute value of speed, so a later change of sign does
    // not reverse the travel.
    dir = speed < 0 ? -1.0f : 1.0f;
    if (colors.empty()) return;
    const Gval::OBJECTCOLORTEXTURES paint = colors[size_t(engine::Random::range(0, int(colors.size())))];
    if (transform()->childCount() == 0) return;
    auto* renderer = transform()->getChild(0)->gameObject()->getComponent<engine::Renderer>();
    if (!renderer || !renderer->material()) return;
    if (auto texture = engine::Resources::load<engine::Texture2D>("Textures_Dynamic/" + engine::enumName(paint)))
        renderer->material()->setMainTexture(texture);
}

void MoveRigidBody::fixedUpdate() {
    if (speed == 0) return;
    if (!moveObject) {
        engine::GameObject* player = Gval::transform_player.get();
        if (!player) return;
        if (std::fabs(player->transform()->position().z - transform()->position().z) > WakeDistance) return;
        // This latches, so the object keeps moving even when the player is again farther away than
        // WakeDistance.
        moveObject = true;
    }
    LevelController* run = LevelController::instance.get();
    // Without a run the speed counts as 0, which makes the step zero.
    const float runSpeed = run ? run->GameSpeedWithoutReduceBuff : 0;
    float timing = 0.7f;
    if (ResLoad::instance && ResLoad::instance->generalConfigsAsset)
        timing = ResLoad::instance->generalConfigsAsset->OverallMovingBlockerSpeedTimingAdjustment;
    // Up to s = 1 the step is s squared, beyond that it is s. A physics step of 0.02, run speed
    // 50, speed 1 and timing 0.7 give s = 0.7 and a step of 0.49; at run speed 100, s and the step
    // are both 1.4.
    const float s = engine::Time::fixedDeltaTime() * runSpeed * std::fabs(speed) * timing;
    const engine::Vector3 step = direction * (dir * stepLength(s));
    if (engine::Rigidbody* body = myRigidBody.get())
        body->movePosition(body->position() + step);
    else
        transform()->setPosition(transform()->position() + step);
}

void MoveRigidBody::onDisable() {
    // a smashed moving obstacle loses its mover: that is the hit's sound. A mover leaving with its
    // whole object (a chunk cleared behind the vehicle) stays silent.
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (t->gameObject()->destroyPending()) return;
    // Past this check the object is still active, so the component itself was disabled or removed;
    // switching off the object or a parent makes no sound.
    if (!gameObject()->activeInHierarchy()) return;
    AudioLoading* audio = AudioLoading::instance.get();
    engine::GameObject* player = Gval::transform_player.get();
    if (!audio || !player) return;
    audio->playAudioInSpot(player->transform()->position(), AudioResLoad::SOUNDEFFCLIPS::game_moving_object_gethit, 0.75f,
                           false);
}
