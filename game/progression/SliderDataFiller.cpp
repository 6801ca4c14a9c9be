/*
 * Fills one task row from a task's count, maximum and text, in a layout chosen by the panel it
 * sits in. The achievements panel has its own branch with the item's text and a totem picture; the
 * other panels share a second branch that shows the task's description. Both work out the fill
 * through fillOf and switch to a completed look at the maximum, returning 1 for it. Unset
 * references are skipped, so a row may lack parts.
 */
#include "game/progression/SliderDataFiller.h"

#include "engine/core/Convert.h"
#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/Loc.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/SkillAsset.h"

namespace {

// Passes a null transform through as null, so it can be chained with childOf without a test
// between them.
engine::Image* imageOf(engine::Transform* t) { return t ? t->gameObject()->getComponent<engine::Image>() : nullptr; }

// A null parent or an index outside the children gives null; for a row without children,
// childCount() - 1 is -1 and is caught here.
engine::Transform* childOf(engine::Transform* t, int index) {
    return t && index >= 0 && index < t->childCount() ? t->getChild(index) : nullptr;
}

void setFill(engine::Transform* row, int child, float fill) {
    if (engine::Image* image = imageOf(childOf(row, child))) image->setFillAmount(fill);
}

void show(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

// The item's name over its description, whose {0} and {1} are its effect's amount and radius.
std::string itemText(const ItemAsset* item) {
    return item ? Loc::getString(item->itemName) + "\n" + item->effectDescription() : "";
}

} // namespace

// Progress is cast before the division, so 3 of 12 gives 0.25 where integer division would give 0.
// The test above it keeps a zero maximum from dividing.
float SliderDataFiller::fillOf(const TaskBase::Task& task) {
    if (task.completionMax <= 0) return 0;
    return float(task.progress) / float(task.completionMax);
}

// Without an item, itemText yields an empty string, so an achievements row filled this way has no
// name text.
void SliderDataFiller::fillData(const std::shared_ptr<TaskBase::Task>& task, Gval::GUIPANEL guiPanel) {
    fillData(task, guiPanel, nullptr);
}

int SliderDataFiller::fillData(const std::shared_ptr<TaskBase::Task>& task, Gval::GUIPANEL guiPanel,
                               const std::shared_ptr<ItemAsset>& itemAsset) {
    if (!task) return 0;
    engine::Transform* row = transform();
    engine::Text* completion = Text_completion.get();
    engine::Text* name = Text_name.get();
    engine::RectTransform* completed = Image_completed.get();
    engine::GameObject* rect = Image_rect.get();
    // Compares the raw numbers, not the fill: a task with maximum 0 and progress 0 counts as
    // completed although its fill is 0.
    const bool atMaximum = task->progress >= task->completionMax;
    const float fill = fillOf(*task);

    if (completion) completion->setText(std::to_string(task->progress) + " / " + std::to_string(task->completionMax));
    // Set before the panels branch, so the row remembers its task whichever layout follows.
    linkedTask = task;

    // In this layout the fill image is the row's child 1; in the other panels it is child 0.
    if (guiPanel == Gval::GUIPANEL::MenuCanvas_achievements) {
        setFill(row, 1, fill);
        show(rect, true);
        const std::string text = itemText(itemAsset.get());
        const Gval::GLOBALTYPE totem = task->targetGType;
        engine::Image* rowImage = gameObject()->getComponent<engine::Image>();
        if (!atMaximum) {
            if (name) {
                name->setText(text);
                name->setAlignment(engine::TextAnchor::UpperCenter);
            }
            if (completed) show(completed->gameObject(), false);
            if (engine::Image* image = rect ? rect->getComponent<engine::Image>() : nullptr)
                image->setSprite(ResLoad::LoadMenuTotemImage(totem, false));
            if (rowImage) {
                rowImage->setEnabled(true);
                rowImage->setColor(engine::Color(0.66f, 0.85f, 1, 1));
            }
            return 0;
        }
        if (completed) show(completed->gameObject(), true);
        if (engine::Image* image = rect ? rect->getComponent<engine::Image>() : nullptr)
            image->setSprite(ResLoad::LoadMenuTotemImage(totem, true));
        if (completion) show(completion->gameObject(), false);
        if (rect) rect->transform()->setLocalScale(engine::Vector3(1.2f, 1.2f, 1.2f));
        // the name moves to the row's last child, over the hidden fills
        if (engine::Transform* last = childOf(row, row->childCount() - 1)) {
            show(last->gameObject(), true);
            if (engine::Text* lastText = last->gameObject()->getComponent<engine::Text>()) {
                lastText->setText(text);
                lastText->setAlignment(engine::TextAnchor::UpperCenter);
            }
        }
        if (name) show(name->gameObject(), false);
        // Children 0 and 1 are hidden after the last child was shown. A row with only two children
        // would hide its name again here, so the layout needs at least three.
        if (engine::Transform* c = childOf(row, 0)) show(c->gameObject(), false);
        if (engine::Transform* c = childOf(row, 1)) show(c->gameObject(), false);
        if (rowImage) {
            rowImage->setEnabled(true);
            rowImage->setColor(engine::Color(0.72f, 1, 0.62f, 1));
        }
        return 1;
    }

    setFill(row, 0, fill);
    const bool missionPanel =
        guiPanel == Gval::GUIPANEL::MenuCanvas_themeinfo || guiPanel == Gval::GUIPANEL::MenuCanvas_pause;
    if (missionPanel) {
        if (!atMaximum) {
            if (name) name->setText(task->getDescription());
            // Below the maximum this image carries the picture of the task's kind; the same object
            // is enlarged as the mark once the task is done.
            if (engine::Image* image = completed ? completed->gameObject()->getComponent<engine::Image>() : nullptr)
                image->setSprite(ResLoad::LoadMenuMissionImage(task->taskType));
            return 0;
        }
        if (completion) completion->setText(Loc::getString(Loc::ID::text_completed));
        if (name) name->setText("");
    } else {
        // These panels get the description first and lose it again below if the task is at its
        // maximum.
        if (name) name->setText(task->getDescription());
        if (!atMaximum) return 0;
        if (completion) completion->setText(Loc::getString(Loc::ID::text_completed));
        if (name) name->setText("");
        if (engine::Image* image = completed ? completed->gameObject()->getComponent<engine::Image>() : nullptr) {
            // Only the alpha changes, so the image keeps its authored tint.
            engine::Color c = image->color();
            c.a = 1;
            image->setColor(c);
        }
    }
    // the completed look: the mark grows, the picture goes
    show(rect, false);
    if (completed) completed->setLocalScale(engine::Vector3(1.3f, 1.3f, 1.3f));
    return 1;
}

// The names are the keys by which authored rows set their references. linkedTask is not among
// them, since fillData sets it at run time.
ENGINE_REGISTER(SliderDataFiller) {
    t.base<engine::Behaviour>();
    t.field("Text_completion", &SliderDataFiller::Text_completion);
    t.field("Text_name", &SliderDataFiller::Text_name);
    t.field("Image_completed", &SliderDataFiller::Image_completed);
    t.field("Image_rect", &SliderDataFiller::Image_rect);
}
