/*
 * Plays an attention effect on a UI element, picked by kind. The overloads of
 * TriggerIndicationEffect fill in defaults and end in one switch, which first stops the routines
 * still running. Badge, arrow and claim setup take effect at once, while bumps and the koin fill
 * run as routines over the next frames. Bumps depend on originalLocalScales matching objects index
 * by index. The koin fill and the claim flight reach the menu through MenuController::instance and
 * leave the moving icons to NotificationItem.
 */
#include "game/ui/framework/NotificationIndicator.h"

#include <algorithm>
#include <charconv>

#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/base/AppState.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/playerdata/UserData.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/NotificationItem.h"
#include "game/ui/framework/ValueCounter.h"

using Kind = NotificationIndicator::NOTIFICATION_INDICATION_TYPE;

namespace {

int userInt(UserData::IntValues v) {
    return AppState::userData() ? AppState::userData()->getInt(v) : 0;
}

// The price is both the koins counted down per box and the divisor of the slider value; 500 stands
// in while no config is loaded.
int gachaPrice() {
    const ResLoad* res = ResLoad::instance.get();
    return res && res->generalConfigsAsset ? res->generalConfigsAsset->Cost_TryGatcha_Value : 500;
}

// A text that holds a whole number, or 0.
int parseIntOrZero(const std::string& s) {
    int v = 0;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, v);
    // The whole text must be consumed: "3" gives 3, while "3x", an empty text and a number too
    // large for an int give 0.
    return ec == std::errc() && ptr == end ? v : 0;
}

// A null parent or an index past the last child gives null, so calls can be nested without checks
// in between.
engine::Transform* childOf(engine::Transform* t, size_t i) {
    return t && int(i) < t->childCount() ? t->getChild(int(i)) : nullptr;
}

}  // namespace

// The scales are taken before an effect of this component has changed them, as they are what a
// bump returns to.
void NotificationIndicator::awake() { SaveOriginalLocalScales(); }

void NotificationIndicator::onDisable() {
    stopAllRoutines();
    // A stopped bump never gets to its shrinking pass, so the scale is put back here. Both sizes
    // bound the loop because objects can change after the scales were saved.
    for (size_t i = 0; i < objects.size() && i < originalLocalScales.size(); ++i)
        if (objects[i]) objects[i]->setLocalScale(originalLocalScales[i]);
}

void NotificationIndicator::TriggerIndicationEffect(const std::string& text, const std::string& text2) {
    TriggerIndicationEffect(text, text2, myNotification, myNotificationType);
}

void NotificationIndicator::TriggerIndicationEffect(const std::string& text, const std::string& text2,
                                                    NOTIFICATION_INDICATION_TYPE kind) {
    TriggerIndicationEffect(text, text2, myNotification, kind);
}

void NotificationIndicator::TriggerIndicationEffect(const std::string& text, const std::string& text2,
                                                    const NotificationLog::Notification& notification) {
    TriggerIndicationEffect(text, text2, notification, myNotificationType);
}

