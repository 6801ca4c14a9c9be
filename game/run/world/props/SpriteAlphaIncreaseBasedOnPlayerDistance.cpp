#include "game/run/world/props/SpriteAlphaIncreaseBasedOnPlayerDistance.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"

ENGINE_REGISTER(SpriteAlphaIncreaseBasedOnPlayerDistance) { t.base<engine::Behaviour>(); }

void SpriteAlphaIncreaseBasedOnPlayerDistance::awake() {
    MyTransform = transform();
    SpriteRendererComponent = getComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* sprite = SpriteRendererComponent.get()) sprite->color.a = 0;
}

void SpriteAlphaIncreaseBasedOnPlayerDistance::update() {
    engine::GameObject* player = Gval::transform_player.get();
    if (!player) return;
    const float d = transform()->position().z - player->transform()->position().z;
    if (d > FadeDistance) return;
    const float a = (FadeDistance - d) / FadeDistance;
    // the line follows the fade; once the sprite is at its fullest it says nothing more, or every
    // sprite the vehicle has passed would write a line each frame for as long as it stands
    if (a <= MaxAlpha) engine::Log::debug("alphaValue ", engine::formatFloat(a), " dist ", engine::formatFloat(d));
    if (engine::SpriteRenderer* sprite = SpriteRendererComponent.get()) sprite->color.a = std::clamp(a, 0.0f, MaxAlpha);
}
