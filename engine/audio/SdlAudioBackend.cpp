/*
 * Opens an SDL queue device and, on each unpaused update, tops up its queue with mixed sound
 * before moving the sources' clocks on.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::error(std::string("audio: no sound device (") + SDL_GetError() + "); the game stays silent");
        return nullptr;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev == 0) {
        Log::error(std::string("audio: the sound device did not open (") + SDL_GetError() + "); the game stays silent");
        // SDL counts subsystem inits, so a successful init needs one matching quit, here or in the
        // destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens a device paused; without this call the queue would not drain.
    SDL_PauseAudioDevice(dev, 0);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(dev, have.freq));
}

SdlAudioBackend::~SdlAudioBackend() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::update(const std::vector<AudioSource*>& sources, float seconds, bool paused) {
    if (paused) return;
    int rate = mixer_.outputRate();
    int queued = int(SDL_GetQueuedAudioSize(device_) / (2 * sizeof(float)));
    // At 44100 Hz the goal is 3528 frames: with 2000 still queued, 1528 are mixed. A queue at or
    // above the goal gets nothing.
    int want = int(kAheadSeconds * rate) - queued;
    if (want > 0) {
        buffer_.assign(size_t(want) * 2, 0.0f);
        mixer_.mix(sources, buffer_.data(), want, double(queued) / double(rate));
        // Several loud sources can add up to more than full scale.
        for (float& v : buffer_) v = std::clamp(v, -1.0f, 1.0f);
        SDL_QueueAudio(device_, buffer_.data(), Uint32(buffer_.size() * sizeof(float)));
    }
    for (AudioSource* s : sources) s->advance(seconds);
}

} // namespace engine
