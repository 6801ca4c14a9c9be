/*
 * Looks up the hierarchy for the nearest amount that has been set.
 */
#include "game/ui/framework/ClaimAmount.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

std::optional<int> ClaimAmount::find(const engine::Transform* from) {
    // A carrier not marked as carried is passed over and the search goes on upwards; a carried 0
    // is returned as 0, not as none.
    for (const engine::Transform* t = from; t; t = t->parent())
        if (const auto* carrier = t->gameObject()->getComponent<ClaimAmount>(); carrier && carrier->carried)
            return carrier->amount;
    return std::nullopt;
}

ENGINE_REGISTER(ClaimAmount) {
    t.base<engine::Behaviour>();
    t.field("amount", &ClaimAmount::amount);
    t.field("carried", &ClaimAmount::carried);
}
