#pragma once
// A clearing box placed with authored content: a few frames after it appears it silently removes
// the blockers inside its box, then goes (or switches itself off).

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class DestroyBlockerInsideCollider : public engine::Behaviour {
public:
    bool DestroyObjectAfter = true;
    engine::Vector3 OffsetFromStartObject;
    engine::Vector3 OverLapBoxDimensions;  // half extents of the box
    engine::Ref<engine::GameObject> IgnoreObject;  // the one collider object that is spared
    int LayerMask = 0;
    int DestroyAfterFrames = 30;

    // The count on which the box is cleared: the 12th frame with the default count. A count
    // authored below this plus one never clears anything.
    static constexpr int ClearAtCount = 18;

    void update() override;
};
