#pragma once
// A boost chest on the road. It rests on what lies under it and follows it down when that is
// smashed; once the vehicle is right in front of it in its lane it homes in and is taken, which
// starts its boost on the vehicle. A chest left behind, or one that waits out its time, is lost:
// the meter empties and the road's requests made for its boost are lifted.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"

namespace engine {
class GameObject;
class Transform;
}

class Boost_Chest : public engine::Behaviour {
public:
    Gval::GLOBALTYPE myBoostGlobalType = Gval::GLOBALTYPE::None;  // the boost it holds
    engine::Ref<engine::Transform> myTransform;
    bool CheckObjectUnder = true;
    engine::Ref<engine::GameObject> ObjectUnderMe;
    int CheckUnderObjectDestroyedInterval = 5;
    float NewTerrainLevel = -1;  // below 2: no new level to move to
    // Seconds until the chest is lost unless taken; below 0 it waits without limit.
    float LifeTimeLeft = -1;

    void awake() override;
    void start() override;
    void update() override;
    // The start ray that finds the support.
    void CheckIsObjectOnTopOfAnotherObject();
    // Removes the chest.
    void SkillCallBackDel(engine::GameObject* t);

private:
    void lost();
    void taken();
};
