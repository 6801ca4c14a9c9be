#include "game/run/actors/JumpAnimationCurve.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(JumpAnimationCurve) {
    t.base<engine::Behaviour>();
    t.field("useGeneralCurveAsset", &JumpAnimationCurve::useGeneralCurveAsset);
}
