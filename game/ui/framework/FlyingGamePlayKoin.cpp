/*
 * Flies a picked-up koin to the HUD's koin counter and scales it along a configured curve on the
 * way. The target is looked up in awake and again in later steps until the HUD offers one; until
 * then the koin stands still. The first step with a target fixes the starting distance, from which
 * later steps work out their progress. Arrival refreshes the counter and deactivates the koin.
 */
#include "game/ui/framework/FlyingGamePlayKoin.h"

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/run/world/LevelController.h"
#include "game/ui/panels/GamePlayScalingIndication.h"
#include "game/ui/panels/MenuCanvas_game_characters.h"

namespace {

MenuCanvas_game_characters* hud() {
    LevelController* run = LevelController::instance.get();
    return run ? run->MenuCanvas_game_charactersScript.get() : nullptr;
}

}  // namespace

void FlyingGamePlayKoin::awake() {
    myRectTransform = dynamic_cast<engine::RectTransform*>(transform());
    MyGameobject = gameObject();
    findTarget();
}

bool FlyingGamePlayKoin::findTarget() {
    if (myTarget) return true;
    MenuCanvas_game_characters* h = hud();
    GamePlayScalingIndication* counter = h ? h->koin_game_count.get() : nullptr;
    // With fewer than two children the icon does not exist yet, so the next step asks again.
    if (!counter || counter->transform()->childCount() < 2) return false;
    myTarget = counter->transform()->getChild(1);
    return true;
}

void FlyingGamePlayKoin::update() { move(engine::Time::deltaTime()); }

void FlyingGamePlayKoin::move(float dt) {
    if (!findTarget()) return;
    const engine::Vector3 to = myTarget->position();
    if (!measured_) {
        // pooled koins are made before they are placed: the distance counts from the first place
        // the koin flies from
        originalDistanceToTarget = (to - transform()->position()).sqrMagnitude();
        measured_ = true;
    }
    transform()->setPosition(engine::Vector3::MoveTowards(transform()->position(), to, dt * speed));
    // Squared and measured after the move: a koin that started 100 away and is now 50 away reads
    // the curve at 1 - 2500/10000 = 0.75.
    const float d = (to - transform()->position()).sqrMagnitude();
    if (d < 1) {
        DisableObject();
        return;
    }
    // a koin reused farther out than it first started reads the curve's start, never before it
    const float t = originalDistanceToTarget > 0 ? engine::Mathf::Clamp01(1 - d / originalDistanceToTarget) : 1.0f;
    const ResLoad* res = ResLoad::instance.get();
    const float s = res && res->generalConfigsAsset ? res->generalConfigsAsset->KoinGameplayFlyCurve.evaluate(t) : 1.0f;
    transform()->setLocalScale(engine::Vector3(s, s, s));
}

void FlyingGamePlayKoin::DisableObject() {
    // Without a HUD there is no counter to refresh, but the koin is still deactivated.
    if (MenuCanvas_game_characters* h = hud()) h->UpdateKoinIndicatorImmediately();
    gameObject()->setActive(false);
}

ENGINE_REGISTER(FlyingGamePlayKoin) {
    t.base<engine::Behaviour>();
    t.field("speed", &FlyingGamePlayKoin::speed);
}
