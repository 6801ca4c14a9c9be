/*
 * Remembers where a UI element stood early in its life and spawns an effect there when the element
 * is destroyed. The effect hangs under the menu's menuEffects, so it outlives the element and goes
 * after two seconds.
 */
#include "game/ui/framework/TriggerEffectOnDestroyToUI.h"

#include "engine/core/Quaternion.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/TriggeredUIEffectForcePosition.h"

void TriggerEffectOnDestroyToUI::update() {
    UpdatePositionTime -= engine::Time::deltaTime();
    // The time is taken off first: from 0.5 with frames of 0.2 it reads 0.3, 0.1, -0.1, so two
    // places are recorded and later movement is ignored.
    if (UpdatePositionTime > 0) EndPositionPosition = transform()->position();
}

void TriggerEffectOnDestroyToUI::onDestroy() {
    if (GUIPanels::instance && GUIPanels::instance->ApplicationQuitting) return;
    MenuController* hub = MenuController::instance.get();
    if (!hub || !hub->menuEffects) return;
    auto effect = ResLoad::loadEffectPrefab(TriggerEffect);
    if (!effect) return;
    engine::GameObject* e = engine::instantiate(effect, EndPositionPosition, engine::Quaternion::identity(),
                                                hub->menuEffects->transform());
    e->transform()->setPosition(EndPositionPosition);
    // The guard gets the same point, so that its lateUpdate can undo a move by the layout.
    if (auto* guard = e->getComponent<TriggeredUIEffectForcePosition>()) guard->ForcedPosition = EndPositionPosition;
    engine::destroy(e, 2.0f);
}

ENGINE_REGISTER(TriggerEffectOnDestroyToUI) {
    t.base<engine::Behaviour>();
    t.field("TriggerEffect", &TriggerEffectOnDestroyToUI::TriggerEffect);
    t.field("UpdatePositionTime", &TriggerEffectOnDestroyToUI::UpdatePositionTime);
}
