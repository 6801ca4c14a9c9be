#pragma once
// The level template: its children are the chunk templates (stored inactive), and it carries the
// theme flow of the road and the objects of the explicit-kind blocker slots.

#include <map>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/base/ThemeFlow.h"

namespace engine {
class GameObject;
}

class LevelTemplate : public engine::Behaviour {
public:
    using THEMEFLOW = ThemeFlowEntry;

    std::vector<THEMEFLOW> themeFlow;
    bool rotateThemeFlow = true;
    bool testing_override_progress_themeFlowSetting = false;
    std::map<Gval::GLOBALTYPE, engine::Ref<engine::GameObject>> allObjectsOnLevelDict;
    std::vector<Gval::GLOBALTYPE> blockersInfoList;

    // Takes the run's flow (unless the authored one is kept) and starts its first pass.
    void awake() override;
    // The run's flow for the selected theme: that theme, 555 chunks a pass.
    static std::vector<THEMEFLOW> selectedThemeFlow(Gval::THEME selected);
    // Every entry's countLeft back to its count.
    void setOriginalThemeFlowCountLeftValues();
    // Adds every kind of blockersInfoList to the dictionary, with no object yet.
    void updateDictionaryInfoFromList();
};
