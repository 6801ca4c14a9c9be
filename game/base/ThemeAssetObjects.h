#pragma once
// Per theme, the concrete object kind of every generic obstacle kind, so that one set of chunk
// templates serves every theme.

#include <vector>

#include "engine/content/Asset.h"
#include "game/base/Gval.h"

class ThemeAssetObjects : public engine::Asset {
public:
    struct ObjectDefinitions {
        Gval::GLOBALTYPE globalType = Gval::GLOBALTYPE::None;
    };
    struct ThemeObjectDefinitions {
        Gval::THEME themeType = Gval::THEME::NONE;
        Gval::GLOBALTYPE TotemType = Gval::GLOBALTYPE::None;  // the theme's power totem; None without one
        std::vector<ObjectDefinitions> objectDefinitions;     // indexed by Gval::BLOCKERTYPE
    };

    std::vector<ThemeObjectDefinitions> themeObjectDefinitions;  // indexed by Gval::THEME
};
