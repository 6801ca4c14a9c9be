/*
 * Pays the run when a diamond is touched: the sound plays, the koins and the diamond count go into
 * the run record, the HUD is told and the object is destroyed. The trigger handler does all of it
 * in one pass and keeps no state.
 */
#include "game/run/world/pickups/Collectable_Diamond.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/run/world/HudNotice.h"
#include "game/run/world/pickups/PickupCredit.h"

ENGINE_REGISTER(Collectable_Diamond) {
    t.base<engine::Behaviour>();
}

void Collectable_Diamond::onTriggerEnter(engine::Collider*) {
    if (gameObject()->destroyPending()) return;  // two contacts in one step pay once
    pickupcredit::playKoinGet(0.5f, 1);
    if (GamePlayData* record = pickupcredit::runRecord()) {
        // A default-constructed config supplies the amount when the loaded asset is absent, so the
        // diamond still pays.
        int value = GeneralConfigsAsset().Cost_TryGatcha_Value;
        if (ResLoad* r = ResLoad::instance.get(); r && r->generalConfigsAsset)
            value = r->generalConfigsAsset->Cost_TryGatcha_Value;
        record->currency_reward += float(value);
        record->DiamondsCollected += 1;
    }
    // the diamond's icon flies from where it was taken to the HUD's koin counter
    HudNoticeArgs taken;
    taken.source = gameObject();
    HudNotices::post(HudNotice::DiamondTaken, taken);
    engine::destroy(gameObject());
}
