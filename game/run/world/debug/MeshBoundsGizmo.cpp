/*
 * Finds the object's renderer on the first draw and outlines its current bounds on each draw.
 */
#include "game/run/world/debug/MeshBoundsGizmo.h"

#include "engine/render/Gizmos.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(MeshBoundsGizmo) { t.base<engine::Behaviour>(); }

void MeshBoundsGizmo::init() {
    rend = getComponent<engine::Renderer>();
    initDone = true;
}

void MeshBoundsGizmo::onDrawGizmos() {
    // The lookup runs once, so a renderer added after the first draw isn't noticed.
    if (!initDone) init();
    engine::Renderer* r = rend.get();
    if (!r) return;
    const engine::Bounds b = r->bounds();
    center = b.center;
    extends = b.extents;
    // Extents are half sizes, hence the doubling.
    engine::Gizmos::drawWireCube(center, extends * 2.0f);
}
