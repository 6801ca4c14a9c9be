#pragma once
// Marks a float field shown scaled in the content editor (no effect while the game runs).

struct ScaledFloatAttribute {
    float Scale;
    explicit ScaledFloatAttribute(float scale) : Scale(scale) {}
};
