/*
 * Prepares the theme flow the road consumes: waking replaces the authored list with one entry for
 * the selected theme, then fills the remaining counts for the first pass.
 */
#include "game/run/world/road/LevelTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/progression/PlayerProgress.h"

ENGINE_REGISTER_AS(LevelTemplate::THEMEFLOW, "LevelTemplate::THEMEFLOW") {
    t.field("theme", &LevelTemplate::THEMEFLOW::theme);
    t.field("count", &LevelTemplate::THEMEFLOW::count);
    t.field("countLeft", &LevelTemplate::THEMEFLOW::countLeft);
}

ENGINE_REGISTER(LevelTemplate) {
    t.base<engine::Behaviour>();
    t.field("themeFlow", &LevelTemplate::themeFlow);
    t.field("rotateThemeFlow", &LevelTemplate::rotateThemeFlow);
    t.field("testing_override_progress_themeFlowSetting", &LevelTemplate::testing_override_progress_themeFlowSetting);
    t.field("blockersInfoList", &LevelTemplate::blockersInfoList);
}

void LevelTemplate::awake() {
    // The authored flow also stays when there is no player progress to ask.
    if (!testing_override_progress_themeFlowSetting)
        if (PlayerProgress* progress = PlayerProgress::current()) themeFlow = selectedThemeFlow(progress->GetSelectedTheme());
    setOriginalThemeFlowCountLeftValues();
}

std::vector<LevelTemplate::THEMEFLOW> LevelTemplate::selectedThemeFlow(Gval::THEME selected) {
    THEMEFLOW flow;
    flow.theme = selected;
    flow.count = 555;
    return {flow};
}

void LevelTemplate::setOriginalThemeFlowCountLeftValues() {
    // Only countLeft is rewritten; count stays as the reference, so this can be called again for
    // each new pass.
    for (auto& e : themeFlow) e.countLeft = e.count;
}

void LevelTemplate::updateDictionaryInfoFromList() {
    // try_emplace leaves an existing entry and its object alone, so repeated kinds or calls do no
    // harm.
    for (Gval::GLOBALTYPE kind : blockersInfoList) allObjectsOnLevelDict.try_emplace(kind);
}
