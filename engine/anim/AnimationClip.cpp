/*
 * Registers the clip's length and wrap mode as fields; a length that is negative or not finite is
 * reported as an error and the previous length stays.
 */
#include "engine/anim/AnimationClip.h"

#include <cmath>

#include "engine/scene/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER(AnimationClip) {
    t.base<Asset>();
    t.field(
        "length",
        [](AnimationClip& c, const Json& j, ReadContext& ctx) {
            float v = c.length;
            FieldCodec<float>::read(v, j, ctx);
            if (!std::isfinite(v) || v < 0) ctx.error("the length is a number of seconds, 0 or more");
            else c.length = v;
        },
        [](AnimationClip& d, const AnimationClip& s, CloneContext&) { d.length = s.length; });
    t.field("wrapMode", &AnimationClip::wrapMode);
}

} // namespace engine
