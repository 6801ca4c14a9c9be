/*
 * Runs the menu's 3D stage: it switches the model anchors for the open panel, fills them with
 * models and slides a row of holders as an endless carousel. Input sets a slide rate; update moves
 * the holders by it, refills those that wrap round an end, and eases the nearest one to the middle
 * when the slide slows. The model that reaches the middle becomes the open panel's selection and
 * sets the background tint. Sibling order stands for the order along the row, and holderRecords_
 * ties a holder to its record, so both must keep up with the positions.
 */
#include "game/ui/framework/RotatingObjectPlatform.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/base/AudioLoading.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Tools.h"
#include "game/playerdata/UserData.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerProgress.h"
#include "game/run/actors/CharacterBase.h"
#include "game/progression/CharacterData.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/SecondaryCharacterController.h"
#include "game/run/world/props/RotateObject.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/Gatcha_Object.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/panels/MenuCanvas_characters.h"
#include "game/ui/panels/MenuCanvas_vehicles.h"

namespace {

using Panel = Gval::GUIPANEL;
using Kind = Gval::GLOBALTYPE;

constexpr float kMaxRate = 110;      // the carousel's rate never passes this, either way
constexpr float kWrapAt = 30;        // a holder beyond this local x comes back at the other end
constexpr float kHolderSpacing = 10;

void setActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

// The model a holder shows: its first child, or none.
engine::GameObject* modelOf(const engine::Transform* holder) {
    // A model marked for destruction can still be a child next to its replacement, so it is passed
    // over to reach the new one.
    for (engine::Transform* c : holder->children())
        if (!c->gameObject()->destroyPending()) return c->gameObject();
    return nullptr;
}

Kind typeOf(const engine::GameObject* model) {
    const auto* info = model ? model->getComponent<ObjectGlobalInfo>() : nullptr;
    // None covers both a missing model and one without the info component, so callers can pass the
    // result of modelOf unchecked.
    return info ? info->globalType : Kind::None;
}

void destroyChildren(const engine::Ref<engine::GameObject>& o) {
    if (o) Tools::destroyChildren(o->transform());
}

}  // namespace

// ---- creation ----

void RotatingObjectPlatform::awake() {
    instance = this;
    selectedVehicle = chosen(false);
    selectedCharacter = chosen(true);
    // Starting from the chosen vehicle keeps the carousel from treating that model as a new
    // selection when it first stands in the middle.
    currentSelectedObjectId = selectedVehicle ? selectedVehicle->globalType : Kind::None;
    // Places and ids are noted in the first sibling order. instantiateModels uses them later to
    // undo what sliding and wrapping changed.
    defaultObjectPositions.clear();
    const std::vector<engine::Transform*> h = holders();
    for (engine::Transform* holder : h)
        defaultObjectPositions.push_back({holder->localPosition(), holder->gameObject()->instanceId()});
    // The third holder marks the middle. It is stored as a world point once, so it stays put while
    // the holders slide; with fewer than three holders the stage's own position serves.
    middleObjectPosition = h.size() > 2 ? h[2]->position() : transform()->position();
}

void RotatingObjectPlatform::start() {
    PlayerProgress* progress = PlayerProgress::current();
    if (progress && progress->userData() && Gatcha_Positions && Gatcha_Positions->transform()->childCount() > 0) {
        // The saved turn is in thousandths of a degree: 45000 turns the yard root to 45 degrees.
        // Zero leaves its rotation as it is.
        const int yaw = progress->userData()->getInt(UserData::IntValues::MysteryBoxYardRotation);
        if (yaw != 0)
            Gatcha_Positions->transform()->getChild(0)->setRotation(engine::Quaternion::Euler(0, float(yaw) / 1000.0f, 0));
    }
    MenuController* hub = MenuController::instance.get();
    if (hub) hub->loadYardOnStage();
    // The first fade starts from the colour the background already has.
    if (hub && hub->Image_background) originalLightColor = hub->Image_background->color();
    selectionEffectTemplate = ResLoad::loadEffectPrefab(selectionEffectType);
    if (!selectionEffectTemplate)
        engine::Log::once(engine::LogLevel::Warning,
                          "RotatingObjectPlatform: no template Prefabs/Effects/" + engine::enumName(selectionEffectType));
}

void RotatingObjectPlatform::onDestroy() {
    if (instance.get() == this) instance.reset();
}

