/*
 * Reads the transform once, at construction; later movement doesn't reach the snapshot.
 */
#include "game/run/world/debug/TransformData.h"

#include "engine/scene/Transform.h"

TransformData::TransformData(const engine::Transform& t)
    : pos(t.position()), scale(t.localScale()), rot(t.rotation()) {}
