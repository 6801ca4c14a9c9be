/*
 * Rebuilds the row of letter cells from the task handler's DailyWord. The daily letters task
 * supplies how many cells are lit, counted from the left, and each cell is made by
 * GUIPanelActions. Without a task handler the word is empty and no cells are made.
 */
#include "game/ui/panels/GridLayout_Letters.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/base/Tools.h"
#include "game/progression/TaskHandler.h"
#include "game/ui/framework/GUIPanelActions.h"

ENGINE_REGISTER(GridLayout_Letters) {
    t.base<engine::Behaviour>();
    t.field("Text_letter", &GridLayout_Letters::Text_letter);
    t.field("GridLayout", &GridLayout_Letters::GridLayout);
}

void GridLayout_Letters::awake() { Anim = getComponent<engine::Animator>(); }

void GridLayout_Letters::ShowLettersWithProgress(bool callAnimator) {
    engine::GridLayoutGroup* grid = GridLayout.get();
    engine::Transform* cells = grid ? grid->transform() : nullptr;
    if (cells && cells->children().size() > 1) Tools::destroyChildren(cells);

    TaskHandler* tasks = TaskHandler::instance.get();
    int collected = 0;
    // The first letters task found decides the count; without one it stays 0 and every cell is
    // unlit.
    if (tasks && tasks->dailyPlayerEventTasks)
        for (const auto& task : tasks->dailyPlayerEventTasks->tasks)
            if (task && task->taskType == Gval::TaskType::COLLECTLETTERS) {
                // a completed or claimed task shows the whole word
                collected = task->progress < 0 ? task->completionMax : task->progress;
                break;
            }

    const std::string word = tasks ? tasks->DailyWord : std::string();
    for (size_t i = 0; i < word.size();) {
        // one cell per character, a multi-byte character kept whole
        size_t n = 1;
        // Plain char may be signed, and bytes from 0x80 up would then compare as negative, so the
        // byte is made unsigned before the tests.
        const auto lead = static_cast<unsigned char>(word[i]);
        // In UTF-8 the lead byte tells the length: 0xC3 falls in the last branch and takes 2
        // bytes, while an ASCII letter keeps 1.
        if (lead >= 0xF0) n = 4;
        else if (lead >= 0xE0) n = 3;
        else if (lead >= 0xC0) n = 2;
        GUIPanelActions::InstantiateLetterToGridLayout(word.substr(i, n), collected > 0, Text_letter.get(), cells);
        // Counts cells, not bytes, and may go below 0: with 2 collected and 5 letters it runs 2,
        // 1, 0, -1, -2, so the first two are lit.
        collected -= 1;
        i += n;
    }
    if (callAnimator)
        if (engine::Animator* anim = Anim.get()) anim->setTrigger("show");
}
