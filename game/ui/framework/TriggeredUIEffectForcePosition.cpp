#include "game/ui/framework/TriggeredUIEffectForcePosition.h"

#include "engine/core/Mathf.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

void TriggeredUIEffectForcePosition::lateUpdate() {
    if (!forcePosition) {
        engine::destroy(this);
        return;
    }
    // the lengths are compared, not the points: a point of the same length counts as in place
    if (engine::Mathf::Approximately(ForcedPosition.magnitude(), transform()->position().magnitude())) return;
    transform()->setPosition(ForcedPosition);
    forcePosition = false;
}

ENGINE_REGISTER(TriggeredUIEffectForcePosition) {
    t.base<engine::Behaviour>();
    t.field("forcePosition", &TriggeredUIEffectForcePosition::forcePosition);
}
