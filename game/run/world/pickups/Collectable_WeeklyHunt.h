#pragma once
// The weekly hunt's map piece, carried by its hunter. The player vehicle or a thrown hunter that
// touches it takes the piece and knocks the carrier out; an obstacle it is pushed into is smashed.
// A conquistador knocked out leaps off: the jump-off object shows where its piece was.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}
class Enemy_Conquistador;
class ObjectGlobalInfo;

class Collectable_WeeklyHunt : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<ObjectGlobalInfo> objectGlobInfo;  // the carrier
    engine::Ref<Enemy_Conquistador> Enemy_ConquistadorScript;  // the carrier's, when it is a conquistador

    void awake() override;
    void onDisable() override;
    void onTriggerEnter(engine::Collider* other) override;
};
