/*
 * Builds a row of point objects under the bar and swaps full points for lost ones, from the last
 * full point backwards. SetHealthBar must run first, since it stores the bar and the two
 * templates. LastActivePointObjectChildIndex links the two methods by marking the child to swap
 * next, so the order of the bar's children matters.
 */
#include "game/run/enemies/Boss_HP_Bar.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(Boss_HP_Bar) {
    t.base<engine::Behaviour>();
    t.field("HpBarWidth", &Boss_HP_Bar::HpBarWidth);
}

void Boss_HP_Bar::SetHealthBar(int value, int maxvalue) {
    engine::Transform* bar = transform();
    if (bar->childCount() < 2) {
        engine::Log::error("Boss_HP_Bar on ", gameObject()->name(),
                           ": the bar needs its full and lost point templates as its first two children");
        return;
    }
    MyTransform = bar;
    HealthPointObject_Active = bar->getChild(0);
    HealthPointObject_Lost = bar->getChild(1);
    // Starts just before the first point and moves up one for each full point: from 0, with 2
    // templates and a value of 3, it goes to 1 and then to 4, and the full points are children 2,
    // 3 and 4.
    LastActivePointObjectChildIndex += bar->childCount() - 1;
    firstPointChildIndex_ = bar->childCount();

    const float w = HpBarWidth;
    const float step = w / float(maxvalue);
    for (int i = 0; i < maxvalue; ++i) {
        // Centres each point in its own slot: a width of 20 and a maxvalue of 5 give a step of 4
        // and x values of -8, -4, 0, 4 and 8.
        const engine::Vector3 pos(step * (float(i) + 0.5f) - w / 2, 0, 0);
        if (value - i > 0) {
            InstantiateBarObject(HealthPointObject_Active.get(), pos);
            ++LastActivePointObjectChildIndex;
        } else {
            InstantiateBarObject(HealthPointObject_Lost.get(), pos);
        }
    }
}

void Boss_HP_Bar::UpdateHealthBar() {
    engine::Transform* bar = MyTransform.get();
    // Before set-up there is no bar, and once every point is lost only the templates are left:
    // they are never turned into points.
    if (!bar || LastActivePointObjectChildIndex < firstPointChildIndex_) return;
    if (LastActivePointObjectChildIndex >= bar->childCount()) return;
    const int index = LastActivePointObjectChildIndex;
    engine::Transform* full = bar->getChild(index);
    const engine::Vector3 pos = full->localPosition();
    engine::destroy(full->gameObject());
    // The lost copy takes over the old point's index, so the points before it keep theirs and the
    // decrement below lands on the next full one.
    if (engine::Transform* lost = InstantiateBarObject(HealthPointObject_Lost.get(), pos)) lost->setSiblingIndex(index);
    --LastActivePointObjectChildIndex;
}

engine::Transform* Boss_HP_Bar::InstantiateBarObject(engine::Transform* barTemplate, engine::Vector3 pos) {
    engine::Transform* bar = MyTransform.get();
    if (!barTemplate || !bar) return nullptr;
    engine::GameObject* point =
        engine::instantiate(barTemplate->gameObject(), engine::Vector3(), engine::Quaternion::Euler(90, 0, 0));
    point->transform()->setParent(bar, false);
    point->transform()->setLocalPosition(pos);
    point->setActive(true);
    return point->transform();
}
