/*
 * Takes the buddy from waiting on the road, through the ride, to its end as a ragdoll. Until
 * objectAwake is set, update only measures the distance to the vehicle; boarding then makes the
 * buddy a child of the seat and drops its own rigid body, so the seat carries it. A throw starts
 * with TriggerThrow(true), the animation's event 2 leads to AnimationEventCall, and this replaces
 * the held objects with flying ragdolls; a curve throw closes with TriggerThrow(false). The held
 * object itself never flies: its globalType picks the ragdoll template that takes its place.
 */
#include "game/run/actors/SecondaryCharacterController.h"

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Quaternion.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/base/AudioLoading.h"
#include "game/base/Gval.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/TaskHandler.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/RagdollController.h"
#include "game/run/actors/SkillActivation.h"
#include "game/run/actors/SkillExecuter.h"
#include "game/run/enemies/FlyingAnimationCurveRagdoll.h"
#include "game/run/enemies/FlyingRagdollChecker.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/pickups/PickupCredit.h"

ENGINE_REGISTER(SecondaryCharacterController) {
    t.base<CharacterBase>();
    t.field("anim", &SecondaryCharacterController::anim);
    t.field("startSound", &SecondaryCharacterController::startSound);
    t.field("objectHitValue", &SecondaryCharacterController::objectHitValue);
    t.method("AnimationEventCall", &SecondaryCharacterController::AnimationEventCall);
    t.method("FreezeAnimations", &SecondaryCharacterController::FreezeAnimations);
}

namespace {

using engine::GameObject;
using engine::Vector3;

MainCharacterController* vehicle() { return Gval::mainCharacterController.get(); }
LevelController* run() { return LevelController::instance.get(); }

const int kDriveOnSeat = engine::Animator::stringToHash("drive_f");

bool bossRun() {
    const PlayStateValues* state = AppState::playState();
    return state && state->GamePlayType == Gval::GAMEPLAYTYPE::BOSS;
}

// The box on the vehicle's own object, which thrown ragdolls are told to ignore. It is null
// without a vehicle or a box, and the callers then skip that step.
engine::Collider* vehicleBox() {
    MainCharacterController* v = vehicle();
    return v ? v->getComponent<engine::BoxCollider>() : nullptr;
}

void playAt(Vector3 at, AudioResLoad::SOUNDEFFCLIPS clip, float volume) {
    if (AudioLoading* a = AudioLoading::instance.get()) a->playAudioInSpot(at, clip, volume, false);
}

// Both kinds of throw call this before they look for a template, so a throw that ends up without a
// ragdoll still counts as one.
void countThrow() {
    if (TaskHandler* tasks = TaskHandler::instance.get())
        tasks->tryUpdateTaskProgress(Gval::TaskType::THROWHUNTERS, Gval::GLOBALTYPE::None, 1);
}

Gval::GLOBALTYPE kindOf(GameObject* obj) {
    auto* info = obj->getComponent<ObjectGlobalInfo>();
    return info ? info->globalType : Gval::GLOBALTYPE::None;
}

// An index past the end gives null, just like an empty entry, so callers need one test. Index 6 is
// used on the vehicle for the seat, 2 and 3 on the buddy for its two holding points.
GameObject* mount(const CharacterBase& c, size_t index) {
    return index < c.extraTransforms.size() ? c.extraTransforms[index].get() : nullptr;
}

}  // namespace

void SecondaryCharacterController::awake() {
    if (!anim) anim = getComponentInChildren<engine::Animator>();
    setCommonAwakeSettings(Gval::GLOBALTYPE_FLAG::Player);
    // A hit count held by the app state replaces the field's own value; without one the field
    // stays as it is.
    if (const int* hits = AppState::buddyHitCount()) objectHitValue = *hits;
    LevelController* r = run();
    ObjectGlobalInfo* info = getComponent<ObjectGlobalInfo>();
    // Listed from awake on, so the list also holds a buddy that still waits on the road;
    // posseBudiesCount rises only when it boards.
    if (r && info) r->buddiesOnRideList.push_back(info);
}

