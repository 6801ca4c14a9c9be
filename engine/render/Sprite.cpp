#include "engine/render/Sprite.h"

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
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 || rect.xMax() > float(texture->width()) ||
        rect.yMax() > float(texture->height())) {
        Log::error("Sprite.create: the rectangle lies outside the texture '", texture->name(), "'");
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    s->setName(s->texture_->name());
    return s;
}

Bounds Sprite::bounds() const {
    Vector3 size(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0.0f);
    Vector3 center((0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y, 0.0f);
    return Bounds(center, size);
}

namespace {
std::shared_ptr<Asset> loadSprite(const std::string&, const std::string& path) {
    // The texture loader reports a broken file; the sprite shares the cached texture.
    auto tex = Resources::load<Texture2D>(path);
    if (!tex) return nullptr;
    return Sprite::create(tex, Rect(0, 0, float(tex->width()), float(tex->height())));
}
const bool kRegistered = (Resources::registerLoader(typeid(Sprite), {".png"}, loadSprite), true);
} // namespace

} // namespace engine

ENGINE_REGISTER_AS(engine::Sprite, "Sprite") { t.base<engine::Asset>(); }