void NotificationIndicator::TriggerIndicationEffect(const std::string& text, const std::string& text2,
                                                    const NotificationLog::Notification& notification,
                                                    NOTIFICATION_INDICATION_TYPE kind) {
    // A new trigger replaces the running effect instead of adding to it. A bump cut short goes on
    // from the scale it had reached and still ends at the saved rest scale.
    stopAllRoutines();
    switch (kind) {
    case Kind::UI_BUMP_UP_DOWN_SCALE_CODE:
    case Kind::UI_BUMP_UP_DOWN_SCALE_CODE_SHOW_HIGHLIGHT_CIRCLE:
    case Kind::UI_BUMP_UP_DOWN_SCALE_CODE_SLOW: {
        // The speed is in scale units a second, measured along the vector. From 1 to 1.2 on three
        // axes is a distance of about 0.35, so each way takes about 0.12 s at 3 and 0.35 s at 1.
        const float speed = kind == Kind::UI_BUMP_UP_DOWN_SCALE_CODE_SLOW ? 1.0f : 3.0f;
        // The scales are saved again only when the number of objects differs. Saving on every
        // trigger could take a half-grown scale for the rest scale.
        if (originalLocalScales.size() != objects.size()) SaveOriginalLocalScales();
        // Each object gets its own routine, so they bump side by side. An inactive element starts
        // none.
        for (size_t i = 0; i < objects.size(); ++i)
            if (gameObject()->activeInHierarchy()) startRoutine(bumpObject(int(i), speed, kind));
        break;
    }
    // Only "0" hides the objects; any other text, the empty one included, shows them.
    case Kind::UI_GENERAL_NOTIFICATION_IMAGE:
        for (const auto& o : objects)
            if (o) o->gameObject()->setActive(text != "0");
        break;
    // A second text other than "show" hides the arrow even when the first is "1".
    case Kind::UI_NEWINFO_INDICATION: showNewInfo(text == "1" && (text2.empty() || text2 == "show")); break;
    // Nothing moves yet: this stores the notification and makes the element itself the one object
    // of later effects.
    case Kind::UI_NOTIFICATION_RESOURCE_CLAIM:
        myNotification = notification;
        effectVectorValue = engine::Vector3(1.2f, 1.2f, 1.2f);
        objects = {engine::Ref<engine::Transform>(transform())};
        // Needed here because the list may have held one object before; the size check of the bump
        // kinds would then miss the change.
        SaveOriginalLocalScales();
        break;
    case Kind::UI_FILLSLIDERKOINS: {
        MenuController* hub = MenuController::instance.get();
        if (!hub) break;
        engine::GameObject* holder = hub->Koins_Holder.get();
        if (!holder || !holder->activeInHierarchy() || !gameObject()->activeInHierarchy()) {
            // nothing on screen to count: the numbers are set as they stand
            const int koins = userInt(UserData::IntValues::Currency);
            hub->setShownKoins(koins);
            // The slider shows the koins as a share of one gacha price: 250 koins at a price of
            // 500 give 0.5.
            if (engine::Slider* slider = objects.size() > 1 && objects[1] ? objects[1]->gameObject()->getComponent<engine::Slider>() : nullptr)
                slider->setValue(float(koins) / float(gachaPrice()));
            hub->UpdateCurrencyMysteryBox_UI(userInt(UserData::IntValues::Currency_Mystery_Box), true);
            break;
        }
        // The text is the number of boxes; one that is not a number gives 0 and so a plain count
        // to the current koins.
        startRoutine(fillSliderKoins(parseIntOrZero(text)));
        break;
    }
    default: break;  // the other kinds have no effect of their own
    }
}

// indicatorItem tells whether an arrow is up, so repeated calls neither stack arrows nor destroy
// one twice.
void NotificationIndicator::showNewInfo(bool show) {
    if (!show) {
        if (engine::GameObject* arrow = indicatorItem.get()) engine::destroy(arrow);
        indicatorItem.reset();
        return;
    }
    if (indicatorItem || objects.empty() || !objects[0]) return;
    // The first object serves as the template. The copy is activated explicitly, so the template
    // itself may stay inactive.
    engine::GameObject* arrow = engine::instantiate(objects[0]->gameObject(), transform());
    arrow->transform()->setLocalPosition(engine::Vector3());
    arrow->setActive(true);
    indicatorItem = arrow;
}

// Sends a copy of the reward holder from the koin icon to the gacha button. Its arrival action
// refreshes the mystery box count.
void NotificationIndicator::sendBoxFlying(MenuController* hub) {
    auto tmpl = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::UI_Item_Rewards_Holder);
    engine::Image* icon = hub->Image_koin_count.get();
    // Everything the flight needs is checked before the copy is made, so no box is left without a
    // destination.
    if (!tmpl || !icon || !hub->menuEffects || !hub->Button_Gatcha) return;
    engine::GameObject* box = engine::instantiate(tmpl, icon->transform()->position(), engine::Quaternion::identity(),
                                                  hub->menuEffects->transform());
    for (size_t c : {size_t(1), size_t(2)})
        if (engine::Transform* first = childOf(childOf(box->transform(), c), 0)) first->gameObject()->setActive(false);
    // The box carries the koin icon's current sprite. The children are found by position, so this
    // depends on their order in the prefab.
    if (engine::Transform* first = childOf(childOf(box->transform(), 0), 0))
        if (auto* image = first->gameObject()->getComponent<engine::Image>()) image->setSprite(icon->sprite());
    if (auto* animator = box->getComponent<engine::Animator>()) {
        // Switched off at once so that it does not animate the box during the flight; the
        // component itself goes a little later.
        animator->setEnabled(false);
        engine::destroy(animator, 0.25f);
    }
    auto* flying = box->getComponent<NotificationItem>();
    if (!flying) flying = box->addComponent<NotificationItem>();
    flying->myNotificationWhenDestroy = NotificationItem::NOTIFICATIONITEMSHOWTYPE::MYSTERYBOXRECEIVED;
    // show measures the distance from where the box is now, so the box has to be at the icon
    // already.
    flying->show(NotificationItem::NOTIFICATIONITEMSHOWTYPE::MOVEITEM, hub->Button_Gatcha.get(), 0.05f);
}

