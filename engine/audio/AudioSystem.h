#pragma once
// The audio facility: at the start of each frame it advances every source by the frame's real
// (unscaled) time through its backend.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/loop/Engine.h"

namespace engine {

class AudioSystem : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    AudioBackend& backend() { return *backend_; }
    void setBackend(std::unique_ptr<AudioBackend> backend);

    void onFrameStart() override;

    // The running engine's audio system (created on demand), or null without an engine.
    static AudioSystem* current();

private:
    std::unique_ptr<AudioBackend> backend_;
    // This frame's sources: a copy the backend walks while sources may come and go, kept between
    // frames so that it is not allocated again.
    std::vector<AudioSource*> frameSources_;
};

} // namespace engine
