#pragma once
// The behaviour holder on a hunter: it keeps a patrol behaviour aimed at the hunter's patrol
// marker. The hunter's walk is its own; nothing in a run asks the holder for a decision.

#include <memory>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}
class EnemyController;

class AIBehaviour : public engine::Behaviour {
public:
    enum class ENEMYBEHAVIOURTYPE { NONE = 0, PATROL = 1 };

    class BaseBehaviour {
    public:
        virtual ~BaseBehaviour() = default;
        ENEMYBEHAVIOURTYPE enemyBehaviourType = ENEMYBEHAVIOURTYPE::NONE;
        int attackTurn = 0;
        engine::Ref<EnemyController> EnemyControllerScript;
        engine::Ref<engine::Transform> myTransform;
        engine::Ref<engine::Transform> myTarget;
        engine::Vector3 myVectorTarget;
        int original_attackTurn = 0;
        int original_moveTurn = 0;

        virtual void handleBehaviour() = 0;
        virtual void behaviour_Attack() {}
        virtual void behaviour_Move() {}
        // Counts a turn down; true (and the count restored) when the turn has come round.
        bool isCharacterTurn();
        void changeBehaviour(ENEMYBEHAVIOURTYPE) {}
    };

    class EnemyBehaviour_PATROL : public BaseBehaviour {
    public:
        EnemyBehaviour_PATROL(EnemyController* enemy, engine::Transform* self);
        void handleBehaviour() override { behaviour_Move(); }
    };

    std::shared_ptr<BaseBehaviour> currentBehaviour;
    float nextBehaviourTime = 0;
    bool afraid = false;
    engine::Ref<EnemyController> EnemyControllerScript;

    void awake() override;
    // Builds a patrol behaviour whatever the type asked for, aimed at the patrol marker, or at the
    // vehicle's place once the marker is gone.
    void SetBehaviour(ENEMYBEHAVIOURTYPE behaviourType);
    // Counts the time to the next behaviour down; it comes round every 8 s.
    void randomBehaviour();
};
