#pragma once
// The curved world's shader values and its distance fog. The run camera and the underground
// boost change the fog colour; the rest of the values come with the world look.

#include "engine/core/Color.h"
#include "engine/content/Asset.h"

class CurveAsset : public engine::Asset {
public:
    engine::Color _FogColor = engine::Color(0.4f, 0.4f, 0.4f, 0.4f);
};
