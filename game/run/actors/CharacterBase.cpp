/*
 * Holds what run characters and vehicles share: looking up their data, working out health,
 * movement flags, rider animation, being grabbed by a buddy, and ragdolls. setCommonAwakeSettings
 * finds the components and the data record, and loadStats then turns that record into health and
 * damage, so it has to run second. The ragdoll methods share one path: the kind gives a prefab
 * name, loadRagdollTemplate loads it, and the new instance gets its forces from a
 * RagdollController or, for vehicles, directly on each part. A missing template ends that path
 * early, with nothing spawned.
 */
#include "game/run/actors/CharacterBase.h"

#include <algorithm>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/GlobalTypeInfoAsset.h"
#include "game/base/ProjectTools.h"
#include "game/base/ResLoad.h"
#include "game/progression/CharacterData.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/RagdollController.h"
#include "game/run/actors/SecondaryCharacterController.h"
#include "game/base/UpgradeAsset.h"
#include "game/run/enemies/AIBehaviour.h"
#include "game/run/enemies/AIMover.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/props/StopRigidBodyAtYLevel.h"

ENGINE_REGISTER(CharacterBase) {
    t.base<engine::Behaviour>();
    t.field("extraTransforms", &CharacterBase::extraTransforms);
    t.field("health", &CharacterBase::health);
    t.field("maxHealth", &CharacterBase::maxHealth);
    t.field("characterRadious", &CharacterBase::characterRadious);
}

namespace {

// Null until ResLoad and its type asset exist, so callers test the result before they ask for
// flags or groups.
const GlobalTypeInfoAsset* globalTypes() {
    ResLoad* r = ResLoad::instance.get();
    return r ? r->globalTypeInfoAsset.get() : nullptr;
}

MainCharacterController* vehicle() { return Gval::mainCharacterController.get(); }

bool vehicleInJetPack() {
    MainCharacterController* v = vehicle();
    return v && v->moveFlagCheck(Gval::MovementMode::JetPack);
}

float vehicleCameraSpeed() {
    MainCharacterController* v = vehicle();
    return v ? v->currentCameraSpeed : 0;
}

// Takes a null object or a missing run quietly, so ragdoll code can call it outside a run too.
void addEndCameraFocus(engine::GameObject* obj) {
    if (LevelController* run = LevelController::instance.get(); run && obj) run->endCameraFocusObjects.push_back(obj);
}

}  // namespace

// These values stand until loadStats replaces the health figures.
CharacterBase::CharacterBase() {
    characterRadious = 1;
    maxHealth = 100;
    health = 100;
}

void CharacterBase::setCommonAwakeSettings(Gval::GLOBALTYPE_FLAG) {
    myTransform = gameObject();
    myRigidbody = getComponent<engine::Rigidbody>();
    // An animator that is already assigned wins over the one on this object.
    if (!anim) anim = getComponent<engine::Animator>();
    myObjectGlobalInfo = getComponent<ObjectGlobalInfo>();
    ObjectGlobalInfo* info = myObjectGlobalInfo.get();
    if (!info) return;
    spine = info->spine;
    // the record by the kind's flags, the first match winning
    if (const GlobalTypeInfoAsset* types = globalTypes()) {
        // A kind with none of the three flags leaves myData as it was, and then loadStats falls
        // back to its defaults.
        const Gval::GLOBALTYPE kind = info->globalType;
        if (types->checkFlag(kind, Gval::GLOBALTYPE_FLAG::Enemy)) myData = ResLoad::getEnemyData(kind);
        else if (types->checkFlag(kind, Gval::GLOBALTYPE_FLAG::Player)) myData = ResLoad::getCharacterData(kind);
        else if (types->checkFlag(kind, Gval::GLOBALTYPE_FLAG::Vehicle)) myData = ResLoad::getVehicleData(kind);
    }
    if (myData) myCharacterInfoAsset = myData->characterInfoAsset;
}

