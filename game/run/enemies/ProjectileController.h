#pragma once
// A straight shot: it flies 150 units forward at height 1 and hurts the first player character or
// hunter it touches, once per shot.

#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/base/ResLoad.h"
#include "game/run/actors/SkillExecuter.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}
class CharacterBase;
class SkillAsset;

class ProjectileController : public engine::Behaviour {
public:
    // One shot; several projectiles may share it, and it keeps each target from being hit twice.
    class ShootInfo {
    public:
        ShootInfo(engine::GameObject* shooter, float destroyTime, int numInstances);
        engine::Ref<engine::GameObject> shooter;
        float destroyTime = 0;
        std::vector<engine::Ref<engine::GameObject>> listInstances;
        std::vector<engine::Ref<engine::GameObject>> listObjectsHit;
        SkillExecuter::SkillExecuterCallbackDel skillExecuterCallBackDel;  // may be empty
        std::shared_ptr<SkillAsset> mySkill;                               // may be empty
    };

    float speed = 25;         // units a second
    float destroyTime = 0.25f;  // seconds from the flight's end to the destruction (the shot's replaces it)
    float damage = -10;       // health change of a hit
    ResLoad::EffectPrefabs destroyedEffect = ResLoad::EffectPrefabs::None;
    Gval::GLOBALTYPE_FLAG affectsOnType = Gval::GLOBALTYPE_FLAG::Nothing;  // not read
    engine::Vector3 targetPosition;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Transform* myTransform = nullptr;
    bool moving = true;
    std::shared_ptr<ShootInfo> myShootInfo;
    int frames = 0;       // physics steps since creation
    float distMoved = 0;  // kept, not read

    void awake() override;
    // The first time it is switched on: the flight's end lies 150 ahead at height 1.
    void onEnable() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider* other) override;

    // Ends the flight where the projectile is: its effect, the shot's callback, and its
    // destruction after the shot's delay.
    void DestroyProjectile();

private:
    bool aimed_ = false;
    // The once-per-shot test: true, listing the target, when this shot has not hit it yet.
    bool firstHitOf(engine::GameObject* target);
    void hitCharacter(CharacterBase* character);
};
