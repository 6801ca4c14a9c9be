#pragma once
// The run picture with the native share button; a finished share is thanked with a tooltip.

#include <string>

#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class Transform;
}

class MenuCanvas_share_picture : public GUIPanelBase {
public:
    engine::Ref<engine::Transform> grid_selection;
    engine::Ref<engine::RawImage> Image_picture;
    engine::Ref<engine::GameObject> fb_share, native_share;
    engine::Ref<engine::Image> tapBlocker;

    void init() override;
    void show() override;
    void updateUI(const std::string& arg) override;
};
