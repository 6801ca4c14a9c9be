/*
 * Decides what a touch does to a balloon: a bomb answers only to the player's layer, costs health
 * and explodes, while a points balloon bursts on contact only if its flag allows it, and adds to
 * the run record. Both paths end by destroying the balloon, and the pending-destroy test at the
 * top relies on that to ignore a second touch.
 */
#include "game/run/enemies/Balloon.h"

#include "engine/core/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AudioLoading.h"
#include "game/progression/PlayerProgress.h"
#include "game/run/world/pickups/PickupCredit.h"
#include "game/base/ResLoad.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/PreloadedRuntimeResources.h"

ENGINE_REGISTER(Balloon) {
    t.base<engine::Behaviour>();
    t.field("BalloonType", &Balloon::BalloonType);
    t.field("PlayerHitReceivePoints", &Balloon::PlayerHitReceivePoints);
}

namespace {

constexpr float explosionTime = 5;
constexpr float popTime = 2;

}  // namespace

void Balloon::awake() {
    if (PlayerHitReceivePoints) transform()->setRotation(engine::Quaternion::Euler(0, -180, 0));
}

void Balloon::onTriggerEnter(engine::Collider* other) {
    // a balloon pops once, even when two colliders touch it in the same step
    if (!other || gameObject()->destroyPending()) return;
    MainCharacterController* vehicle = Gval::mainCharacterController.get();

    // The bomb case comes first, so PlayerHitReceivePoints has no say in whether a bomb goes off.
    if (BalloonType == Gval::BALLOONTYPES::Balloon_Bomb) {
        if (other->gameObject()->layer() != Gval::layer_Player) return;
        if (vehicle) vehicle->UpdateHealth(-1, gameObject(), engine::Vector3(), 1);
        // The explosion appears where the other collider is, not at the bomb.
        PreloadedRuntimeResources::instantiateRunEffect(ResLoad::EffectPrefabs::Explosion, other->transform()->position(),
                                                        explosionTime);
        engine::destroy(gameObject());
        return;
    }
    // From here on the layer is not tested; with the flag set, whatever touches the balloon pops
    // it.
    if (!PlayerHitReceivePoints) return;

    PreloadedRuntimeResources::instantiateRunEffect(ResLoad::EffectPrefabs::Effect_Balloon_Pop,
                                                    transform()->position() + engine::Vector3(0, 8, 2), popTime);
    if (AudioLoading* audio = AudioLoading::instance.get())
        if (vehicle)
            audio->playAudioInSpot(vehicle->transform()->position(), AudioResLoad::SOUNDEFFCLIPS::game_effect_BalloonPop,
                                   1, false);
    // Without a run record the balloon still pops, but no points are counted.
    if (GamePlayData* record = pickupcredit::runRecord())
        record->balloon_enemypoints += PlayerProgress::GetBalloonPoints(BalloonType);
    engine::destroy(gameObject());
}
