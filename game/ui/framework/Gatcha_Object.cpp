/*
 * Runs the draw of a mystery box by a claw, from the choice of the box to the moment it waits to
 * be tapped. PickUpGatchaBox picks a box, settles its reward at once and sets movingDown; update
 * then carries the claw down, up again with the box, and the box on to its anchor, each stage
 * handing over through a flag. A draw stays under way after the box arrives, until resetRacoon
 * releases it. resetGatchaObjects is the separate step that removes the box from the anchor.
 */
#include "game/ui/framework/Gatcha_Object.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/base/AppState.h"
#include "game/base/ResLoad.h"
#include "game/playerdata/UserData.h"
#include "game/progression/RewardsAsset.h"
#include "game/run/world/props/RotateObject.h"
#include "game/ui/framework/CameraDarkening.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MysteryBox.h"
#include "game/ui/framework/RigidbodyPositionSaver.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/panels/MenuCanvas_gatcha.h"

namespace {

using R = Gval::MYSTERYBOXTYPES;

MenuCanvas_gatcha* gachaPanel() {
    return dynamic_cast<MenuCanvas_gatcha*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_gatcha));
}

// A third child marks a vehicle box; update relies on the same layout when it moves the parts of
// child 2 to the UI layer.
bool isVehicleBox(const MysteryBox* b) { return b->transform()->childCount() > 2; }

R slotRarity(const MysteryBox* b) { return b->mysteryBoxGatchaSlotInfo ? b->mysteryBoxGatchaSlotInfo->mysteryBoxType : R::NONE; }

void trigger(engine::GameObject* claw, const char* name) {
    if (!claw) return;
    if (auto* a = claw->getComponent<engine::Animator>()) a->setTrigger(name);
}

void setLayerDeep(engine::Transform* t, int layer) {
    t->gameObject()->setLayer(layer);
    for (int i = 0; i < t->childCount(); ++i) setLayerDeep(t->getChild(i), layer);
}

}  // namespace

Gatcha_Object* Gatcha_Object::onStage() {
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    return stage && stage->Gatcha_Positions ? stage->Gatcha_Positions->getComponent<Gatcha_Object>() : nullptr;
}

// The rest position is taken once. A later enable may find the claw displaced in the middle of a
// draw, and storing that would make resetRacoon put it back in the wrong place.
void Gatcha_Object::onEnable() {
    if (originalStored_ || !Raccoon_Claw) return;
    originalStored_ = true;
    Raccoon_Claw_startPosition = Raccoon_Claw_originalPosition = Raccoon_Claw->transform()->position();
}

// Returns an index into boxes, or -1 when there are none. A forced first draw prefers a COMMON
// vehicle box, then any COMMON box, then index 0. Otherwise randomStart decides, and a watched ad
// moves on from there to a box that is not COMMON. The random number comes from the caller, so
// equal input gives an equal pick.
int Gatcha_Object::chooseTarget(const std::vector<MysteryBox*>& boxes, bool forceFirstDraw, bool adWatched,
                                int randomStart) {
    const int n = int(boxes.size());
    if (n == 0) return -1;
    if (forceFirstDraw) {
        for (int i = 0; i < n; ++i)
            if (isVehicleBox(boxes[size_t(i)]) && slotRarity(boxes[size_t(i)]) == R::Mystery_Box_COMMON) return i;
        for (int i = 0; i < n; ++i)
            if (slotRarity(boxes[size_t(i)]) == R::Mystery_Box_COMMON) return i;
        return 0;  // a yard without a COMMON box still gives the first draw its vehicle
    }
    const int start = randomStart < 0 || randomStart >= n ? 0 : randomStart;
    if (!adWatched) return start;
    // The scan wraps and visits each box once. With four boxes, start 3 and the one box that is
    // not COMMON at index 2, it tries 3, 0, 1, 2 and returns 2.
    for (int step = 0, i = start; step < n; ++step, i = (i + 1) % n)
        if (boxes[size_t(i)]->mysteryBoxType != R::Mystery_Box_COMMON) return i;
    return start;
}

// armed_ stays set after the box has reached the anchor, so an unopened box still blocks the next
// draw. Both parts are needed: a box that has gone away must not block it.
bool Gatcha_Object::drawUnderway() const { return armed_ && target; }

bool Gatcha_Object::PickUpGatchaBox() { return PickUpGatchaBox(false); }

