#pragma once
// The crash picture's overlay: the logo and the score texts drawn over the picture while it is
// taken.

#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Text;
}

class MenuCanvas_snap_shot : public GUIPanelBase {
public:
    engine::Ref<engine::Text> Text_HighScore;
    engine::Ref<engine::Text> Text_Score_Number;
    engine::Ref<engine::GameObject> Image_logo;

    void init() override;

protected:
    void closing() override;
};
