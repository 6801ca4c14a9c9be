#pragma once
// How wide glyphs are and how tall lines are, for text layout. The default metric gives every
// UTF-16 unit an advance of half the font size and a line the font size; a real font backend
// replaces it with setCurrent.

#include <memory>

namespace engine {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float advance(char16_t unit, float size, bool bold, bool italic) const = 0;
    // Line height before line spacing is applied.
    virtual float lineHeight(float size) const = 0;

    static const TextMetrics& current();
    // Null goes back to the fixed-advance metric.
    static void setCurrent(std::shared_ptr<TextMetrics> metrics);
};

class FixedAdvanceMetrics : public TextMetrics {
public:
    float advance(char16_t, float size, bool, bool) const override { return 0.5f * size; }
    float lineHeight(float size) const override { return size; }
};

} // namespace engine
