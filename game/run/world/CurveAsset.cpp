/*
 * Holds the world's bending and fog values and copies them into global shader properties. A caller
 * advances the koin angle with rotate and then publishes the set with setShaderValues;
 * setShaderValues2 writes a second set under other names, without the angle. Neither writer
 * changes the asset, so a new value reaches the shaders only at the next call.
 */
#include "game/run/world/CurveAsset.h"

#include <cmath>

#include "engine/loop/Time.h"
#include "engine/render/Shader.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(CurveAsset) {
    t.base<engine::Asset>();
    t.field("curveEffect", &CurveAsset::curveEffect);
    t.field("curveOffset", &CurveAsset::curveOffset);
    t.field("curveDir", &CurveAsset::curveDir);
    t.field("_ViewDist", &CurveAsset::_ViewDist);
    t.field("_ScrollSpeed", &CurveAsset::_ScrollSpeed);
    t.field("_FlatEffect", &CurveAsset::_FlatEffect);
    t.field("_FogPow", &CurveAsset::_FogPow);
    t.field("_FogMult", &CurveAsset::_FogMult);
    t.field("_FogOffset", &CurveAsset::_FogOffset);
    t.field("_FogColor", &CurveAsset::_FogColor);
    t.field("_KoinRotate", &CurveAsset::_KoinRotate);
}

namespace {
constexpr float kFullTurn = 6.2831855f;  // 2 pi as a float
}

void CurveAsset::rotate(float rotateSpeed) {
    _KoinRotate += engine::Time::deltaTime() * rotateSpeed;
    // fmod keeps the sign of its first argument, so a negative speed turns the angle down towards
    // minus one full turn. An angle of 6.30 becomes about 0.017; one exactly at the limit is left
    // as it is.
    if (std::fabs(_KoinRotate) > kFullTurn) _KoinRotate = std::fmod(_KoinRotate, kFullTurn);
}

void CurveAsset::setShaderValues() const {
    using engine::Shader;
    // the property ids are looked up once
    static const int curveEffectId = Shader::propertyToID("_CurveEffect"), curveDirId = Shader::propertyToID("_CurveDir"),
                     offsetId = Shader::propertyToID("_Offset"), viewDistId = Shader::propertyToID("_ViewDist"),
                     scrollId = Shader::propertyToID("_ScrollSpeed"), flatId = Shader::propertyToID("_FlatEffect"),
                     fogPowId = Shader::propertyToID("_FogPow"), fogMultId = Shader::propertyToID("_FogMult"),
                     fogOffsetId = Shader::propertyToID("_FogOffset"), fogColorId = Shader::propertyToID("_FogColor"),
                     koinId = Shader::propertyToID("_KoinRotate");
    Shader::setGlobalFloat(curveEffectId, curveEffect);
    Shader::setGlobalVector(curveDirId, curveDir);
    // curveOffset is published as _Offset, so a search for the field's name does not lead to the
    // shader property.
    Shader::setGlobalFloat(offsetId, curveOffset);
    Shader::setGlobalFloat(viewDistId, _ViewDist);
    Shader::setGlobalFloat(scrollId, _ScrollSpeed);
    Shader::setGlobalFloat(flatId, _FlatEffect);
    Shader::setGlobalFloat(fogPowId, _FogPow);
    Shader::setGlobalFloat(fogMultId, _FogMult);
    Shader::setGlobalFloat(fogOffsetId, _FogOffset);
    Shader::setGlobalColor(fogColorId, _FogColor);
    Shader::setGlobalFloat(koinId, _KoinRotate);
}

void CurveAsset::setShaderValues2() const {
    using engine::Shader;
    // The names go in as strings at every call here, with no ids kept between calls.
    Shader::setGlobalFloat("_CurveEffect2", curveEffect);
    Shader::setGlobalVector("_CurveDir2", curveDir);
    Shader::setGlobalFloat("_Offset2", curveOffset);
    Shader::setGlobalFloat("_ViewDist2", _ViewDist);
    Shader::setGlobalFloat("_ScrollSpeed2", _ScrollSpeed);
    Shader::setGlobalFloat("_FlatEffect2", _FlatEffect);
    Shader::setGlobalFloat("_FogPow2", _FogPow);
    Shader::setGlobalFloat("_FogMult2", _FogMult);
    Shader::setGlobalFloat("_FogOffset2", _FogOffset);
    Shader::setGlobalColor("_FogColor2", _FogColor);
}
