#pragma once
// The weekly hunt's map piece, carried by its hunter. The player vehicle or a thrown hunter that
// touches it takes the piece and knocks the carrier out; an obstacle it is pushed into is smashed.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}
class ObjectGlobalInfo;

class Collectable_WeeklyHunt : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<ObjectGlobalInfo> objectGlobInfo;  // the carrier

    void awake() override;
    void onTriggerEnter(engine::Collider* other) override;
};
