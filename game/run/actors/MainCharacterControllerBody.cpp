// The vehicle's set-up when it is created and first enabled, the item models on its mounts, and
// the body's posture: pitch, tilt, rider lean, wheels, the duck's squash, the landing and the
// flat shadow. Posture is presentation only: it never moves the rigid body.

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/actors/JumpAnimationCurve.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/SecondaryCharacterController.h"
#include "game/run/actors/SkillActivation.h"
#include "game/run/actors/SkillExecuter.h"
#include "game/run/enemies/ForwardDestroyer.h"
#include "game/run/world/HudNotice.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/PreloadedRuntimeResources.h"
#include "game/run/world/VehicleItem.h"
#include "game/run/world/props/RotateObject.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using M = Gval::MovementMode;

// itemPositions is not in this list: equipItemModel makes that mount itself when the first item
// needs it.
void MainCharacterController::registerBodyFields(engine::TypeBuilder<MainCharacterController>& t) {
    t.field("trailParticleSystems", &MainCharacterController::trailParticleSystems);
    t.field("cutoff_particleffects", &MainCharacterController::cutoff_particleffects);
    t.field("leftSideWheels", &MainCharacterController::leftSideWheels);
    t.field("rightSideWheels", &MainCharacterController::rightSideWheels);
    t.field("JetPackPosition", &MainCharacterController::JetPackPosition);
    t.field("extraParticleSystems", &MainCharacterController::extraParticleSystems);
}

