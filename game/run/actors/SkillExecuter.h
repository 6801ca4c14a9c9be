#pragma once
// Runs one use of a skill for whoever started it: a boost object, an item model on the vehicle,
// the totems' executer or the buddy. Timed skills run as routines on this component and call
// the starter back with this object when they end.

#include <functional>
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
class EnemyController;
class SkillActivation;

class SkillExecuter : public engine::Behaviour {
public:
    using SkillExecuterCallbackDel = std::function<void(engine::GameObject*)>;

    engine::Ref<EnemyController> EnemyControllerScript;  // the hunter on this object, if any
    engine::Ref<engine::GameObject> myTransform;

    void awake() override;

    // Starts the use; the callback, when given, hears of its end.
    void ExecuteSkill(std::shared_ptr<SkillActivation> activation, SkillExecuterCallbackDel callback);
    void ExecuteSkill(std::shared_ptr<SkillActivation> activation) { ExecuteSkill(std::move(activation), {}); }
};
