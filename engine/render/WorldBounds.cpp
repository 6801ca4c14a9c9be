#include "engine/render/WorldBounds.h"

#include "engine/scene/Transform.h"

namespace engine {

Bounds WorldBounds::of(const Bounds& local, const Transform& t) {
    const Matrix4x4& m = t.localToWorldMatrix();
    Vector3 lo = local.min(), hi = local.max();
    Bounds out(m.MultiplyPoint3x4(lo), Vector3::zero());
    for (int i = 1; i < 8; ++i) {
        Vector3 c((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        out.encapsulate(m.MultiplyPoint3x4(c));
    }
    return out;
}

} // namespace engine
