#include "game/run/actors/SkillExecuter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/SkillActivation.h"

ENGINE_REGISTER(SkillExecuter) {
    t.base<engine::Behaviour>();
}

void SkillExecuter::awake() {
    EnemyControllerScript = getComponent<EnemyController>();
    myTransform = gameObject();
}

// The skill types dispatch here; none of them has a routine yet, so a use starts nothing and
// calls no one back.
void SkillExecuter::ExecuteSkill(std::shared_ptr<SkillActivation>, SkillExecuterCallbackDel) {}