namespace {

// The mount at an index of extraTransforms, or null.
GameObject* mount(const MainCharacterController& v, size_t index) {
    // An index past the end and an empty entry both give null, so callers need a single pointer
    // test and a template with a short list still works.
    return index < v.extraTransforms.size() ? v.extraTransforms[index].get() : nullptr;
}

// The body root's first child: the model that squashes in a duck.
Transform* bodyModel(const MainCharacterController& v) {
    GameObject* body = mount(v, 2);
    return body && body->transform()->childCount() > 0 ? body->transform()->getChild(0) : nullptr;
}

bool inGame() { return AppState::gameState == Gval::GAMESTATE::Game; }

// The item slots tried in order, and the slot taken when all of them hold something.
struct SlotRange {
    int first = 6, count = 3;
};

// The slots form groups of three: 0 to 2, 3 to 5 and 6 to 8. The range is only a preference, as
// equipItemModel falls back to slot 0 when the whole group is occupied.
SlotRange slotRange(Gval::GLOBALTYPE item) {
    using G = Gval::GLOBALTYPE;
    switch (item) {
        case G::Item_Repair_Damage_01:
        case G::Item_Permanent_JumpStart_Rocket_01:
        case G::Item_Permanent_JumpStart_Rocket_02: return {3, 3};
        case G::Item_Permanent_Shield_01:
        case G::Item_BlownUpEnemy_01: return {0, 3};
        default: return {6, 3};
    }
}

// The pitch along a jump arc at curve time t: nose up at the take-off, level at half the jump,
// nose down towards the landing.
float jumpPitch(float multiplier, float t) {
    // Negative is nose up. With the default multiplier of 150, t = 0 gives v = 75 and a pitch of
    // -26.25, t = 0.5 gives 0, and t = 0.75 gives 37.5. The dive is steeper than the climb because
    // only the climb is scaled by 0.35; it reaches the 55 degree limit at about t = 0.87.
    const float v = multiplier * (0.5f - t);
    const float pitch = t < 0.5f ? -0.35f * v : -v;
    return engine::Mathf::Clamp(pitch, -55.0f, 55.0f);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// creation and first enable

void MainCharacterController::onCreated() {
    if (GameObject* self = gameObject()) {
        // Curve time 1 means that no jump is running. updatePosture treats any time below 0.99 as
        // a jump in progress, so a fresh vehicle at time 0 would be pitched as if it were taking
        // off.
        if (auto* curve = self->getComponent<JumpAnimationCurve>()) {
            JumpAnimationCurveScript = curve;
            curve->currentTime = 1;
        }
        MyBoxCollider = self->getComponent<engine::BoxCollider>();
    }

    // the shadow's sprite is the kind's "_Shadow" icon; without one the shadow stays hidden
    if (GameObject* shadow = mount(*this, 4); shadow && shadow->transform()->childCount() > 0) {
        GameObject* child = shadow->transform()->getChild(0)->gameObject();
        // The character record decides the kind when there is one; the object's own global info is
        // only the second choice.
        const Gval::GLOBALTYPE kind = myCharacterInfoAsset ? myCharacterInfoAsset->myType
                                      : myObjectGlobalInfo  ? myObjectGlobalInfo->globalType
                                                            : Gval::GLOBALTYPE::None;
        auto icon = ResLoad::loadCharacterIcon(kind, "_Shadow");
        auto* sprite = child->getComponent<engine::SpriteRenderer>();
        // Both the icon and a sprite renderer are needed; if either is missing, the child is
        // switched off.
        if (icon && sprite) sprite->sprite = icon;
        else child->setActive(false);
    }

    // entry 1's particles are the showroom's only
    if (GameObject* e1 = mount(*this, 1); e1 && e1->transform()->childCount() > 0)
        if (auto* ps = e1->transform()->getChild(0)->gameObject()->getComponent<engine::ParticleSystem>())
            engine::destroy(ps);

    // Without a box collider both fields keep their defaults.
    if (auto* box = MyBoxCollider.get()) {
        originalBoxColliderSize = box->size();
        originalBoxColliderCenter = box->center();
    }

    // the duck effect is the shared limbo effect, hung under the body root in entry 7's place
    if (extraTransforms.size() > 7 && extraTransforms[7]) {
        // The new effect takes its position and rotation from the old entry, so the old object may
        // be destroyed only after the instantiate. If the prefab does not load, the old entry
        // stays in place.
        GameObject* old = extraTransforms[7].get();
        if (auto fx = ResLoad::loadPrefab("Effects/VechileLimboEffect")) {
            GameObject* limbo = engine::instantiate(fx, old->transform()->position(), old->transform()->rotation());
            if (GameObject* body = mount(*this, 2)) limbo->transform()->setParent(body->transform(), true);
            limbo->setActive(false);
            engine::destroy(old);
            extraTransforms[7] = limbo;
        }
    }

    // This is the world height of the seat mount at creation, whatever the field's name says.
    // updateBodySquash uses twice this value as the local height of the body root in a duck.
    // Without a seat mount it stays 0.
    if (GameObject* seat = mount(*this, 6)) OriginalBuddyLocalPosition = seat->transform()->position().y;
}

// The landing effect, the ability items and the fan box switch belong to a run only; the stats,
// speed, rider lookup and HUD steps are done in every game state.
void MainCharacterController::onFirstEnabled() {
    if (auto* body = myRigidbody.get()) originalRotation = body->rotation();
    else originalRotation = transform()->rotation();
    loadStats();
    const GeneralConfigsAsset* g = ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
    // Without a character record the speed keeps its default of 60; without the general configs
    // the factor is 1. For example, a record speed of 50 with a multiplier of 0.8 gives 40.
    if (myCharacterInfoAsset)
        speed = myCharacterInfoAsset->characterLevelValues.speed * (g ? g->OverallSpeedReduceMultiplier : 1);
    // The first entry stands for the whole list: an empty first entry means no trail even if later
    // entries are filled.
    trailIsAvailable = cutoff_particleffects && !trailParticleSystems.empty() && trailParticleSystems[0];

    LevelController* run = LevelController::instance.get();
    PlayerProgress* progress = PlayerProgress::current();
    if (inGame()) {
        // the landing puff rides along just ahead of the vehicle
        std::shared_ptr<GameObject> landing;
        if (run && run->PreloadedRuntimeResourcesScript)
            landing = run->PreloadedRuntimeResourcesScript->GetPreloadedEffectPrefab(ResLoad::EffectPrefabs::Vehicle_Landing_Effect);
        else
            landing = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Vehicle_Landing_Effect);
        if (landing) {
            // The offset is one unit along the world's z axis, set before the effect is parented.
            // If the prefab has no particle system on its root, landingEffect stays null, which
            // updateLanding allows for.
            GameObject* fx = engine::instantiate(landing, transform()->position() + Vector3(0, 0, 1), Quaternion::identity());
            fx->transform()->setParent(transform(), true);
            landingEffect = fx->getComponent<engine::ParticleSystem>();
        }

        // each equipped ability item in stock shows its model and runs its skill; one unit is
        // used whether or not the model can run it
        if (progress && myData && myData->inventory) {
            // This is a copy of the list, so a change to equippedItems while skills start or stock
            // is removed cannot invalidate the loop.
            const auto items = myData->inventory->equippedItems;
            for (const auto& item : items) {
                // The stock is read again for each entry, after the units of earlier entries were
                // removed. An item equipped twice with one unit left is therefore mounted once.
                if (!item || item->itemType != Gval::ITEMTYPE::ABILITY || progress->GetItemCount(item->globalType) <= 0)
                    continue;
                GameObject* model = equipItemModel(item->globalType, false);
                // An item without stats still gets an activation, with a null skill asset.
                auto activation = std::make_shared<SkillActivation>(
                    item->stats.empty() ? nullptr : item->stats[0].skillAsset, item);
                activation->instance = model;
                if (SkillExecuter* exec = model ? model->getComponent<SkillExecuter>() : nullptr) {
                    // The callback holds a Ref and tests it instead of capturing the raw this
                    // pointer, because the skill may end when the vehicle is no longer there.
                    engine::Ref<MainCharacterController> self = this;
                    exec->ExecuteSkill(activation, [self](GameObject* t) {
                        if (MainCharacterController* v = self.get()) v->item_skillCallBackDel(t);
                    });
                }
                progress->RemoveAmountOfItemsInStock(item->globalType, 1);
            }
        }

        // a locked vehicle without bonus runs finishes this run; the next one starts on the fan box
        std::shared_ptr<CharacterData>* chosen = AppState::selectedVehicleSlot();
        // Writing through chosen changes the selection itself, while myData still points at the
        // current vehicle, so this run goes on with it.
        if (chosen && myData && !myData->isUnlocked()) {
            const TaskHandler* tasks = TaskHandler::instance.get();
            const Gval::BONUSRUNSTATUS status =
                tasks ? tasks->GetBonusRunStatus(myData->globalType) : Gval::BONUSRUNSTATUS::NONE;
            // Every status except BONUSRUNSLEFT leads to the switch, and a missing TaskHandler
            // counts as NONE. If the fan box data is not found, the selection is left alone.
            if (status != Gval::BONUSRUNSTATUS::BONUSRUNSLEFT)
                if (auto fanBox = ResLoad::getVehicleData(Gval::GLOBALTYPE::Vehicle_FanBox)) *chosen = fanBox;
        }
    }

    // Only the first buddy on the ride is looked at; if that entry is empty, the script reference
    // is not set.
    if (run && !run->buddiesOnRideList.empty() && run->buddiesOnRideList[0])
        SecondaryCharacterControllerScript =
            run->buddiesOnRideList[0]->gameObject()->getComponent<SecondaryCharacterController>();

    reportHealth(health, maxHealth);
    HudNotices::post(HudNotice::StartBonuses);
}

// ---------------------------------------------------------------------------------------------
// item models

GameObject* MainCharacterController::equipItemModel(Gval::GLOBALTYPE globalType, bool playeffect) {
    // The mount is made once and reused by later calls. It hangs under the body root, so items
    // pitch and roll with the body, but the duck's squash does not deform them because it scales
    // the root's first child. Without a body root it hangs on the vehicle itself.
    if (!itemPositions) {
        auto mountTemplate = ResLoad::loadPrefab("General/Item_Positions");
        if (!mountTemplate) return nullptr;
        GameObject* body = mount(*this, 2);
        GameObject* made = engine::instantiate(mountTemplate, body ? body->transform() : transform(), false);
        made->transform()->setLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
        itemPositions = made;
    }
    Transform* slots = itemPositions->transform();
    if (slots->childCount() == 0) return nullptr;

    // the first free slot of the item's range, else slot 0 on top of what is there; the spring
    // always sits in the last slot
    Transform* slot = slots->getChild(0);
    // The spring takes the last slot without testing whether it is empty.
    if (globalType == Gval::GLOBALTYPE::Item_Jump_Spring_01) {
        slot = slots->getChild(slots->childCount() - 1);
    } else {
        // A shield looks at slots 0, 1 and 2: with slot 0 occupied it goes into slot 1. A repair
        // item that finds 3, 4 and 5 occupied ends in slot 0, outside its own range. The
        // childCount test in the loop keeps a mount with fewer slots from being read past its end.
        const SlotRange r = slotRange(globalType);
        for (int i = r.first; i < r.first + r.count && i < slots->childCount(); ++i)
            if (slots->getChild(i)->childCount() == 0) {
                slot = slots->getChild(i);
                break;
            }
    }

    // The prefab is found by the enumerator's name, so renaming an item kind means renaming its
    // prefab too. When it does not load the caller gets null, but the mount made above remains for
    // the next call.
    auto modelTemplate = ResLoad::loadPrefab("Effects/" + engine::enumName(globalType));
    if (!modelTemplate) return nullptr;
    GameObject* model = engine::instantiate(modelTemplate, slot->position(), slot->rotation(), slot);

    const bool menu = AppState::gameState == Gval::GAMESTATE::MainMenu;
    if (menu)
        if (auto* item = model->getComponent<VehicleItem>(); item && item->model) {
            const GeneralConfigsAsset* g = ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
            if (auto* r = item->model->getComponent<engine::MeshRenderer>(); r && g && g->Vehicle_Display_VertexLit)
                r->setSharedMaterial(g->Vehicle_Display_VertexLit);
        }

    if (playeffect)
        if (auto fx = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Boost_Received)) {
            // The effect is a child of the model, so it moves with the model and goes with it if
            // the model is removed before the two seconds are over.
            GameObject* copy = engine::instantiate(fx, slot->position(), Quaternion::identity(), model->transform());
            engine::destroy(copy, 2.0f);
        }
    // the road sweeper of a jump-start item has nothing to clear in the garage
    if (menu && model->transform()->childCount() > 1)
        if (auto* sweeper = model->transform()->getChild(1)->gameObject()->getComponent<ForwardDestroyer>())
            engine::destroy(sweeper);
    return model;
}

