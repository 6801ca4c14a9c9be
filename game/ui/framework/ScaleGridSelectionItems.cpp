/*
 * One scale is stepped towards its target each update, the target is swapped on arrival, and the
 * result goes to the grid's items, so they pulse in step.
 */
#include "game/ui/framework/ScaleGridSelectionItems.h"

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

void ScaleGridSelectionItems::awake() {
    MyRectTransform = dynamic_cast<engine::RectTransform*>(transform());
    TargetScale = TargetUpScale;
}

void ScaleGridSelectionItems::update() {
    TargetScale = ScaleUp ? TargetUpScale : engine::Vector3(1, 1, 1);
    CurrentScale = engine::Vector3::MoveTowards(CurrentScale, TargetScale, 0.12f * engine::Time::deltaTime());
    // The swap takes effect in the next update. With the default 1.1 the way up is 0.17 long, so
    // the first swing takes about 1.4 seconds.
    if ((CurrentScale - TargetScale).magnitude() <= 0.01f) ScaleUp = !ScaleUp;
    for (engine::Transform* item : transform()->children()) {
        if (item->childCount() == 0) continue;
        engine::Transform* first = item->getChild(0);
        if (first->gameObject()->activeSelf()) first->setLocalScale(CurrentScale);
    }
}

ENGINE_REGISTER(ScaleGridSelectionItems) {
    t.base<engine::Behaviour>();
    t.field("TargetUpScale", &ScaleGridSelectionItems::TargetUpScale);
}
