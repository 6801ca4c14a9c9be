/*
 * Reads game singletons on demand and keeps no state. playKoinGet places the sound through
 * playerPosition, so without a player it plays at the origin.
 */
#include "game/run/world/PickupCredit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/frame/AudioLoading.h"
#include "game/frame/AudioResLoad.h"
#include "game/frame/Gval.h"

namespace pickupcredit {

// Gives a borrowed pointer that Main's record still owns; callers must handle null.
Main::GamePlayData* runRecord() {
    Main* m = Main::instance.get();
    return m ? m->GamePlayValues.get() : nullptr;
}

engine::Vector3 playerPosition() {
    engine::GameObject* p = Gval::transform_player.get();
    return p ? p->transform()->position() : engine::Vector3();
}

void playKoinGet(float volume, float pitch) {
    AudioLoading* audio = AudioLoading::instance.get();
    AudioResLoad* clips = AudioResLoad::instance.get();
    // Either service missing means silence, not an error.
    if (!audio || !clips) return;
    audio->playAudioInSpot(playerPosition(), clips->returnAudioFile(AudioResLoad::SOUNDEFFCLIPS::game_effect_koinget),
                           volume, false, pitch);
}

}  // namespace pickupcredit
