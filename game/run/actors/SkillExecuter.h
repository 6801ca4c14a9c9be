#pragma once
// Runs one use of a skill for whoever started it: a boost object, an item model on the vehicle,
// the totems' executer or the buddy. Some skill types only add a bonus to the run's record at
// once; timed skills run as routines on this component and call the starter back with this object
// when they end.

#include <functional>
#include <memory>

#include "engine/loop/Routine.h"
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

    // ---- the timed skills ----
    engine::Routine Skill_Smacker(std::shared_ptr<SkillActivation> activation, SkillExecuterCallbackDel callback);
    engine::Routine Skill_Pull_Routine(std::shared_ptr<SkillActivation> activation, SkillExecuterCallbackDel callback);
    engine::Routine Boost_Slow_Speed_Skill(std::shared_ptr<SkillActivation> activation,
                                           SkillExecuterCallbackDel callback);
    engine::Routine Boost_Gain_HP_Skill(std::shared_ptr<SkillActivation> activation, SkillExecuterCallbackDel callback);
    engine::Routine Item_Jump_Start(std::shared_ptr<SkillActivation> activation, SkillExecuterCallbackDel callback);
    engine::Routine Item_Shield(std::shared_ptr<SkillActivation> activation, SkillExecuterCallbackDel callback);
    engine::Routine Item_Spring_Jump(std::shared_ptr<SkillActivation> activation);
    engine::Routine Item_Repair_Damage(std::shared_ptr<SkillActivation> activation);
    engine::Routine Boost_JetPack_Skill(std::shared_ptr<SkillActivation> activation, SkillExecuterCallbackDel callback);
    engine::Routine Boost_SplitKoins_Skill(std::shared_ptr<SkillActivation> activation,
                                           SkillExecuterCallbackDel callback);
    // The tunnel run: the asset's duration is a distance, driven with the road hidden while the
    // stream on this object's first child lays the tunnel's content.
    engine::Routine Boost_Underground_Skill(std::shared_ptr<SkillActivation> activation,
                                            SkillExecuterCallbackDel callback);
    // One shot of the template the skill's effectPrefabs names, along this object's forward.
    engine::Routine Skill_Hunter_Shoot(std::shared_ptr<SkillActivation> activation, SkillExecuterCallbackDel callback);
    // Bullets along this object's forward every val1 seconds while the use lasts; the use's
    // duration runs down only in the frames that fire.
    engine::Routine Skill_Squirrel_Shoot(std::shared_ptr<SkillActivation> activation,
                                         SkillExecuterCallbackDel callback);

private:
    // The starter's callback with this object, when one was given.
    void callBack(const SkillExecuterCallbackDel& callback);
    // A projectile of the template at this object, facing its forward, with a shot of its own.
    void fireProjectile(const std::shared_ptr<engine::GameObject>& projectileTemplate);
};
