#pragma once
// Logic attached to a state of an animator controller. A behaviour is a registered plain class
// (not a component) with authored fields; each animator makes its own instance per state from
// the controller's authored values. Derive from StateMachineBehaviour alone:
//
//   class StateExit : public engine::StateMachineBehaviour {
//   public:
//       bool stateDone = false;
//       void onStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
//   };
//   ENGINE_REGISTER(StateExit) { t.base<engine::StateMachineBehaviour>(); t.field("stateDone", &StateExit::stateDone); }
//
// In a controller's state: "behaviours": [{"$type": "StateExit", "stateDone": false}].
//
// onStateEnter runs when the state starts (at the start of a transition into it), onStateUpdate
// on each later animator update while the state is evaluated (also while it is the source or
// the destination of a transition), onStateExit when the state is left (at the end of the
// transition out of it). The callbacks run after the animator has advanced, in the order the
// changes happened, and may call the animator.

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void onStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    virtual void onStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    virtual void onStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
};

} // namespace engine
