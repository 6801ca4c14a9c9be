/*
 * Wraps the global instances the pickups need, so that callers can leave out their own null
 * checks. A missing player yields the origin, and a missing record, audio object or obstacle turns
 * the call into nothing; only runRecord hands its null on to the caller.
 */
#include "game/run/world/pickups/PickupCredit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/base/AppState.h"
#include "game/base/AudioLoading.h"
#include "game/base/AudioResLoad.h"
#include "game/base/Gval.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/obstacles/Blocker_Child.h"

namespace pickupcredit {

GamePlayData* runRecord() {
    return AppState::run();
}

engine::Vector3 playerPosition() {
    engine::GameObject* p = Gval::transform_player.get();
    return p ? p->transform()->position() : engine::Vector3();
}

void playKoinGet(float volume, float pitch) {
    AudioLoading* audio = AudioLoading::instance.get();
    AudioResLoad* clips = AudioResLoad::instance.get();
    if (!audio || !clips) return;
    audio->playAudioInSpot(playerPosition(), clips->returnAudioFile(AudioResLoad::SOUNDEFFCLIPS::game_effect_koinget),
                           volume, false, pitch);
}

void tell(GamePlayData::Change what) {
    if (GamePlayData* record = runRecord()) record->changed(what);
}

void smashBlocker(engine::GameObject* other) {
    if (!other) return;
    const int layer = other->layer();
    // The range check keeps the shift defined; an index outside 0 to 31 gives 0 and is treated as
    // no obstacle.
    const int bit = layer >= 0 && layer < 32 ? int(1u << layer) : 0;
    if (!(Gval::layer_Blocker & bit)) return;
    Blocker* blocker = other->getComponent<Blocker>();
    // A Blocker on the object itself comes first; the part's parent is asked only when there is
    // none.
    if (!blocker)
        if (auto* part = other->getComponent<Blocker_Child>()) blocker = part->parentBlockerScript.get();
    if (blocker) blocker->DestroyBlocker();
}

}  // namespace pickupcredit