// Vehicles take health from their upgrade table, others from the base stat of their data record,
// and a character with neither keeps 100. The full value becomes maxHealth, and health is then cut
// down to the stored fraction.
void CharacterBase::loadStats() {
    health = 100;
    const GlobalTypeInfoAsset* types = globalTypes();
    const CharacterInfoAsset* asset = myCharacterInfoAsset.get();
    if (asset && types && types->getGlobalTypeGroup(asset->myType) == Gval::GlobalTypeGroup::Vehicles) {
        const UpgradeAsset* table = asset->UpgradeValues.get();
        if (table && !table->Stats.empty()) {
            const int rows = int(table->Stats.size());
            // Levels count from 1 and rows from 0. With 10 rows, level 1 reads row 0, level 12 is
            // held at row 9, and level 0 also reads row 0. A vehicle without a record counts as
            // level 1.
            const int level = myData ? myData->characterLevel : 1;
            const size_t row = size_t(std::clamp(level - 1, 0, rows - 1));
            health = float(table->Stats[row].Health);
            // a vehicle needs some health to drive: one that is not above 0 is said once and
            // the vehicle takes 1, as a vehicle without a table does
            if (!(health > 0)) {
                engine::Log::once(engine::LogLevel::Error, table->resourcePath() + ": field Stats[" + std::to_string(row) +
                                                               "].Health: " + std::to_string(table->Stats[row].Health) +
                                                               " is not above 0: the vehicle takes 1");
                health = 1;
            }
        } else {
            health = 1;
        }
    } else if (myData) {
        health = myData->getBaseStatFlatValue(Gval::STATTYPE::Health);
    }
    if (myCharacterInfoAsset && myData)
        myCharacterInfoAsset->characterLevelValues.Damage = myData->getBaseStatFlatValue(Gval::STATTYPE::Damage);
    // maxHealth must be taken before the fraction is applied: 200 with a fraction of 0.5 gives a
    // maximum of 200 and a health of 100. In the other order the damage would lower the maximum as
    // well.
    maxHealth = health;
    health = (myData ? myData->healthFraction : 1) * health;
}

// moveMode is a set of bits, so several modes can hold at once. The check is true when at least
// one bit of the flag is set, and setting a flag leaves the other bits alone.
bool CharacterBase::moveFlagCheck(Gval::MovementMode flag) const { return (uint8_t(moveMode) & uint8_t(flag)) != 0; }
void CharacterBase::moveFlagSet(Gval::MovementMode flag) { moveMode = Gval::MovementMode(uint8_t(moveMode) | uint8_t(flag)); }
void CharacterBase::moveFlagClear(Gval::MovementMode flag) {
    // The complement widens to int, so it is cut back to eight bits before the mask is applied.
    moveMode = Gval::MovementMode(uint8_t(moveMode) & uint8_t(~uint8_t(flag)));
}

// Only an object that carries a MainCharacterController reacts, so the call does nothing on other
// characters.
void CharacterBase::JumpDoneDel(bool) {
    if (auto* v = getComponent<MainCharacterController>()) v->finishJump();
}

// Lean is written on each call, but a trigger fires only if the vehicle does not have the matching
// mode yet. Call this before the vehicle sets the flag of the new move, or the change goes
// unnoticed. Jump and air are tested against the jet pack instead, which suppresses both.
void CharacterBase::setRiderAnimations(engine::Animator* animator, Gval::MovementMode move, float lean) {
    if (!animator) return;
    animator->setFloat(Gval::anim_lean, lean);
    MainCharacterController* v = vehicle();
    // Without a vehicle no mode counts as set, so the trigger fires.
    auto notSet = [v](Gval::MovementMode m) { return !v || !v->moveFlagCheck(m); };
    using M = Gval::MovementMode;
    // 0 stands for no trigger. The move is compared as a whole value, so a combination of several
    // flags matches no branch and only the lean changes.
    int trigger = 0;
    if (move == M::Forward || move == M::Right || move == M::Left) {
        if (notSet(move)) trigger = Gval::anim_drive;
    } else if (move == M::HeadDown) {
        if (notSet(M::HeadDown)) trigger = Gval::anim_headdown;
    } else if (move == M::Jump) {
        if (notSet(M::JetPack)) trigger = Gval::anim_jump;
    } else if (move == M::Air) {
        if (notSet(M::JetPack)) trigger = Gval::anim_air;
    }
    if (trigger != 0) animator->setTrigger(trigger);
}

