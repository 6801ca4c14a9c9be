/*
 * Fills and serves the run's caches of sprites, object templates, effect templates and flying
 * koins. The Preload methods read lists held by ResLoad and store just what loads, so a failed
 * load is simply an absent key. The getters then look up by id: sprites and objects report a miss
 * as null, while effects fall back to loading. The static effect helpers reach the cache through
 * the current LevelController, and koins are reused by switching them inactive and active.
 */
#include "game/run/world/PreloadedRuntimeResources.h"

#include "engine/content/Resources.h"
#include "engine/core/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/GlobalTypeInfoAsset.h"
#include "game/base/ThemeAssetObjects.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/TaskHandler.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/PreloadedGameResourcesAsset.h"
#include "game/ui/framework/MenuController.h"

ENGINE_REGISTER(PreloadedRuntimeResources) { t.base<engine::Behaviour>(); }

namespace {
// Null when ResLoad or its list is absent; callers then leave their caches as they are. The
// pointer is borrowed from ResLoad.
const PreloadedGameResourcesAsset* preloadList() {
    ResLoad* r = ResLoad::instance.get();
    return r ? r->PreloadedGameResourcesAsset.get() : nullptr;
}
} // namespace

void PreloadedRuntimeResources::PreloadAssets() {
    const PreloadedGameResourcesAsset* list = preloadList();
    if (!list) return;
    // The enum name is appended straight to the path, so the folder must bring its own separator.
    // If an id is listed twice, the later image replaces the earlier one.
    for (const auto& entry : list->PreloadedAssets) {
        // only images become sprites; anything else under the path is skipped
        auto texture = engine::Resources::load<engine::Texture2D>(entry.path + engine::enumName(entry.id));
        if (!texture) continue;
        // The rectangle spans the whole texture, so the sprite shows the image uncropped.
        PreloadedDict_Sprites[entry.id] = engine::Sprite::create(
            texture, engine::Rect(0, 0, float(texture->width()), float(texture->height())), engine::Vector2(0, 0));
    }
}

void PreloadedRuntimeResources::PreloadResources_Objects() {
    // Starts from empty so templates of a previously selected theme don't linger; the sprite and
    // effect caches are not reset like this.
    PreloadedDict_Objects = {};
    ResLoad* r = ResLoad::instance.get();
    if (r && r->themeAssetObjects && PlayerProgress::current()) {
        // As an unsigned value, a negative theme would become huge, so the single upper bound
        // check below covers both ends.
        size_t theme = size_t(PlayerProgress::current()->GetSelectedTheme());
        const auto& themes = r->themeAssetObjects->themeObjectDefinitions;
        if (theme < themes.size()) {
            for (const auto& def : themes[theme].objectDefinitions) {
                Gval::GLOBALTYPE kind = def.globalType;
                if (kind == Gval::GLOBALTYPE::None || kind == Gval::GLOBALTYPE::Object_No_Object_Cube) continue;
                // The first definition that loaded wins. A repeat is dropped before the enemy step
                // too: enemies A, B, A, all loadable, leave EnemyType at B.
                if (PreloadedDict_Objects.count(kind)) continue;
                Gval::GlobalTypeGroup group = Gval::GlobalTypeGroup::None;
                if (r->globalTypeInfoAsset) group = r->globalTypeInfoAsset->getGlobalTypeGroup(kind);
                // The group names the folder, so a kind with no known group is looked for under
                // "Prefabs/Objects/".
                if (group == Gval::GlobalTypeGroup::None) group = Gval::GlobalTypeGroup::Objects;
                // the last enemy kind of the theme's list is the run's enemy kind
                if (r->globalTypeInfoAsset && r->globalTypeInfoAsset->checkFlag(kind, Gval::GLOBALTYPE_FLAG::Enemy))
                    if (LevelController* run = LevelController::instance.get()) run->EnemyType = kind;
                // EnemyType has been set by now, even if this load finds nothing.
                auto t = engine::Resources::load<engine::GameObject>("Prefabs/" + engine::enumName(group) + "/" + engine::enumName(kind));
                if (t) PreloadedDict_Objects[kind] = t;
            }
        }
    }
    // Runs last, and even without a usable theme, so a template the theme already supplied is
    // kept.
    PreloadSpecialObjects();
}

// Adds the enemy that the first weekly event task targets, when it is one of two special kinds the
// theme may not contain. Later tasks are not looked at, and EnemyType is left alone.
void PreloadedRuntimeResources::PreloadSpecialObjects() {
    TaskHandler* tasks = TaskHandler::instance.get();
    if (!tasks || !tasks->weeklyPlayerEventTasks || tasks->weeklyPlayerEventTasks->tasks.empty() ||
        !tasks->weeklyPlayerEventTasks->tasks[0])
        return;
    Gval::GLOBALTYPE target = tasks->weeklyPlayerEventTasks->tasks[0]->targetGType;
    if (target != Gval::GLOBALTYPE::Enemy_Explorer && target != Gval::GLOBALTYPE::Enemy_Conquistador) return;
    if (PreloadedDict_Objects.count(target)) return;
    if (auto t = ResLoad::loadPrefab("Characters/" + engine::enumName(target))) PreloadedDict_Objects[target] = t;
}