std::vector<engine::Transform*> RotatingObjectPlatform::holders() const {
    std::vector<engine::Transform*> out;
    if (!Vehicle_Positions) return out;
    for (engine::Transform* c : Vehicle_Positions->transform()->children()) out.push_back(c);
    return out;
}

engine::Color RotatingObjectPlatform::categoryColor(Gval::MYSTERYBOXTYPES category) {
    // Category 1 reads colour 0 and category 4 reads colour 3. Any other value, a missing config
    // or a list that is too short ends in the grey below.
    const int index = int(category) - 1;
    const GeneralConfigsAsset* c =
        ResLoad::instance && ResLoad::instance->generalConfigsAsset ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
    if (index >= 0 && index < 4 && c && size_t(index) < c->categoryColors.size()) return c->categoryColors[size_t(index)];
    engine::Log::once(engine::LogLevel::Warning, "RotatingObjectPlatform: no rarity colour for category " +
                                                     std::to_string(int(category)) + "; grey is used");
    return engine::Color(0.5f, 0.5f, 0.5f, 1);
}

// ---- views ----

// The stage sits on the menu camera.
void RotatingObjectPlatform::resetCameraRotation() { transform()->setRotation(engine::Quaternion::identity()); }

// The anchors listed here are switched off first and the panel's own are switched on afterwards,
// so a panel without a case shows none of them and nothing stays over from the view before.
void RotatingObjectPlatform::ChangeModelsInMenu(Gval::GUIPANEL panel) {
    for (const auto* anchor : {&Vehicle_Positions, &Vehicle_Position_Home, &Reward_Claim_Position, &Treasure_Position_Home,
                               &light_beam, &Gatcha_Positions, &Vehicle_Positions_ShopVehiclesPurchase,
                               &Object_Positions_Achievement})
        setActive(*anchor, false);
    // These two are emptied as well as hidden, so the theme info view does not open with the
    // models of its last visit.
    for (const auto* anchor : {&Vehicle_Position_Missions, &Vehicle_Position_Boss}) {
        destroyChildren(*anchor);
        setActive(*anchor, false);
    }
    // Shifts the beam's first child in depth only; its x and y stay as placed.
    auto beamAt = [&](float z) {
        setActive(light_beam, true);
        if (light_beam && light_beam->transform()->childCount() > 0) {
            engine::Transform* spot = light_beam->transform()->getChild(0);
            engine::Vector3 p = spot->localPosition();
            spot->setLocalPosition(engine::Vector3(p.x, p.y, z));
        }
    };
    // Only the gacha looks down into its yard: any other view turns the camera back, so a view opened straight
    // from the gacha (the shop, settings, a claim) does not look into the empty pit.
    if (panel != Panel::MenuCanvas_gatcha) resetCameraRotation();
    switch (panel) {
    case Panel::MenuCanvas_game_targets: showHomeView(); break;
    case Panel::MenuCanvas_vehicles:
        setActive(Vehicle_Positions, true);
        beamAt(10);
        resetCameraRotation();
        break;
    case Panel::MenuCanvas_gatcha:
        setActive(Gatcha_Positions, true);
        transform()->setRotation(engine::Quaternion::Euler(65, 0, 0));
        break;
    case Panel::MenuCanvas_characters:
        beamAt(21);
        resetCameraRotation();
        break;
    case Panel::MenuCanvas_themeinfo:
        setActive(Vehicle_Position_Missions, true);
        setActive(Vehicle_Position_Boss, true);
        break;
    case Panel::MenuCanvas_reward_claim: setActive(Reward_Claim_Position, true); break;
    case Panel::MenuCanvas_shop_vehicle_purchase:
        setActive(Vehicle_Positions_ShopVehiclesPurchase, true);
        // Opening the view empties the anchor, so a model for it has to be added after this call,
        // not before. The achievements view works the same way.
        destroyChildren(Vehicle_Positions_ShopVehiclesPurchase);
        break;
    case Panel::MenuCanvas_achievements:
        setActive(Object_Positions_Achievement, true);
        destroyChildren(Object_Positions_Achievement);
        break;
    default: break;
    }
}

