/*
 * Walks the text once, keeping a stack of open tags, and emits one glyph for each UTF-16 unit that
 * is not part of a recognised tag. A tag that fails to parse leaves the position unchanged, so its
 * '<' is emitted as text and scanning resumes at the next unit.
 */
#include "engine/ui/RichText.h"

#include <cstdlib>
#include <optional>

#include "engine/core/ColorUtility.h"
#include "engine/core/Utf16.h"

namespace engine {

namespace {

enum class TagKind { Bold, Italic, Size, Color, Link };

// Just the field that belongs to the kind is read; the others keep fillers.
struct OpenTag {
    TagKind kind;
    float size = 0;
    Color color;
    int link = -1;
};

// Strips one pair of matching quotes. Mismatched quotes stay, and a quoted empty value becomes
// empty, which a link then rejects.
std::string unquote(std::string v) {
    if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<float> parseSize(const std::string& v) {
    if (v.empty()) return std::nullopt;
    char* end = nullptr;
    float f = std::strtof(v.c_str(), &end);
    // Trailing characters reject the value, so "12px" fails. Writing the test as !(f > 0) also
    // rejects NaN, which f <= 0 would let through.
    if (!end || *end != '\0' || !(f > 0) || f > 10000.0f) return std::nullopt;
    return f;
}

} // namespace

RichText RichText::parse(std::string_view utf8, bool markup, float baseSize, const Color& baseColor) {
    RichText out;
    std::u16string text = toUtf16(utf8);
    std::vector<OpenTag> stack;

    auto current = [&](char16_t unit) {
        RichGlyph g;
        g.unit = unit;
        g.size = baseSize;
        g.color = baseColor;
        // Applied from oldest to newest, so the innermost size, colour or link wins. A size
        // replaces the outer one and does not scale it.
        for (const OpenTag& t : stack) {
            switch (t.kind) {
                case TagKind::Bold: g.bold = true; break;
                case TagKind::Italic: g.italic = true; break;
                case TagKind::Size: g.size = t.size; break;
                case TagKind::Color: g.color = t.color; break;
                case TagKind::Link: g.link = t.link; break;
            }
        }
        return g;
    };

    // Tries the tag starting at text[i] == '<'; returns the index after '>' or i when it is text.
    auto tryTag = [&](size_t i) -> size_t {
        size_t close = text.find(u'>', i + 1);
        if (close == std::u16string::npos) return i;
        std::string body;
        for (size_t k = i + 1; k < close; ++k) {
            // A second '<' makes the first one plain text, so in "a < b <i>" the later tag still
            // gets its own try.
            if (text[k] >= 0x80 || text[k] == u'<') return i;  // tags are plain ASCII
            body += char(text[k]);
        }
        if (body.empty()) return i;
        if (body[0] == '/') {
            TagKind kind;
            std::string name = body.substr(1);
            if (name == "b") kind = TagKind::Bold;
            else if (name == "i") kind = TagKind::Italic;
            else if (name == "size") kind = TagKind::Size;
            else if (name == "color") kind = TagKind::Color;
            else if (name == "link") kind = TagKind::Link;
            else return i;
            // Searches from the top and may remove from the middle: in "<b>x<i>y</b>z</i>" the
            // closing b drops bold, and z stays italic.
            for (size_t s = stack.size(); s-- > 0;)
                if (stack[s].kind == kind) {
                    stack.erase(stack.begin() + std::ptrdiff_t(s));
                    return close + 1;
                }
            return i;
        }
        if (body == "b") { stack.push_back(OpenTag{TagKind::Bold, 0, Color(), -1}); return close + 1; }
        if (body == "i") { stack.push_back(OpenTag{TagKind::Italic, 0, Color(), -1}); return close + 1; }
        size_t eq = body.find('=');
        if (eq == std::string::npos) return i;
        std::string name = body.substr(0, eq);
        std::string value = unquote(body.substr(eq + 1));
        OpenTag tag{TagKind::Bold, 0, Color(), -1};
        if (name == "size") {
            auto s = parseSize(value);
            if (!s) return i;
            tag.kind = TagKind::Size;
            tag.size = *s;
        } else if (name == "color") {
            Color c;
            if (!ColorUtility::tryParseHtmlString(value, c)) return i;
            tag.kind = TagKind::Color;
            tag.color = c;
        } else if (name == "link") {
            if (value.empty()) return i;
            tag.kind = TagKind::Link;
            // The index is taken before the push, so it points at the new entry. Repeated IDs get
            // separate entries.
            tag.link = int(out.links.size());
            out.links.push_back(value);
        } else {
            return i;
        }
        stack.push_back(tag);
        return close + 1;
    };

    for (size_t i = 0; i < text.size();) {
        if (markup && text[i] == u'<') {
            size_t next = tryTag(i);
            if (next != i) {
                i = next;
                continue;
            }
        }
        // A character outside the basic plane is a surrogate pair and so takes two glyphs with the
        // same style.
        out.glyphs.push_back(current(text[i]));
        ++i;
    }
    return out;
}

// Joins the units before converting, because half a surrogate pair cannot be converted alone.
std::string RichText::plainText() const {
    std::u16string s;
    s.reserve(glyphs.size());
    for (const RichGlyph& g : glyphs) s += g.unit;
    return fromUtf16(s);
}

} // namespace engine
