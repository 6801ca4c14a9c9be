#pragma once
// The argument of an animation event: which moment of an attack the event marks.

#include "engine/content/Asset.h"
#include "game/base/Gval.h"

class AnimatorEnumAsset : public engine::Asset {
public:
    Gval::AnimatorEnum value = Gval::AnimatorEnum::None;
};
