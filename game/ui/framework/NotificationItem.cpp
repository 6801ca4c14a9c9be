#include "game/ui/framework/NotificationItem.h"

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Main.h"
#include "game/run/world/LevelController.h"
#include "game/ui/panels/MenuCanvas_game_characters.h"

ENGINE_REGISTER(NotificationItem) {
    t.base<engine::Behaviour>();
}

using ShowType = NotificationItem::NOTIFICATIONITEMSHOWTYPE;

void NotificationItem::awake() { myRectTransform = dynamic_cast<engine::RectTransform*>(transform()); }

void NotificationItem::show(ShowType kind, engine::Transform* target, float speedMultiplier) {
    myTarget = target;
    if (kind == ShowType::ENLARGEMOVEITEM) speedMultiplier = 0.08f;
    dist = target ? speedMultiplier * (target->position() - transform()->position()).magnitude() : 0;
    myNotificationShowType = kind;
}

void NotificationItem::update() {
    const float dt = engine::Time::deltaTime();
    if (myNotificationShowType == ShowType::ENLARGEMOVEITEM) {
        move(dt);
    } else if (myNotificationShowType == ShowType::MOVEITEM) {
        move(dt);
        if (!gameObject()->destroyPending() && dist > 0)
            transform()->setLocalScale(engine::Vector3::Lerp(transform()->localScale(), engine::Vector3(),
                                                             dt * speed * 560 / dist / 400));
    }
}

void NotificationItem::move(float dt) {
    engine::Transform* target = myTarget.get();
    if (!target) {
        engine::destroy(gameObject());
        arrive();
        return;
    }
    speed = speed + (dist - speed) * engine::Mathf::Clamp01(dt * 6);
    const engine::Vector3 to = target->position();
    transform()->setPosition(engine::Vector3::MoveTowards(transform()->position(), to, dt * speed * 80));
    if ((to - transform()->position()).magnitude() < 1) arrive();
}

void NotificationItem::arrive() {
    if (myNotificationShowType == ShowType::MOVEITEM && Main::gameState == Gval::GAMESTATE::Game)
        if (LevelController* run = LevelController::instance.get())
            if (MenuCanvas_game_characters* hud = run->MenuCanvas_game_charactersScript.get())
                hud->UpdateKoinIndicatorImmediately();
    // the arrival actions of menu items belong to the menu's own flights; an item sent by a run
    // pickup simply goes
    engine::destroy(gameObject());
    setEnabled(false);  // it arrives once
}
