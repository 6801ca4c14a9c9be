#pragma once
// Lets an animation remove, or hide, an object when it reaches an event.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class DestroyObjectAnimationCall : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> go;

    void DestroyObjectAnimCall();
    void DeactivateObjectAnimCall();
};
