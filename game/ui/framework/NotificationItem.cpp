/*
 * Moves an icon toward a target frame by frame and carries out one action on arrival. Until show
 * sets a mode, update does nothing. From then on update calls move, which hands over to arrive
 * once the target is less than one unit away or no longer exists. The arrival action is read only
 * at that point, so it can be set at any time before. arrive then schedules the destruction of the
 * object and disables the component.
 */
#include "game/ui/framework/NotificationItem.h"

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/base/AppState.h"
#include "game/playerdata/UserData.h"
#include "game/run/world/LevelController.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/panels/MenuCanvas_game_characters.h"

ENGINE_REGISTER(NotificationItem) {
    t.base<engine::Behaviour>();
}

using ShowType = NotificationItem::NOTIFICATIONITEMSHOWTYPE;

// Null when the object has a plain transform.
void NotificationItem::awake() { myRectTransform = dynamic_cast<engine::RectTransform*>(transform()); }

void NotificationItem::show(ShowType kind, engine::Transform* target, float speedMultiplier) {
    myTarget = target;
    if (kind == ShowType::ENLARGEMOVEITEM) {
        // a press on the enlarged item clears it
        if (auto* button = gameObject()->getComponent<MouseDownMethodCall>()) button->arg2 = Loc::ID::ui_clear_ui_Item;
        // An enlarged item has its own speed; the caller's value is ignored.
        speedMultiplier = 0.08f;
    }
    // Fixed for the whole flight: 1000 units away at 0.05 gives 50, and the item does not slow
    // down as it gets closer. With no target it is 0 and the next update arrives at once.
    dist = target ? speedMultiplier * (target->position() - transform()->position()).magnitude() : 0;
    myNotificationShowType = kind;
}

void NotificationItem::update() {
    const float dt = engine::Time::deltaTime();
    if (myNotificationShowType == ShowType::ENLARGEMOVEITEM) {
        move(dt);
    } else if (myNotificationShowType == ShowType::MOVEITEM) {
        move(dt);
        // move may just have destroyed the object, and dist is a divisor. Once speed has come up
        // to dist the factor is 1.4 * dt, so a frame of 0.02 s takes 2.8% off the scale.
        if (!gameObject()->destroyPending() && dist > 0)
            transform()->setLocalScale(engine::Vector3::Lerp(transform()->localScale(), engine::Vector3(),
                                                             dt * speed * 560 / dist / 400));
    }
}

void NotificationItem::move(float dt) {
    engine::Transform* target = myTarget.get();
    if (!target) {
        // Destruction is requested before arrive, so the object does not linger for the delay that
        // some arrivals ask for.
        engine::destroy(gameObject());
        arrive();
        return;
    }
    // The speed eases from 0 up to dist. With dist 50 and frames of 0.02 s it closes 12% of the
    // gap each time: 6, then 11.28.
    speed = speed + (dist - speed) * engine::Mathf::Clamp01(dt * 6);
    const engine::Vector3 to = target->position();
    // A speed of 6 moves 9.6 units in 0.02 s. MoveTowards stops at the target, so a long frame
    // cannot carry the item past it.
    transform()->setPosition(engine::Vector3::MoveTowards(transform()->position(), to, dt * speed * 80));
    if ((to - transform()->position()).magnitude() < 1) arrive();
}

void NotificationItem::arrive() {
    using Indicator = NotificationIndicator::NOTIFICATION_INDICATION_TYPE;
    MenuController* hub = MenuController::instance.get();
    if (myNotificationShowType == ShowType::MOVEITEM) {
        if (AppState::gameState == Gval::GAMESTATE::Game)
            if (LevelController* run = LevelController::instance.get())
                if (MenuCanvas_game_characters* hud = run->MenuCanvas_game_charactersScript.get())
                    hud->UpdateKoinIndicatorImmediately();
        // The show type enum doubles as the list of arrival actions; a value without a case just
        // destroys the item.
        switch (myNotificationWhenDestroy) {
        case ShowType::RESOURCEINCREASE_KOINS: engine::destroy(gameObject(), 1.0f); break;
        case ShowType::ITEMRECEIVED:
            if (hub && hub->Button_Vehicles)
                if (auto* i = hub->Button_Vehicles->gameObject()->getComponent<NotificationIndicator>())
                    i->TriggerIndicationEffect("", "", Indicator::UI_BUMP_UP_DOWN_SCALE_CODE_SHOW_HIGHLIGHT_CIRCLE);
            engine::destroy(gameObject());
            break;
        case ShowType::MYSTERYBOXRECEIVED:
            // The count is read on arrival, so boxes added during the flight are included.
            if (hub && AppState::userData())
                hub->UpdateCurrencyMysteryBox_UI(AppState::userData()->getInt(UserData::IntValues::Currency_Mystery_Box),
                                                 false);
            engine::destroy(gameObject());
            break;
        case ShowType::BUMPTARGETICON:
            if (engine::Transform* target = myTarget.get())
                if (auto* i = target->gameObject()->getComponent<NotificationIndicator>()) i->TriggerIndicationEffect("", "");
            engine::destroy(gameObject());
            break;
        default: engine::destroy(gameObject()); break;
        }
    } else {
        // An enlarged item stays in view for four seconds after it arrives.
        engine::destroy(gameObject(), 4.0f);
    }
    // Outside the branches above, so it holds for enlarged items too. The indicator sits on the
    // parent of the koin icon, not on the icon.
    if (myNotificationWhenDestroy == ShowType::RESOURCEINCREASE_KOINS && hub) {
        if (engine::Image* icon = hub->Image_koin_count.get())
            if (engine::Transform* parent = icon->transform()->parent())
                if (auto* i = parent->gameObject()->getComponent<NotificationIndicator>())
                    i->TriggerIndicationEffect("", "", Indicator::UI_BUMP_UP_DOWN_SCALE_CODE);
        if (AppState::userData())
            hub->UpdateCurrency_UI(AppState::userData()->getInt(UserData::IntValues::Currency), true);
    }
    // With a delayed destruction the object lives on for seconds, and update would otherwise call
    // arrive again in every frame.
    setEnabled(false);  // it arrives once
}
