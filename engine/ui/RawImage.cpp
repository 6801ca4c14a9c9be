/*
 * Registers the texture and its uvRect for serialisation on top of the Graphic fields, through a
 * friend struct.
 */
#include "engine/ui/RawImage.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {

struct RawImageFields {
    static void reg(TypeBuilder<RawImage>& t) {
        t.base<Graphic>();
        t.field("texture", &RawImage::texture_);
        t.field("uvRect", &RawImage::uvRect_);
    }
};
ENGINE_REGISTER(RawImage) { RawImageFields::reg(t); }

} // namespace engine