// Unlike setRiderAnimations, this does not look at whether the jump flag is already set, so each
// call with Jump fires a trigger unless the jet pack is on.
void CharacterBase::setRiderAnimationsRampJump(engine::Animator* animator, Gval::MovementMode move, float lean,
                                               bool bigJump) {
    if (!animator) return;
    animator->setFloat(Gval::anim_lean, lean);
    if (move == Gval::MovementMode::Jump && !vehicleInJetPack())
        animator->setTrigger(bigJump ? Gval::anim_jumplookcamera : Gval::anim_jumpramp);
}

// Runs on the character that is grabbed and hangs it on the buddy's hand, which is entry 2 of the
// buddy's extraTransforms. That is why the list needs more than two entries, and without a hand
// nothing on this character is touched.
void CharacterBase::GrabHoldOfEnemyCharacter(SecondaryCharacterController* buddy) {
    if (!buddy || buddy->extraTransforms.size() <= 2 || !buddy->extraTransforms[2]) return;
    engine::Transform* hand = buddy->extraTransforms[2]->transform();
    // the hunter keeps only its looks: no more walk, behaviour, motion, animation or body of its own
    engine::GameObject* self = gameObject();
    if (auto* w = self->getComponent<AIMover>()) {
        w->setEnabled(false);  // its step must not run again before the removal lands
        engine::destroy(w);
    }
    if (auto* holder = self->getComponent<AIBehaviour>()) engine::destroy(holder);
    if (auto* a = self->getComponent<engine::Animator>()) engine::destroy(a);
    if (auto* b = self->getComponent<engine::Rigidbody>()) engine::destroy(b);
    if (auto* c = self->getComponent<engine::SphereCollider>()) engine::destroy(c);
    if (auto* e = self->getComponent<EnemyController>()) engine::destroy(e);
    engine::Transform* t = transform();
    // The hand's position and the backward tilt are set before the parent changes, while this
    // object is still placed on its own.
    t->setPosition(hand->position());
    t->setRotation(t->rotation() * engine::Quaternion::Euler(-33, 0, 0));
    t->setParent(hand, true);
    if (!vehicleInJetPack()) buddy->TriggerThrow(true);
}

// Runs on the character that does the grabbing, with its own entry 2 of extraTransforms as the
// hand. All refusals come before the first change, so a refused object keeps its parent and its
// bodies.
void CharacterBase::GrabHoldOfBossDefeatObject(engine::GameObject* grabbedObject) {
    if (!grabbedObject || vehicleInJetPack()) return;
    if (auto* info = grabbedObject->getComponent<ObjectGlobalInfo>(); info && info->globalType == Gval::GLOBALTYPE::None)
        return;  // a ragdoll the buddy threw itself
    if (extraTransforms.size() <= 2 || !extraTransforms[2]) return;
    engine::Transform* hand = extraTransforms[2]->transform();
    // One object per hand: while something hangs there, further grabs are turned down.
    if (hand->childCount() > 0) return;
    if (MainCharacterController* v = vehicle(); v && v->health <= 0) return;
    RagdollController* ragdoll = grabbedObject->getComponent<RagdollController>();
    if (!ragdoll) return;
    grabbedObject->transform()->setParent(hand, true);
    grabbedObject->transform()->setLocalPosition(hand->localPosition());
    ragdoll->draggingUndergroundEnabledTime = 10;
    if (!ragdoll->rigidBodies.empty()) {
        // The last body is moved to the hand first, because its transform is reached through a
        // component that the loop below removes.
        if (engine::Rigidbody* last = ragdoll->rigidBodies.back().get()) last->transform()->setPosition(hand->position());
        // Each body goes together with a collider on the same object, so physics no longer moves
        // the parts away from the hand.
        for (const auto& ref : ragdoll->rigidBodies) {
            engine::Rigidbody* body = ref.get();
            if (!body) continue;
            if (auto* c = body->gameObject()->getComponent<engine::Collider>()) engine::destroy(c);
            engine::destroy(body);
        }
    }
    if (!vehicleInJetPack())
        if (LevelController* run = LevelController::instance.get(); run && !run->buddiesOnRideList.empty())
            if (ObjectGlobalInfo* b = run->buddiesOnRideList[0].get())
                if (auto* buddy = b->getComponent<SecondaryCharacterController>()) buddy->TriggerThrow(true);
}

