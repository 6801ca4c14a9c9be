/*
 * Runs each particle effect as a list of remaining lifetimes. Enabling a system puts it in a
 * shared list, which stepAll() walks, calling simulate() on each entry: it ages the living
 * particles, uses up the start delay, then emits by rate and bursts. play() goes through start(),
 * which resets the cycle and sorts the bursts that simulate() takes in order. While paused_ is set
 * simulate() does nothing; emitting_ ends with the cycle of a non-looping system, and playing_
 * lasts until its last particle is gone, unless stop() ends both.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Convert.h"
#include "engine/loop/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
std::vector<ParticleSystem*>& systems() {
    static std::vector<ParticleSystem*> list;
    return list;
}
// A looping cycle shorter than this would spin, so durations stop at this floor.
constexpr float kMinDuration = 0.05f;
// Counting stays cheap: no system holds more than this, whatever its maximum says.
constexpr int kParticleCap = 1 << 20;
} // namespace

ParticleSystem::ParticleSystem() = default;

// Leaves the shared list so that stepAll() is not left with a pointer to a destroyed system.
ParticleSystem::~ParticleSystem() {
    auto& l = systems();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void ParticleSystem::onEnable() {
    auto& l = systems();
    // The search keeps a system from being listed, and so stepped, twice per frame.
    if (std::find(l.begin(), l.end(), this) == l.end()) l.push_back(this);
    // RenderSystem calls stepAll() in the render phase, so enabling a system makes sure there is
    // one to drive it.
    if (Engine::exists()) Engine::instance().ensureSystem<RenderSystem>();
    // Starts this system alone; a child decides by its own playOnAwake when it is enabled.
    if (main_.playOnAwake) play(false);
}

void ParticleSystem::onDisable() {
    auto& l = systems();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

const std::vector<ParticleSystem*>& ParticleSystem::all() { return systems(); }

void ParticleSystem::stepAll(float deltaTime) {
    // a snapshot in a buffer kept between frames (main thread only); a call from inside this one
    // takes a fresh buffer
    static std::vector<ParticleSystem*> kept;
    // Moving the buffer out leaves kept empty, so a nested call builds its own list instead of
    // overwriting this one. Clearing it before handing it back keeps the capacity for the next
    // frame.
    std::vector<ParticleSystem*> snapshot = std::move(kept);
    snapshot.assign(systems().begin(), systems().end());
    for (ParticleSystem* p : snapshot) p->simulate(deltaTime);
    snapshot.clear();
    kept = std::move(snapshot);
}

std::vector<ParticleSystem*> ParticleSystem::family(bool withChildren) {
    // Without a game object there are no children to search, so the system acts on itself alone.
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->getComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::start() {
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    delayLeft_ = std::max(0.0f, main_.startDelay);
    emitCarry_ = 0.0f;
    nextBurst_ = 0;
    // simulate() walks the bursts with one index and stops at the first that is not yet due, so
    // they must be in ascending time. Bursts changed during play are not sorted again until the
    // next start. The stable sort keeps the listed order for equal times.
    std::stable_sort(emission_.bursts.begin(), emission_.bursts.end(),
                     [](const Burst& a, const Burst& b) { return a.time < b.time; });
}

void ParticleSystem::play(bool withChildren) {
    for (ParticleSystem* p : family(withChildren)) {
        // A system paused in mid-run carries on from where it was; one paused while not playing
        // falls through and starts from the beginning.
        if (p->paused_) {
            p->paused_ = false;
            if (p->playing_) continue;
        }
        // Leaves a system that is still emitting untouched, but restarts one that has finished
        // emitting and is only waiting for its particles to die.
        if (!p->playing_ || !p->emitting_) p->start();
    }
}

void ParticleSystem::stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* p : family(withChildren)) {
        p->playing_ = false;
        p->emitting_ = false;
        p->paused_ = false;
        p->time_ = 0.0f;
        // With StopEmitting the particles stay, and simulate() goes on ageing them although
        // playing_ is false.
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p->particles_.clear();
    }
}

void ParticleSystem::pause(bool withChildren) {
    for (ParticleSystem* p : family(withChildren)) p->paused_ = true;
}

void ParticleSystem::clear(bool withChildren) {
    for (ParticleSystem* p : family(withChildren)) p->particles_.clear();
}

void ParticleSystem::emit(int count) { spawn(count); }

void ParticleSystem::spawn(int count) {
    // Room goes negative when maxParticles is lowered below the living count; n is then negative
    // too and nothing is added. With a maximum of 1000 and 990 alive, a request for 30 adds 10 and
    // drops the other 20.
    int room = std::clamp(main_.maxParticles, 0, kParticleCap) - int(particles_.size());
    int n = std::min(count, room);
    if (n <= 0 || main_.startLifetime <= 0.0f) return;
    // Each entry takes the lifetime as it is now, so later changes to startLifetime affect new
    // particles only.
    particles_.insert(particles_.end(), size_t(n), main_.startLifetime);
}

void ParticleSystem::simulate(float t) {
    if (paused_ || t <= 0.0f) return;
    float dt = t * std::max(0.0f, main_.simulationSpeed);

    // age what lives; particles born in this step are not aged by it
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [dt](float& life) {
                         life -= dt;
                         return life <= 0.0f;
                     }),
                     particles_.end());

    if (playing_ && emitting_) {
        float remaining = dt;
        // The delay eats into this step and the rest still emits: with 0.5 s of delay left and a
        // step of 0.8 s, 0.3 s goes to emission.
        if (delayLeft_ > 0.0f) {
            float used = std::min(delayLeft_, remaining);
            delayLeft_ -= used;
            remaining -= used;
        }
        float duration = std::max(kMinDuration, main_.duration);
        while (remaining > 0.0f && emitting_) {
            // A step stops at the end of the cycle, so a long frame is split. With a duration of
            // 5, time_ at 4.9 and 0.3 s remaining, a looping system runs 0.1 s, wraps to 0 and
            // runs 0.2 s more.
            float step = std::min(remaining, duration - time_);
            if (emission_.enabled) {
                // The fraction is carried over, so low rates still emit at short steps: 10 per
                // second at 0.016 s adds 0.16 a step, and the seventh step reaches 1.12, which
                // spawns one particle and keeps 0.12.
                emitCarry_ += emission_.rateOverTime * step;
                float whole = std::floor(emitCarry_);
                emitCarry_ -= whole;
                spawn(toInt(whole));
                // A burst at time 0 fires in the first step of the cycle, and one set later than
                // the duration does not fire at all.
                while (nextBurst_ < emission_.bursts.size() && emission_.bursts[nextBurst_].time <= time_ + step) {
                    spawn(emission_.bursts[nextBurst_].count);
                    ++nextBurst_;
                }
            }
            time_ += step;
            remaining -= step;
            if (time_ >= duration) {
                if (main_.loop) {
                    time_ = 0.0f;
                    // Rewinding the index lets the same bursts fire again in the next cycle.
                    nextBurst_ = 0;
                } else {
                    time_ = duration;
                    emitting_ = false;
                }
            }
        }
    }
    // A finished run counts as playing until its last particle has died.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

struct ParticleFields {
    // Registers one MainModule value under an authored name. The member pointer gives both the
    // place to read into and, through M, the codec to use; the copier carries the setting and no
    // running state such as time or living particles.
    template <class M>
    static void add(TypeBuilder<ParticleSystem>& t, const char* name, M ParticleSystem::MainModule::*member) {
        t.field(
            name, [member](ParticleSystem& p, const Json& j, ReadContext& c) { FieldCodec<M>::read(p.main_.*member, j, c); },
            [member](ParticleSystem& d, const ParticleSystem& s, CloneContext&) { d.main_.*member = s.main_.*member; });
    }
    // The emission values are registered on the system itself, so they are authored beside the
    // main module's fields and not in a nested object.
    static void emission(TypeBuilder<ParticleSystem>& t) {
        t.field(
            "rateOverTime",
            [](ParticleSystem& p, const Json& j, ReadContext& c) { FieldCodec<float>::read(p.emission_.rateOverTime, j, c); },
            [](ParticleSystem& d, const ParticleSystem& s, CloneContext&) { d.emission_.rateOverTime = s.emission_.rateOverTime; });
        t.field(
            "emissionEnabled",
            [](ParticleSystem& p, const Json& j, ReadContext& c) { FieldCodec<bool>::read(p.emission_.enabled, j, c); },
            [](ParticleSystem& d, const ParticleSystem& s, CloneContext&) { d.emission_.enabled = s.emission_.enabled; });
        t.field(
            "bursts",
            [](ParticleSystem& p, const Json& j, ReadContext& c) {
                FieldCodec<std::vector<ParticleSystem::Burst>>::read(p.emission_.bursts, j, c);
            },
            [](ParticleSystem& d, const ParticleSystem& s, CloneContext&) { d.emission_.bursts = s.emission_.bursts; });
    }
};

} // namespace engine

ENGINE_REGISTER_AS(engine::ParticleSystem::Burst, "ParticleSystem::Burst") {
    t.field("time", &engine::ParticleSystem::Burst::time);
    t.field("count", &engine::ParticleSystem::Burst::count);
}

ENGINE_REGISTER_AS(engine::ParticleSystem, "ParticleSystem") {
    using M = engine::ParticleSystem::MainModule;
    using F = engine::ParticleFields;
    t.base<engine::Component>();
    F::add(t, "duration", &M::duration);
    F::add(t, "loop", &M::loop);
    F::add(t, "startDelay", &M::startDelay);
    F::add(t, "startLifetime", &M::startLifetime);
    F::add(t, "startSpeed", &M::startSpeed);
    F::add(t, "startSize", &M::startSize);
    F::add(t, "startColor", &M::startColor);
    F::add(t, "simulationSpeed", &M::simulationSpeed);
    F::add(t, "playOnAwake", &M::playOnAwake);
    F::add(t, "maxParticles", &M::maxParticles);
    F::emission(t);
}
