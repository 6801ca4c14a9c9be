/*
 * Builds sprites from texture rectangles and registers the loader that turns a .png into one. The
 * loader fetches the texture, creates a sprite over the whole picture, then applies the optional
 * border file beside it. A missing or bad border still leaves a usable sprite, while a missing
 * texture gives null.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        Log::error("Sprite.create: no texture");
        return nullptr;
    }
    // The rectangle may touch the texture's edge: on a 64 pixel wide texture, x 32 with width 32
    // ends at 64 and passes.
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 || rect.xMax() > float(texture->width()) ||
        rect.yMax() > float(texture->height())) {
        Log::error("Sprite.create: the rectangle lies outside the texture '", texture->name(), "'");
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    // bounds() divides by this value, so zero and negative input fall back to 100.
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    // Reads the name through the sprite, because the texture argument has been moved from.
    s->setName(s->texture_->name());
    return s;
}

bool Sprite::setBorder(const Vector4& b) {
    // Opposite sides may meet but not overlap: on a width of 64, left 10 and right 54 fit, right
    // 55 does not.
    if (b.x < 0 || b.y < 0 || b.z < 0 || b.w < 0 || b.x + b.z > rect_.width || b.y + b.w > rect_.height) {
        Log::error("Sprite '", name(), "': the border (", b.x, ", ", b.y, ", ", b.z, ", ", b.w, ") does not fit its ",
                   rect_.width, " x ", rect_.height, " pixels");
        return false;
    }
    border_ = b;
    return true;
}

Bounds Sprite::bounds() const {
    Vector3 size(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0.0f);
    // The offset runs from the pivot to the rectangle's middle. For 200 x 100 pixels at 100 per
    // unit the size is 2 x 1; pivot (0, 0) puts the centre at (1, 0.5), a central pivot at (0, 0).
    Vector3 center((0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y, 0.0f);
    return Bounds(center, size);
}

namespace {
// The authored border beside the picture ("<file>.json"); a broken one is reported by file and
// field and the sprite keeps no border.
void readBorder(Sprite& sprite, const std::string& file) {
    std::string side = file + ".json";
    auto text = Resources::readFile(side);
    // The border file is optional, so its absence is not logged here.
    if (!text) return;
    auto j = Resources::parseJson(*text, side);
    if (!j) return;
    if (!j->is_object() || !j->contains("border")) return;
    const auto& b = (*j)["border"];
    if (!b.is_array() || b.size() != 4 || !std::all_of(b.begin(), b.end(), [](const auto& v) { return v.is_number(); })) {
        Log::error(side, ": field border: expected [left, bottom, right, top] in pixels");
        return;
    }
    Vector4 v(b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>());
    const Rect& r = sprite.rect();
    // The same test as in setBorder, made here first so that the message names the file and field.
    if (v.x < 0 || v.y < 0 || v.z < 0 || v.w < 0 || v.x + v.z > r.width || v.y + v.w > r.height) {
        Log::error(side, ": field border: does not fit the picture's ", r.width, " x ", r.height, " pixels");
        return;
    }
    sprite.setBorder(v);
}

std::shared_ptr<Asset> loadSprite(const std::string& file, const std::string& path) {
    // The texture loader reports a broken file; the sprite shares the cached texture.
    auto tex = Resources::load<Texture2D>(path);
    if (!tex) return nullptr;
    auto sprite = Sprite::create(tex, Rect(0, 0, float(tex->width()), float(tex->height())));
    if (sprite) readBorder(*sprite, file);
    return sprite;
}
// Initialising this constant registers the loader during static initialisation; the comma
// expression just supplies its value.
const bool kRegistered =
    (Resources::registerLoader(typeid(Sprite), {".png"}, loadSprite, "it is drawn plain white"), true);
} // namespace

} // namespace engine

ENGINE_REGISTER_AS(engine::Sprite, "Sprite") { t.base<engine::Asset>(); }
