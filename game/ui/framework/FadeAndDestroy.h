#pragma once
// A text and an image that fade out together; the object goes once both are clear.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
}

class FadeAndDestroy : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text_item;
    engine::Ref<engine::Image> image_item;
    float speed = 3;

    void update() override;
};