// ---------------------------------------------------------------------------------------------
// rider and wheels

void MainCharacterController::setCharacterAnimation(Gval::MovementMode movementFlag, float value) {
    setRiderAnimations(anim.get(), movementFlag, value);
}

// In a turn only the wheels on the side turned towards spin, and the other side stops. At a run
// speed of 24 the spinning side gets 240. The air flags are tested first because updatePosture
// passes them combined with a direction, and airborne wheels must stand still.
void MainCharacterController::setWheelsRotation(Gval::MovementMode movementFlag) {
    const float w = currentCameraSpeed * 10;
    float left = 0, right = 0;
    const auto has = [movementFlag](M m) { return (uint8_t(movementFlag) & uint8_t(m)) != 0; };
    if (has(M::Jump) || has(M::JetPack)) {
        left = right = 0;
    } else if (has(M::Forward)) {
        left = right = w;
    } else if (has(M::Left)) {
        left = w;
    } else if (has(M::Right)) {
        right = w;
    } else {
        // With none of the known flags the wheels keep the speed they had.
        return;
    }
    loopThroughWheelRotations(leftSideWheels, left);
    loopThroughWheelRotations(rightSideWheels, right);
}

void MainCharacterController::loopThroughWheelRotations(const std::vector<engine::Ref<RotateObject>>& wheels,
                                                        float wheelSpeed) {
    for (const auto& wheel : wheels)
        if (RotateObject* w = wheel.get()) w->speed = wheelSpeed;
}