// Effects that fail to load are not stored, so GetPreloadedEffectPrefab tries them again on
// request.
void PreloadedRuntimeResources::PreloadResources_Effects() {
    const PreloadedGameResourcesAsset* list = preloadList();
    if (!list) return;
    for (ResLoad::EffectPrefabs id : list->PreloadedEffects)
        if (auto t = ResLoad::loadEffectPrefab(id)) PreloadedDict_Effects[id] = t;
}

// Makes one koin from the run's template, under the menu's effects object if there is one and
// without a parent otherwise. Null means no run or no template. The caller adds it to the pool.
engine::GameObject* PreloadedRuntimeResources::newFlyingKoin() {
    LevelController* run = LevelController::instance.get();
    if (!run || !run->FlyingGamePlayKoin) return nullptr;
    engine::Transform* parent = nullptr;
    if (MenuController* menu = MenuController::instance.get())
        if (engine::GameObject* fx = menu->menuEffects.get()) parent = fx->transform();
    return engine::instantiate(run->FlyingGamePlayKoin, engine::Vector3(), engine::Quaternion::identity(), parent);
}

// Clears every child of the menu's effects object, not just koins, then adds inactive koins to the
// pool.
void PreloadedRuntimeResources::PoolKoins() {
    if (MenuController* menu = MenuController::instance.get())
        if (engine::GameObject* fx = menu->menuEffects.get())
            for (engine::Transform* c : std::vector<engine::Transform*>(fx->transform()->children())) engine::destroy(c->gameObject());
    // The count comes from the constructor's reserve, so at least 25 koins are made. It is read
    // once, so the pushes can't lengthen the loop.
    for (size_t i = 0, n = PooledKoinsList.capacity(); i < n; ++i) {
        engine::GameObject* k = newFlyingKoin();
        // The next attempt would meet the same missing run or template, so filling stops here.
        if (!k) return;
        k->setActive(false);
        PooledKoinsList.push_back(k);
    }
}

std::shared_ptr<engine::Sprite> PreloadedRuntimeResources::GetPreloadedSprite(ResLoad::PreloadedGameResourceId id) const {
    auto it = PreloadedDict_Sprites.find(id);
    return it == PreloadedDict_Sprites.end() ? nullptr : it->second;
}

std::shared_ptr<engine::GameObject> PreloadedRuntimeResources::GetPreloadedObject(Gval::GLOBALTYPE kind) const {
    auto it = PreloadedDict_Objects.find(kind);
    return it == PreloadedDict_Objects.end() ? nullptr : it->second;
}

std::shared_ptr<engine::GameObject> PreloadedRuntimeResources::GetPreloadedEffectPrefab(ResLoad::EffectPrefabs id) const {
    auto it = PreloadedDict_Effects.find(id);
    return it != PreloadedDict_Effects.end() ? it->second : ResLoad::loadEffectPrefab(id);
}

// Static, so callers need no reference to the cache; it is found through the current run.
std::shared_ptr<engine::GameObject> PreloadedRuntimeResources::runEffect(ResLoad::EffectPrefabs id) {
    LevelController* run = LevelController::instance.get();
    PreloadedRuntimeResources* cache = run ? run->PreloadedRuntimeResourcesScript.get() : nullptr;
    return cache ? cache->GetPreloadedEffectPrefab(id) : ResLoad::loadEffectPrefab(id);
}

engine::GameObject* PreloadedRuntimeResources::instantiateRunEffect(ResLoad::EffectPrefabs id, const engine::Vector3& at,
                                                                    float seconds) {
    auto t = runEffect(id);
    if (!t) return nullptr;
    engine::GameObject* copy = engine::instantiate(t, at, engine::Quaternion::identity());
    // Removal is scheduled at once, so callers must not rely on the returned pointer beyond that
    // delay.
    engine::destroy(copy, seconds);
    return copy;
}

// Takes the first inactive koin in the list. A user gives one back by deactivating it, not by
// destroying it.
engine::GameObject* PreloadedRuntimeResources::GetAndActivatePooledKoin() {
    for (const auto& k : PooledKoinsList) {
        engine::GameObject* g = k.get();
        // Entries whose object is gone read as null and are passed over.
        if (g && !g->activeSelf()) {
            g->setActive(true);
            return g;
        }
    }
    engine::GameObject* k = newFlyingKoin();
    // A koin made because all were busy joins the pool, which therefore grows to the peak demand.
    if (k) PooledKoinsList.push_back(k);
    return k;
}
