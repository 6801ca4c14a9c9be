/*
 * Registers the image's fields for loading and cloning, and derives its layout size from the
 * sprite alone. Replacing the sprite therefore marks the layout dirty, while a change of fill
 * amount does not.
 */
#include "engine/ui/Image.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct ImageFields {
    static void reg(TypeBuilder<Image>& t) {
        t.base<Graphic>();
        t.field("sprite", &Image::sprite_);
        t.field("type", &Image::type_);
        t.field("fillMethod", &Image::fillMethod_);
        // Loading goes through setFillAmount so that file data is clamped too (1.5 becomes 1);
        // cloning copies directly because the source already holds a clamped value.
        t.field(
            "fillAmount",
            [](Image& i, const Json& j, ReadContext& ctx) {
                float f = i.fillAmount_;
                FieldCodec<float>::read(f, j, ctx);
                i.setFillAmount(f);
            },
            [](Image& d, const Image& s, CloneContext&) { d.fillAmount_ = s.fillAmount_; });
        t.field("fillOrigin", &Image::fillOrigin_);
        t.field("fillClockwise", &Image::fillClockwise_);
        t.field("preserveAspect", &Image::preserveAspect_);
    }
};
ENGINE_REGISTER(Image) { ImageFields::reg(t); }

void Image::setSprite(std::shared_ptr<Sprite> s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    setLayoutDirty();
}

void Image::setFillAmount(float f) {
    // NaN reads as empty
    fillAmount_ = f >= 0 ? Mathf::Clamp01(f) : 0.0f;
}

float Image::preferredWidth() const {
    return sprite_ ? sprite_->rect().width : 0.0f;
}
float Image::preferredHeight() const {
    return sprite_ ? sprite_->rect().height : 0.0f;
}

void Image::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_) return;
    // sizeDelta is added to the span between the anchors, so the anchors must meet before it can
    // stand for the whole size.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta(sprite_->rect().size());
}

} // namespace engine