// ---------------------------------------------------------------------------------------------
// posture

void MainCharacterController::updatePosture(float dt) {
    // A missing body root skips only the rotation; the rider's lean and the wheels are still
    // updated.
    GameObject* body = mount(*this, 2);

    // pitch: along the jump arc while a jump runs, else the slope of the ground
    if (!flipCarOver) {
        // During a flip after a hit rotationAngle.x is left at its last value. Without a curve, t
        // is 1 and the slope of the ground is used.
        const JumpAnimationCurve* curve = JumpAnimationCurveScript.get();
        const float t = curve ? curve->currentTime : 1.0f;
        float pitch;
        if (t < 0.99f) {
            pitch = jumpPitch(jumpNoseTiltMultiplyer, t);
        } else {
            // The angle has no sign, so the normal's z supplies it. On a road rising ahead the
            // normal leans back, z is negative, and a 10 degree slope becomes -10, which is nose
            // up as in jumpPitch.
            pitch = Vector3::Angle(Vector3::up(), terrainNormal);
            if (terrainNormal.z < 0) pitch = -pitch;
        }
        rotationAngle.x = pitch;
    }

    // tilt of the body root by the turn
    const float d = turningDir.x;
    const bool jetpack = moveFlagCheck(M::JetPack);
    const bool jumping = moveFlagCheck(M::Jump);
    const float p = rotationAngle.x;
    const float turnSpeed = myCharacterInfoAsset ? myCharacterInfoAsset->characterLevelValues.turnSpeed : 0;
    // The sideways gap to the target lane gives 45 per unit and is capped at one unit, then scaled
    // by turnSpeed relative to 55. With a gap of 0.5 and a turnSpeed of 55, k is 22.5. It fades to
    // 0 as the lane is reached, so the yaw built from it fades too.
    const float k =
        engine::Mathf::Clamp(std::fabs(transform()->position().x - targetOffset.x) * 45, 0.0f, 45.0f) * turnSpeed / 55;
    const float steady = tiltSpeedMultiplyaer * dt;
    Vector3 target(p, 0, 0);
    // This target and rate survive only for a gentle turn on the road, with |d| above 0.1 and up
    // to 0.75; the other cases below replace one or both.
    float ease = steady * (afterFlipAngleInc + 12);
    M direction = M::Forward;
    if (d < -0.1f || d > 0.1f) {
        const float side = d < 0 ? -1.0f : 1.0f;
        direction = d < 0 ? M::Left : M::Right;
        // In the air the body rolls against the sign used on the road, and the pitch target is 0.
        // For d = 0.5 the roll is -25 with the jetpack and -15 in a jump. The jetpack is tested
        // first, so it wins when both flags are set.
        if (jetpack) {
            target = Vector3(0, 0, -50 * d);
            ease = dt * 9;
        } else if (jumping) {
            target = Vector3(0, 0, -30 * d);
            ease = dt * 9;
        } else if (std::fabs(d) > 0.75f) {
            // A sharp turn on the road keeps the pitch and adds yaw and roll. With d = 0.8 and k =
            // 22.5 the target is 18 degrees of yaw and 20 of roll; to the left both are negative.
            target = Vector3(p, side * 0.8f * k, side * 20);
            ease = steady * (afterFlipAngleInc + 9);
        }
    } else if (jetpack) {
        target = Vector3(0, 0, -30 * d);
        ease = dt * 9;
    } else {
        // A jump without steering also lands here, so the arc's pitch from jumpPitch is shown
        // while the body is not turning.
        ease = steady * (afterFlipAngleInc + 8);
    }
    if (body) {
        Transform* bt = body->transform();
        // ease is the share of the remaining rotation covered in this step. A long step can push
        // it above 1: dt = 0.1 at rate 12 gives 1.5, and the cap makes that end exactly on the
        // target.
        bt->setLocalRotation(Quaternion::Lerp(bt->localRotation(), Quaternion::Euler(target), std::min(ease, 1.0f)));
    }

    // the rider leans into the turn and straightens up after it
    const float r = engine::Mathf::Clamp(std::fabs(d) * 150, 3.0f, 30.0f);
    // leanValue runs from 0 (left) through 0.5 (upright) to 1 (right). With d = -1 and dt = 0.02
    // the share is 30 * 0.02 = 0.6, which takes an upright rider from 0.5 to 0.2 in one step.
    if (direction == M::Left) leanValue = engine::Mathf::Lerp(leanValue, 0, r * dt * std::fabs(d));
    else if (direction == M::Right) leanValue = engine::Mathf::Lerp(leanValue, 1, r * dt * std::fabs(d));
    else leanValue = engine::Mathf::Lerp(leanValue, 0.5f, dt * 5);
    setCharacterAnimation(direction, leanValue);

    // The direction comes from this step's turningDir, since the direction flags in moveMode are
    // not set yet; only the air flags are taken from there.
    setWheelsRotation(direction | (moveMode & (M::Jump | M::JetPack)));
}

