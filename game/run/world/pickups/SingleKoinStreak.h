#pragma once
// One koin streak inside a chunk; the koins the chunk lays along it become its children. It keeps
// them on what they rest on (once that is gone they glide to the surface below), and under the
// split-koins boost it doubles itself into two lines side by side, after which it removes itself.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"

namespace engine {
class GameObject;
}

class SingleKoinStreak : public engine::Behaviour {
public:
    Gval::KOINSTREAKTYPES KoinStreakType = Gval::KOINSTREAKTYPES::StraightThreeRow;
    float Mirroring = 1;  // the chunk's mirror value, set just before the koins are laid
    bool MoveKoinsToSplittedPositions = false;
    bool KoinSplitEffectLaunched = false;
    engine::Ref<engine::GameObject> InstanceSplittedTransform;  // the copy made at the split
    engine::Vector3 OriginalPosition;
    engine::Ref<engine::GameObject> myTransform;
    engine::Vector3 SmallestKoinStreakVectorPosition;
    float SmallestKoinZPosition = 0;  // split point; 0 = not yet computed
    float KoinBurstLaunchPosition = 0;
    bool CheckObjectUnder = true;
    engine::Ref<engine::GameObject> ObjectUnderMe;
    int CheckUnderObjectDestroyedInterval = 3;
    float NewTerrainLevel = -1;  // below 2: no new level to move to

    void awake() override;
    void update() override;
    // Finds what the streak rests on; a miss means the koins never follow anything.
    void CheckIsObjectOnTopOfAnotherObject();

private:
    void followSupport(float dt);
    void prepareSplit(float playerZ);
    void moveToSplitLines(float dt);
};