// The vehicle is built first because the rider's seat is one of the transforms listed by its
// controller. Without a vehicle model the method ends once the anchors are on, and without a seat
// or a chosen rider the vehicle stands alone.
void RotatingObjectPlatform::showHomeView() {
    const std::shared_ptr<CharacterData> chosenVehicle = chosen(false), chosenRider = chosen(true);
    if (!Vehicle_Position_Home) return;
    engine::Transform* home = Vehicle_Position_Home->transform();
    engine::GameObject* vehicle = instantiateModel(chosenVehicle, home, false, "", true);
    setActive(Vehicle_Position_Home, true);
    setActive(Treasure_Position_Home, true);
    resetCameraRotation();
    if (!vehicle) return;
    // Of the equipped items, just the abilities get a model here, and the false passed along asks
    // for no effect.
    if (chosenVehicle && chosenVehicle->inventory)
        for (const auto& item : chosenVehicle->inventory->equippedItems)
            if (item && item->itemType == Gval::ITEMTYPE::ABILITY) setVehicleItemModels(vehicle, chosenVehicle, item, false);
    if (auto* spin = vehicle->getComponent<RotateObject>()) engine::destroy(spin);
    vehicle->transform()->setRotation(home->rotation());
    auto* controller = vehicle->getComponent<MainCharacterController>();
    if (controller)
        for (const auto& extra : controller->extraParticleSystems)
            if (extra) engine::destroy(extra.get());
    // the rider sits at its fixed home place; the vehicle follows it under the seat
    const auto slot = [&](size_t i) -> engine::GameObject* {
        // Null stands for no controller, a list that is too short or an empty entry, so the steps
        // below skip the parts a vehicle does not have.
        return controller && controller->extraTransforms.size() > i ? controller->extraTransforms[i].get() : nullptr;
    };
    engine::GameObject* seat = slot(6);
    if (!seat || !chosenRider) return;
    // the seat's first child is where the rider sits; a bare seat serves itself
    engine::Transform* sitAt = seat->transform()->childCount() > 0 ? seat->transform()->getChild(0) : seat->transform();
    if (CharacterModelOnHomeView) engine::destroy(CharacterModelOnHomeView.get());
    // The returned offset is applied below in world space to two parts of the vehicle, so both
    // shift by the same amount.
    const engine::Vector3 d = GUIPanelActions::stripCharacterAndSetForMenu(nullptr, "UI", chosenRider->globalType,
                                                                           sitAt, engine::Vector3(), 0);
    if (engine::GameObject* holder = slot(2); holder && holder->transform()->childCount() > 0)
        holder->transform()->getChild(0)->translate(d, engine::Space::World);
    if (engine::GameObject* shadow = slot(4)) shadow->transform()->translate(d, engine::Space::World);
}

// ---- carousel filling ----

const std::vector<std::shared_ptr<CharacterData>>* RotatingObjectPlatform::currentList() const {
    return Use_Vehicle_Data ? PlayerProgress::vehicles() : PlayerProgress::characters();
}

// Refills the row around the selected record. With resetModels the holders return to their first
// places and get new models. Without it a row whose first holder has a model keeps its models, and
// the call refreshes the info panel and the centring.
void RotatingObjectPlatform::instantiateModels(const std::shared_ptr<CharacterData>& selected, bool resetModels,
                                               Gval::GUIPANEL panel) {
    std::vector<engine::Transform*> h = holders();
    if (resetModels) {
        targetRotationStopObject.reset();
        for (size_t i = 0; i < defaultObjectPositions.size(); ++i) {
            for (engine::Transform* holder : h) {
                // Holders are matched by id, since wrapping changes their order and an index in h
                // no longer tells which one it was. Setting the sibling indexes from 0 upwards
                // keeps those already placed where they are.
                if (holder->gameObject()->instanceId() != defaultObjectPositions[i].id) continue;
                holder->setLocalPosition(defaultObjectPositions[i].localPosition);
                holder->setSiblingIndex(int(i));
            }
        }
        // The sibling order has just changed, and the records below are handed out in that order,
        // so the list is read again.
        h = holders();
    }
    rotateDisplay(0);
    // Has to be set before currentList(), which picks vehicles or characters by this flag.
    Use_Vehicle_Data = panel != Panel::MenuCanvas_characters;
    Used_CharData_List = currentList();
    if (panel == Panel::MenuCanvas_characters) {
        GUIPanelActions::SetCharacterInfo(selected, dynamic_cast<MenuCanvas_characters*>(GUIPanels::getInstance(panel)));
    } else if (panel == Panel::MenuCanvas_vehicles) {
        GUIPanelActions::SetVehicleInfo(selected, dynamic_cast<MenuCanvas_vehicles*>(GUIPanels::getInstance(panel)), false);
    }
    const auto* list = Used_CharData_List;
    if (!list || list->empty() || h.empty()) {
        // With nothing to show, the null record empties the holder and makes it forget its last
        // record.
        for (engine::Transform* holder : h) instantiateModel(nullptr, holder, false);
        return;
    }
    const int n = int(list->size());
    // A selected record that is not in the list leaves this at 0, so the row is built around the
    // first record.
    int index = 0;
    for (int i = 0; i < n; ++i)
        if ((*list)[size_t(i)] == selected) index = i;
    if (!resetModels && modelOf(h[0])) return;
    // wraps modulo the length, so a list shorter than the holders repeats its records
    index = ((index - 2) % n + n) % n;
    // Starting two records back puts the selected one on the third holder, the middle. With three
    // records and the first one selected, (0 - 2) % 3 is -2 and becomes 1, so five holders get 1,
    // 2, 0, 1, 2.
    for (engine::Transform* holder : h) {
        instantiateModel((*list)[size_t(index)], holder, true);
        index = (index + 1) % n;
    }
    setClosestVehicleMiddle();
}

