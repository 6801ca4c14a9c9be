/*
 * Fills an event row's text, count and fill from a task, sharing the progress share with
 * SliderDataFiller::fillOf so both kinds of row agree. The row's other references are only
 * declared and registered here.
 */
#include "game/progression/SliderDataFillerEvents.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/progression/SliderDataFiller.h"

// Writes the running state first, then overwrites it when the count has reached the maximum: a
// task at 3 of 5 keeps "3 / 5" and returns 0, one at 5 of 5 ends with the completed text and
// returns 1. A null task leaves the row untouched.
int SliderDataFillerEvents::fillData(const std::shared_ptr<TaskBase::Task>& task) {
    if (!task) return 0;
    engine::Text* description = Text_description.get();
    engine::Text* completion = Text_completion.get();
    if (description) description->setText(task->getDescription());
    if (completion) completion->setText(std::to_string(task->progress) + " / " + std::to_string(task->completionMax));
    // The fill is found by position, so the fill image has to stay the row's first child.
    if (transform()->childCount() > 0)
        if (auto* image = transform()->getChild(0)->gameObject()->getComponent<engine::Image>())
            image->setFillAmount(SliderDataFiller::fillOf(*task));
    if (task->progress < task->completionMax) return 0;
    if (completion) completion->setText("COMPLETED!");
    if (description) description->setText("");
    return 1;
}

ENGINE_REGISTER(SliderDataFillerEvents) {
    using S = SliderDataFillerEvents;
    t.base<engine::Behaviour>();
    t.field("Text_completion", &S::Text_completion);
    t.field("Text_description", &S::Text_description);
    t.field("Text_reward", &S::Text_reward);
    t.field("Image_target", &S::Image_target);
    t.field("Image_frame", &S::Image_frame);
    t.field("Slider_playerEvent_Completion", &S::Slider_playerEvent_Completion);
    t.field("Button_get_vehicle", &S::Button_get_vehicle);
    t.field("Text_letters", &S::Text_letters);
    t.field("Text_vehicle_name", &S::Text_vehicle_name);
    t.field("Button_claim_reward", &S::Button_claim_reward);
    t.field("Image_bg_2", &S::Image_bg_2);
    t.field("Image_shine", &S::Image_shine);
    t.field("Text_Reward_Header", &S::Text_Reward_Header);
}
