/*
 * Adjusts the hunter on the same game object: it sets the walk's end point once at the start, then
 * overrides rotation and model height late in each frame. Because lateUpdate runs after update,
 * turns made by the walk there do not last. The extra parts stay until DestroyExtraTransforms is
 * called from outside.
 */
#include "game/run/enemies/Enemy_Conquistador.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/ResLoad.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/PreloadedRuntimeResources.h"

ENGINE_REGISTER(Enemy_Conquistador) {
    t.base<engine::Behaviour>();
    t.field("Model", &Enemy_Conquistador::Model);
    t.field("ExtraTransforms", &Enemy_Conquistador::ExtraTransforms);
}

void Enemy_Conquistador::awake() { MyTransform = transform(); }

void Enemy_Conquistador::start() {
    if (auto* hunter = getComponent<EnemyController>())
        hunter->SetCustomEndpoint(transform()->position() - engine::Vector3::forward() * walkTowardPlayer);
}

void Enemy_Conquistador::lateUpdate() {
    // it faces the approaching vehicle, whatever its walk turned it to
    transform()->setRotation(engine::Quaternion::Euler(0, 180, 0));
    if (engine::GameObject* model = Model.get()) {
        // Only the local y is replaced, so x and z keep whatever authoring or animation gave them.
        engine::Vector3 p = model->transform()->localPosition();
        p.y = modelHeight;
        model->transform()->setLocalPosition(p);
    }
}

void Enemy_Conquistador::DestroyExtraTransforms() {
    for (size_t i = 0; i < ExtraTransforms.size(); ++i) {
        engine::GameObject* part = ExtraTransforms[i].get();
        if (!part) continue;
        // Entry 1 alone brings the effect, and its position is read before the part is destroyed;
        // if that entry is empty, no effect shows.
        if (i == 1) {
            LevelController* run = LevelController::instance.get();
            PreloadedRuntimeResources* preloaded = run ? run->PreloadedRuntimeResourcesScript.get() : nullptr;
            // Without a run, or without its preloaded resources, the prefab is loaded on the spot.
            auto effect = preloaded ? preloaded->GetPreloadedEffectPrefab(ResLoad::EffectPrefabs::WoodBreakEffect)
                                    : ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::WoodBreakEffect);
            if (effect)
                engine::destroy(engine::instantiate(effect, part->transform()->position(), engine::Quaternion::identity()), 3);
        }
        engine::destroy(part);
    }
}