engine::GameObject* RotatingObjectPlatform::instantiateModel(const std::shared_ptr<CharacterData>& record,
                                                             engine::Transform* holder, bool checkSelection,
                                                             const std::string& layer, bool leaveExtraEffects) {
    if (!holder) return nullptr;
    Tools::destroyChildren(holder);
    // Noted before the template is loaded, so a holder that stays empty for lack of one still has
    // its place in the list, and wrapping can go on from it in order.
    holderRecords_[holder->gameObject()->instanceId()] = record ? record->globalType : Kind::None;
    if (!record) return nullptr;
    // A record without an info asset counts as a vehicle.
    const bool rider = record->characterInfoAsset && record->characterInfoAsset->Playable_Character;
    const std::string path = (rider ? "Prefabs/Characters/" : "Prefabs/Vehicles/") + engine::enumName(record->globalType);
    auto t = engine::Resources::load<engine::GameObject>(path);
    if (!t) {
        engine::Log::once(engine::LogLevel::Warning, "RotatingObjectPlatform: no template " + path + "; nothing shown");
        return nullptr;
    }
    engine::GameObject* model = engine::instantiate(t, holder->position(), holder->rotation(), holder);
    if (rider) {
        engine::Vector3 offset(0, 2, -1);
        float turn = -25;
        // Offset and turn depend on the panel active at this moment, so the panel has to be active
        // before its rider is made.
        if (GUIPanels::isPanelActive(Panel::MenuCanvas_gatcha)) {
            offset = engine::Vector3(0, -2, -2.7f);
            turn = 145;
        } else if (GUIPanels::isPanelActive(Panel::MenuCanvas_reward_claim)) {
            offset = engine::Vector3(0, 2, -5);
        } else {
            // Makes the next update that gets that far send the idle_sit trigger to the models on
            // the carousel's holders, once.
            workaround_for_bug_set_Characters_Idle = true;
        }
        GUIPanelActions::stripCharacterAndSetForMenu(model->transform(), layer, record->globalType, holder, offset, turn);
    } else {
        GUIPanelActions::StripScriptsAndComponents_Vehicle(model->transform(), layer, record->globalType, leaveExtraEffects,
                                                           false);
    }
    // Moves the selection glow to this model when it shows the chosen vehicle or character. A
    // holder refilled during a slide gets the glow back this way.
    if (checkSelection) {
        const std::shared_ptr<CharacterData> mine = chosen(rider);
        if (mine && mine->globalType == record->globalType) selectObject(model);
    }
    return model;
}

// ---- sliding ----

void RotatingObjectPlatform::rotateDisplayFingerPosition(engine::Vector2 position, engine::Vector2 lastPosition) {
    overallrotationAmount = lastPosition.x - position.x;
}

void RotatingObjectPlatform::rotateDisplay(float amount) {
    // Zero is a request to settle: the nearest holder is centred at once, without the delay a
    // slide has.
    if (amount == 0) {
        setClosestVehicleMiddle();
        return;
    }
    targetRotationStopObject.reset();
    centeringDelay = 0.25f;
    // Scaled by screen width, so an amount as wide as the screen gives 110, the top rate. On a
    // screen 1100 wide, 200 gives 20. The max keeps a width of 0 from dividing by zero.
    overallrotationAmount = amount / (float(std::max(engine::Screen::width(), 1)) / 110.0f);
}

