#pragma once
// Binds a text of the interface to one text id and refreshes it when it starts, when it is
// enabled and when the language changes (Settings::langIndexChanged). With loc_none the element
// keeps the text its label already shows.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/frame/Loc.h"

class LocalizationUIElement : public engine::Behaviour {
public:
    Loc::ID id = Loc::ID::loc_none;  // authored
    int currentLang = 0;             // language id of the last refresh
    bool isANumber = false;          // authored: texts set through setText get digit grouping
    std::string textString;          // the last text set through setText

    void start() override { refresh(false); }
    void onEnable() override { refresh(true); }

    // Shows the text of id in the active language; without force only when the language changed
    // since the last refresh. Nothing without a translation table.
    void refresh(bool force);
    void refresh() { refresh(false); }

    // The label's text; empty without a label.
    std::string text();
    // Shows value (grouped when isANumber); the label is written only when its text differs.
    void setText(const std::string& value);
    void SetText(const std::string& value) { setText(value); }

private:
    engine::Text* label();
    engine::Ref<engine::Text> uiText_;  // the label on the same object, found on first use
};