bool Gatcha_Object::PickUpGatchaBox(bool adWatched) {
    if (drawUnderway()) {
        engine::Log::warning("Gatcha_Object: a draw is under way or its box waits to be opened; no second draw");
        return false;
    }
    MenuCanvas_gatcha* panel = gachaPanel();
    RigidbodyPositionSaver* yard = Spawn_positions ? Spawn_positions.get() : RigidbodyPositionSaver::onStage();
    if (!yard) {
        engine::Log::error("Gatcha_Object: no yard to draw from");
        return false;
    }
    std::vector<MysteryBox*> boxes = yard->boxes();
    if (boxes.empty() && panel) {
        // the last box was drawn: the next draw takes a box of a new yard
        if (AppState::userData())
            AppState::userData()->setInt(UserData::IntValues::Reset_Gacha_Yard, 1);
        panel->SetUpYard();
        // Read again because the list taken above is still the empty one.
        boxes = yard->boxes();
    }
    if (boxes.empty()) {
        engine::Log::error("Gatcha_Object: the yard has no box to draw");
        return false;
    }
    movingDown = movingUp = boxesExploded = flyGatchaBoxToScreen = racoonPickingUpBox = false;
    // update counts this down before it moves anything, so the claw holds its place for half a
    // second after the "fall" trigger.
    StartMovingDelay = 0.5f;
    const bool force = panel && panel->ForceFirstDrawVehicle;
    const int pick = chooseTarget(boxes, force, adWatched, engine::Random::range(0, int(boxes.size())));
    MysteryBox* box = boxes[size_t(pick)];
    target = box->gameObject();
    armed_ = true;
    // The reward is settled before the claw moves. The stages in update are pure presentation, and
    // resetting the claw midway does not give the box back.
    saveGatchaReward(box);
    if (Raccoon_Claw) {
        engine::Transform* claw = Raccoon_Claw->transform();
        const engine::Vector3 over = box->transform()->position();
        // Just x and z follow the box; the claw keeps its height. The resulting point is stored as
        // the place to rise back to, while resetRacoon uses the original position instead.
        claw->setPosition(engine::Vector3(over.x, claw->position().y, over.z));
        trigger(Raccoon_Claw.get(), "fall");
        Raccoon_Claw_startPosition = claw->position();
    }
    movingDown = true;
    boxesExploded = false;
    if (MenuController* hub = MenuController::instance.get()) {
        hub->showOrHideButton(Loc::ID::menu_buttons, false, 0);
        hub->showOrHideButton(Loc::ID::resource_buttons, false, 0);
    }
    if (panel && panel->Text_Gacha_Reset_Time) panel->Text_Gacha_Reset_Time->gameObject()->setActive(false);
    return true;
}

void Gatcha_Object::saveGatchaReward(MysteryBox* box) {
    if (!box) return;
    MenuCanvas_gatcha* panel = gachaPanel();
    const RewardsAsset* rewards = ResLoad::instance ? ResLoad::instance->rewardsAsset_Gatcha.get() : nullptr;
    UserData* ud = AppState::userData();
    // -1 stands for a box without slot info. The index >= 0 tests below keep it from matching the
    // stored vehicle index and from being passed to clearMysteryBox.
    const int index = box->mysteryBoxGatchaSlotInfo ? box->mysteryBoxGatchaSlotInfo->indexOnGatcha : -1;
    std::shared_ptr<RewardsAsset::Reward> reward;
    if (rewards) {
        if (panel && panel->ForceFirstDrawVehicle) {
            reward = rewards->getRandomLockedVehicle(box->mysteryBoxType);
            if (reward) {
                reward->reward_Items.clear();
                reward->reward_Character.reset();
                reward->reward_Vehicle = ResLoad::getVehicleData(Gval::GLOBALTYPE::Vehicle_JunkBathtub);
            }
        } else if (ud && index >= 0 && ud->getInt(UserData::IntValues::MysteryBoxVehicle_Index) == index) {
            reward = rewards->getRandomLockedVehicle(box->mysteryBoxType);
        } else {
            reward = rewards->getReward(box->mysteryBoxType);
        }
    } else {
        engine::Log::error("Gatcha_Object: no reward table; the drawn box is empty");
    }
    // An empty reward replaces a missing one, so the panel does not keep the reward of the draw
    // before.
    if (panel) panel->currentReward = reward ? reward : std::make_shared<RewardsAsset::Reward>();
    if (AppState::playState())
        for (auto& slot : AppState::playState()->mysteryBoxSlots)
            if (slot && slot->indexOnGatcha == index) {
                // The drawn box leaves two records: its slot in the play state turns to NONE here,
                // and clearMysteryBox takes its index out of the user data.
                slot->mysteryBoxType = R::NONE;
                break;
            }
    if (ud && index >= 0) ud->clearMysteryBox(index);
}

