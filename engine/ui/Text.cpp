/*
 * Breaks a string into lines, positions each glyph in the rectangle and answers size and link
 * queries from the result. layoutIn does all the measuring; layout calls it with the component's
 * settings and, for best fit, repeatedly with different sizes. Nothing is cached, so each query
 * parses and lays out the text again with the current metrics. Setters that mark the layout dirty
 * do so only on a real change.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

struct TextFields {
    static void reg(TypeBuilder<Text>& t) {
        t.base<Graphic>();
        t.field("text", &Text::text_);
        t.field("fontSize", &Text::fontSize_);
        t.field("alignment", &Text::alignment_);
        t.field("richText", &Text::richText_);
        t.field("lineSpacing", &Text::lineSpacing_);
        t.field("horizontalOverflow", &Text::horizontalOverflow_);
        t.field("verticalOverflow", &Text::verticalOverflow_);
        t.field("resizeTextForBestFit", &Text::bestFit_);
        t.field("resizeTextMinSize", &Text::bestFitMin_);
        t.field("resizeTextMaxSize", &Text::bestFitMax_);
    }
};
ENGINE_REGISTER(Text) { TextFields::reg(t); }

void Text::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    setLayoutDirty();
}
void Text::setFontSize(int s) {
    if (s == fontSize_) return;
    fontSize_ = s;
    setLayoutDirty();
}
void Text::setSupportRichText(bool r) {
    if (r == richText_) return;
    richText_ = r;
    setLayoutDirty();
}
void Text::setLineSpacing(float s) {
    if (s == lineSpacing_) return;
    lineSpacing_ = s;
    setLayoutDirty();
}
void Text::setHorizontalOverflow(HorizontalWrapMode m) {
    if (m == horizontalOverflow_) return;
    horizontalOverflow_ = m;
    setLayoutDirty();
}

namespace {
// One broken line; glyphs holds indices into the parsed glyph list, and newline units belong to no
// line.
struct Line {
    std::vector<int> glyphs;
    float width = 0;      // without trailing spaces
    float maxSize = 0;
};

bool isSpace(char16_t c) { return c == u' ' || c == u'\t'; }
} // namespace

// Parses, breaks into lines, then places them from the top down with y pointing up. The result
// owns the parsed content that its boxes index into.
TextLayout Text::layoutIn(Rect area, bool wrap, bool truncate, float baseSize) const {
    const TextMetrics& m = TextMetrics::current();
    TextLayout out;
    out.fontSize = baseSize;
    out.content = RichText::parse(text_, richText_, baseSize, color_);
    const auto& gs = out.content.glyphs;
    auto adv = [&](int i) {
        const RichGlyph& g = gs[size_t(i)];
        return m.advance(g.unit, g.size, g.bold, g.italic);
    };

    // Starting with one line keeps lines.back() valid and gives empty text the height of one line.
    std::vector<Line> lines(1);
    float lineW = 0;  // including trailing spaces
    // Any visible glyph resets the trailing sum. At size 10 with the fixed metric, "ab" plus two
    // spaces sums to 20 with 10 trailing, so the width is 10.
    auto finishWidth = [&](Line& l) {
        float w = 0, trailing = 0;
        for (int gi : l.glyphs) {
            float a = adv(gi);
            w += a;
            trailing = isSpace(gs[size_t(gi)].unit) ? trailing + a : 0;
        }
        l.width = w - trailing;
    };
    auto newLine = [&] {
        finishWidth(lines.back());
        lines.emplace_back();
        lineW = 0;
    };
    auto put = [&](int i) {
        lines.back().glyphs.push_back(i);
        lines.back().maxSize = std::max(lines.back().maxSize, gs[size_t(i)].size);
        lineW += adv(i);
    };
    // Infinity makes every overflow test below false, so only newlines break.
    const float maxW = wrap ? area.width : std::numeric_limits<float>::infinity();
    const int n = int(gs.size());
    for (int i = 0; i < n;) {
        char16_t c = gs[size_t(i)].unit;
        if (c == u'\n') {
            newLine();
            ++i;
            continue;
        }
        // Spaces are added without a width test and may hang past the right edge; they still count
        // in lineW when the next word is tested.
        if (isSpace(c)) {
            put(i++);
            continue;
        }
        int end = i;
        float wordW = 0;
        while (end < n && gs[size_t(end)].unit != u'\n' && !isSpace(gs[size_t(end)].unit)) wordW += adv(end++);
        // A line holding only spaces does not wrap, otherwise an indented long word would leave a
        // blank line above it.
        bool lineHasText = std::any_of(lines.back().glyphs.begin(), lines.back().glyphs.end(),
                                       [&](int gi) { return !isSpace(gs[size_t(gi)].unit); });
        // With width 30 and 5 per glyph, "abc defg" reaches 20 after the space; 20 + 20 passes 30,
        // so "defg" starts a new line.
        if (lineW + wordW > maxW && lineHasText) newLine();
        if (wordW > maxW) {
            // A word wider than the line breaks between characters.
            for (int k = i; k < end; ++k) {
                // The empty-line test puts at least one glyph on each line even when the area is
                // narrower than a glyph. At width 12 and 5 per glyph, "abcde" becomes "ab", "cd",
                // "e".
                if (lineW + adv(k) > maxW && !lines.back().glyphs.empty()) newLine();
                put(k);
            }
        } else {
            for (int k = i; k < end; ++k) put(k);
        }
        i = end;
    }
    // newLine measures only the lines it closes, so the last one is measured here.
    finishWidth(lines.back());

    // Vertical placement.
    std::vector<float> heights;
    // A line without glyphs has maxSize 0 and takes the base size, so blank lines keep their
    // height.
    for (const Line& l : lines) heights.push_back(m.lineHeight(l.maxSize > 0 ? l.maxSize : baseSize) * lineSpacing_);
    size_t shown = lines.size();
    // Keeps the leading lines up to the first that does not fit; the small tolerance absorbs float
    // rounding. Three lines of 14 in a height of 35 show two, since 28 fits and 42 does not.
    if (truncate) {
        float total = 0;
        shown = 0;
        while (shown < lines.size() && total + heights[shown] <= area.height + 1e-3f) total += heights[shown++];
    }
    float blockH = 0;
    for (size_t k = 0; k < shown; ++k) blockH += heights[k];
    float ax = textAnchorAlignment(alignment_, 0), ay = textAnchorAlignment(alignment_, 1);
    // Middle alignment of a 40 high block in a height of 100 starts 30 below the top edge. A block
    // taller than the area makes the difference negative, so bottom alignment spills over the top.
    float top = area.yMax() - (area.height - blockH) * ay;
    for (size_t li = 0; li < shown; ++li) {
        const Line& l = lines[li];
        // Since l.width leaves out trailing spaces, centred and right-aligned lines are placed by
        // their visible text.
        float x = area.xMin() + (area.width - l.width) * ax;
        float bottom = top - heights[li];
        for (int gi : l.glyphs) {
            float a = adv(gi);
            // The box is as tall as the line, whatever the glyph's own size; spaces get boxes too.
            out.boxes.push_back({Rect(x, bottom, a, heights[li]), gi, int(li)});
            x += a;
        }
        out.width = std::max(out.width, l.width);
        top = bottom;
    }
    out.lineCount = int(shown);
    out.height = blockH;
    return out;
}

// Best fit tries sizes from the largest down, each with a full layout, and takes the first that
// fits in both directions.
TextLayout Text::layout() const {
    RectTransform* rt = rectTransform();
    Rect area = rt ? rt->rect() : Rect();
    bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    bool truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
    if (!bestFit_) return layoutIn(area, wrap, truncate, float(fontSize_));
    // Swapped limits and values below 1 still give a usable range: min 40 and max 10 yield 10 for
    // both.
    int lo = std::max(1, std::min(bestFitMin_, bestFitMax_));
    int hi = std::max(lo, bestFitMax_);
    for (int s = hi; s > lo; --s) {
        // Measured without truncation, because a truncated layout would report a height that fits
        // at any size.
        TextLayout l = layoutIn(area, wrap, false, float(s));
        if (l.height <= area.height + 1e-3f && l.width <= area.width + 1e-3f) {
            if (truncate) return layoutIn(area, wrap, true, float(s));
            return l;
        }
    }
    // The smallest size is the fallback and is used whether or not it fits.
    return layoutIn(area, wrap, truncate, float(lo));
}

// Only shown glyphs have boxes, so links on truncated lines cannot be hit. A negative link index
// means the glyph has none.
std::string Text::findLinkAtLocalPoint(Vector2 localPoint) const {
    TextLayout l = layout();
    for (const TextGlyphBox& b : l.boxes) {
        int link = l.content.glyphs[size_t(b.glyph)].link;
        if (link >= 0 && b.rect.contains(localPoint)) return l.content.links[size_t(link)];
    }
    return "";
}

std::string Text::findLinkAt(Vector2 screenPoint, const Camera* camera) const {
    RectTransform* rt = rectTransform();
    Vector2 local;
    if (!rt || !RectTransformUtility::screenPointToLocalPointInRectangle(rt, screenPoint, camera, local)) return "";
    return findLinkAtLocalPoint(local);
}

// Measured at fontSize_ even with best fit on; without wrapping or truncation the empty rectangle
// does not affect the width.
float Text::preferredWidth() const {
    TextLayout l = layoutIn(Rect(), false, false, float(fontSize_));
    return l.width;
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    Rect area = rt ? rt->rect() : Rect();
    // Truncation is off so that lines hidden at the current height still count.
    TextLayout l = layoutIn(area, horizontalOverflow_ == HorizontalWrapMode::Wrap, false, float(fontSize_));
    return l.height;
}

} // namespace engine
