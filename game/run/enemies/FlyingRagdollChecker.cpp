#include "game/run/enemies/FlyingRagdollChecker.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(FlyingRagdollChecker) {
    t.base<engine::Behaviour>();
    t.field("DestroyEverything", &FlyingRagdollChecker::DestroyEverything);
}
