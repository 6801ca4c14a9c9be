/*
 * Keeps two parallel lists, one of copies and one of the choices drawn for them, and places each
 * living copy every frame from those choices and one shared clock. The order matters: awake sizes
 * the lists, start sets the origin, and only then does InstantiateObjects fill the lists, looping
 * over the size awake gave them.
 */
#include "game/run/world/props/ObjectBurst.h"

#include <algorithm>

#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(ObjectBurst) {
    t.base<engine::Behaviour>();
    t.field("Prefab", &ObjectBurst::Prefab);
    t.field("ObjectInstantiationCount", &ObjectBurst::ObjectInstantiationCount);
    t.field("AnimationCurves_XAxel", &ObjectBurst::AnimationCurves_XAxel);
    t.field("AnimationCurves_YAxel", &ObjectBurst::AnimationCurves_YAxel);
    t.field("Distance_ZAxel", &ObjectBurst::Distance_ZAxel);
}

namespace {

// A uniform index into a list of n entries; -1 for an empty list, which then adds nothing.
int drawIndex(size_t n) { return n == 0 ? -1 : engine::Random::range(0, int(n)); }

// An index of -1, or one past the end of the list, gives 0, so the copy stays at the start
// position on that axis.
float curveAt(const std::vector<engine::AnimationCurve>& curves, float index, float time) {
    const int i = int(index);
    return i >= 0 && size_t(i) < curves.size() ? curves[size_t(i)].evaluate(time) : 0.0f;
}

} // namespace

void ObjectBurst::awake() {
    MyTransform = transform();
    // A negative count is raised to 0 first, since converting it to size_t would give an enormous
    // size.
    const size_t count = size_t(std::max(ObjectInstantiationCount, 0));
    InstantiatedObjects.assign(count, {});
    AnimationCurveIndexes.assign(count, engine::Vector3::zero());
}

void ObjectBurst::start() {
    const engine::Vector3 p = transform()->position();
    StartPosition = engine::Vector3(p.x, 2, p.z);
    InstantiateObjects();
}

void ObjectBurst::InstantiateObjects() {
    // Without a prefab the list keeps its empty references, which update skips.
    if (!Prefab) return;
    for (size_t i = 0; i < InstantiatedObjects.size(); ++i) {
        engine::GameObject* copy = engine::instantiate(Prefab.get(), StartPosition, engine::Quaternion::identity());
        InstantiatedObjects[i] = copy->transform();
        // The indexes are whole numbers kept as floats to fit one vector per copy; update and
        // curveAt convert them back.
        AnimationCurveIndexes[i] = engine::Vector3(float(drawIndex(AnimationCurves_XAxel.size())),
                                                   float(drawIndex(AnimationCurves_YAxel.size())),
                                                   float(drawIndex(Distance_ZAxel.size())));
    }
}

void ObjectBurst::update() {
    // The curves are read at 25 units per second, so half a second into the burst they are
    // evaluated at 12.5.
    CurvatureTime += engine::Time::deltaTime() * 25;
    for (size_t i = 0; i < InstantiatedObjects.size(); ++i) {
        engine::Transform* o = InstantiatedObjects[i].get();
        // A copy that has ended leaves an empty reference; its slot stays, so the other copies
        // keep their matching choices.
        if (!o) continue;
        const engine::Vector3& k = AnimationCurveIndexes[i];
        const int z = int(k.z);
        const float forward = z >= 0 && size_t(z) < Distance_ZAxel.size() ? Distance_ZAxel[size_t(z)] : 0.0f;
        // The position is worked out afresh from StartPosition, not added up. The forward offset
        // applies in full from the first update and does not grow with time.
        o->setPosition(StartPosition + engine::Vector3(curveAt(AnimationCurves_XAxel, k.x, CurvatureTime),
                                                       curveAt(AnimationCurves_YAxel, k.y, CurvatureTime), forward));
    }
}
