#pragma once
// The authored state machine an Animator runs: parameters, layers, states, transitions,
// animation events and state behaviours. Timing and state only: a state has a length in
// seconds, no pose.
//
// A data asset loaded through Resources ("$type": "AnimatorController"):
// {
//   "$type": "AnimatorController",
//   "parameters": [{"name": "run", "type": "Trigger"}, {"name": "lean", "type": "Float", "default": 0.5}],
//   "layers": [{
//     "name": "Base Layer", "weight": 1, "defaultState": "Idle",
//     "states": [{
//       "name": "Idle", "length": 1.5, "speed": 1, "loop": true, "speedParameter": "", "clip": "idle",
//       "events": [{"time": 0.5, "function": "Step", "int": 2}],
//       "behaviours": [{"$type": "StateExit"}],
//       "transitions": [{"to": "Run", "conditions": [{"parameter": "run", "mode": "If"}],
//                        "hasExitTime": false, "exitTime": 1, "duration": 0.25, "fixedDuration": true,
//                        "offset": 0}]
//     }],
//     "anyStateTransitions": [{"to": "Hit", "conditions": [...], "canTransitionToSelf": true}]
//   }]
// }
//
// Defaults: a parameter's "type" is Float and its "default" 0 / false; a layer's "weight" is 1
// and its default state the first state; a state's "length" 1 s, "speed" 1, "loop" false, its
// "clip" its own name. A transition has no exit time unless "hasExitTime" is set ("exitTime"
// is normalised: below 1 it is met once per loop at that fraction, from 1 on once at that
// time); its "duration" is in seconds, or in normalised time of the source state when
// "fixedDuration" is false (default 0: an instant switch); "offset" is the normalised time the
// destination starts at. A condition's "mode" is If (default), IfNot, Greater, Less, Equals or
// NotEqual: If/IfNot for bools, If for triggers, Greater/Less for floats, Greater/Less/Equals/
// NotEqual for ints (whole-number thresholds). An event's "time" is normalised (0 to 1); its
// argument is "float", "int", "string" or "object" ({"$asset": path}), given to the method in
// the form the method takes. Names of parameters and of states in a layer are unique.
// Anything else is an error naming the file and the field, and the controller loads as none.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

class TypeInfo;
class StateMachineBehaviour;

ENGINE_ENUM(AnimatorControllerParameterType, int, Float = 1, Int = 3, Bool = 4, Trigger = 9);
ENGINE_ENUM(AnimatorConditionMode, int, If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7);

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;

    // Resolved when loaded.
    int nameHash = 0;
    // How "default" was written (checked against the type when loaded).
    enum class DefaultKind { None, Bool, Whole, Real } defaultKind = DefaultKind::None;
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;

    int parameterIndex = -1;  // resolved
};

struct AnimatorStateTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    bool fixedDuration = true;
    float offset = 0;
    bool canTransitionToSelf = true;  // any-state transitions only

    int destination = -1;  // resolved: index of the state in the layer
};

struct AnimatorStateEvent {
    float time = 0;  // normalised
    std::string function;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
    std::shared_ptr<Asset> objectParameter;
};

// A state behaviour as authored: its registered type and an instance holding the authored
// values (the animators copy it).
struct StateBehaviourEntry {
    const TypeInfo* type = nullptr;
    std::shared_ptr<void> prototype;
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds at speed 1
    float speed = 1;
    bool loop = false;
    std::string speedParameter;  // a Float parameter multiplying the speed; empty: none
    std::string clip;            // the motion's name; empty: the state's name
    std::vector<AnimatorStateEvent> events;
    std::vector<StateBehaviourEntry> behaviours;
    std::vector<AnimatorStateTransition> transitions;

    // resolved
    int shortNameHash = 0;
    int fullPathHash = 0;  // of "<layer name>.<state name>"
    int speedParameterIndex = -1;
};

struct AnimatorControllerLayer {
    std::string name;
    float weight = 1;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    int defaultStateIndex = 0;  // resolved
    // The state whose short name hash or full path hash this is, or -1.
    int findState(int hash) const;
};

class AnimatorController : public Asset {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // Checks the authored values and resolves names into indices and hashes; errors go to the
    // context (naming the field). Done when the asset is loaded; again only after a change.
    bool resolve(ReadContext& ctx);
    bool afterRead(ReadContext& ctx) override { return resolve(ctx); }
    // Resolves once if that has not happened (for controllers built in code); false when the
    // controller is malformed.
    bool ensureResolved();
    void markChanged() { resolveState_ = ResolveState::Unresolved; }

    // The parameter with this name hash, or -1.
    int findParameter(int nameHash) const;

    struct Clip {
        std::string name;
        float length = 0;
    };
    // The motions of every state, in layer and state order, each name once.
    std::vector<Clip> animationClips() const;

    // True the first time a function is reported as having no receiver (logs once).
    bool firstMissingReceiver(const std::string& function) const { return missingReceivers_.insert(function).second; }

private:
    enum class ResolveState { Unresolved, Ok, Failed } resolveState_ = ResolveState::Unresolved;
    mutable std::set<std::string> missingReceivers_;
};

template <>
struct FieldCodec<StateBehaviourEntry> {
    static void read(StateBehaviourEntry& v, const Json& j, ReadContext& ctx);
    static void copy(StateBehaviourEntry& d, const StateBehaviourEntry& s, CloneContext&) { d = s; }
};

// A new behaviour with the entry's authored values; null when the entry is empty.
std::shared_ptr<StateMachineBehaviour> instantiateStateBehaviour(const StateBehaviourEntry& entry);

} // namespace engine
