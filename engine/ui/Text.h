#pragma once
// A UI text: size, alignment, line spacing, wrapping and overflow, best fit, and rich text
// markup (see RichText.h) with links that can be found under a point.
//
// Layout uses TextMetrics::current(): lines break at '\n' and, when wrapping, before a word
// that would pass the right edge (a word wider than the whole line breaks between characters).
// A line is as tall as the line height of its largest glyph times lineSpacing. With vertical
// truncation only the lines that fit entirely are shown.

#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

ENGINE_ENUM(HorizontalWrapMode, int, Wrap, Overflow);
ENGINE_ENUM(VerticalWrapMode, int, Truncate, Overflow);

// One shown glyph: its place in the text's local space (relative to the pivot).
struct TextGlyphBox {
    Rect rect;
    int glyph = 0;  // index into RichText::glyphs
    int line = 0;
};

struct TextLayout {
    RichText content;
    std::vector<TextGlyphBox> boxes;
    int lineCount = 0;  // lines shown
    float fontSize = 0;  // after best fit
    float width = 0;     // widest shown line
    float height = 0;    // shown lines
};

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    void setText(std::string t);
    int fontSize() const { return fontSize_; }
    void setFontSize(int s);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    bool supportRichText() const { return richText_; }
    void setSupportRichText(bool r);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void setHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void setVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; }
    bool resizeTextForBestFit() const { return bestFit_; }
    void setResizeTextForBestFit(bool b) { bestFit_ = b; }
    int resizeTextMinSize() const { return bestFitMin_; }
    void setResizeTextMinSize(int s) { bestFitMin_ = s; }
    int resizeTextMaxSize() const { return bestFitMax_; }
    void setResizeTextMaxSize(int s) { bestFitMax_ = s; }

    // The text laid out in its rectangle.
    TextLayout layout() const;
    // The id of the link under a screen point ("" when none); camera null for overlays.
    std::string findLinkAt(Vector2 screenPoint, const Camera* camera) const;
    std::string findLinkAtLocalPoint(Vector2 localPoint) const;

    // Without wrapping, the widest line; wrapped at the current width, the total height.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

private:
    friend struct TextFields;
    TextLayout layoutIn(Rect area, bool wrap, bool truncate, float baseSize) const;

    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
};

} // namespace engine
