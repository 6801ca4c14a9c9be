// The target-list helpers of Tools: they search the run's object registry, so they are defined
// beside the registry's entries rather than with the rest of the toolbox.
#include <string_view>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/base/GlobalTypeInfoAsset.h"
#include "game/base/ResLoad.h"
#include "game/base/Tools.h"
#include "game/run/actors/ObjectGlobalInfo.h"


namespace {

// The entry's object, or null when the entry or its object is gone.
engine::Transform* placeOf(const engine::Ref<ObjectGlobalInfo>& entry) {
    ObjectGlobalInfo* info = entry.get();
    return info ? info->myTransform.get() : nullptr;
}

// Nothing lets every entry through without a lookup. Any other flag needs the type table from
// ResLoad; while that is not there, every entry is turned down and the filtered searches come back
// empty.
bool passesFilter(const ObjectGlobalInfo& info, Gval::GLOBALTYPE_FLAG flag) {
    if (flag == Gval::GLOBALTYPE_FLAG::Nothing) return true;
    ResLoad* res = ResLoad::instance.get();
    return res && res->globalTypeInfoAsset && res->globalTypeInfoAsset->checkFlag(info.globalType, flag);
}

// Linear search for the closest live entry that passes the filter. It runs from the last index
// down and replaces the best only on a strictly smaller distance, so a tie goes to the higher
// index: distances 5, 3, 3 give index 2. When nothing qualifies the result is null and index is
// -1.
engine::GameObject* nearest(const Tools::TargetList& list, engine::Vector3 pos, const engine::Transform* self,
                            Gval::GLOBALTYPE_FLAG flag, int& index) {
    index = -1;
    engine::GameObject* best = nullptr;
    float bestDistance = engine::Mathf::Infinity;
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        engine::Transform* place = placeOf(list[static_cast<std::size_t>(i)]);
        // A non-null place also proves that the entry itself is alive, which the dereference for
        // the filter below relies on.
        if (!place || (self && place == self)) continue;
        if (!passesFilter(*list[static_cast<std::size_t>(i)], flag)) continue;
        const float d = engine::Vector3::Distance(place->position(), pos);
        if (d < bestDistance) {
            bestDistance = d;
            best = place->gameObject();
            index = i;
        }
    }
    return best;
}

engine::Vector3 flat(engine::Vector3 v) { return engine::Vector3(v.x, 0, v.z); }

// Gives zero for a null transform or an object without a rigidbody, so callers can do arithmetic
// on the result unchecked.
engine::Vector3 bodyVelocity(const engine::Transform* t) {
    engine::Rigidbody* body = t ? t->gameObject()->getComponent<engine::Rigidbody>() : nullptr;
    return body ? body->velocity() : engine::Vector3::zero();
}

}  // namespace

engine::GameObject* Tools::returnNearestTarget(const TargetList& enemiesList, const engine::Transform* t,
                                               Gval::GLOBALTYPE_FLAG includeFlag) {
    int index = -1;
    return returnNearestTarget(enemiesList, t, includeFlag, index);
}

engine::GameObject* Tools::returnNearestTarget(const TargetList& enemiesList, const engine::Transform* t,
                                               Gval::GLOBALTYPE_FLAG includeFlag, int& index) {
    index = -1;
    if (!t) return nullptr;
    return nearest(enemiesList, t->position(), t, includeFlag, index);
}

// With only a position there is no object to leave out, so an entry standing exactly at pos can be
// returned, at distance 0.
engine::GameObject* Tools::returnNearestTarget(const TargetList& enemiesList, engine::Vector3 pos,
                                               Gval::GLOBALTYPE_FLAG includeFlag, int& index) {
    return nearest(enemiesList, pos, nullptr, includeFlag, index);
}

// Appends to targets without clearing it, in reverse list order. The center object is left out,
// and an entry at exactly maxDistance is too far.
void Tools::returnTargetsBasedOnDistance(TargetList& targets, const TargetList& enemiesList,
                                         const engine::Transform* centerObject, float maxDistance,
                                         Gval::GLOBALTYPE_FLAG includeFlag) {
    if (!centerObject) return;
    const engine::Vector3 center = centerObject->position();
    for (std::size_t i = enemiesList.size(); i-- > 0;) {
        engine::Transform* place = placeOf(enemiesList[i]);
        if (!place || place == centerObject || !passesFilter(*enemiesList[i], includeFlag)) continue;
        if (engine::Vector3::Distance(place->position(), center) < maxDistance) targets.push_back(enemiesList[i]);
    }
}