void SecondaryCharacterController::start() {
    // the third layer holds the showroom pose; in a run the rider only drives
    if (AppState::gameState == Gval::GAMESTATE::Game)
        if (engine::Animator* a = anim.get()) a->setLayerWeight(2, 0);
}

void SecondaryCharacterController::update() {
    if (!objectAwake) {
        checkPlayerDistance();
        return;
    }
    // There is no floor at 0: the value keeps falling, which is what lets it pass below 0 and
    // allow the next grab.
    DisabledRagdollThrowTime -= engine::Time::deltaTime();
    if (ThrowingEnemy)
        if (engine::Animator* a = anim.get()) {
            // a lane change holds the throw where it is
            MainCharacterController* v = vehicle();
            const bool changingLane = v && v->moveFlagCheck(Gval::MovementMode::Left | Gval::MovementMode::Right);
            // Speed 0 also holds back the animation event that releases the ragdoll. The speed is
            // written in every frame of a throw, so a speed set elsewhere lasts only until the
            // next update.
            a->setSpeed(changingLane ? 0.0f : 1.0f);
        }
}

void SecondaryCharacterController::startRun() {
    startRunTriggered = true;
    if (engine::Animator* a = anim.get()) a->setTrigger(Gval::anim_startrun);
}

void SecondaryCharacterController::checkPlayerDistance() {
    MainCharacterController* v = vehicle();
    if (!v) return;
    // Only the distance along z counts, on either side: with the buddy at z 500, a vehicle at 400
    // is still too far (100) and one at 401 wakes it (99).
    if (std::fabs(v->transform()->position().z - transform()->position().z) >= 100) return;
    // Set before boarding, so the next update takes the riding branch and the buddy jumps on only
    // once.
    objectAwake = true;
    // the seat, or what sits on it; a vehicle without a seat carries the buddy on its own root
    GameObject* seat = mount(*v, 6);
    if (seat && seat->transform()->childCount() > 0) seat = seat->transform()->getChild(0)->gameObject();
    JumpToRide(seat ? seat : v->gameObject());
}

void SecondaryCharacterController::JumpToRide(GameObject* target) {
    if (!target) return;
    setEnabled(true);
    if (LevelController* r = run()) r->posseBudiesCount += 1;
    // A child with a body of its own would be moved by physics as well as by the seat. The cached
    // reference is cleared too, so that it does not go on naming a body that is being removed.
    if (auto* body = getComponent<engine::Rigidbody>()) engine::destroy(body);
    myRigidbody.reset();
    transform()->setParent(target->transform(), true);
    targetObject = target;
    // The world position is set after the parent, so the buddy ends up on the target's origin
    // whatever offset it came with.
    transform()->setPosition(target->transform()->position());
    if (engine::Animator* a = anim.get()) a->setTrigger(kDriveOnSeat);
    // the riders' voices are not in the run's effect library: the clip comes from its own file
    if (startSound != AudioResLoad::SOUNDEFFCLIPS::default_none)
        if (AudioLoading* a = AudioLoading::instance.get()) a->playAudioClipByType(transform()->position(), startSound, 1);
}

// The end of a throw resets the speed because a lane change may have left it at 0, and update no
// longer touches it once ThrowingEnemy is false.
void SecondaryCharacterController::TriggerThrow(bool enabled) {
    ThrowingEnemy = enabled;
    if (engine::Animator* a = anim.get()) {
        if (enabled) a->setTrigger(Gval::anim_throw);
        else a->setSpeed(1);
    }
}

bool SecondaryCharacterController::UpdateHealth(float change, GameObject*, Vector3, float) {
    // The cast cuts towards zero: a change of -1.9 takes 1 off and 0.5 changes nothing.
    objectHitValue += int(change);
    return true;
}

