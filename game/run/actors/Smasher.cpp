/*
 * Finds the object's audio source on waking, then passes punches on to the child fists and play
 * requests to that source.
 */
#include "game/run/actors/Smasher.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/world/props/PingPongPosition.h"

ENGINE_REGISTER(Smasher) {
    t.base<engine::Behaviour>();
    t.field("childObjects", &Smasher::childObjects);
}

void Smasher::awake() { audioSource = getComponent<engine::AudioSource>(); }

void Smasher::PingPongFists(float sideXValue, engine::GameObject* target) {
    // Zero counts as right: -0.5 picks fist 0, 0 or 2 picks fist 1.
    const size_t fist = sideXValue < 0 ? 0 : 1;
    if (fist < childObjects.size())
        if (PingPongPosition* p = childObjects[fist].get()) p->newPingPong(target);
}

void Smasher::PlayAudio() {
    if (engine::AudioSource* a = audioSource.get()) a->play();
}