engine::GameObject* Tools::returnRandomTarget(const TargetList& enemiesList, const engine::Transform* /*t*/,
                                              Gval::GLOBALTYPE_FLAG /*includeFlag*/) {
    if (enemiesList.empty()) return nullptr;
    // The upper bound is exclusive, so the index stays inside the list. There is one draw only: if
    // it lands on an entry whose object is gone, the result is null even though the list has
    // others.
    const int index = engine::Random::range(0, static_cast<int>(enemiesList.size()));
    engine::Transform* place = placeOf(enemiesList[static_cast<std::size_t>(index)]);
    return place ? place->gameObject() : nullptr;
}

// Draws random indexes until maxToReturn new ones are found or safetyCounter draws are used up.
// Repeats, dead entries and non-enemies each cost a draw, so fewer may come back; the limit is
// what ends the loop when the list holds too few enemies. Indexes already in targetIndexes are
// skipped but do not count towards the returned number.
int Tools::returnRandomEnemyTargets(const TargetList& objectList, std::vector<int>& targetIndexes,
                                    Gval::GLOBALTYPE_FLAG /*includeFlag*/, int maxToReturn, int safetyCounter) {
    if (objectList.empty()) return 0;
    int added = 0;
    for (int attempt = 0; attempt < safetyCounter && added < maxToReturn; ++attempt) {
        const int index = engine::Random::range(0, static_cast<int>(objectList.size()));
        if (std::find(targetIndexes.begin(), targetIndexes.end(), index) != targetIndexes.end()) continue;
        ObjectGlobalInfo* info = objectList[static_cast<std::size_t>(index)].get();
        if (!info || !passesFilter(*info, Gval::GLOBALTYPE_FLAG::Enemy)) continue;
        targetIndexes.push_back(index);
        ++added;
    }
    return added;
}

// Works on the ground plane: heights are dropped from both positions and the direction, so an
// entry far above still counts. coneAngle is the full opening, so 60 accepts entries less than 30
// degrees to either side. Matches are appended to listEnemies, which is not cleared.
void Tools::getEnemiesInCone(const TargetList& enemiesList, engine::Vector3 startPos, engine::Vector3 dir,
                             float coneAngle, float maxDist, TargetList& listEnemies) {
    const engine::Vector3 start = flat(startPos);
    const engine::Vector3 direction = flat(dir);
    for (const auto& entry : enemiesList) {
        engine::Transform* place = placeOf(entry);
        if (!place) continue;
        const engine::Vector3 toEntry = flat(place->position()) - start;
        if (engine::Vector3::Angle(direction, toEntry) < coneAngle * 0.5f && toEntry.magnitude() < maxDist)
            listEnemies.push_back(entry);
    }
}

// Returns a velocity, not a unit direction. Among entries closer than 30 units, the one least off
// the object's current heading wins, provided it is within autoAimMaxAngle; without one the result
// is twice the object's own velocity.
engine::Vector3 Tools::autoAimToTarget(const TargetList& enemiesList, engine::Vector3 /*targetVelocity*/,
                                       std::string_view /*targetTag*/, float autoAimMaxAngle,
                                       const engine::Transform* myTransform) {
    const engine::Vector3 v = bodyVelocity(myTransform);
    if (!myTransform) return v * 2.0f;
    const engine::Vector3 me = myTransform->position();
    // Larger than any angle between two vectors, which is at most 180, so the first entry within
    // the limit is always taken.
    float bestAngle = 555.0f;
    bool chosen = false;
    engine::Vector3 chosenDir;
    for (const auto& entry : enemiesList) {
        engine::Transform* place = placeOf(entry);
        if (!place) continue;
        const engine::Vector3 toEntry = place->position() - me;
        if (toEntry.magnitude() >= 30.0f) continue;
        const float angle = engine::Vector3::Angle(toEntry, v);
        if (angle <= autoAimMaxAngle && angle < bestAngle) {
            bestAngle = angle;
            chosenDir = toEntry;
            chosen = true;
        }
    }
    if (!chosen) return v * 2.0f;
    const float alpha = engine::Mathf::Atan2(chosenDir.z, chosenDir.x);
    const float m = 3.0f * v.magnitude();
    // Keeps only the ground direction to the target, at three times the current speed, with a
    // small fixed upward part. At speed 10 and a target offset of (3, 1, 4), m is 30 and the
    // result is (18, 0.1, 24).
    return engine::Vector3(engine::Mathf::Cos(alpha) * m, 0.1f, engine::Mathf::Sin(alpha) * m);
}

