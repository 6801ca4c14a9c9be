#pragma once
// One row of the daily-events and weekly panels. The panels fill its parts themselves; the row's
// own fill shows a task's text, count and fill.

#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/progression/TaskBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}

class SliderDataFillerEvents : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Text_completion;
    engine::Ref<engine::Text> Text_description;
    engine::Ref<engine::Text> Text_reward;
    engine::Ref<engine::Image> Image_target;
    engine::Ref<engine::Image> Image_frame;
    engine::Ref<engine::Slider> Slider_playerEvent_Completion;
    engine::Ref<engine::Button> Button_get_vehicle;
    engine::Ref<engine::Text> Text_letters;
    engine::Ref<engine::Text> Text_vehicle_name;
    engine::Ref<engine::Button> Button_claim_reward;
    engine::Ref<engine::Image> Image_bg_2;
    engine::Ref<engine::GameObject> Image_shine;
    engine::Ref<engine::Text> Text_Reward_Header;

    // The task's text, its count and the fill of the row's first child; at the maximum
    // "COMPLETED!" with no text. 1 then, else 0.
    int fillData(const std::shared_ptr<TaskBase::Task>& task);
};