void SecondaryCharacterController::killCharacter(Vector3 collisionPosition, GameObject* killer) {
    ObjectGlobalInfo* info = myObjectGlobalInfo.get();
    if (!info) info = getComponent<ObjectGlobalInfo>();
    const Vector3 at = transform()->position();
    GameObject* ragdoll = nullptr;
    if (LevelController* r = run()) ragdoll = r->PreloadedCharacterRagdoll.get();
    // the preloaded ragdoll lives out its lifetime after the first crash; a crash after a
    // continue makes the rider's ragdoll afresh
    if (!ragdoll && info)
        if (auto t = loadRagdollTemplate(info->globalType))
            ragdoll = engine::instantiate(t, at, engine::Quaternion::identity());
    if (ragdoll) {
        // The preloaded ragdoll was made somewhere else, so it is moved here before it is switched
        // on and does not show at its old place.
        ragdoll->transform()->setPosition(at);
        ragdoll->setActive(true);
        const Vector3 forward = Vector3::forward();
        // No killer means a fall: the direction is then half forward and half down, (0, -0.5,
        // 0.5), and the last argument of the call below tells the ragdoll the same.
        const Vector3 direction =
            killer ? (collisionPosition + forward).normalized() : forward * 0.5f + Vector3::down() * 0.5f;
        MainCharacterController* v = vehicle();
        if (auto* rc = ragdoll->getComponent<RagdollController>())
            rc->CreateAndConfigureRagdoll_PlayerRagdoll(direction, v ? v->currentCameraSpeed : 0, info, killer == nullptr);
    }
    // Last, because the ragdoll takes its pose from the buddy's bones first. The buddy is switched
    // off and not destroyed.
    gameObject()->setActive(false);
}

void SecondaryCharacterController::AnimationEventCall(int eventId) {
    if (eventId != 2) return;
    GameObject* hand = mount(*this, 2);
    if (hand) throwHeldObjects(hand->transform());
    // The second holding point: its first object is thrown the same way as the hand's, so
    // nothing held there is dropped unseen; a hunter already on its way is never thrown twice.
    if (GameObject* second = mount(*this, 3))
        for (engine::Transform* held : second->transform()->children())
            if (!held->gameObject()->destroyPending()) {
                // The loop walks the live list of children, which a throw may change, so it has to
                // stop right after this call.
                ThrowRagdollsByAnimationCurve(held->gameObject(), true);
                break;
            }
}

void SecondaryCharacterController::throwHeldObjects(engine::Transform* holder) {
    // a copy: a throw may change the holder's children
    const std::vector<engine::Transform*> held = holder->children();
    // The decrement sits in the condition so that the unsigned index can reach 0: three objects
    // give 2, 1, 0, and an empty list gives no pass at all.
    for (size_t i = held.size(); i-- > 0;)
        if (!held[i]->gameObject()->destroyPending()) ThrowRagdollsByAnimationCurve(held[i]->gameObject(), true);
}

// The order of the tests decides. Above 25 wins even in a boss run, so 30 gives 35; a height of 12
// gives 15, or 5 in a boss run; 25 itself gives 25. Without a vehicle the height counts as 0 and
// the result is 5.
float SecondaryCharacterController::ReturnRagdollThrowStartYLevel() {
    MainCharacterController* v = vehicle();
    const float y = v ? v->transform()->position().y : 0;
    if (y > 25) return y + 5;
    if (y <= 5 || bossRun()) return 5;
    if (y <= 15) return 15;
    return 25;
}

