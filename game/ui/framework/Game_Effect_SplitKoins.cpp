/*
 * Flies an effect to a point at a multiple of the vehicle's current speed, then swaps its trail
 * for a burst and destroys it. Nothing moves until FlyEffectToPosition is called.
 */
#include "game/ui/framework/Game_Effect_SplitKoins.h"

#include "engine/loop/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/run/actors/MainCharacterController.h"

ENGINE_REGISTER(Game_Effect_SplitKoins) {
    t.base<engine::Behaviour>();
}

namespace {
void stopParticles(engine::Transform* t, int child) {
    if (child >= t->childCount()) return;
    if (auto* ps = t->getChild(child)->gameObject()->getComponent<engine::ParticleSystem>()) ps->stop();
}
}  // namespace

void Game_Effect_SplitKoins::awake() { MyTransform = transform(); }

void Game_Effect_SplitKoins::FlyEffectToPosition(engine::Vector3 startPos, engine::Vector3 endPos) {
    StartPos = startPos;
    EndPos = endPos;
    transform()->setPosition(startPos);
    MoveObject = true;
}

void Game_Effect_SplitKoins::update() {
    if (!MoveObject) return;
    // it keeps ahead of the vehicle: two and a half times the run speed
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    // Without a vehicle the speed is 0 and the effect waits in place. At speed 20 and a frame of
    // 0.02 s it moves 20 * 0.02 * 2.5 = 1 unit.
    const float speed = vehicle ? vehicle->currentCameraSpeed : 0;
    transform()->setPosition(
        engine::Vector3::MoveTowards(transform()->position(), EndPos, engine::Time::deltaTime() * speed * 2.5f));
    // Arrival is judged on z alone: with the end at 50, a z of 49.85 counts, and so does any z
    // beyond 50.
    if (EndPos.z - transform()->position().z < 0.2f) {
        // arrived: the trail stops, the burst shows
        stopParticles(transform(), 0);
        stopParticles(transform(), 2);
        if (transform()->childCount() > 1) transform()->getChild(1)->gameObject()->setActive(true);
        MoveObject = false;
        engine::destroy(gameObject(), 2);
    }
}