void RotatingObjectPlatform::pressedRotationPlatform(bool pressed) {
    pressing = pressed;
    // Press and release both restart the delay, so the row does not begin to settle in the quarter
    // second after either. A press also drops a centring that is under way.
    centeringDelay = 0.25f;
    if (pressed) targetRotationStopObject.reset();
    overallrotationAmount = std::clamp(overallrotationAmount, -kMaxRate, kMaxRate);
}

engine::Transform* RotatingObjectPlatform::nearestHolder(float* distance) const {
    engine::Transform* best = nullptr;
    // Holders 555 or more away are not considered. With none nearer the result is null and the
    // distance comes back as 555, so callers test the pointer.
    float bestDistance = 555;
    for (engine::Transform* holder : holders()) {
        const float d = (holder->position() - middleObjectPosition).magnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = holder;
        }
    }
    if (distance) *distance = bestDistance;
    return best;
}

void RotatingObjectPlatform::setClosestVehicleMiddle() {
    float d = 0;
    engine::Transform* nearest = nearestHolder(&d);
    // Assigned even when null, so a centring does not go on towards a holder that is no longer in
    // the row.
    targetRotationStopObject = nearest;
    if (!nearest) return;
    // towards the middle: negative when the middle lies on the holder's negative local x side
    const engine::Vector3 toMiddle = nearest->parent() ? nearest->parent()->inverseTransformDirection(middleObjectPosition - nearest->position())
                                                       : middleObjectPosition - nearest->position();
    // The rate starts at 1.5 times the distance: with 4 units to go it is 6 units a second, and
    // carouselStep eases it on the way.
    overallrotationAmount = toMiddle.x < 0 ? -1.5f * d : 1.5f * d;
    centeringDistance = d;
    lastCenteringPos = nearest->position();
}

// The slide needs an active row, while the tint fade and the idle trigger also run in views that
// hide it.
void RotatingObjectPlatform::update() {
    const float dt = engine::Time::deltaTime();
    // a new middle record that already is the selection ends the frame's step there
    if (Vehicle_Positions && Vehicle_Positions->activeInHierarchy() && !carouselStep(dt)) return;

    // the background's tint fades to its target
    if (targetLightColorDelta < 1) {
        // At 1.6789 a second the fade takes about 0.6 seconds. The min lands it on exactly 1, so
        // the last step sets the full target colour and the block is not entered again until a new
        // fade starts.
        targetLightColorDelta = std::min(1.0f, targetLightColorDelta + dt * 1.6789f);
        MenuController* hub = MenuController::instance.get();
        if (hub && hub->Image_background)
            hub->Image_background->setColor(engine::Color::Lerp(originalLightColor, targetLightColor, targetLightColorDelta));
    }

    if (workaround_for_bug_set_Characters_Idle) {
        for (engine::Transform* holder : holders())
            if (engine::GameObject* model = modelOf(holder))
                if (auto* anim = model->getComponent<engine::Animator>()) anim->setTrigger("idle_sit");
        workaround_for_bug_set_Characters_Idle = false;
    }
}

