#pragma once
// Text metrics from a TrueType font (FreeType): glyph advances and line heights as the drawn glyphs
// have them, plus the glyph pictures the window draws text with. One face for regular text and one
// for bold; italic is measured as regular. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/TextMetrics.h"

namespace engine {

class FontTextMetrics : public TextMetrics {
public:
    // An 8-bit coverage picture of one glyph, top row first, placed from the pen on the baseline.
    struct GlyphBitmap {
        int width = 0;
        int height = 0;
        int left = 0;      // pixels from the pen to the picture's left edge
        int top = 0;       // pixels from the baseline up to the picture's top row
        float advance = 0; // pixels the pen moves on
        std::vector<uint8_t> coverage;
    };

    // The font files the game looks for first: Debian's DejaVu Sans.
    static const char* defaultRegularPath();
    static const char* defaultBoldPath();

    // Opens the faces; null, with one error line naming the file, when the regular face cannot be
    // read. A missing bold face falls back to the regular one.
    static std::shared_ptr<FontTextMetrics> open(const std::string& regularPath, const std::string& boldPath);
    ~FontTextMetrics() override;

    float advance(char16_t unit, float size, bool bold, bool italic) const override;
    float lineHeight(float size) const override;
    // How far the baseline lies above the bottom of a line, as a fraction of the font size.
    float descent() const { return descent_; }
    float ascent() const { return ascent_; }

    // The glyph of a UTF-16 unit at a pixel size (sizes are rounded to whole pixels).
    const GlyphBitmap& glyph(char16_t unit, int pixelSize, bool bold) const;

private:
    FontTextMetrics() = default;
    struct Face;
    std::unique_ptr<Face> regular_;
    std::unique_ptr<Face> bold_;
    float ascent_ = 0.8f;
    float descent_ = 0.2f;
    float lineHeight_ = 1.0f;
    // Advances at one reference size, scaled linearly to the asked size.
    mutable std::unordered_map<uint32_t, float> advances_;
    mutable std::unordered_map<uint64_t, GlyphBitmap> glyphs_;
};

} // namespace engine
