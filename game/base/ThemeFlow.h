#pragma once
// One entry of a road's theme flow: a theme and how many chunks of it one pass of the flow lays.
// The road's level template runs such a flow, and every theme progress step names its own.

#include "game/base/Gval.h"

struct ThemeFlowEntry {
    Gval::THEME theme = Gval::THEME::NONE;
    int count = 0;      // chunks of this theme per pass
    int countLeft = 0;  // chunks left in the current pass
};
