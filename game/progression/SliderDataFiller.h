#pragma once
// One task row of the theme-information, pause and achievements panels: the count, the task's
// text and its fill, and the completed look once the task reached its maximum.

#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/progression/TaskBase.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}
class ItemAsset;

class SliderDataFiller : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Text_completion;         // "progress / maximum", or the completed text
    engine::Ref<engine::Text> Text_name;               // the task's text
    engine::Ref<engine::RectTransform> Image_completed; // the kind's picture, the completed mark
    engine::Ref<engine::GameObject> Image_rect;         // the totem picture of an achievement row
    std::shared_ptr<TaskBase::Task> linkedTask;        // the task shown, for the skip-mission command

    // The row of a task without an item.
    void fillData(const std::shared_ptr<TaskBase::Task>& task, Gval::GUIPANEL guiPanel);
    // Fills the row for the panel it sits in; 1 when the task is at its maximum, else 0. The fill is
    // progress / maximum, empty for a task whose maximum is 0 or less. An achievements row names the
    // item and its effect.
    int fillData(const std::shared_ptr<TaskBase::Task>& task, Gval::GUIPANEL guiPanel,
                 const std::shared_ptr<ItemAsset>& itemAsset);

    // The share of the maximum reached, 0 to 1; 0 for a maximum of 0 or less.
    static float fillOf(const TaskBase::Task& task);
};
