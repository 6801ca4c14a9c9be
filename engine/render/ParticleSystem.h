#pragma once
// A particle effect, simulated cheaply: it counts particles (emission over time, bursts, emit()
// calls) and ages them, without positions. Play, stop, pause and clear act on the child systems
// too unless told otherwise.

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(ParticleSystemStopBehavior, int, StopEmittingAndClear = 0, StopEmitting = 1);

class ParticleSystem : public Component {
public:
    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 30;
    };
    // The main module's values (constants only).
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
        std::vector<Burst> bursts;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }

    // Starts (or resumes a paused system).
    void play(bool withChildren = true);
    void stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void pause(bool withChildren = true);
    void clear(bool withChildren = true);
    // Adds count particles at once (up to maxParticles), playing or not.
    void emit(int count);
    // Advances this system by t seconds of its own time (simulationSpeed applies).
    void simulate(float t);

    // Playing: started and not stopped, paused or finished. A stopped system whose particles
    // still live is neither playing nor emitting.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    // Every system on an active object, in the order they were enabled.
    static const std::vector<ParticleSystem*>& all();
    // One frame of every system (scaled time).
    static void stepAll(float deltaTime);

    void onEnable() override;
    void onDisable() override;

private:
    friend struct ParticleFields;
    std::vector<ParticleSystem*> family(bool withChildren);
    void start();
    void spawn(int count);

    MainModule main_;
    EmissionModule emission_;
    std::vector<float> particles_;  // remaining life of each particle
    bool playing_ = false;   // started and not stopped or finished (a pause keeps it)
    bool emitting_ = false;
    bool paused_ = false;
    float time_ = 0.0f;        // within the cycle
    float delayLeft_ = 0.0f;
    float emitCarry_ = 0.0f;   // fraction of a particle owed by the rate
    size_t nextBurst_ = 0;
};

} // namespace engine