// Builds a ragdoll whose root is moved by the flight component while its bones stay kinematic,
// then empties the hand and ends the throw. The run record's bonuses come last, since they change
// the finished ragdoll.
void SecondaryCharacterController::ThrowRagdollsByAnimationCurve(GameObject* held, bool destroyHeld) {
    if (!held) return;
    countThrow();
    auto t = loadRagdollTemplate(kindOf(held));
    if (!t) {
        // no ragdoll to throw: the hand is emptied all the same and the buddy drives on
        if (destroyHeld) engine::destroy(held);
        TriggerThrow(false);
        return;
    }
    MainCharacterController* v = vehicle();
    const Vector3 heldAt = held->transform()->position();
    const Vector3 forward = Vector3::forward();
    // The x is the vehicle's, so the throw starts in line with it even when the hand is off to one
    // side. With the vehicle at x 2 and height 12 and the hand at z 100, an ordinary run gives (2,
    // 15, 103).
    const Vector3 at = Vector3(v ? v->transform()->position().x : heldAt.x, ReturnRagdollThrowStartYLevel(), heldAt.z) +
                       forward * 3;
    GameObject* ragdoll = engine::instantiate(t, at, engine::Quaternion::Euler(45, 0, 0));

    // no kind: the buddy never catches its own throw again
    ObjectGlobalInfo* info = ragdoll->getComponent<ObjectGlobalInfo>();
    // This must follow the template lookup, which needs the held object's real kind; only the new
    // ragdoll loses it.
    if (info) info->globalType = Gval::GLOBALTYPE::None;
    GameObject* spineBone = info ? info->spine.get() : nullptr;
    if (spineBone)
        if (auto* s = spineBone->getComponent<engine::SphereCollider>()) engine::destroyImmediate(s);

    // the flight carries the root: a body without gravity that sweeps its path, and a ball to hit with
    auto* body = ragdoll->getComponent<engine::Rigidbody>();
    if (!body) body = ragdoll->addComponent<engine::Rigidbody>();
    body->setIsKinematic(false);
    body->setUseGravity(false);
    body->setCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    auto* ball = ragdoll->addComponent<engine::SphereCollider>();
    // Centred 2 above the root with radius 2, the ball reaches from the root's origin up to 4 in
    // the root's own space.
    ball->setRadius(2);
    ball->setCenter(Vector3(0, 2, 0));
    auto* flight = ragdoll->addComponent<FlyingAnimationCurveRagdoll>();
    // The ragdoll starts only 3 units ahead of the hand, so without this the ball could hit the
    // vehicle it is thrown from.
    if (engine::Collider* box = vehicleBox()) engine::Physics::ignoreCollision(ball, box);

    playAt(v ? v->transform()->position() : at, AudioResLoad::SOUNDEFFCLIPS::game_throw01, 0.35f);

    // Kinematic bones do not react to forces or gravity, so the limbs cannot pull against the
    // flight of the root.
    if (auto* rc = ragdoll->getComponent<RagdollController>())
        for (const auto& ref : rc->rigidBodies)
            if (engine::Rigidbody* bone = ref.get()) {
                bone->setIsKinematic(true);
                bone->setUseGravity(false);
            }

    // The kind and the position of the held object were read above; nothing below uses it any
    // more.
    if (destroyHeld) engine::destroy(held);
    TriggerThrow(false);

    GamePlayData* record = pickupcredit::runRecord();
    if (record && record->BlowUpEnemies) {
        // a blown-up hunter: a big body with tiny limbs that smashes everything on its way
        if (spineBone) {
            spineBone->transform()->setLocalScale(Vector3(2, 2, 2));
            // Gathers all bones below the spine level by level: the list grows while the index
            // walks along it. An index is needed because push_back may move the storage and break
            // iterators. Local scales multiply down the chain, so under the spine's 2 a first bone
            // comes to 2 * 0.25 = 0.5 and its child to 0.125, before the root's own scale.
            std::vector<engine::Transform*> below(spineBone->transform()->children());
            for (size_t i = 0; i < below.size(); ++i) {
                below[i]->setLocalScale(Vector3(0.25f, 0.25f, 0.25f));
                for (engine::Transform* c : below[i]->children()) below.push_back(c);
            }
        }
        flight->DestroyEverything = true;
        flight->BlownUpEnemy = true;
        const Vector3 c = ball->center();
        // Lifts the centre from 2 to 3 in the root's space; the radius stays 2 there, and the
        // root's scale is doubled next.
        ball->setCenter(Vector3(c.x, c.y * 1.5f, c.z));
        ragdoll->transform()->setLocalScale(Vector3(2, 2, 2));
        if (ragdoll->transform()->childCount() > 0) ragdoll->transform()->getChild(0)->setLocalPosition(Vector3(0, -1, 0));
    }
    // Reached only when a ragdoll was made, so a throw without a template earns no bonus. The
    // points go into knockouts, and changed reports them as a score change.
    if (record && record->ThrownEnemyGivesExtraScoreValue > 0) {
        record->knockouts += record->ThrownEnemyGivesExtraScoreValue;
        record->changed(GamePlayData::Change::Score);
    }
}

