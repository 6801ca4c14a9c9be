#pragma once
// One entry of a road's theme flow: a theme and how many chunks of it the road lays in a pass. The
// progress steps carry their flows, the run's flow comes from the player's selected theme, and the
// level template lays its chunks by it.

#include "game/base/Gval.h"

struct ThemeFlow {
    Gval::THEME theme = Gval::THEME::NONE;
    int count = 0;      // chunks of this theme per pass
    int countLeft = 0;  // chunks left in the current pass
};
