#pragma once
// The curved world's shader values and its distance fog, pushed to every shader once a frame
// during a run and once when the menu starts. The run camera and the underground boost change the
// fog colour; the koin angle turns every frame; the other values keep their authored ones.

#include "engine/core/Color.h"
#include "engine/core/Vector4.h"
#include "engine/content/Asset.h"

class CurveAsset : public engine::Asset {
public:
    float curveEffect = 0.04f;
    float curveOffset = 0;
    engine::Vector4 curveDir = engine::Vector4(0, 1, 0, 0);
    float _ViewDist = 100;
    float _ScrollSpeed = 0.5f;
    float _FlatEffect = 2;
    float _FogPow = 0.5f;
    float _FogMult = 0.01f;
    float _FogOffset = 2000;
    engine::Color _FogColor = engine::Color(0.4f, 0.4f, 0.4f, 0.4f);
    float _KoinRotate = 0;  // radians

    // Turns the koin angle by frame time × rotateSpeed, kept within one full turn.
    void rotate(float rotateSpeed);
    // Sets the eleven global shader values.
    void setShaderValues() const;
    // The same values but the koin angle, under the names with a trailing 2.
    void setShaderValues2() const;
};