void Gatcha_Object::update() {
    const float dt = engine::Time::deltaTime();
    if (StartMovingDelay > 0) {
        StartMovingDelay -= dt;
        return;
    }
    engine::GameObject* box = target.get();
    engine::Transform* claw = Raccoon_Claw ? Raccoon_Claw->transform() : nullptr;
    if (movingDown && box && claw) {
        // Each frame covers a share of the distance left, so the claw slows as it nears: with dt *
        // descendRate at 0.1, a gap of 10 becomes 9, then 8.1. It would not reach zero this way,
        // hence the closeEnough test.
        claw->setPosition(engine::Vector3::Lerp(claw->position(), box->transform()->position(), dt * descendRate));
        const float d = engine::Vector3::Distance(claw->position(), box->transform()->position());
        MysteryBox* mb = box->getComponent<MysteryBox>();
        // The flag limits "pickup" to one trigger, though the claw stays within grabRange for
        // several frames.
        if (d < grabRange && !racoonPickingUpBox) {
            racoonPickingUpBox = true;
            trigger(Raccoon_Claw.get(), "pickup");
        }
        // the neighbours are pushed while the drawn box still stands among them
        if (d < grabRange && !boxesExploded) {
            if (RigidbodyPositionSaver* yard = Spawn_positions ? Spawn_positions.get() : RigidbodyPositionSaver::onStage())
                yard->giveForceToBoxesBasedOnDistance(mb);
            boxesExploded = true;
        }
        if (d < closeEnough) {
            movingDown = false;
            movingUp = true;
            if (mb && mb->shadow) mb->shadow->setActive(false);
            // The body goes before the box is attached, so that physics does not pull it away from
            // the claw it now follows.
            if (auto* body = box->getComponent<engine::Rigidbody>()) engine::destroy(body);
            box->transform()->setParent(claw, true);
            racoonPickingUpBox = false;
        }
    } else if (movingDown && !box) {
        movingDown = false;  // the box went away under the claw
        armed_ = false;
    }
    if (!movingDown && movingUp && claw) {
        claw->setPosition(engine::Vector3::Lerp(claw->position(), Raccoon_Claw_startPosition, dt * riseRate));
        if (engine::Vector3::Distance(claw->position(), Raccoon_Claw_startPosition) < closeEnough) {
            movingDown = movingUp = false;
            flyGatchaBoxToScreen = true;
            trigger(Raccoon_Claw.get(), "idle");
        }
    }
    if (flyGatchaBoxToScreen && box && Pos_mysterybox) {
        engine::Transform* anchor = Pos_mysterybox->transform();
        box->transform()->setPosition(
            engine::Vector3::MoveTowards(box->transform()->position(), anchor->position(), flightSpeed * dt));
        box->transform()->setRotation(anchor->rotation());
        if (engine::Vector3::Distance(box->transform()->position(), anchor->position()) < closeEnough) {
            flyGatchaBoxToScreen = false;
            // Hanging under the anchor is what lets resetGatchaObjects find the box and destroy it
            // later.
            box->transform()->setParent(anchor, true);
            box->setLayer(Gval::layer_UI);
            if (box->transform()->childCount() > 0) box->transform()->getChild(0)->gameObject()->setLayer(Gval::layer_UI);
            if (engine::GameObject* cam = AppState::darkenedCamera.get())
                if (auto* dark = cam->getComponent<CameraDarkening>()) dark->setDarkening(true);
            if (auto* spin = box->getComponent<RotateObject>()) {
                spin->setEnabled(true);
                spin->rotateObject = true;
            }
            if (MenuCanvas_gatcha* panel = gachaPanel(); panel && panel->Text_TapToContinue) {
                panel->Text_TapToContinue->setText("TAP TO OPEN!");
                panel->Text_TapToContinue->gameObject()->setActive(true);
            }
            if (auto* collider = box->getComponent<engine::BoxCollider>()) collider->setSize(collider->size() * 2);
            if (box->transform()->childCount() > 2) {
                engine::Transform* marker = box->transform()->getChild(2);
                if (marker->childCount() >= 2) {
                    setLayerDeep(marker->getChild(0), Gval::layer_UI);
                    setLayerDeep(marker->getChild(1), Gval::layer_UI);
                }
            }
        }
    } else if (flyGatchaBoxToScreen && !box) {
        // This also catches a box lost during the rise, because that stage needs the claw alone
        // and sets the flight flag regardless. Clearing armed_ allows a new draw.
        flyGatchaBoxToScreen = false;
        armed_ = false;
    }
}

void Gatcha_Object::resetRacoon() {
    armed_ = false;
    target.reset();
    movingDown = movingUp = flyGatchaBoxToScreen = racoonPickingUpBox = false;
    if (Raccoon_Claw && originalStored_) Raccoon_Claw->transform()->setPosition(Raccoon_Claw_originalPosition);
}

void Gatcha_Object::resetGatchaObjects() {
    if (!Pos_mysterybox) return;
    engine::Transform* anchor = Pos_mysterybox->transform();
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once.
    for (int i = anchor->childCount() - 1; i >= 0; --i) engine::destroy(anchor->getChild(i)->gameObject());
}

ENGINE_REGISTER(Gatcha_Object) {
    t.base<engine::Behaviour>();
    t.field("Raccoon_Claw", &Gatcha_Object::Raccoon_Claw);
    t.field("Spawn_positions", &Gatcha_Object::Spawn_positions);
    t.field("Pos_mysterybox", &Gatcha_Object::Pos_mysterybox);
}