// One box gives 4000, three give 12000, and from four on it stays at 16000.
float NotificationIndicator::fillCountSpeed(int boxes) {
    return engine::Mathf::Clamp(float(boxes) * 4000.0f, 4000.0f, 16000.0f);
}

// The objects have fixed roles here: the first holds the counter, the second the slider and the
// third another indicator to run along. Each may be missing, and its part is then left out.
engine::Routine NotificationIndicator::fillSliderKoins(int boxes) {
    MenuController* hub = MenuController::instance.get();
    if (!hub) co_return;
    ValueCounter* counter = objects.size() > 0 && objects[0] ? objects[0]->gameObject()->getComponent<ValueCounter>() : nullptr;
    engine::Slider* slider = objects.size() > 1 && objects[1] ? objects[1]->gameObject()->getComponent<engine::Slider>() : nullptr;
    // The check against this matters: triggering itself would stop the very routine that is
    // running and start another fill.
    if (objects.size() > 2 && objects[2])
        if (auto* other = objects[2]->gameObject()->getComponent<NotificationIndicator>(); other && other != this)
            other->TriggerIndicationEffect("", "");
    const float price = float(gachaPrice());
    // the number shown is kept beside the text: the text itself may carry digit grouping
    float start = float(hub->shownKoins);
    engine::Text* koinText = hub->Text_koinValue_count.get();
    engine::Ref<NotificationIndicator> self(this);
    if (boxes >= 1 && counter) {
        const float speed = fillCountSpeed(boxes);
        // Each pass takes one price off: with 1200 shown, a price of 500 and two boxes, the counts
        // run from 1200 to 700 and from 700 to 200.
        for (int b = 0; b < boxes; ++b) {
            if (slider) slider->setValue(0);
            // Cleared before the count starts; clearing it afterwards could wipe out a callback
            // that had already come, and the wait would not end.
            ValueUpdated = false;
            counter->setCounter(start, start - price, koinText, speed,
                                [self] { if (NotificationIndicator* i = self.get()) i->ValueUpdated = true; }, false);
            while (!ValueUpdated) {
                // The slider fills as the koins fall: counting from 1200 to 700, a current value
                // of 950 gives 1 - 250 / 500 = 0.5.
                if (slider) slider->setValue(1 - (counter->currentValue - counter->targetValue) / price);
                co_await engine::nextFrame();
            }
            hub->setShownKoins(int(start - price));
            sendBoxFlying(hub);
            start -= price;
        }
    } else if (counter) {
        // With no box to send, a single count runs from the number shown to the user's koins.
        ValueUpdated = false;
        const float koins = float(userInt(UserData::IntValues::Currency));
        counter->setCounter(start, koins, koinText, 15, [self] { if (NotificationIndicator* i = self.get()) i->ValueUpdated = true; }, true);
        while (!ValueUpdated) co_await engine::nextFrame();
    }
    // The koins are read again because frames have passed since the start. Whatever the counts
    // ended on, the text and slider finish at the user's actual amount, also when there is no
    // counter.
    const int koins = userInt(UserData::IntValues::Currency);
    hub->setShownKoins(koins);
    if (slider) slider->setValue(float(koins) / price);
    co_await engine::nextFrame();
}

