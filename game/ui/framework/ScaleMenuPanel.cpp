/*
 * Plays once: awake keeps the object's scale and sets it to zero, update grows it back and clears
 * ScaleObject on arrival, and the update after that destroys the component, not the object.
 */
#include "game/ui/framework/ScaleMenuPanel.h"

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace {
constexpr float kGrowSpeed = 12.0f;  // scale units per second
constexpr float kSnapDistance = 0.1f;
}  // namespace

void ScaleMenuPanel::awake() {
    if (ScalingDisabled) return;
    OriginalScale = transform()->localScale();
    transform()->setLocalScale(engine::Vector3(0, 0, 0));
}

void ScaleMenuPanel::update() {
    if (ScalingDisabled) return;
    if (!ScaleObject) {
        engine::destroy(this);
        return;
    }
    // From zero to a scale of one the distance is 1.73, so at 12 units a second the growth takes
    // about 0.14 seconds.
    engine::Vector3 scale = engine::Vector3::MoveTowards(transform()->localScale(), OriginalScale,
                                                         kGrowSpeed * engine::Time::unscaledDeltaTime());
    if ((scale - OriginalScale).magnitude() < kSnapDistance) {
        scale = OriginalScale;
        ScaleObject = false;
    }
    transform()->setLocalScale(scale);
}

// ScalingDisabled is set as well as the component being switched off, so that an awake that comes
// later does not put the scale back to zero.
void ScaleMenuPanel::DisableScalingAndSetOneScaleImmediately() {
    ScalingDisabled = true;
    setEnabled(false);
    transform()->setLocalScale(engine::Vector3(1, 1, 1));
}

ENGINE_REGISTER(ScaleMenuPanel) {
    t.base<engine::Behaviour>();
    t.field("ScaleObject", &ScaleMenuPanel::ScaleObject);
    t.field("ScalingDisabled", &ScaleMenuPanel::ScalingDisabled);
    t.method("DisableScalingAndSetOneScaleImmediately", &ScaleMenuPanel::DisableScalingAndSetOneScaleImmediately);
}