// The physics counterpart of the curve throw: gravity stays on, the spine gets one strong push and
// no flight component is added. The throw state is left to the caller.
void SecondaryCharacterController::ThrowRagdolls(GameObject* holder) {
    if (!holder) return;
    MainCharacterController* v = vehicle();
    const Vector3 from = holder->transform()->position();
    const Vector3 force = bossRun() ? Vector3(0, 134000, 1194539) : Vector3(0, 500, 950000);
    const std::vector<engine::Transform*> held = holder->transform()->children();
    for (size_t i = held.size(); i-- > 0;) {
        GameObject* child = held[i]->gameObject();
        if (child->destroyPending()) continue;
        countThrow();
        auto t = loadRagdollTemplate(kindOf(child));
        // Destroyed before the template is tested, so the holder is emptied even when there is
        // nothing to throw; the kind had to be read first.
        engine::destroy(child);
        if (!t) continue;
        const Vector3 at = Vector3(v ? v->transform()->position().x : from.x, from.y, from.z) + Vector3::forward() * 3 +
                           Vector3::up() * 3;
        GameObject* ragdoll = engine::instantiate(t, at, transform()->rotation());
        ObjectGlobalInfo* info = ragdoll->getComponent<ObjectGlobalInfo>();
        if (info) info->globalType = Gval::GLOBALTYPE::None;
        if (GameObject* spineBone = info ? info->spine.get() : nullptr) {
            if (auto* s = spineBone->getComponent<engine::Collider>())
                if (engine::Collider* box = vehicleBox()) engine::Physics::ignoreCollision(s, box);
            spineBone->addComponent<FlyingRagdollChecker>();
            if (auto* spineBody = spineBone->getComponent<engine::Rigidbody>()) {
                spineBody->setUseGravity(true);
                spineBody->addForce(force);
            }
        }
        playAt(v ? v->transform()->position() : at, AudioResLoad::SOUNDEFFCLIPS::game_throw01, 0.35f);
        // Holding x on each bone keeps the flight straight ahead. The flag is or-ed in so that
        // constraints a bone already has stay in force.
        if (auto* rc = ragdoll->getComponent<RagdollController>())
            for (const auto& ref : rc->rigidBodies)
                if (engine::Rigidbody* bone = ref.get())
                    bone->setConstraints(bone->constraints() | engine::RigidbodyConstraints::FreezePositionX);
    }
}

void SecondaryCharacterController::FreezeAnimations(bool enabled) {
    if (engine::Animator* a = anim.get()) a->setSpeed(enabled ? 0.0f : 1.0f);
}

void SecondaryCharacterController::activateAbility(std::shared_ptr<ItemAsset> item) {
    if (!item || item->stats.empty() || !item->stats[0].skillAsset) return;
    auto* executer = getComponent<SkillExecuter>();
    // Added on the first ability and found again afterwards, so the abilities share one executer.
    if (!executer) executer = gameObject()->addComponent<SkillExecuter>();
    auto activation = std::make_shared<SkillActivation>(item->stats[0].skillAsset, item);
    activation->instance = gameObject();
    // the buddy's abilities need no word of their end
    executer->ExecuteSkill(activation, [](GameObject*) {});
}
