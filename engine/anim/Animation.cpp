/*
 * Keeps one playing state per named clip and moves the enabled ones forward by each frame's dt; no
 * property is animated. States are built from the authored clips the first time a lookup, an
 * advance, awake or onEnable needs them. Playing and stopping take effect on the states at once,
 * while cross-fades only set a target and speed that advance works off. Being enabled registers
 * the component with AnimationSystem, which drives advance; being disabled stops every clip and
 * unregisters it.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
std::string clipName(const AnimationClip& c) { return c.name().empty() ? std::string("clip") : c.name(); }

void halt(AnimationState& s) {
    s.enabled = false;
    s.time = 0;
    s.weight = 0;
}
} // namespace

Animation::Animation() = default;

Animation::~Animation() {
    // existing() rather than current(), so that destroying a component cannot create the system.
    if (auto* s = AnimationSystem::existing()) s->remove(this);
}

void Animation::rebuildStates() {
    statesBuilt_ = true;
    if (clip_) addClip(clip_, clipName(*clip_));
    // The default clip listed again here lands on its own state, since addClip matches by name.
    for (auto& c : clips_)
        if (c) addClip(c, clipName(*c));
}

void Animation::addClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) return;
    for (auto& s : states_)
        if (s.name == name) {
            // Only the clip changes: a playing state keeps its time, weight and speed.
            s.clip = std::move(clip);
            return;
        }
    AnimationState s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    // Growing the vector can move the states, so a pointer from state() must not be kept across
    // adding a new name.
    states_.push_back(std::move(s));
}

void Animation::setClip(std::shared_ptr<AnimationClip> c) {
    clip_ = std::move(c);
    if (clip_) addClip(clip_, clipName(*clip_));
}

AnimationState* Animation::state(std::string_view name) {
    if (!statesBuilt_) rebuildStates();
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animation::start(AnimationState& s) {
    if (!s.enabled) {
        s.enabled = true;
        s.time = 0;
    }
    // Full weight and no fade speed cancel a cross-fade that was under way.
    s.weight = 1;
    s.fadeSpeed = 0;
    s.fadeTarget = 1;
}

bool Animation::play() {
    if (!clip_) return false;
    return play(clipName(*clip_));
}

bool Animation::play(std::string_view name) {
    AnimationState* target = state(name);
    if (!target) return false;
    for (auto& s : states_)
        if (&s != target) halt(s);
    start(*target);
    return true;
}

bool Animation::playQueued(std::string_view name) {
    if (!state(name)) return false;
    if (!isPlaying()) return play(name);
    // The name is queued, not a state pointer, and is looked up again when advance takes it out.
    queue_.emplace_back(name);
    return true;
}

void Animation::crossFade(std::string_view name, float fadeLength) {
    AnimationState* target = state(name);
    if (!target) return;
    // Written as a negation so that NaN is caught along with zero and negative lengths, before the
    // division.
    if (!(fadeLength > 0.0f)) {
        play(name);
        return;
    }
    float speed = 1.0f / fadeLength;
    // A target that is already playing, even one fading out, keeps its time and weight and fades
    // in from there.
    if (!target->enabled) {
        target->enabled = true;
        target->time = 0;
        target->weight = 0;
    }
    target->fadeTarget = 1;
    target->fadeSpeed = speed;
    for (auto& s : states_) {
        if (&s == target || !s.enabled) continue;
        s.fadeTarget = 0;
        s.fadeSpeed = speed;
    }
}

void Animation::stop() {
    for (auto& s : states_) halt(s);
    queue_.clear();
}

void Animation::stop(std::string_view name) {
    if (AnimationState* s = state(name)) halt(*s);
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

bool Animation::isPlaying(std::string_view name) const {
    for (auto& s : states_)
        if (s.name == name) return s.enabled;
    return false;
}

void Animation::advance(float dt) {
    if (!statesBuilt_) rebuildStates();
    for (auto& s : states_) {
        if (!s.enabled) continue;
        s.time += dt * s.speed;
        if (s.fadeSpeed > 0.0f) {
            float step = s.fadeSpeed * dt;
            if (s.weight < s.fadeTarget) s.weight = std::min(s.fadeTarget, s.weight + step);
            else s.weight = std::max(s.fadeTarget, s.weight - step);
            // The min and max above land exactly on the target, which makes this equality
            // dependable.
            if (s.weight == s.fadeTarget) {
                s.fadeSpeed = 0;
                if (s.fadeTarget == 0.0f) {
                    halt(s);
                    continue;
                }
            }
        }
        // The state's own mode wins, then the clip's, then the component's; Default in all three
        // acts as Once.
        WrapMode mode = s.wrapMode;
        if (mode == WrapMode::Default && s.clip) mode = s.clip->wrapMode;
        if (mode == WrapMode::Default) mode = wrapMode_;
        if (mode == WrapMode::Default || mode == WrapMode::Once) {
            // Played backwards, a clip ends at 0 instead of at its length.
            bool ended = s.speed >= 0.0f ? s.time >= s.length() : s.time <= 0.0f;
            if (ended) halt(s);
        }
    }
    while (!isPlaying() && !queue_.empty()) {
        // Copied before the pop destroys it.
        std::string next = queue_.front();
        queue_.pop_front();
        play(next);
    }
}

void Animation::awake() {
    if (!statesBuilt_) rebuildStates();
}

void Animation::onEnable() {
    if (!statesBuilt_) rebuildStates();
    if (auto* s = AnimationSystem::current()) s->add(this);
    if (playAutomatically_ && clip_ && !isPlaying()) play();
}

void Animation::onDisable() {
    stop();
    if (auto* s = AnimationSystem::existing()) s->remove(this);
}

struct AnimationFields {
    static void add(TypeBuilder<Animation>& t) {
        t.base<Component>();
        t.field("clip", &Animation::clip_);
        t.field("clips", &Animation::clips_);
        t.field("playAutomatically", &Animation::playAutomatically_);
        t.field("wrapMode", &Animation::wrapMode_);
    }
};

ENGINE_REGISTER(Animation) { AnimationFields::add(t); }

} // namespace engine