// Gives false when the type that has just reached the middle is already the panel's selection or
// has no record in the list. The type is stored before that test, so the next frame no longer sees
// it as new and the slide goes on.
bool RotatingObjectPlatform::carouselStep(float dt) {
    // the middle: a new record there becomes the selection and retints the background
    engine::Transform* middle = nearestHolder();
    bool skipStep = false;
    if (engine::GameObject* model = middle ? modelOf(middle) : nullptr) {
        const Kind type = typeOf(model);
        if (type != Kind::None && type != currentSelectedObjectId) {
            currentSelectedObjectId = type;
            const auto* list = currentList();
            std::shared_ptr<CharacterData> record;
            for (size_t i = 0; list && i < list->size() && !record; ++i)
                if ((*list)[i] && (*list)[i]->globalType == type) record = (*list)[i];
            if (GUIPanels::isPanelActive(Panel::MenuCanvas_vehicles)) {
                itemRecentlyAdded = Kind::None;
                if (record && record != selectedVehicle) {
                    selectedVehicle = record;
                    GUIPanelActions::SetVehicleInfo(
                        record, dynamic_cast<MenuCanvas_vehicles*>(GUIPanels::getInstance(Panel::MenuCanvas_vehicles)), false);
                } else {
                    skipStep = true;
                }
            } else if (GUIPanels::isPanelActive(Panel::MenuCanvas_characters)) {
                if (record && record != selectedCharacter) {
                    selectedCharacter = record;
                    GUIPanelActions::SetCharacterInfo(
                        record, dynamic_cast<MenuCanvas_characters*>(GUIPanels::getInstance(Panel::MenuCanvas_characters)));
                } else {
                    skipStep = true;
                }
            }
            if (!skipStep) setLightingColor();
        }
    }

    if (!skipStep) {
        if (overallrotationAmount != 0 && !targetRotationStopObject) {
            // The free slide loses about 5 percent of its rate per frame at 60 frames a second (dt
            // * 3 = 0.05). Settling starts once the delay has run out, the rate is below 3 either
            // way and nothing is pressed.
            overallrotationAmount = engine::Mathf::Lerp(overallrotationAmount, 0, dt * 3);
            centeringDelay -= dt;
            if (centeringDelay < 0 && std::fabs(overallrotationAmount) < 3 && !pressing) {
                overallrotationAmount = 0;
                setClosestVehicleMiddle();
            } else {
                rotateVehicleObjectPositions(dt);
            }
        } else if (engine::Transform* target = targetRotationStopObject.get()) {
            rotateVehicleObjectPositions(dt);
            overallrotationAmount = engine::Mathf::Lerp(overallrotationAmount, 0.5f, dt);
            // The distance left falls by what the holder really moved since the last frame, so the
            // end does not depend on the frame rate alone. Below 0.5 the centring ends and the
            // holder stays where it is, without a jump to the exact middle.
            centeringDistance -= (target->position() - lastCenteringPos).magnitude();
            if (centeringDistance < 0.5f) {
                targetRotationStopObject.reset();
                overallrotationAmount = 0;
            } else {
                lastCenteringPos = target->position();
            }
        }
    }
    return !skipStep;
}

// Answers from what instantiateModel noted, not from the model on the holder. A null holder or one
// never filled gives None.
Gval::GLOBALTYPE RotatingObjectPlatform::recordOn(const engine::Transform* holder) const {
    auto it = holder ? holderRecords_.find(holder->gameObject()->instanceId()) : holderRecords_.end();
    return it == holderRecords_.end() ? Kind::None : it->second;
}

// -1 stands for no list, no record on the holder or a type that is not in the current list. The
// wrap below then moves the holder but leaves its model alone.
int RotatingObjectPlatform::recordIndexOf(engine::Transform* holder) const {
    const auto* list = currentList();
    const Kind type = recordOn(holder);
    if (!list || type == Kind::None) return -1;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i] && (*list)[i]->globalType == type) return int(i);
    return -1;
}

void RotatingObjectPlatform::rotateVehicleObjectPositions(float deltaTime) {
    // Limited here as well, because rotateDisplay and rotateDisplayFingerPosition store the rate
    // without a bound.
    overallrotationAmount = std::clamp(overallrotationAmount, -kMaxRate, kMaxRate);
    const std::vector<engine::Transform*> moving = holders();
    for (engine::Transform* holder : moving) {
        engine::Vector3 p = holder->localPosition();
        p.x += overallrotationAmount * deltaTime;
        // At x = 0 this gives z = 5 and at x = 10 or -10 it gives -5. From 15 outwards z keeps its
        // last value.
        if (std::fabs(p.x) < 15) p.z = 5 - std::fabs(p.x);  // models rise towards the front near the middle
        holder->setLocalPosition(p);
    }
    // all have moved: one past either end comes back 10 beyond the other end, so the spacing holds
    const auto* list = currentList();
    for (engine::Transform* holder : moving) {
        engine::Vector3 p = holder->localPosition();
        if (p.x >= -kWrapAt && p.x <= kWrapAt) continue;
        // Read again for each holder that wraps, since one wrapped earlier in this pass has
        // changed which holder stands at the end.
        const std::vector<engine::Transform*> h = holders();
        // Sibling order runs from the largest x to the smallest. With holders at 20, 10, 0, -10
        // and -20 moved by 11, the one at 31 takes the last one's -9, less 10, which is -19, and
        // becomes the last sibling.
        const bool wrapToFront = p.x < -kWrapAt;
        engine::Transform* end = wrapToFront ? h.front() : h.back();
        // A holder that is itself the end it would move to, such as a single one, has nothing to
        // line up with and stays.
        if (end == holder) continue;
        const int endIndex = recordIndexOf(end);
        p.x = end->localPosition().x + (wrapToFront ? kHolderSpacing : -kHolderSpacing);
        holder->setLocalPosition(p);
        if (wrapToFront) holder->setAsFirstSibling();
        else holder->setAsLastSibling();
        if (list && !list->empty() && endIndex >= 0) {
            const int n = int(list->size());
            // Records ascend from the front to the back, so a holder joining the front takes the
            // record before the front's, and one joining the back the record after the back's.
            // With four records, 3 comes before 0 and 0 comes after 3.
            const int index = wrapToFront ? (endIndex - 1 + n) % n : (endIndex + 1) % n;
            instantiateModel((*list)[size_t(index)], holder, true);
        }
    }
}

