#pragma once
// An image that takes StartColor when it appears and blends to EndColor (5 a second) until the
// two are approximately equal.

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

class ImageColorLerp : public engine::Behaviour {
public:
    engine::Color StartColor;
    engine::Color EndColor;
    bool lerpColor = true;
    engine::Ref<engine::Image> ImageComponent;

    void awake() override;
    void update() override;
};
