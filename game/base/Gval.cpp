/*
 * Fills the static identifiers of Gval by looking up names in the project and the engine.
 * initialize sets the layer and animator values and can run again, since it overwrites each of
 * them; initializeShaderIds is a separate step for the shader ids. A missing layer name is logged
 * and leaves 0 in its field, and the remaining lookups still run.
 */
#include "game/base/Gval.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/scene/LayerMask.h"

namespace {

int layerNumber(const char* name) {
    int layer = engine::LayerMask::nameToLayer(name);
    if (layer < 0) {
        engine::Log::error("Gval: the project has no layer named \"", name, "\"");
        // 0 is also a layer number the lookup can return, so only the logged error tells a missing
        // layer from layer 0.
        return 0;
    }
    return layer;
}

int layerBit(const char* name) {
    int layer = engine::LayerMask::nameToLayer(name);
    if (layer < 0) {
        engine::Log::error("Gval: the project has no layer named \"", name, "\"");
        return 0;
    }
    // The shift is unsigned because bit 31 does not fit a signed int. Layer 9 gives 512; layer 31
    // gives a negative int with just the top bit set.
    return int(1u << layer);
}

} // namespace

void Gval::initialize() {
    layer_Object = layerNumber("Object");
    layer_Enemy = layerNumber("Enemy");
    layer_Player = layerNumber("Player");
    layer_Projectile = layerNumber("Projectile");
    layer_InputLayer = layerNumber("InputLayer");
    layer_Blocker = layerBit("Blocker");
    layer_Ragdoll = layerNumber("Ragdoll");
    layer_Terrain = layerBit("Terrain");
    layer_Projectile_Player = layerNumber("Projectile_Player");
    layer_Projectile_Enemy = layerNumber("Projectile_Enemy");
    layer_TriggerBlocker = layerNumber("TriggerBlocker");
    layer_Jumppoint = layerBit("Jumppoint");
    layer_Collec = layerBit("Collec");
    layer_Icon = layerNumber("Icon");
    layer_UI = layerNumber("UI");
    layer_Boss = layerNumber("Boss");
    // Must follow the lookups of both masks, or it would combine their old values.
    layer_Blocker_Terrain = layer_Blocker | layer_Terrain;

    using engine::Animator;
    anim_lean = Animator::stringToHash("lean");
    anim_drive = Animator::stringToHash("drive");
    anim_air = Animator::stringToHash("air");
    anim_relax = Animator::stringToHash("relax");
    anim_headdown = Animator::stringToHash("headdown");
    anim_throw = Animator::stringToHash("throw");
    anim_jump = Animator::stringToHash("jump");
    anim_openmiddlegate = Animator::stringToHash("openmiddlegate");
    anim_openleftgate = Animator::stringToHash("openleftgate");
    anim_openrightgate = Animator::stringToHash("openrightgate");
    anim_takehit = Animator::stringToHash("takehit");
    anim_duck = Animator::stringToHash("duck");
    anim_run = Animator::stringToHash("run");
    anim_hit = Animator::stringToHash("hit");
    anim_jumpramp = Animator::stringToHash("jumpramp");
    anim_jumprampblend = Animator::stringToHash("jumprampblend");
    anim_recovery = Animator::stringToHash("recovery");
    anim_jumplookcamera = Animator::stringToHash("jumplookcamera");
    anim_startrun = Animator::stringToHash("startrun");
    anim_takedmg = Animator::stringToHash("takedmg");
    // A repeated initialize also discards any time scale set in the meantime.
    timeScale = 1;
}

void Gval::initializeShaderIds() {
    shader_id_customTime = engine::Shader::propertyToID("_CustomTime");
    shader_id_emissionEffect = engine::Shader::propertyToID("_EmissionEffect");
}
