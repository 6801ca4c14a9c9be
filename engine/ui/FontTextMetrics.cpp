/*
 * Measures and renders glyphs through FreeType for text layout and drawing. open() loads the faces
 * and derives the line metrics from the regular one. advance() asks glyph() for a glyph at the
 * reference size the first time a unit and weight are seen, then scales the cached result. glyph()
 * renders on a cache miss and keeps the picture, so both const methods fill mutable maps.
 */
#include "engine/ui/FontTextMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Advances are measured once at this size and scaled: glyph outlines scale linearly.
constexpr int kReferenceSize = 64;

// Started on first use and never shut down, so a face can be released at any later time. A failed
// start is kept as null and not tried again.
FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l)) l = nullptr;
        return l;
    }();
    return lib;
}
} // namespace

struct FontTextMetrics::Face {
    FT_Face face = nullptr;
    int pixelSize = 0;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
    // The size is state of the shared face, so it must be set before each glyph load; remembering
    // it skips repeated calls. Width 0 tells FreeType to use the height for both.
    void setSize(int px) {
        if (px != pixelSize) {
            FT_Set_Pixel_Sizes(face, 0, FT_UInt(px));
            pixelSize = px;
        }
    }
};

const char* FontTextMetrics::defaultRegularPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }
const char* FontTextMetrics::defaultBoldPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }

std::shared_ptr<FontTextMetrics> FontTextMetrics::open(const std::string& regularPath, const std::string& boldPath) {
    FT_Library lib = library();
    if (!lib) {
        Log::error("font: the font library did not start; text is measured with the fixed metric");
        return nullptr;
    }
    auto load = [&](const std::string& path) -> std::unique_ptr<Face> {
        auto f = std::make_unique<Face>();
        if (FT_New_Face(lib, path.c_str(), 0, &f->face) || !f->face) {
            f->face = nullptr;
            return nullptr;
        }
        return f;
    };
    std::shared_ptr<FontTextMetrics> m(new FontTextMetrics());
    m->regular_ = load(regularPath);
    if (!m->regular_) {
        Log::error("font: " + regularPath + " could not be read; text is measured with the fixed metric");
        return nullptr;
    }
    m->bold_ = load(boldPath);
    if (!m->bold_) Log::warning("font: " + boldPath + " could not be read; bold text uses the regular face");
    FT_Face f = m->regular_->face;
    float em = f->units_per_EM > 0 ? float(f->units_per_EM) : 2048.0f;
    m->ascent_ = float(f->ascender) / em;
    // FreeType gives the descender as negative below the baseline, hence the sign change. With
    // 1000 units per em, ascender 800 and descender -200 give 0.8, 0.2 and a line height of 1.0.
    m->descent_ = -float(f->descender) / em;
    m->lineHeight_ = m->ascent_ + m->descent_;
    return m;
}

// Defined here because unique_ptr needs the complete Face type to delete it.
FontTextMetrics::~FontTextMetrics() = default;

float FontTextMetrics::advance(char16_t unit, float size, bool bold, bool) const {
    uint32_t key = uint32_t(unit) | (bold ? 0x10000u : 0u);
    auto it = advances_.find(key);
    if (it == advances_.end()) {
        // The low half of a surrogate pair takes no room: the pair is one glyph.
        float a = 0.0f;
        // An advance of 40 pixels at reference size 64 is stored as 0.625, so size 16 gives 10.
        if (unit < 0xDC00 || unit > 0xDFFF) a = glyph(unit, kReferenceSize, bold).advance / float(kReferenceSize);
        it = advances_.emplace(key, a).first;
    }
    return it->second * size;
}

float FontTextMetrics::lineHeight(float size) const { return lineHeight_ * size; }

const FontTextMetrics::GlyphBitmap& FontTextMetrics::glyph(char16_t unit, int pixelSize, bool bold) const {
    pixelSize = pixelSize < 1 ? 1 : (pixelSize > 512 ? 512 : pixelSize);
    // The unit fills bits 0 to 15, the clamped size starts at bit 16 and bold is bit 40, so the
    // parts cannot overlap.
    uint64_t key = uint64_t(unit) | (uint64_t(pixelSize) << 16) | (bold ? (1ull << 40) : 0ull);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    GlyphBitmap g;
    Face& face = bold && bold_ ? *bold_ : *regular_;
    face.setSize(pixelSize);
    FT_Face f = face.face;
    FT_UInt index = FT_Get_Char_Index(f, FT_ULong(unit));
    if (FT_Load_Glyph(f, index, FT_LOAD_DEFAULT) == 0 && FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_Bitmap& bm = f->glyph->bitmap;
        g.width = int(bm.width);
        g.height = int(bm.rows);
        g.left = f->glyph->bitmap_left;
        g.top = f->glyph->bitmap_top;
        // FreeType advances are in 1/64 pixel.
        g.advance = float(f->glyph->advance.x) / 64.0f;
        g.coverage.resize(size_t(g.width) * size_t(g.height));
        // Source rows are pitch bytes apart, which can be more than the width; the copy is packed
        // without gaps.
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                g.coverage[size_t(y * g.width + x)] = bm.buffer[y * bm.pitch + x];
    }
    // A glyph that failed to load is cached too, as an empty picture with zero advance. References
    // into an unordered_map survive later inserts, so callers can hold the result.
    return glyphs_.emplace(key, std::move(g)).first->second;
}

} // namespace engine
