// The run's part of the project helpers: area damage and spawn nudging work on the run's characters.
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/ProjectTools.h"
#include "game/run/actors/CharacterBase.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/world/LevelController.h"

namespace {

// "Name (Type)", or "null".
std::string describe(const engine::Component* c) {
    // Accepts null, so the debug line can be written before the arguments are checked.
    if (!c) return "null";
    const engine::TypeInfo* type = c->typeInfo();
    return c->name() + " (" + (type ? type->name : std::string("Component")) + ")";
}

}  // namespace

// The distance only decides who is hit: each enemy found gets the full healthChange, near or far.
// objectList is shared and keeps the found targets after the call; it is emptied first, so an
// early return leaves it empty and not stale. With any flag other than exactly Enemy the list is
// filled but nobody is hurt.
void ProjectTools::causeDamageBasedOnDistance(engine::Transform* centerObject, float maxDistance,
                                              Gval::GLOBALTYPE_FLAG includeFlag, float healthChange) {
    objectList.clear();
    LevelController* level = LevelController::instance.get();
    if (!level || !centerObject) return;
    Tools::returnTargetsBasedOnDistance(objectList, level->activeCharacters, centerObject, maxDistance, includeFlag);
    if (includeFlag != Gval::GLOBALTYPE_FLAG::Enemy) return;
    // A hit may change the lists; walk a copy.
    const Tools::TargetList found = objectList;
    for (std::size_t i = found.size(); i-- > 0;) {
        ObjectGlobalInfo* info = found[i].get();
        engine::Transform* place = info ? info->myTransform.get() : nullptr;
        EnemyController* enemy = place ? place->gameObject()->getComponent<EnemyController>() : nullptr;
        if (!enemy) continue;
        // Points from the centre to the enemy, so away from the source of the damage.
        const engine::Vector3 direction = (place->position() - centerObject->position()).normalized();
        enemy->UpdateHealth(healthChange, centerObject->gameObject(), direction, 0.0f);
    }
}

// Picks the side of the target that the player is already closest to and returns the point there
// at which the two radii just touch. With the player offset by (3, 0, 1), right is about 18
// degrees off and forward about 72, so right wins; radii of 1 and 0.5 then give the target's
// position plus 1.5 to the right. The height is the target's. A null argument gives the world
// origin, which a caller cannot tell from a real place.
engine::Vector3 ProjectTools::findBetterSpawnPlace_from_Square(const CharacterBase* player,
                                                               const CharacterBase* overlappingTarget) {
    engine::Log::debug("OVERLAPPING findBetterSpawnPlace_from_Square i am: ", describe(player),
                       " overlappingTarget: ", describe(overlappingTarget));
    if (!player || !overlappingTarget) return engine::Vector3::zero();
    static constexpr engine::Vector3 sides[] = {engine::Vector3::back(), engine::Vector3::forward(),
                                                engine::Vector3::right(), engine::Vector3::left()};
    const engine::Vector3 targetPos = overlappingTarget->transform()->position();
    const engine::Vector3 away = player->transform()->position() - targetPos;
    engine::Vector3 best = sides[0];
    float bestAngle = engine::Vector3::Angle(sides[0], away);
    for (std::size_t i = 1; i < std::size(sides); ++i) {
        const float angle = engine::Vector3::Angle(sides[i], away);
        // The strict comparison lets the earlier side win a tie, so the order of the array decides
        // on exact diagonals.
        if (angle < bestAngle) {
            bestAngle = angle;
            best = sides[i];
        }
    }
    return targetPos + best * (overlappingTarget->characterRadious + player->characterRadious);
}

