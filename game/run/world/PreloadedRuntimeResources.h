#pragma once
// The run's preloaded caches, on the run controller's own object: images for the HUD and task
// toasts, the templates of the selected theme's object and enemy kinds, effect templates, and the
// pool of flying HUD koins. The run controller fills them when it is created; users fall back to
// loading by path on a miss.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/base/ResLoad.h"

namespace engine {
class GameObject;
class Sprite;
}

class PreloadedRuntimeResources : public engine::Behaviour {
public:
    std::map<ResLoad::PreloadedGameResourceId, std::shared_ptr<engine::Sprite>> PreloadedDict_Sprites;
    std::map<Gval::GLOBALTYPE, std::shared_ptr<engine::GameObject>> PreloadedDict_Objects;
    std::map<ResLoad::EffectPrefabs, std::shared_ptr<engine::GameObject>> PreloadedDict_Effects;
    std::vector<engine::Ref<engine::GameObject>> PooledKoinsList;  // a koin is free while inactive

    PreloadedRuntimeResources() { PooledKoinsList.reserve(25); }

    void PreloadAssets();
    void PreloadResources_Objects();
    void PreloadSpecialObjects();
    void PreloadResources_Effects();
    void PoolKoins();

    // The preloaded image of the id, or none.
    std::shared_ptr<engine::Sprite> GetPreloadedSprite(ResLoad::PreloadedGameResourceId id) const;
    // The preloaded template of the kind, or none.
    std::shared_ptr<engine::GameObject> GetPreloadedObject(Gval::GLOBALTYPE kind) const;
    // The cached effect; on a miss it is loaded again (and not cached).
    std::shared_ptr<engine::GameObject> GetPreloadedEffectPrefab(ResLoad::EffectPrefabs id) const;
    // A frequent run effect: the template from the running run's cache (loaded by path without a
    // run or on a miss); none without a template.
    static std::shared_ptr<engine::GameObject> runEffect(ResLoad::EffectPrefabs id);
    // A copy of that effect at the position with no rotation, removed after `seconds`.
    static engine::GameObject* instantiateRunEffect(ResLoad::EffectPrefabs id, const engine::Vector3& at, float seconds);
    // A free koin of the pool, activated, or a new active one.
    engine::GameObject* GetAndActivatePooledKoin();

private:
    engine::GameObject* newFlyingKoin();
};
