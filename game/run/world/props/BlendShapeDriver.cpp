#include "game/run/world/props/BlendShapeDriver.h"

#include "engine/core/Quaternion.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(BlendShapeDriver) {
    t.base<engine::Behaviour>();
    t.field("driveMode", &BlendShapeDriver::driveMode);
    t.field("bone", &BlendShapeDriver::bone);
    t.field("shapeIndex", &BlendShapeDriver::shapeIndex);
    t.field("minValue", &BlendShapeDriver::minValue);
    t.field("maxValue", &BlendShapeDriver::maxValue);
}

void BlendShapeDriver::awake() { smr = getComponent<engine::SkinnedMeshRenderer>(); }

void BlendShapeDriver::update() {
    engine::SkinnedMeshRenderer* r = smr.get();
    engine::Transform* b = bone.get();
    if (!r || !b) return;
    float v = 0;
    switch (driveMode) {
    case DriveMode::LocalPositionZ: v = b->localPosition().z; break;
    case DriveMode::LocalPositionY: v = b->localPosition().y; break;
    case DriveMode::LocalPositionX: v = b->localPosition().x; break;
    default:  // the whole turn away from rest, whichever axis the mode names
        v = engine::Quaternion::Angle(b->localRotation(), engine::Quaternion::identity());
        break;
    }
    debug = v;
    // an empty range has no weight to map to: the shape keeps the weight it has
    if (maxValue == minValue) return;
    r->setBlendShapeWeight(shapeIndex, (v - minValue) / (maxValue - minValue) * 100.0f);
}