std::string CharacterBase::ragdollName(Gval::GLOBALTYPE kind) {
    // bosses have a ragdoll of their own make, spelt with a capital
    const GlobalTypeInfoAsset* types = globalTypes();
    const bool boss = types && types->checkFlag(kind, Gval::GLOBALTYPE_FLAG::Boss);
    return engine::enumName(kind) + (boss ? "_Ragdoll" : "_ragdoll");
}

// Returns null when the prefab is missing, and each caller then gives up without a ragdoll.
std::shared_ptr<engine::GameObject> CharacterBase::loadRagdollTemplate(Gval::GLOBALTYPE kind) {
    auto t = ResLoad::loadPrefab("Ragdolls/" + ragdollName(kind));
    if (!t) {
        // The set is shared by all characters, and insert reports true only for a kind it did not
        // hold. Ten deaths of one kind without a template therefore log one warning.
        static std::set<Gval::GLOBALTYPE> told;
        if (told.insert(kind).second)
            engine::Log::warning("No ragdoll template Prefabs/Ragdolls/", ragdollName(kind), ": the ", engine::enumName(kind),
                                 " leaves no ragdoll");
    }
    return t;
}

// Spawns the ragdoll at this character's position and rotation and leaves the character itself
// active, so removing or hiding it is up to the caller.
engine::GameObject* CharacterBase::CreateRagdoll_Enemy(engine::GameObject* killer, engine::Vector3 collisionDirection,
                                                       float extraUpForce, float extraImpactForce) {
    ObjectGlobalInfo* info = myObjectGlobalInfo.get();
    if (!info) info = getComponent<ObjectGlobalInfo>();
    if (!info) return nullptr;
    auto t = loadRagdollTemplate(info->globalType);
    if (!t) return nullptr;
    engine::GameObject* ragdoll = engine::instantiate(t, transform()->position(), transform()->rotation());
    MainCharacterController* v = vehicle();
    // A hit by the vehicle replaces the caller's impact force with one that follows speed: 30
    // gives 210, while 10 is raised to 150 and 50 is held at 250.
    if (v && killer && killer == v->gameObject()) extraImpactForce = engine::Mathf::Clamp(v->speed * 7, 150.0f, 250.0f);
    if (auto* rc = ragdoll->getComponent<RagdollController>())
        rc->CreateAndConfigureRagdoll(collisionDirection.normalized(), extraImpactForce, info, false, extraUpForce);
    return ragdoll;
}

// Works on the object of objInfo, which need not be this character. The ragdoll starts unrotated,
// whatever way the original was facing.
engine::GameObject* CharacterBase::CreateRagdoll_Player(ObjectGlobalInfo* objInfo, engine::GameObject* killer,
                                                        engine::Vector3 collisionDirection, bool preload) {
    if (!objInfo) return nullptr;
    auto t = loadRagdollTemplate(objInfo->globalType);
    if (!t) return nullptr;
    engine::GameObject* ragdoll = engine::instantiate(t, objInfo->transform()->position(), engine::Quaternion::identity());
    // A preloaded ragdoll gets no forces, and the original stays visible.
    if (preload) return ragdoll;
    if (auto* rc = ragdoll->getComponent<RagdollController>()) {
        const engine::Vector3 forward = engine::Vector3::forward();
        // Forward is added twice, so the throw leans along the road. A hit straight to the side,
        // (1, 0, 0), becomes about (0.71, 0, 0.71) and then (0.71, 0, 1.71). A hit straight
        // backwards cancels the first forward, and the second still points ahead.
        rc->CreateAndConfigureRagdoll_PlayerRagdoll((collisionDirection + forward).normalized() + forward,
                                                    vehicleCameraSpeed(), objInfo, killer == nullptr);
    }
    objInfo->gameObject()->setActive(false);
    return ragdoll;
}

// newInstance is cleared first, so after a false return it is null and not a leftover of the
// caller. The source object stays active.
bool CharacterBase::CreateRagdoll_Vehicle(ObjectGlobalInfo* objInfo, engine::GameObject*, engine::Vector3, bool preloaded,
                                          engine::GameObject*& newInstance) {
    newInstance = nullptr;
    if (!objInfo) return false;
    auto t = loadRagdollTemplate(objInfo->globalType);
    if (!t) return false;
    newInstance = engine::instantiate(t, objInfo->transform()->position(), objInfo->transform()->rotation());
    // A preloaded wreck stays without forces until GiveRagdoll_VehicleForce is called on it.
    if (!preloaded) GiveRagdoll_VehicleForce(newInstance, objInfo, false);
    return true;
}