engine::Routine NotificationIndicator::bumpObject(int index, float speed, NOTIFICATION_INDICATION_TYPE kind) {
    if (waitingDelay > 0) co_await engine::waitSeconds(waitingDelay);
    // An object without a saved scale returns to 1 on every axis.
    const engine::Vector3 rest = size_t(index) < originalLocalScales.size() ? originalLocalScales[size_t(index)]
                                                                           : engine::Vector3(1, 1, 1);
    // The first pass grows to effectVectorValue, the second goes back to rest.
    for (int pass = 0; pass < 2; ++pass) {
        const engine::Vector3 goal = pass == 0 ? effectVectorValue : rest;
        while (true) {
            // Looked up again each frame, since the object can go or the list can change while the
            // routine waits; the bump then ends quietly.
            engine::Transform* o = size_t(index) < objects.size() ? objects[size_t(index)].get() : nullptr;
            if (!o) co_return;
            const engine::Vector3 toGoal = goal - o->localScale();
            const float distance = toGoal.magnitude();
            if (distance <= 0.01f) break;
            // Unscaled time keeps the bump going while game time is slowed or stopped.
            const float step = speed * engine::Time::unscaledDeltaTime();
            // Moves at constant speed and lands exactly on the goal. With 0.3 left and a step of
            // 0.06 it covers a fifth of the way; a step longer than the rest would overshoot, so
            // the goal is set instead.
            o->setLocalScale(step >= distance ? goal : o->localScale() + toGoal * (step / distance));
            co_await engine::nextFrame();
        }
    }
    // The circle appears only after the bump is over, at this element's position, and is removed
    // after two seconds.
    if (kind != Kind::UI_BUMP_UP_DOWN_SCALE_CODE_SHOW_HIGHLIGHT_CIRCLE) co_return;
    MenuController* hub = MenuController::instance.get();
    auto circle = engine::Resources::load<engine::GameObject>("Prefabs/Menu/Image_press_circle_holder");
    if (!hub || !hub->menuEffects || !circle) co_return;
    engine::GameObject* c = engine::instantiate(circle, transform()->position(), engine::Quaternion::identity(),
                                                hub->menuEffects->transform());
    engine::destroy(c, 2.0f);
}

// A null object still gets an entry, or the indexes of the two lists would drift apart. Objects
// should be at rest when this is called, as their present scale becomes the one they return to.
void NotificationIndicator::SaveOriginalLocalScales() {
    originalLocalScales.clear();
    for (const auto& o : objects) originalLocalScales.push_back(o ? o->localScale() : engine::Vector3(1, 1, 1));
}

void NotificationIndicator::createNotificationItems(engine::Vector3 origin, engine::GameObject* originObject,
                                                    engine::Transform* layout,
                                                    const NotificationLog::Notification& notification) {
    MenuController* hub = MenuController::instance.get();
    // The origin object is used up in every case, even when the notification leads to no flight.
    if (originObject) {
        if (hub && hub->trash) originObject->transform()->setParent(hub->trash->transform());
        originObject->transform()->setPosition(engine::Vector3());
        engine::destroy(originObject);
    }
    // Only a resource claim with a positive amount sends a koin.
    if (notification.type != NotificationLog::NotificationType::ClaimResource || notification.val1 <= 0) return;
    if (!hub || !hub->Text_koinValue_count) return;
    auto tmpl = engine::Resources::load<engine::GameObject>("Prefabs/Menu/claim_resource_building");
    if (!tmpl) return;
    engine::GameObject* item = engine::instantiate(tmpl, layout);
    // Position and parent are settled before show, which derives the flight's speed from the
    // distance at that moment.
    item->transform()->setPosition(origin);
    auto* flying = item->getComponent<NotificationItem>();
    if (!flying) flying = item->addComponent<NotificationItem>();
    flying->myNotification = notification;
    if (hub->menuEffects) item->transform()->setParent(hub->menuEffects->transform(), true);
    if (engine::Transform* first = childOf(item->transform(), 0))
        if (auto* image = first->gameObject()->getComponent<engine::Image>())
            image->setSprite(ResLoad::loadMenuIcon(ResLoad::EMenuImages::UI_Currency_Coin));
    // No arrival action is set here, so with the default NONE the item is simply destroyed at the
    // counter.
    flying->show(NotificationItem::NOTIFICATIONITEMSHOWTYPE::MOVEITEM, hub->Text_koinValue_count->transform(), 0.05f);
}

// Only settings are registered; the rest scales, the notification and the arrow are filled in at
// run time.
ENGINE_REGISTER(NotificationIndicator) {
    t.base<engine::Behaviour>();
    t.field("objects", &NotificationIndicator::objects);
    t.field("myNotificationType", &NotificationIndicator::myNotificationType);
    t.field("effectVectorValue", &NotificationIndicator::effectVectorValue);
    t.field("waitingDelay", &NotificationIndicator::waitingDelay);
    t.field("sendIndicationCustomMessage", &NotificationIndicator::sendIndicationCustomMessage);
}
