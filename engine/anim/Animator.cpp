/*
 * Runs a controller's state machine for one object. bind copies the controller's parameter
 * defaults and start states into params_ and layers_, which share the controller's indices, so a
 * new controller means a new bind. play and crossFade only leave a request on a layer. update then
 * moves each layer through Impl, which changes states and queues the resulting behaviour calls and
 * animation events, and dispatch runs that queue once all layers have moved. User code therefore
 * runs only when the step is complete, and may change or destroy the animator.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

using PType = AnimatorControllerParameterType;

int Animator::stringToHash(std::string_view name) {
    // CRC-32 (IEEE 802.3)
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : name) {
        crc ^= ch;
        // 0u minus the low bit is all ones when the bit is set and 0 otherwise, so the polynomial
        // is applied only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    // The sign carries no meaning: "123456789" hashes to 0xCBF43926, a negative int. Code must not
    // treat negative hashes as missing.
    return int(~crc);
}

bool AnimatorStateInfo::isName(std::string_view name) const {
    // The empty info returned for a bad layer or an absent transition has both hashes 0 and must
    // match no name, not even one that hashes to 0.
    if (fullPathHash == 0 && shortNameHash == 0) return false;
    int h = Animator::stringToHash(name);
    return h == fullPathHash || h == shortNameHash;
}

Animator::Animator() = default;

Animator::~Animator() {
    if (auto* s = AnimationSystem::existing()) s->remove(this);
}

// ---- binding ----

void Animator::setController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    bind();
}

bool Animator::hasController() const { return bound_; }

void Animator::bind() {
    // Cleared first and set again only at the end, so a controller that does not resolve leaves
    // the animator unbound with no parameters or layers. Binding again puts every parameter and
    // state back to its default and makes new behaviour instances.
    bound_ = false;
    params_.clear();
    layers_.clear();
    if (!controller_ || !controller_->ensureResolved()) return;
    for (auto& p : controller_->parameters) {
        Param v;
        v.type = p.type;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        params_.push_back(v);
    }
    for (auto& cl : controller_->layers) {
        Layer l;
        l.state = cl.defaultStateIndex;
        l.weight = cl.weight;
        // One list per state, even an empty one, so that a state index can be used directly.
        l.behaviours.resize(cl.states.size());
        for (size_t s = 0; s < cl.states.size(); ++s)
            for (auto& entry : cl.states[s].behaviours)
                if (auto b = instantiateStateBehaviour(entry)) l.behaviours[s].push_back(std::move(b));
        layers_.push_back(std::move(l));
    }
    bound_ = true;
}

void Animator::awake() {
    if (!bound_ && controller_) bind();
}

void Animator::onEnable() {
    // After a disable that did not keep the state, the reset happens here and not in onDisable, so
    // parameters remain readable while the animator is disabled.
    if (rebindOnEnable_ || (!bound_ && controller_)) bind();
    rebindOnEnable_ = false;
    if (auto* s = AnimationSystem::current()) s->add(this);
}

void Animator::onDisable() {
    if (!keepStateOnDisable_) rebindOnEnable_ = true;
    if (auto* s = AnimationSystem::existing()) s->remove(this);
}

// ---- parameters ----

Animator::Param* Animator::param(int id, AnimatorControllerParameterType type) {
    if (!bound_) return nullptr;
    int i = controller_->findParameter(id);
    // A parameter of another type counts as not found, which makes a setter of the wrong type do
    // nothing.
    if (i < 0 || params_[size_t(i)].type != type) return nullptr;
    return &params_[size_t(i)];
}

const Animator::Param* Animator::param(int id) const {
    if (!bound_) return nullptr;
    int i = controller_->findParameter(id);
    return i < 0 ? nullptr : &params_[size_t(i)];
}

void Animator::setTrigger(int id) {
    if (Param* p = param(id, PType::Trigger)) p->b = true;
}
void Animator::resetTrigger(int id) {
    if (Param* p = param(id, PType::Trigger)) p->b = false;
}
void Animator::setFloat(int id, float value) {
    if (Param* p = param(id, PType::Float)) p->f = value;
}
void Animator::setBool(int id, bool value) {
    if (Param* p = param(id, PType::Bool)) p->b = value;
}
void Animator::setInteger(int id, int value) {
    if (Param* p = param(id, PType::Int)) p->i = value;
}
float Animator::getFloat(int id) const {
    const Param* p = param(id);
    return p && p->type == PType::Float ? p->f : 0.0f;
}
bool Animator::getBool(int id) const {
    const Param* p = param(id);
    // Triggers can be read as bools too: true from setTrigger until a transition uses them up or
    // they are reset.
    return p && (p->type == PType::Bool || p->type == PType::Trigger) ? p->b : false;
}
int Animator::getInteger(int id) const {
    const Param* p = param(id);
    return p && p->type == PType::Int ? p->i : 0;
}

// ---- layers and states ----

float Animator::getLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[size_t(layer)].weight;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) return;
    // events() queues nothing for a layer whose weight is not above 0, though its states and
    // transitions still advance.
    layers_[size_t(layer)].weight = weight;
}

int Animator::layerOfState(int stateHash) const {
    // The lowest layer that has the state wins; play and crossFade use this for a negative layer.
    for (size_t i = 0; i < layers_.size(); ++i)
        if (controller_->layers[i].findState(stateHash) >= 0) return int(i);
    return -1;
}

bool Animator::hasState(int layer, int stateHash) const {
    if (!bound_ || layer < 0 || layer >= layerCount()) return false;
    return controller_->layers[size_t(layer)].findState(stateHash) >= 0;
}

void Animator::play(int stateHash, int layer, float normalizedTime) {
    if (!bound_) return;
    if (layer < 0) layer = layerOfState(stateHash);
    int s = layer >= 0 && layer < layerCount() ? controller_->layers[size_t(layer)].findState(stateHash) : -1;
    if (s < 0) {
        Log::warning("Animator on '", gameObject() ? gameObject()->name() : std::string(), "': no state with hash ",
                     stateHash, " to play");
        return;
    }
    // Nothing changes until the next update. A layer holds one request, so a later play or
    // crossFade before then replaces this one.
    Pending& p = layers_[size_t(layer)].pending;
    p.kind = Pending::Kind::Play;
    p.state = s;
    // An infinite time is kept as it is: applyPending reads it as no start time given.
    p.time = normalizedTime;
}

void Animator::crossFade(int stateHash, float normalizedDuration, int layer, float normalizedTimeOffset) {
    if (!bound_) return;
    if (layer < 0) layer = layerOfState(stateHash);
    int s = layer >= 0 && layer < layerCount() ? controller_->layers[size_t(layer)].findState(stateHash) : -1;
    if (s < 0) {
        Log::warning("Animator on '", gameObject() ? gameObject()->name() : std::string(), "': no state with hash ",
                     stateHash, " to cross-fade to");
        return;
    }
    Pending& p = layers_[size_t(layer)].pending;
    p.kind = Pending::Kind::CrossFade;
    p.state = s;
    p.time = std::isinf(normalizedTimeOffset) ? 0.0f : normalizedTimeOffset;
    // The duration is a fraction of the current state's length and is turned into seconds when
    // applied. Negative or non-finite values become 0, an immediate switch.
    p.duration = std::isfinite(normalizedDuration) ? std::max(0.0f, normalizedDuration) : 0.0f;
}

AnimatorStateInfo Animator::stateInfo(int layer, int state, float time) const {
    AnimatorStateInfo info;
    const AnimatorState& st = controller_->layers[size_t(layer)].states[size_t(state)];
    info.fullPathHash = st.fullPathHash;
    info.shortNameHash = st.shortNameHash;
    info.normalizedTime = time;
    info.speed = st.speed;
    // The multiplier is read from the parameter each time, so changing the parameter alters a
    // state that is already running.
    info.speedMultiplier = st.speedParameterIndex >= 0 ? params_[size_t(st.speedParameterIndex)].f : 1.0f;
    float denom = std::fabs(st.speed * info.speedMultiplier);
    // Length in seconds at the present speed: a 2 second state with speed 2 and multiplier 2
    // reports 0.5, and one that stands still reports infinity.
    info.length = denom > 0.0f ? st.length / denom : std::numeric_limits<float>::infinity();
    info.loop = st.loop;
    return info;
}

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int layer) const {
    if (!bound_ || layer < 0 || layer >= layerCount()) return {};
    const Layer& l = layers_[size_t(layer)];
    return stateInfo(layer, l.state, l.time);
}

AnimatorStateInfo Animator::getNextAnimatorStateInfo(int layer) const {
    if (!bound_ || layer < 0 || layer >= layerCount()) return {};
    const Layer& l = layers_[size_t(layer)];
    // next is -1 whenever the layer is not in a transition.
    if (l.next < 0) return {};
    return stateInfo(layer, l.next, l.nextTime);
}

bool Animator::isInTransition(int layer) const {
    if (!bound_ || layer < 0 || layer >= layerCount()) return false;
    return layers_[size_t(layer)].next >= 0;
}

// ---- advancing ----

struct Animator::Impl {
    enum class Kind { Enter, Update, Exit, Event };
    // A call waiting for dispatch. Its info is taken when it is queued, so a callback sees the
    // state as it was then even if the layer has moved on. The shared pointer keeps the behaviour
    // alive if an earlier callback rebinds the animator.
    struct Call {
        Kind kind;
        std::shared_ptr<StateMachineBehaviour> behaviour;
        const AnimatorStateEvent* event = nullptr;
        AnimatorStateInfo info;
        int layer = 0;
    };
    using Queue = std::vector<Call>;

    // Loops of one looping state whose events one advance fires at most (a huge step on a
    // short state must not flood the frame).
    static constexpr int kMaxLoopsPerAdvance = 64;

    Animator& a;
    Queue& q;
    int li;
    // States entered during this advance; they get no Update call in the same step.
    std::vector<int> enteredNow;

    Layer& layer() { return a.layers_[size_t(li)]; }
    const AnimatorControllerLayer& def() { return a.controller_->layers[size_t(li)]; }
    const AnimatorState& state(int s) { return def().states[size_t(s)]; }

    float multiplier(const AnimatorState& st) {
        return st.speedParameterIndex >= 0 ? a.params_[size_t(st.speedParameterIndex)].f : 1.0f;
    }
    // Normalised time per second.
    float rate(int s) {
        const AnimatorState& st = state(s);
        // A 2 second state with speed 1 and multiplier 0.5 moves 0.25 per second.
        return st.speed * multiplier(st) / st.length;
    }
    // Seconds the state lasts at its speed (its length when it does not move).
    float seconds(int s) {
        const AnimatorState& st = state(s);
        float denom = std::fabs(st.speed * multiplier(st));
        return denom > 0.0f ? st.length / denom : st.length;
    }

    void behaviours(Kind kind, int s, float time) {
        auto& list = layer().behaviours[size_t(s)];
        if (list.empty()) return;
        AnimatorStateInfo info = a.stateInfo(li, s, time);
        for (auto& b : list) q.push_back({kind, b, nullptr, info, li});
    }
    void enter(int s, float time) {
        enteredNow.push_back(s);
        behaviours(Kind::Enter, s, time);
    }
    void exit(int s, float time) { behaviours(Kind::Exit, s, time); }

    // Moves state s from normalised time `from` to `to`, queueing the events passed.
    void events(int s, float from, float to, bool fresh) {
        const AnimatorState& st = state(s);
        // Only forward movement fires events; writing the test as a negation also rejects NaN.
        if (st.events.empty() || !(to >= from) || !(layer().weight > 0.0f)) return;
        struct Hit {
            float at;
            const AnimatorStateEvent* ev;
        };
        std::vector<Hit> hits;
        for (auto& ev : st.events) {
            if (st.loop) {
                // Picks the first loop in which the event is still ahead. With the event at 0.25
                // and from = 1.25, a fresh state gets loop 1 and fires at 1.25, while a state
                // already moved there gets loop 2, because the previous step fired that one.
                double n = fresh ? std::ceil(double(from) - ev.time) : std::floor(double(from) - ev.time) + 1.0;
                // A state started at a negative time fires nothing before its first loop.
                if (n < 0) n = 0;
                for (int k = 0; k < kMaxLoopsPerAdvance; ++k, n += 1.0) {
                    float at = ev.time + float(n);
                    if (at > to) break;
                    hits.push_back({at, &ev});
                }
            } else if ((fresh ? from <= ev.time : from < ev.time) && ev.time <= to) {
                hits.push_back({ev.time, &ev});
            }
        }
        // Hits were gathered event by event, so loops of different events need merging by time;
        // events at the same time keep their listed order.
        std::stable_sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.at < y.at; });
        // Every event of the step reports the time at the step's end, not its own.
        AnimatorStateInfo info = a.stateInfo(li, s, to);
        for (auto& h : hits) q.push_back({Kind::Event, nullptr, h.ev, info, li});
    }

    void advanceCurrent(float dt) {
        Layer& l = layer();
        float to = l.time + dt * rate(l.state);
        events(l.state, l.time, to, l.fresh);
        l.time = to;
        l.fresh = false;
    }

    bool holds(const AnimatorStateTransition& tr) {
        // All conditions have to hold, so a transition without conditions always does.
        for (auto& c : tr.conditions) {
            const Param& p = a.params_[size_t(c.parameterIndex)];
            // Ints are compared as floats because the threshold serves both types; If and IfNot
            // look at the bool instead.
            float v = p.type == PType::Int ? float(p.i) : p.f;
            bool ok = false;
            switch (c.mode) {
                case AnimatorConditionMode::If: ok = p.b; break;
                case AnimatorConditionMode::IfNot: ok = !p.b; break;
                case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
                case AnimatorConditionMode::Less: ok = v < c.threshold; break;
                case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
                case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
            }
            if (!ok) return false;
        }
        return true;
    }

    // The first time in (from, to] at which the transition's exit time is met (a state that
    // starts at its exit time does not leave at once).
    static bool exitCrossing(const AnimatorStateTransition& tr, float from, float to, float& at) {
        float e = tr.exitTime;
        if (e < 1.0f) {
            // An exit time below 1 comes round in every loop. With 0.75, going from 0.9 to 1.8
            // gives n = 1 and a crossing at 1.75; starting exactly at 0.75 also gives n = 1 and so
            // waits for 1.75.
            double n = std::floor(double(from) - e) + 1.0;
            if (n < 0) n = 0;
            float x = e + float(n);
            if (x > to) return false;
            at = x;
            return true;
        }
        // From 1 upwards the exit time counts loops and is passed just once: 2.5 is the middle of
        // the third loop.
        if (from < e && e <= to) {
            at = e;
            return true;
        }
        return false;
    }

    const AnimatorStateTransition* instantTransition() {
        Layer& l = layer();
        // Any-state transitions come before the state's own, and within each list the first that
        // holds wins. Exit times are not consulted for them.
        for (auto& tr : def().anyStateTransitions) {
            if (!tr.canTransitionToSelf && tr.destination == l.state) continue;
            if (holds(tr)) return &tr;
        }
        for (auto& tr : state(l.state).transitions)
            if (!tr.hasExitTime && holds(tr)) return &tr;
        return nullptr;
    }

    void finishTransition() {
        Layer& l = layer();
        // A timed transition queues the old state's exit here, at its end, although the new state
        // was entered at its start.
        exit(l.state, l.time);
        l.state = l.next;
        l.time = l.nextTime;
        // Carried over so that an event at the state's very start is neither lost nor fired twice.
        l.fresh = l.nextFresh;
        l.next = -1;
        l.elapsed = l.duration = 0;
    }

    // Starts a transition to state `to` lasting `duration` seconds; the destination starts at
    // `offset`. A transition to the current state restarts it at once.
    void startTransition(int to, float offset, float duration) {
        Layer& l = layer();
        // A layer keeps one time for its current state and one for the next, and a restart does
        // not blend the state with itself, whatever the duration.
        if (to == l.state) {
            exit(l.state, l.time);
            l.time = offset;
            l.fresh = true;
            enter(to, offset);
            return;
        }
        if (duration <= 0.0f) {
            exit(l.state, l.time);
            l.state = to;
            l.time = offset;
            l.fresh = true;
            enter(to, offset);
            return;
        }
        // The old state stays current and keeps running while the new one is already entered;
        // finishTransition swaps them later.
        l.next = to;
        l.nextTime = offset;
        l.nextFresh = true;
        l.elapsed = 0;
        l.duration = duration;
        enter(to, offset);
    }

    void take(const AnimatorStateTransition& tr) {
        // Only the triggers named in this transition's conditions are used up. Parameters are
        // shared by all layers, so a layer processed later in the same update no longer sees them
        // set.
        for (auto& c : tr.conditions) {
            Param& p = a.params_[size_t(c.parameterIndex)];
            if (p.type == PType::Trigger) p.b = false;
        }
        // A relative duration is a fraction of the state being left: 0.25 of a 2 second state is
        // 0.5 seconds. It has to be computed before startTransition can change the current state.
        float duration = tr.fixedDuration ? tr.duration : tr.duration * seconds(layer().state);
        startTransition(tr.destination, tr.offset, duration);
    }

    // Applies a pending play or cross-fade; true when it changed the state.
    bool applyPending() {
        Layer& l = layer();
        Pending p = l.pending;
        l.pending = {};
        if (p.kind == Pending::Kind::Play) {
            // Play abandons a running transition: the destination exits first, then the current
            // state below.
            if (l.next >= 0) {
                exit(l.next, l.nextTime);
                l.next = -1;
                l.elapsed = l.duration = 0;
            }
            // Asking for the state that is already current without a start time lets it run on,
            // with no exit or enter.
            if (p.state == l.state && std::isinf(p.time)) return true;
            exit(l.state, l.time);
            l.state = p.state;
            l.time = std::isinf(p.time) ? 0.0f : p.time;
            l.fresh = true;
            enter(l.state, l.time);
            return true;
        }
        if (p.kind == Pending::Kind::CrossFade) {
            // A layer holds one transition at a time, so a running one is completed at once and
            // its destination becomes the state to fade from. The duration below is then measured
            // against that state.
            if (l.next >= 0) finishTransition();
            startTransition(p.state, p.time, p.duration * seconds(l.state));
            return true;
        }
        return false;
    }

    void advance(float dt) {
        Layer& l = layer();
        // First step after a bind. A waiting play replaces the default state before anything is
        // entered, so the default's behaviours never hear of it; a waiting cross-fade is left to
        // applyPending and starts from the entered default.
        if (!l.entered) {
            l.entered = true;
            if (l.pending.kind == Pending::Kind::Play) {
                l.state = l.pending.state;
                l.time = std::isinf(l.pending.time) ? 0.0f : l.pending.time;
                l.pending = {};
            }
            l.fresh = true;
            enter(l.state, l.time);
        }
        // A request from play or crossFade goes before the controller's transitions, and at most
        // one change starts per advance.
        bool started = applyPending();
        float remaining = dt;
        if (!started && l.next < 0) {
            // These switch at the start of the step, leaving the whole step to the states that
            // follow.
            if (const AnimatorStateTransition* tr = instantTransition()) {
                take(*tr);
                started = true;
            }
        }
        if (!started && l.next < 0) {
            float r = rate(l.state);
            float from = l.time;
            float to = from + remaining * r;
            const AnimatorStateTransition* best = nullptr;
            float bestAt = 0;
            if (to >= from) {
                for (auto& tr : state(l.state).transitions) {
                    float at;
                    if (!tr.hasExitTime || !exitCrossing(tr, from, to, at)) continue;
                    // The earliest crossing wins; on a tie the transition listed first stays.
                    if (best && at >= bestAt) continue;
                    if (holds(tr)) {
                        best = &tr;
                        bestAt = at;
                    }
                }
            }
            if (best) {
                // The old state moves only as far as the exit point, so its events beyond that
                // point do not fire.
                events(l.state, from, bestAt, l.fresh);
                l.time = bestAt;
                l.fresh = false;
                // What is left of the step goes to the transition. With dt 0.2, rate 0.5, from
                // 0.70 and an exit at 0.75, reaching the exit takes 0.1 seconds and 0.1 remains.
                remaining = r != 0.0f ? std::max(0.0f, remaining - (bestAt - from) / r) : 0.0f;
                take(*best);
                started = true;
            } else {
                events(l.state, from, to, l.fresh);
                l.time = to;
                l.fresh = false;
                remaining = 0;
            }
        }
        if (l.next >= 0) {
            // both states of the transition move on
            float sFrom = l.time, sTo = sFrom + remaining * rate(l.state);
            events(l.state, sFrom, sTo, l.fresh);
            l.time = sTo;
            l.fresh = false;
            float nFrom = l.nextTime, nTo = nFrom + remaining * rate(l.next);
            events(l.next, nFrom, nTo, l.nextFresh);
            l.nextTime = nTo;
            l.nextFresh = false;
            // Measured in seconds and by magnitude, so a negative speed still brings the
            // transition to its end.
            l.elapsed += std::fabs(remaining);
            if (l.elapsed >= l.duration) finishTransition();
        } else if (started) {
            advanceCurrent(remaining);
        }
        // state updates for the states that were already running
        auto running = [this](int s) { return std::find(enteredNow.begin(), enteredNow.end(), s) == enteredNow.end(); };
        // Checked after a transition may have finished, so a state that has just exited gets no
        // Update.
        if (running(l.state)) behaviours(Kind::Update, l.state, l.time);
        if (l.next >= 0 && running(l.next)) behaviours(Kind::Update, l.next, l.nextTime);
    }

    static void fireEvent(Animator& animator, const AnimatorStateEvent& ev, const AnimatorController& controller) {
        GameObject* go = animator.gameObject();
        if (!go) return;
        // Handles to a copy of the component list: a called method may add, remove or destroy
        // components while the loop runs.
        std::vector<Ref<Component>> comps;
        for (auto& c : go->components()) comps.emplace_back(c.get());
        int receivers = 0;
        for (auto& r : comps) {
            Component* c = r.get();
            if (!c) continue;
            const TypeInfo* ti = TypeRegistry::instance().typeOf(*c);
            const MethodInfo* m = ti ? ti->findMethod(ev.function) : nullptr;
            if (!m) continue;
            // Every component with a method of that name is called, not just the first.
            ++receivers;
            MethodArg arg;
            arg.kind = m->param;
            arg.intValue = ev.intParameter;
            arg.floatValue = ev.floatParameter;
            // An event has no bool parameter of its own, so a method taking a bool gets true for
            // any non-zero int.
            arg.boolValue = ev.intParameter != 0;
            arg.stringValue = ev.stringParameter;
            arg.objectValue = ev.objectParameter.get();
            callMethod(*c, *m, arg);
        }
        // The controller is asked only when nobody received the event, and its answer decides
        // whether the error is logged.
        if (receivers == 0 && controller.firstMissingReceiver(ev.function)) {
            Log::error("Animator on '", go->name(), "': the animation event '", ev.function, "' of ",
                       controller.resourcePath().empty() ? controller.name() : controller.resourcePath(),
                       " has no receiver");
        }
    }

    static void dispatch(Animator& animator, Queue& queue) {
        if (queue.empty()) return;
        Ref<Animator> self(&animator);
        std::shared_ptr<AnimatorController> keep = animator.controller_;  // events point into it
        for (auto& c : queue) {
            Animator* live = self.get();
            // An earlier call may have destroyed the animator; the remaining calls are then
            // dropped.
            if (!live) return;
            switch (c.kind) {
                case Kind::Enter: c.behaviour->onStateEnter(*live, c.info, c.layer); break;
                case Kind::Update: c.behaviour->onStateUpdate(*live, c.info, c.layer); break;
                case Kind::Exit: c.behaviour->onStateExit(*live, c.info, c.layer); break;
                case Kind::Event: fireEvent(*live, *c.event, *keep); break;
            }
        }
    }
};

void Animator::update(float dt) {
    if (!bound_) {
        // Objects that are templates are never bound from here, so their state machine stays idle.
        if (!controller_ || (gameObject() && gameObject()->isTemplateObject())) return;
        bind();
        if (!bound_) return;
    }
    float step = dt * speed_;
    // An infinite or NaN step would get into the state times and stay there.
    if (!std::isfinite(step)) return;
    // The calls go into a kept buffer, so a steady frame allocates nothing; a behaviour that
    // updates another animator while this one dispatches takes a buffer of its own.
    static std::vector<Impl::Queue> spare;
    Impl::Queue queue;
    // The spare buffers are shared by all animators without a lock, so updates have to stay on one
    // thread.
    if (!spare.empty()) {
        queue = std::move(spare.back());
        spare.pop_back();
    }
    // All layers move before any callback runs. Each gets its own Impl, so its record of entered
    // states starts empty.
    for (int i = 0; i < layerCount(); ++i) {
        Impl impl{*this, queue, i, {}};
        impl.advance(step);
    }
    Impl::dispatch(*this, queue);
    // Releases the behaviours the calls held but keeps the capacity for reuse.
    queue.clear();
    spare.push_back(std::move(queue));
}

// ---- registration ----

struct AnimatorFields {
    static void add(TypeBuilder<Animator>& t) {
        t.base<Component>();
        t.field(
            "controller",
            [](Animator& a, const Json& j, ReadContext& ctx) {
                FieldCodec<std::shared_ptr<AnimatorController>>::read(a.controller_, j, ctx);
                // Loading only marks the animator unbound; the next awake, onEnable or update does
                // the binding.
                a.bound_ = false;
            },
            [](Animator& d, const Animator& s, CloneContext&) {
                // Copies share the controller asset, while each builds its own parameters and
                // layers when it binds.
                d.controller_ = s.controller_;
                d.bound_ = false;
            });
        t.field("speed", &Animator::speed_);
        t.field("updateMode", &Animator::updateMode_);
        t.field("keepStateOnDisable", &Animator::keepStateOnDisable_);
    }
};

ENGINE_REGISTER(Animator) { AnimatorFields::add(t); }

} // namespace engine