// Treats each direct child of the instance as a loose part with its own body. An instance without
// children is left alone, which also makes the first child at the end certain to exist.
void CharacterBase::GiveRagdoll_VehicleForce(engine::GameObject* instance, ObjectGlobalInfo*, bool falling) {
    if (!instance || instance->transform()->childCount() == 0) return;
    const float v = vehicleCameraSpeed();
    const engine::Vector3 up = engine::Vector3::up(), forward = engine::Vector3::forward();
    engine::Transform* root = instance->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* part = root->getChild(i)->gameObject();
        auto* body = part->getComponent<engine::Rigidbody>();
        // Parts that already bring a body keep it, and only the others get a new one.
        if (!body) body = part->addComponent<engine::Rigidbody>();
        body->setUseGravity(true);
        if (falling) {
            // A falling wreck is pushed down and ahead: at a camera speed of 20 that is 100 down
            // and 700 forward, with a torque of 5 percent of the same vector.
            const engine::Vector3 force = -up * 100 + forward * v * 35;
            body->addForce(force);
            body->addTorque(force * 0.05f);
        } else {
            // Otherwise the parts fly up: at a speed of 20 the push is 2000 up and 400 forward.
            body->addForce(up * 2000 + forward * v * 20);
            // three random axes can cancel out; the normalised sum is then zero, never NaN
            const engine::Vector3 spin = ProjectTools::returnRandomDir() * 1200 + ProjectTools::returnRandomDir() * 800 +
                                         ProjectTools::returnRandomDir() * 400;
            // Normalising first gives the torque the same strength of 800 for each part, so only
            // the axis is random.
            body->addTorque(spin.normalized() * 800);
            auto* box = part->addComponent<engine::BoxCollider>();
            box->setSize(box->size() * 0.75f);
        }
        part->setLayer(Gval::layer_Ragdoll);
        body->setDrag(0.1f);
        body->setAngularDrag(0.1f);
        body->setInterpolation(engine::RigidbodyInterpolation::Interpolate);
    }
    // The end camera gets the first part alone, since the parts drift away from the root they hang
    // under.
    addEndCameraFocus(root->getChild(0)->gameObject());
}

// The menu's wreck needs no run: its forces are fixed and it adds nothing to the end camera's
// focus list.
engine::GameObject* CharacterBase::CreateRagdoll_Vehicle_Menu(ObjectGlobalInfo* objInfo, engine::GameObject* parent,
                                                              engine::Vector3) {
    if (!objInfo) return nullptr;
    auto t = loadRagdollTemplate(objInfo->globalType);
    if (!t) return nullptr;
    // the showroom's scrapping tuning
    constexpr float drag = 1, angularDrag = 1, explodeUp = 200, explodeOutwards = 20;
    const engine::Vector3 origin = objInfo->transform()->position();
    engine::GameObject* ragdoll = engine::instantiate(t, origin, objInfo->transform()->rotation(),
                                                      parent ? parent->transform() : nullptr);
    engine::Transform* root = ragdoll->transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* part = root->getChild(i)->gameObject();
        auto* body = part->getComponent<engine::Rigidbody>();
        if (!body) body = part->addComponent<engine::Rigidbody>();
        body->setUseGravity(true);
        body->setDrag(drag);
        body->setAngularDrag(angularDrag);
        // Outwards means away from the vehicle's origin. A part 2 to the right at the same height
        // gets 20 to the right and 200 up, and since the offset is normalised, a distant part is
        // pushed no harder than a near one.
        body->addForce(engine::Vector3::up() * explodeUp +
                       (part->transform()->position() - origin).normalized() * explodeOutwards);
        body->addTorque(ProjectTools::returnRandomDir() * 50);
        part->setLayer(Gval::layer_UI);
        // The height of the original vehicle serves as the ground level for each part.
        part->addComponent<StopRigidBodyAtYLevel>()->setGroundLevelValue(origin.y);
    }
    return ragdoll;
}
