#include "game/ui/framework/NotificationIndicator.h"

#include "engine/content/Resources.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/MenuController.h"

using Kind = NotificationIndicator::NOTIFICATION_INDICATION_TYPE;

void NotificationIndicator::awake() { SaveOriginalLocalScales(); }

void NotificationIndicator::onDisable() {
    stopAllRoutines();
    for (size_t i = 0; i < objects.size() && i < originalLocalScales.size(); ++i)
        if (objects[i]) objects[i]->setLocalScale(originalLocalScales[i]);
}

void NotificationIndicator::TriggerIndicationEffect(const std::string& text, const std::string& text2) {
    TriggerIndicationEffect(text, text2, myNotificationType);
}

void NotificationIndicator::TriggerIndicationEffect(const std::string& text, const std::string&, NOTIFICATION_INDICATION_TYPE kind) {
    stopAllRoutines();
    switch (kind) {
    case Kind::UI_BUMP_UP_DOWN_SCALE_CODE:
    case Kind::UI_BUMP_UP_DOWN_SCALE_CODE_SHOW_HIGHLIGHT_CIRCLE:
    case Kind::UI_BUMP_UP_DOWN_SCALE_CODE_SLOW: {
        const float speed = kind == Kind::UI_BUMP_UP_DOWN_SCALE_CODE_SLOW ? 1.0f : 3.0f;
        if (originalLocalScales.size() != objects.size()) SaveOriginalLocalScales();
        for (size_t i = 0; i < objects.size(); ++i)
            if (gameObject()->activeInHierarchy()) startRoutine(bumpObject(int(i), speed, kind));
        break;
    }
    case Kind::UI_GENERAL_NOTIFICATION_IMAGE:
        for (const auto& o : objects)
            if (o) o->gameObject()->setActive(text != "0");
        break;
    default: break;  // the other kinds come with their own screens
    }
}

engine::Routine NotificationIndicator::bumpObject(int index, float speed, NOTIFICATION_INDICATION_TYPE kind) {
    if (waitingDelay > 0) co_await engine::waitSeconds(waitingDelay);
    const engine::Vector3 rest = size_t(index) < originalLocalScales.size() ? originalLocalScales[size_t(index)]
                                                                           : engine::Vector3(1, 1, 1);
    for (int pass = 0; pass < 2; ++pass) {
        const engine::Vector3 goal = pass == 0 ? effectVectorValue : rest;
        while (true) {
            engine::Transform* o = size_t(index) < objects.size() ? objects[size_t(index)].get() : nullptr;
            if (!o) co_return;
            const engine::Vector3 toGoal = goal - o->localScale();
            const float distance = toGoal.magnitude();
            if (distance <= 0.01f) break;
            const float step = speed * engine::Time::unscaledDeltaTime();
            o->setLocalScale(step >= distance ? goal : o->localScale() + toGoal * (step / distance));
            co_await engine::nextFrame();
        }
    }
    if (kind != Kind::UI_BUMP_UP_DOWN_SCALE_CODE_SHOW_HIGHLIGHT_CIRCLE) co_return;
    MenuController* hub = MenuController::instance.get();
    auto circle = engine::Resources::load<engine::GameObject>("Prefabs/Menu/Image_press_circle_holder");
    if (!hub || !hub->menuEffects || !circle) co_return;
    engine::GameObject* c = engine::instantiate(circle, transform()->position(), engine::Quaternion::identity(),
                                                hub->menuEffects->transform());
    engine::destroy(c, 2.0f);
}

void NotificationIndicator::SaveOriginalLocalScales() {
    originalLocalScales.clear();
    for (const auto& o : objects) originalLocalScales.push_back(o ? o->localScale() : engine::Vector3(1, 1, 1));
}

ENGINE_REGISTER(NotificationIndicator) {
    t.base<engine::Behaviour>();
    t.field("objects", &NotificationIndicator::objects);
    t.field("myNotificationType", &NotificationIndicator::myNotificationType);
    t.field("effectVectorValue", &NotificationIndicator::effectVectorValue);
    t.field("waitingDelay", &NotificationIndicator::waitingDelay);
}
