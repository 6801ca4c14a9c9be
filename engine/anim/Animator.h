#pragma once
// Runs an AnimatorController on a scene object: per layer the current state and its
// normalised time (it keeps counting past 1, looping or not), transitions with their duration,
// layer weights, parameters, animation events and state behaviours. Timing and state only: no
// pose is computed.
//
// Authored fields: "controller" ({"$asset": path}), "speed" (1), "updateMode" ("Normal": the
// scaled frame time, or "UnscaledTime"), "keepStateOnDisable" (false: switching the animator
// off resets its parameters and states), plus the component's "enabled".
//
// While active and enabled the animator advances once per frame after update and before the
// routines and lateUpdate (AnimationSystem). update(dt) advances it by hand (even when it is
// switched off); update(0) takes transitions whose conditions hold and enters states at once.
//
// One advance, per layer: a pending play or crossFade is applied; the layer enters its state
// if it has not yet; when no transition is running, the first transition from any state whose
// conditions hold, else the first of the state's transitions without exit time whose
// conditions hold, starts at once; otherwise the state's time moves on and the earliest exit
// time it passes (strictly after where it was) on a transition whose conditions hold starts
// that transition, the rest of the time going to the transition. At most one transition starts
// per layer per advance; one without duration switches at once (the old state's exit runs
// before the new state's enter), and a transition to the current state restarts it. Triggers
// stay set until a transition that uses them starts. During a transition both states advance;
// getCurrentAnimatorStateInfo is the source, getNextAnimatorStateInfo the destination, and
// the source is left when the duration has passed. Transitions are not interrupted.
//
// Animation events: when a state's normalised time passes an event's time (a looping state
// once per loop; an event at 1 of a clip that does not loop exactly once, on reaching its
// end; an event at 0 when the state is entered), the method of that name is called on every
// component of the object that has it (registered with t.method), with the event's argument.
// A method that no component has is logged once per controller. Layers with weight 0 fire no
// events. Events and state behaviour callbacks run after the advance, in the order they arose,
// and may change or destroy the animator.
//
// Parameters that do not exist: setters do nothing, getters return 0 / false. A setter of
// another type than the parameter's does nothing either.

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"

namespace engine {

class StateMachineBehaviour;

ENGINE_ENUM(AnimatorUpdateMode, int, Normal = 0, UnscaledTime = 2);

struct AnimatorStateInfo {
    int fullPathHash = 0;   // stringToHash("<layer name>.<state name>")
    int shortNameHash = 0;  // stringToHash("<state name>")
    float normalizedTime = 0;
    float length = 0;  // seconds the state lasts at its speed: its length / |speed x multiplier|
    float speed = 0;   // the state's speed
    float speedMultiplier = 1;
    bool loop = false;

    bool isName(std::string_view name) const;
};

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool e) { setEnabledFlag(e); }

    // A stable 32-bit hash of a name (CRC-32); the ids of parameters and states.
    static int stringToHash(std::string_view name);

    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    // Binds another controller: parameters and states start afresh.
    void setController(std::shared_ptr<AnimatorController> controller);
    // True when a well-formed controller is bound.
    bool hasController() const;

    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimatorUpdateMode m) { updateMode_ = m; }
    bool keepStateOnDisable() const { return keepStateOnDisable_; }
    void setKeepStateOnDisable(bool k) { keepStateOnDisable_ = k; }

    // ---- parameters ----
    void setTrigger(std::string_view name) { setTrigger(stringToHash(name)); }
    void setTrigger(int id);
    void resetTrigger(std::string_view name) { resetTrigger(stringToHash(name)); }
    void resetTrigger(int id);
    void setFloat(std::string_view name, float value) { setFloat(stringToHash(name), value); }
    void setFloat(int id, float value);
    void setBool(std::string_view name, bool value) { setBool(stringToHash(name), value); }
    void setBool(int id, bool value);
    void setInteger(std::string_view name, int value) { setInteger(stringToHash(name), value); }
    void setInteger(int id, int value);
    float getFloat(std::string_view name) const { return getFloat(stringToHash(name)); }
    float getFloat(int id) const;
    // Also reads whether a trigger is set.
    bool getBool(std::string_view name) const { return getBool(stringToHash(name)); }
    bool getBool(int id) const;
    int getInteger(std::string_view name) const { return getInteger(stringToHash(name)); }
    int getInteger(int id) const;

    // ---- layers and states ----
    int layerCount() const { return int(layers_.size()); }
    float getLayerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // Switches to the state at the next advance (layer -1: the first layer that has it). With
    // the default time, a state that is already current goes on where it is; otherwise it
    // starts at normalizedTime (0 by default). Any running transition ends.
    void play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime) {
        play(stringToHash(stateName), layer, normalizedTime);
    }
    void play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // Starts a transition to the state at the next advance; the duration is in normalised time
    // of the current state, the offset the destination's start time (0 by default).
    void crossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime) {
        crossFade(stringToHash(stateName), normalizedDuration, layer, normalizedTimeOffset);
    }
    void crossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedTimeOffset = kKeepTime);

    AnimatorStateInfo getCurrentAnimatorStateInfo(int layer) const;
    // The destination of the running transition; all zero when none runs.
    AnimatorStateInfo getNextAnimatorStateInfo(int layer) const;
    bool isInTransition(int layer) const;
    // Whether the layer has a state with this short name hash or full path hash.
    bool hasState(int layer, int stateHash) const;
    bool hasState(int layer, std::string_view stateName) const { return hasState(layer, stringToHash(stateName)); }

    // Advances by dt seconds (times speed()).
    void update(float dt);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    struct Impl;

private:
    friend struct AnimatorFields;

    struct Param {
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Pending {
        enum class Kind { None, Play, CrossFade } kind = Kind::None;
        int state = -1;
        float time = 0;
        float duration = 0;
    };
    struct Layer {
        int state = -1;
        float time = 0;
        bool fresh = true;  // no advance since the state was entered: events at its start time count
        bool entered = false;
        int next = -1;
        float nextTime = 0;
        bool nextFresh = true;
        float elapsed = 0;
        float duration = 0;
        float weight = 1;
        Pending pending;
        std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>> behaviours;  // per state
    };

    void bind();
    Param* param(int id, AnimatorControllerParameterType type);
    const Param* param(int id) const;
    int layerOfState(int stateHash) const;
    AnimatorStateInfo stateInfo(int layer, int state, float time) const;

    std::shared_ptr<AnimatorController> controller_;
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable_ = false;

    bool bound_ = false;
    bool rebindOnEnable_ = false;
    std::vector<Param> params_;
    std::vector<Layer> layers_;
};

} // namespace engine