// Reads the selection of the active panel, so the caller has to update that first. The last target
// becomes the start of the new fade, and setting the delta to 0 makes update run it.
void RotatingObjectPlatform::setLightingColor() {
    std::shared_ptr<CharacterData> record;
    if (GUIPanels::isPanelActive(Panel::MenuCanvas_characters)) record = selectedCharacter;
    else if (GUIPanels::isPanelActive(Panel::MenuCanvas_vehicles)) record = selectedVehicle;
    if (record) {
        originalLightColor = targetLightColor;
        targetLightColor = categoryColor(record->characterInfoAsset ? record->characterInfoAsset->category
                                                                    : Gval::MYSTERYBOXTYPES::NONE);
        targetLightColorDelta = 0;
    }
    // Set after the rarity colour is copied, so the alpha that came with it is replaced and the
    // tint stays partly transparent.
    targetLightColor.a = 0.65f;
}

// ---- selection, items, gacha ----

engine::GameObject* RotatingObjectPlatform::getObjectInstanceOnPlatform(Gval::GLOBALTYPE type) const {
    engine::GameObject* found = nullptr;
    for (engine::Transform* holder : holders())
        if (engine::GameObject* model = modelOf(holder); model && typeOf(model) == type) found = model;
    return found;
}

// One glow object serves the whole stage and moves from model to model; it is made here when the
// reference is empty. A template that start did not find is asked for again.
void RotatingObjectPlatform::selectObject(engine::GameObject* target) {
    if (!target) return;
    if (!selectionEffect) {
        if (!selectionEffectTemplate) selectionEffectTemplate = ResLoad::loadEffectPrefab(selectionEffectType);
        if (!selectionEffectTemplate) return;
        selectionEffect = engine::instantiate(selectionEffectTemplate, engine::Vector3(), engine::Quaternion::identity());
        // Kept off until it sits on its model, so it is not seen at the world origin.
        selectionEffect->setActive(false);
    }
    engine::Transform* glow = selectionEffect->transform();
    glow->setParent(target->transform(), false);
    glow->setLocalPosition(engine::Vector3());
    glow->setLocalRotation(engine::Quaternion::identity());
    selectionEffect->setActive(true);
}

void RotatingObjectPlatform::selectObject(engine::GameObject* target, Gval::GLOBALTYPE type) {
    // A model of that type on the carousel takes precedence, and the given target is the fallback.
    if (engine::GameObject* model = getObjectInstanceOnPlatform(type)) target = model;
    selectObject(target);
}

void RotatingObjectPlatform::selectObject(Gval::GLOBALTYPE type) { selectObject(getObjectInstanceOnPlatform(type)); }

void RotatingObjectPlatform::setVehicleItemModels(engine::GameObject* model, const std::shared_ptr<CharacterData>&,
                                                  const std::shared_ptr<ItemAsset>& item, bool playEffect) {
    auto* vehicle = model ? model->getComponent<MainCharacterController>() : nullptr;
    PlayerProgress* progress = PlayerProgress::current();
    // An item the player owns none of gets no model, even if the vehicle's inventory lists it as
    // equipped.
    if (!vehicle || !item || !progress || progress->GetItemCount(item->globalType) <= 0) return;
    vehicle->equipItemModel(item->globalType, playEffect);
}

void RotatingObjectPlatform::clearPreviousGatcha() {
    if (Gatcha_Positions)
        if (auto* claw = Gatcha_Positions->getComponent<Gatcha_Object>()) claw->resetGatchaObjects();
    if (Gatcha_Positions && Gatcha_Positions->transform()->childCount() > 0)
        Tools::destroyChildren(Gatcha_Positions->transform()->getChild(0));
    destroyChildren(Vehicle_Position_Gatcha);
    // Stopped before the ragdoll is removed; a routine still in its wait could otherwise make a
    // new one after the clearing.
    stopRoutine("scrapping");
    if (scrappingModel) engine::destroy(scrappingModel.get());
    scrappingModel.reset();
}

