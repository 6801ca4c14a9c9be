/*
 * Holds the global volume, the pause flag and the list of enabled listeners in one shared state.
 * Volume and pause work without any listener. Enabling a listener adds it to the list and, when an
 * engine exists, makes sure the audio system is there.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
struct ListenerState {
    float volume = 1.0f;
    bool paused = false;
    std::vector<AudioListener*> list;
};
// Built on first use, so it is ready even for calls made during static initialization.
ListenerState& st() {
    static ListenerState s;
    return s;
}
} // namespace

float AudioListener::volume() { return st().volume; }
void AudioListener::setVolume(float v) { st().volume = std::clamp(v, 0.0f, 1.0f); }
bool AudioListener::pause() { return st().paused; }
void AudioListener::setPause(bool p) { st().paused = p; }
const std::vector<AudioListener*>& AudioListener::all() { return st().list; }

void AudioListener::onEnable() {
    auto& l = st().list;
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
    if (l.size() > 1) Log::warning("There are ", int(l.size()), " audio listeners in the scene; the game keeps one");
    if (Engine::exists()) Engine::instance().ensureSystem<AudioSystem>();
}

void AudioListener::onDisable() {
    auto& l = st().list;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

// Takes the listener out even if it was never disabled, so the list keeps no dangling pointer; a
// second removal does nothing.
AudioListener::~AudioListener() { onDisable(); }

} // namespace engine

ENGINE_REGISTER_AS(engine::AudioListener, "AudioListener") { t.base<engine::Component>(); }
