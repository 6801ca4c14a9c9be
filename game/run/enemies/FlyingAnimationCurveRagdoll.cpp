#include "game/run/enemies/FlyingAnimationCurveRagdoll.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(FlyingAnimationCurveRagdoll) {
    t.base<engine::Behaviour>();
    t.field("DestroyEverything", &FlyingAnimationCurveRagdoll::DestroyEverything);
    t.field("BlownUpEnemy", &FlyingAnimationCurveRagdoll::BlownUpEnemy);
    t.field("speed", &FlyingAnimationCurveRagdoll::speed);
}

void FlyingAnimationCurveRagdoll::SetAnimationCurve(bool) {}
void FlyingAnimationCurveRagdoll::DestroyRagdoll(bool) {}
void FlyingAnimationCurveRagdoll::DestroyBlocker(engine::GameObject*) {}
void FlyingAnimationCurveRagdoll::FlyObjectUp() {}