void RotatingObjectPlatform::explodeScrappedVehicleModel(engine::GameObject* model) {
    // The name is what lets clearPreviousGatcha stop the routine.
    startRoutine("scrapping", scrapping(model));
}

// The model is held through a Ref because it can be destroyed during the 1.2 second wait. The
// sound is still played then, but no ragdoll is made.
engine::Routine RotatingObjectPlatform::scrapping(engine::Ref<engine::GameObject> model) {
    co_await engine::waitSeconds(1.2f);
    if (AudioLoading* audio = AudioLoading::instance.get())
        audio->playAudioInSpot(transform()->position(), AudioResLoad::SOUNDEFFCLIPS::game_smackdown, 0.5f, false);
    if (!model) co_return;
    auto* info = model->getComponent<ObjectGlobalInfo>();
    // The ragdoll is made from the model's info, so the model is destroyed after this step.
    // Without the info or the anchor there is no ragdoll, and the model still goes.
    if (info && Vehicle_Position_Gatcha)
        scrappingModel = CharacterBase::CreateRagdoll_Vehicle_Menu(info, Vehicle_Position_Gatcha.get(), engine::Vector3(0, 1, 0));
    engine::destroy(model.get());
}

void RotatingObjectPlatform::TurnCharacterHeadTowardsSelectedTheme(Gval::THEME theme) {
    if (!CharacterModelOnHomeView) return;
    auto* anim = CharacterModelOnHomeView->getComponent<engine::Animator>();
    if (!anim) return;
    // A theme without a case sends no trigger, so the rider goes on with its current animation.
    switch (theme) {
    case Gval::THEME::WOODS: anim->setTrigger("Look_West"); break;
    case Gval::THEME::CITY: anim->setTrigger("Look_North"); break;
    case Gval::THEME::PARK: anim->setTrigger("Look_East"); break;
    case Gval::THEME::WASTELAND: anim->setTrigger("Look_NorthEast"); break;
    case Gval::THEME::FILMSET: anim->setTrigger("Look_NorthWest"); break;
    default: break;
    }
}

// Lists the stage anchors, the glow type and the testing values. The selection, the slide rate and
// the centring state are not among them: awake, start and the calls above set those while the menu
// runs.
ENGINE_REGISTER(RotatingObjectPlatform) {
    t.base<engine::Behaviour>();
    t.field("Vehicle_Position_Home", &RotatingObjectPlatform::Vehicle_Position_Home);
    t.field("Vehicle_Positions", &RotatingObjectPlatform::Vehicle_Positions);
    t.field("Gatcha_Positions", &RotatingObjectPlatform::Gatcha_Positions);
    t.field("Vehicle_Position_Gatcha", &RotatingObjectPlatform::Vehicle_Position_Gatcha);
    t.field("Vehicle_Position_Reward", &RotatingObjectPlatform::Vehicle_Position_Reward);
    t.field("Vehicle_Position_Missions", &RotatingObjectPlatform::Vehicle_Position_Missions);
    t.field("Vehicle_Position_Boss", &RotatingObjectPlatform::Vehicle_Position_Boss);
    t.field("Vehicle_Positions_ShopVehiclesPurchase", &RotatingObjectPlatform::Vehicle_Positions_ShopVehiclesPurchase);
    t.field("Object_Positions_Achievement", &RotatingObjectPlatform::Object_Positions_Achievement);
    t.field("Reward_Claim_Position", &RotatingObjectPlatform::Reward_Claim_Position);
    t.field("light_beam", &RotatingObjectPlatform::light_beam);
    t.field("Character_Position_Current", &RotatingObjectPlatform::Character_Position_Current);
    t.field("Character_Position_Upgraded", &RotatingObjectPlatform::Character_Position_Upgraded);
    t.field("Treasure_Position_Home", &RotatingObjectPlatform::Treasure_Position_Home);
    t.field("selectionEffectType", &RotatingObjectPlatform::selectionEffectType);
    t.field("testing_explode_outwards_value", &RotatingObjectPlatform::testing_explode_outwards_value);
    t.field("testing_explode_up_value", &RotatingObjectPlatform::testing_explode_up_value);
    t.field("testing_drag", &RotatingObjectPlatform::testing_drag);
    t.field("testing_angular_drag", &RotatingObjectPlatform::testing_angular_drag);
}
