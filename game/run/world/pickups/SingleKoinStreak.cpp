#include "game/run/world/pickups/SingleKoinStreak.h"

#include "engine/core/Quaternion.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/SkillActivation.h"
#include "game/run/world/LevelController.h"
#include "game/ui/framework/Game_Effect_SplitKoins.h"

ENGINE_REGISTER(SingleKoinStreak) {
    t.base<engine::Behaviour>();
    t.field("KoinStreakType", &SingleKoinStreak::KoinStreakType);
    t.field("Mirroring", &SingleKoinStreak::Mirroring);
    t.field("CheckObjectUnder", &SingleKoinStreak::CheckObjectUnder);
    t.field("CheckUnderObjectDestroyedInterval", &SingleKoinStreak::CheckUnderObjectDestroyedInterval);
    t.field("NewTerrainLevel", &SingleKoinStreak::NewTerrainLevel);
}

namespace {
constexpr float glideSpeed = 40;       // units a second toward the new surface
constexpr int recheckInterval = 22;    // frames between looks at the support
constexpr float splitHalfWidth = 1.75f;  // each line moves this far to its side
constexpr float splitBlend = 3;        // share of the way to the line per second
constexpr float splitAhead = 40;       // the split happens this far before the nearest koin
constexpr float effectAhead = 80;      // and its effect is launched this far before it

// A downward ray onto what koins may rest on: jump points and obstacles.
bool castDown(engine::Vector3 from, float length, engine::RaycastHit& hit) {
    return engine::Physics::raycast(from, engine::Vector3(0, -1, 0), hit, length,
                                    Gval::layer_Jumppoint | Gval::layer_Blocker);
}

engine::GameObject* hitObject(const engine::RaycastHit& hit) {
    engine::Collider* c = hit.collider.get();
    return c ? c->gameObject() : nullptr;
}
}  // namespace

void SingleKoinStreak::awake() { myTransform = gameObject(); }

// The koins of a mirrored chunk lie at the negated x, so the rays are cast there.
void SingleKoinStreak::CheckIsObjectOnTopOfAnotherObject() {
    if (!CheckObjectUnder) return;
    const engine::Vector3 p = transform()->position();
    engine::RaycastHit hit;
    if (castDown(engine::Vector3(p.x * Mirroring, p.y + 12, p.z), 33, hit)) {
        ObjectUnderMe = hitObject(hit);
    } else {
        CheckObjectUnder = false;
        NewTerrainLevel = 2;
    }
}

void SingleKoinStreak::update() {
    if (transform()->childCount() == 0) return;  // no koins (yet, or any more)
    const float dt = engine::Time::deltaTime();
    followSupport(dt);
    if (MoveKoinsToSplittedPositions) {
        moveToSplitLines(dt);
        return;
    }
    LevelController* run = LevelController::instance.get();
    if (run && run->SplitKoins) prepareSplit(run->vehicleZ());
}

void SingleKoinStreak::followSupport(float dt) {
    if (NewTerrainLevel >= 2 && CheckObjectUnder)
        for (engine::Transform* koin : transform()->children()) {
            const engine::Vector3 p = koin->position();
            koin->setPosition(engine::Vector3::MoveTowards(p, engine::Vector3(p.x, NewTerrainLevel, p.z), glideSpeed * dt));
        }
    if (!CheckObjectUnder) return;
    if (--CheckUnderObjectDestroyedInterval >= 0) return;
    if (!ObjectUnderMe) {
        const engine::Vector3 p = transform()->position();
        engine::RaycastHit hit;
        if (castDown(engine::Vector3(p.x * Mirroring, p.y + 11, p.z), 32, hit)) {
            ObjectUnderMe = hitObject(hit);
            NewTerrainLevel = hit.point.y + 2;
        } else {
            NewTerrainLevel = 2;
        }
    }
    CheckUnderObjectDestroyedInterval = recheckInterval;
}

void SingleKoinStreak::prepareSplit(float playerZ) {
    // where the split and its effect happen: measured once from the nearest koin
    if (SmallestKoinZPosition == 0) {
        engine::Transform* nearest = nullptr;
        for (engine::Transform* koin : transform()->children())
            if (!nearest || koin->position().z < nearest->position().z) nearest = koin;
        SmallestKoinStreakVectorPosition = nearest->position();
        SmallestKoinZPosition = SmallestKoinStreakVectorPosition.z - splitAhead;
        KoinBurstLaunchPosition = SmallestKoinStreakVectorPosition.z - effectAhead;
    }

    if (playerZ > SmallestKoinZPosition) {
        // a second line: a copy with the same koins, without this component, beside this one
        engine::GameObject* copy =
            engine::instantiate(gameObject(), transform()->position(), transform()->rotation());
        engine::destroyImmediate(copy->getComponent<SingleKoinStreak>());
        copy->transform()->setParent(transform()->parent(), true);
        InstanceSplittedTransform = copy;
        OriginalPosition = transform()->position();
        MoveKoinsToSplittedPositions = true;
    }

    if (!KoinSplitEffectLaunched && playerZ > KoinBurstLaunchPosition && transform()->position().z > playerZ) {
        // the effect flies from the running boost's object to the nearest koin
        LevelController* run = LevelController::instance.get();
        MainCharacterController* vehicle = Gval::mainCharacterController.get();
        engine::GameObject* from =
            vehicle && vehicle->activeSkillActivation ? vehicle->activeSkillActivation->instance.get() : nullptr;
        if (from && run && run->Game_Effect_SplitKoins) {
            const engine::Vector3 at = from->transform()->position();
            engine::GameObject* fx = engine::instantiate(run->Game_Effect_SplitKoins, at, engine::Quaternion::identity());
            if (auto* e = fx->getComponent<Game_Effect_SplitKoins>()) e->FlyEffectToPosition(at, SmallestKoinStreakVectorPosition);
        }
        KoinSplitEffectLaunched = true;
    }
}

void SingleKoinStreak::moveToSplitLines(float dt) {
    float h = 0;
    if (ResLoad* r = ResLoad::instance.get(); r && r->generalConfigsAsset)
        h = r->generalConfigsAsset->SplitKoinsCurvature.evaluate(OriginalPosition.x - transform()->position().x);
    const float t = dt * splitBlend;
    transform()->setPosition(
        engine::Vector3::Lerp(transform()->position(), OriginalPosition + engine::Vector3(-splitHalfWidth, h, 0), t));
    if (engine::GameObject* copy = InstanceSplittedTransform.get())
        copy->transform()->setPosition(
            engine::Vector3::Lerp(copy->transform()->position(), OriginalPosition + engine::Vector3(splitHalfWidth, h, 0), t));
    // at its line: the koins stay where they are, the streak's work is done
    if (transform()->position().x - (OriginalPosition.x - splitHalfWidth) < 0.01f) engine::destroy(this);
}
