#pragma once
// A boss's lines of dialog: spoken in list order, each once. The boss asks for the next line when
// it appears, after each hit of its first phase and when its vehicle is wrecked.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/base/Loc.h"

class BossDialogHandler : public engine::Behaviour {
public:
    std::vector<Loc::ID> DialogIds;  // authored
    int CurrentDialogIndex = 0;

    // The text of the next line in the active language, and true; false, leaving the string as
    // it was, once every line has been spoken.
    bool GetDialog(std::string& dialogString);
};
