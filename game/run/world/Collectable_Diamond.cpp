/*
 * Pays out a diamond on its first trigger contact: it calls the shared koin pickup, adds the
 * diamond's currency value and a count of one to the run record, then destroys its object. Without
 * a run record the diamond still goes but pays nothing.
 */
#include "game/run/world/Collectable_Diamond.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frame/GeneralConfigsAsset.h"
#include "game/frame/ResLoad.h"
#include "game/run/world/PickupCredit.h"

ENGINE_REGISTER(Collectable_Diamond) {
    t.base<engine::Behaviour>();
}

void Collectable_Diamond::onTriggerEnter(engine::Collider*) {
    if (gameObject()->destroyPending()) return;  // two contacts in one step pay once
    pickupcredit::playKoinGet(0.5f, 1);
    if (Main::GamePlayData* record = pickupcredit::runRecord()) {
        // Stays in force when ResLoad or its config asset is absent.
        int value = GeneralConfigsAsset().Cost_TryGatcha_Value;
        if (ResLoad* r = ResLoad::instance.get(); r && r->generalConfigsAsset)
            value = r->generalConfigsAsset->Cost_TryGatcha_Value;
        record->currency_reward += float(value);
        record->DiamondsCollected += 1;
    }
    engine::destroy(gameObject());
}
