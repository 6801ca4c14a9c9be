#pragma once
// Keyboard keys with fixed numbers (content and tests name them by these). The phone's back key
// arrives as Escape.

#include "engine/core/EnumNames.h"

namespace engine {

ENGINE_ENUM(KeyCode, int,
            None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
            Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
            A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
            Delete = 127,
            UpArrow = 273, DownArrow = 274, RightArrow = 275, LeftArrow = 276,
            RightShift = 303, LeftShift = 304, RightControl = 305, LeftControl = 306);

}  // namespace engine