void MainCharacterController::updateBodySquash() {
    Transform* model = bodyModel(*this);
    GameObject* body = mount(*this, 2);
    if (!model || !body) return;
    // One step size serves both scale and height, at 2 units per second. From full size to the
    // default FlattenedScale is a distance of about 0.38, so the squash takes about 0.19 s.
    const float step = 2 * engine::Time::deltaTime();
    Transform* bt = body->transform();
    const Vector3 at = bt->localPosition();
    if (moveFlagCheck(M::HeadDown)) {
        model->setLocalScale(Vector3::MoveTowards(model->localScale(), FlattenedScale, step));
        bt->setLocalPosition(Vector3::MoveTowards(at, Vector3(at.x, 2 * OriginalBuddyLocalPosition, at.z), step));
    } else if (model->localScale().sqrMagnitude() > 0.01f) {
        model->setLocalScale(Vector3::MoveTowards(model->localScale(), Vector3::one(), step));
        // With the jetpack flag set only the scale recovers here; the height of the body root is
        // not touched.
        if (!moveFlagCheck(M::JetPack))
            bt->setLocalPosition(Vector3::MoveTowards(at, Vector3(at.x, 0, at.z), step));
    }
}

void MainCharacterController::updateLanding() {
    const float height = transform()->position().y - currentGroundLevel;
    // DroppingDown works as a latch. A height of 0.4 sets it, and the first frame below 0.1 plays
    // the landing and clears it, so the effect comes once per drop. Bumps that stay under 0.1
    // never set it.
    if (height > 0.1f) {
        DroppingDown = true;
    } else if (DroppingDown && height < 0.1f) {
        if (!moveFlagCheck(M::HeadDown)) {
            if (auto* fx = landingEffect.get()) fx->play();
            if (auto* a = anim.get()) a->setTrigger(Gval::anim_recovery);
        }
        // The latch is cleared even when a duck suppressed the effect; otherwise the landing would
        // play late, when the duck ends.
        DroppingDown = false;
    }
}

void MainCharacterController::layShadowFlat() {
    GameObject* shadow = mount(*this, 4);
    GameObject* body = mount(*this, 2);
    if (!shadow || !body) return;
    Transform* st = shadow->transform();
    // Dropping the y part keeps the shadow level while it still follows the body's heading.
    Vector3 ahead = body->transform()->forward();
    ahead.y = 0;
    // A body pointing almost straight up or down has no usable heading, so the shadow keeps its
    // last rotation for that frame.
    if (ahead.sqrMagnitude() > 1e-6f) st->setRotation(Quaternion::LookRotation(ahead));
    // The shadow is centred on its parent before its world position is read. Without this the
    // offset left by the last frame's fixed height would swing sideways as the parent tilts. The
    // height is absolute: with the vehicle at y = 4 in a jump, the shadow stays at 0.3.
    st->setLocalPosition(Vector3::zero());
    const Vector3 at = st->position();
    st->setPosition(Vector3(at.x, 0.3f, at.z));
}
