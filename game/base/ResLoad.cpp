/*
 * Finds game resources by building their paths from enum names, and keeps a cache of object
 * templates by kind. The static loaders go straight to the engine's resource system and hand back
 * what it returns. Cached templates go through PrefabCollection: a load is requested, update
 * completes it on a later frame, and getPrefab then hands it out. To change sets, mark everything
 * unused, request the kinds needed next, and then unload what is still unused. Renaming an
 * enumerator used in a path means renaming the resource too.
 */
#include "game/base/ResLoad.h"

#include <algorithm>

#include "engine/core/Convert.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/GlobalTypeInfoAsset.h"

using engine::enumName;
using Kind = Gval::GLOBALTYPE;

namespace {

std::shared_ptr<engine::Sprite> sprite(const std::string& path) { return engine::Resources::load<engine::Sprite>(path); }
std::shared_ptr<engine::GameObject> prefab(const std::string& path) {
    return engine::Resources::load<engine::GameObject>(path);
}

}  // namespace


// ---------------------------------------------------------------------------------------------
// creation and frame

void ResLoad::awake() {
    // Each registry starts with an empty cache; templates held by an earlier one are not carried
    // over.
    prefabs = std::make_shared<PrefabCollection>();
    instance = this;  // a later registry replaces an earlier one
    loadTables();
}

void ResLoad::update() {
    // This drives the asynchronous loads: without it, finished requests would stay in the loading
    // list and their templates would never reach the cache.
    if (prefabs) prefabs->update();
}

int ResLoad::getItemPrice(int levelId, float multiPlyer) {
    if (levelId <= 0) return 300;
    float price = 300;
    // The price compounds once per level: with a multiplier of 1.5, level 2 goes 300, 450, 675.
    // Level 0 and below cost the base 300.
    for (int i = 0; i < levelId; ++i) price *= multiPlyer;
    return engine::toInt(price);
}

// ---------------------------------------------------------------------------------------------
// path builders

std::shared_ptr<engine::Sprite> ResLoad::loadMenuIcon(EMenuImages image) { return sprite("GeneralImages/" + enumName(image)); }
std::shared_ptr<engine::Sprite> ResLoad::loadItemIcon(Loc::ID id) { return sprite("ItemIcons/" + enumName(id)); }
std::shared_ptr<engine::GameObject> ResLoad::loadEffectPrefab(EffectPrefabs effect) {
    return prefab("Prefabs/Effects/" + enumName(effect));
}
std::shared_ptr<engine::GameObject> ResLoad::loadPriceItem() { return prefab("Prefabs/Menu/price"); }
std::shared_ptr<engine::GameObject> ResLoad::loadPrefab(const std::string& s) { return prefab("Prefabs/" + s); }

std::shared_ptr<engine::Sprite> ResLoad::LoadMenuMissionImage(Gval::TaskType type) {
    return sprite("GeneralImages/Mission_" + enumName(type));
}

std::shared_ptr<engine::Sprite> ResLoad::LoadMenuTotemImage(Kind kind, bool available) {
    // The two states differ in the affix: "Icon_" before the name when available, "_Background"
    // after it when not.
    return available ? sprite("GeneralImages/Icon_" + enumName(kind)) : sprite("GeneralImages/" + enumName(kind) + "_Background");
}

std::shared_ptr<engine::Sprite> ResLoad::loadCharacterIcon(Kind kind, const std::string& extradefinitionString) {
    return sprite("CharacterIcons/" + enumName(kind) + extradefinitionString);
}
std::shared_ptr<engine::Sprite> ResLoad::loadObstacleIcon(Kind kind, const std::string& extradefinitionString) {
    return sprite("ObstacleIcons/" + enumName(kind) + extradefinitionString);
}
std::shared_ptr<engine::Sprite> ResLoad::loadItemMiniIcon(Kind kind) { return sprite("ItemMiniIcons/" + enumName(kind)); }

std::shared_ptr<engine::Sprite> ResLoad::GetCorrectWeeklyHuntEnemyIcon(const std::string& name) {
    return sprite("GeneralImages/" + name);
}
std::shared_ptr<engine::Sprite> ResLoad::GetCorrectWeeklyHuntEnemyIcon(Kind kind) {
    return sprite("GeneralImages/Icon_" + enumName(kind));
}

std::shared_ptr<engine::Texture2D> ResLoad::getHorizontTexture(Gval::THEME theme) {
    // Themes not named here get the woods picture. MINE counts as brown here, although
    // GetSkyboxMaterial gives it no sky at all.
    bool brown = theme == Gval::THEME::WASTELAND || theme == Gval::THEME::MINE || theme == Gval::THEME::FILMSET;
    return engine::Resources::load<engine::Texture2D>(brown ? "BG/Horizont_WASTELAND" : "BG/Horizont_WOODS");
}

std::shared_ptr<engine::Material> ResLoad::GetSkyboxMaterial(Gval::THEME theme) {
    // The mine has no skybox, so callers must be ready for null.
    if (theme == Gval::THEME::MINE) return nullptr;
    bool brown = theme == Gval::THEME::WASTELAND || theme == Gval::THEME::FILMSET;
    return engine::Resources::load<engine::Material>(brown ? "Materials/Skyboxes/Skybox_BROWN"
                                                           : "Materials/Skyboxes/Skybox_BLUE");
}

std::shared_ptr<engine::Sprite> ResLoad::GetCorrectPartIcon(Gval::MYSTERYBOXTYPES box, Kind kind) {
    using B = Gval::MYSTERYBOXTYPES;
    // Either argument is enough to pick a rarity, and the tests run from rare to legendary, so if
    // the two disagree the lower rarity wins: a RARE box with an EPIC part gives the rare icon.
    if (box == B::Mystery_Box_RARE || kind == Kind::VehiclePart_RARE) return sprite("GeneralImages/VehiclePart_RARE");
    if (box == B::Mystery_Box_EPIC || kind == Kind::VehiclePart_EPIC) return sprite("GeneralImages/VehiclePart_EPIC");
    if (box == B::Mystery_Box_LEGENDARY || kind == Kind::VehiclePart_LEGENDARY)
        return sprite("GeneralImages/VehiclePart_LEGENDARY");
    return nullptr;
}
// None and NONE match no rarity, so in these two overloads only the argument passed decides.
std::shared_ptr<engine::Sprite> ResLoad::GetCorrectPartIcon(Gval::MYSTERYBOXTYPES box) { return GetCorrectPartIcon(box, Kind::None); }
std::shared_ptr<engine::Sprite> ResLoad::GetCorrectPartIcon(Kind kind) {
    return GetCorrectPartIcon(Gval::MYSTERYBOXTYPES::NONE, kind);
}

std::shared_ptr<engine::GameObject> ResLoad::GetCorrectPartModel(Gval::MYSTERYBOXTYPES box) {
    switch (box) {
    case Gval::MYSTERYBOXTYPES::Mystery_Box_RARE: return prefab("Prefabs/General/VehiclePart_RARE");
    case Gval::MYSTERYBOXTYPES::Mystery_Box_EPIC: return prefab("Prefabs/General/VehiclePart_EPIC");
    case Gval::MYSTERYBOXTYPES::Mystery_Box_LEGENDARY: return prefab("Prefabs/General/VehiclePart_LEGENDARY");
    default: return nullptr;
    }
}

engine::GameObject* ResLoad::instantiateEffectCallDestroy(EffectPrefabs effect, const engine::Vector3& position,
                                                          float destroyTime) {
    auto t = loadEffectPrefab(effect);
    // No template, no effect: callers must accept null.
    if (!t) return nullptr;
    engine::GameObject* copy = engine::instantiate(t, position, engine::Quaternion::identity());
    // The copy is removed after destroyTime, so the returned pointer must not be kept beyond that.
    engine::destroy(copy, destroyTime);
    return copy;
}

// ---------------------------------------------------------------------------------------------
// template cache

std::string ResLoad::prefabPath(Kind kind) {
    ResLoad* r = instance.get();
    // The group comes from the live registry's type table, so before that exists every kind yields
    // an empty path, which PrefabLoadInfo takes as nothing to load.
    if (!r || !r->globalTypeInfoAsset) return {};
    Gval::GlobalTypeGroup group = r->globalTypeInfoAsset->getGlobalTypeGroup(kind);
    if (group == Gval::GlobalTypeGroup::None) return {};
    return "Prefabs/" + enumName(group) + "/" + enumName(kind);
}

ResLoad::PrefabLoadInfo::PrefabLoadInfo(Kind kind, bool alreadyLoaded, LOADTYPE loadType) : globalType(kind) {
    // Here the info only reports completion; its own prefab isn't filled, and the template comes
    // from getPrefab.
    if (alreadyLoaded) {
        loadDone = true;
        return;
    }
    std::string path = prefabPath(kind);
    // A kind without a path counts as done with no prefab, so that nobody waits for it.
    if (path.empty()) {
        loadDone = true;
        return;
    }
    if (loadType == LOADTYPE::Async) {
        // loadDone is left alone here; PrefabCollection::update sets it once the request has
        // finished.
        req = engine::Resources::loadAsync<engine::GameObject>(path);
    } else {
        prefab = engine::Resources::load<engine::GameObject>(path);
        loadDone = true;
    }
}

ResLoad::PrefabCollection::PrefabInfo::PrefabInfo(std::shared_ptr<engine::GameObject> p, bool used)
    : inUse(used), prefab(std::move(p)) {}

ResLoad::PrefabCollection::PrefabCollection() {
    dictPrefabs.reserve(10);
    listPrefabLoading.reserve(5);
    listPrefabsToUnload.reserve(5);
}

// A key in dictPrefabs with a null value means the load is still under way; a non-null value means
// it has ended.
std::shared_ptr<ResLoad::PrefabLoadInfo> ResLoad::PrefabCollection::startLoadingPrefab(Kind kind) {
    auto it = dictPrefabs.find(kind);
    if (it != dictPrefabs.end()) {
        // Claims the cached template again, so that the next unloadPrefabsNotInUse keeps it.
        if (it->second) it->second->inUse = true;
        return std::make_shared<PrefabLoadInfo>(kind, true, PrefabLoadInfo::LOADTYPE::Async);
    }
    // The placeholder goes in at once, so another call for this kind finds the key and doesn't
    // issue a second request.
    dictPrefabs.emplace(kind, nullptr);
    auto info = std::make_shared<PrefabLoadInfo>(kind, false, PrefabLoadInfo::LOADTYPE::Async);
    // The caller and the list share one info object, which is how the caller sees loadDone change
    // when update finishes it.
    listPrefabLoading.push_back(info);
    return info;
}

bool ResLoad::PrefabCollection::loadPrefabImmediate(Kind kind) {
    auto it = dictPrefabs.find(kind);
    // A null placeholder doesn't count as loaded, so the template is fetched now even if an
    // asynchronous load of the kind is pending.
    if (it != dictPrefabs.end() && it->second) {
        it->second->inUse = true;
        return true;
    }
    PrefabLoadInfo info(kind, false, PrefabLoadInfo::LOADTYPE::Immediate);
    dictPrefabs[kind] = std::make_shared<PrefabInfo>(info.prefab, true);
    return true;
}

std::shared_ptr<engine::GameObject> ResLoad::PrefabCollection::getPrefab(Kind kind) {
    auto it = dictPrefabs.find(kind);
    // Null covers both a kind that was never requested and one still loading; numGets counts only
    // calls that found a finished entry.
    if (it == dictPrefabs.end() || !it->second) return nullptr;
    ++it->second->numGets;
    return it->second->prefab;
}

bool ResLoad::PrefabCollection::allPrefabLoadsDone() const { return listPrefabLoading.empty(); }

bool ResLoad::PrefabCollection::allPrefabLoadsDone(const std::vector<std::shared_ptr<PrefabLoadInfo>>* list) const {
    // A missing list, like a null entry in it, has nothing to wait for and counts as done.
    if (!list) return true;
    for (const auto& r : *list)
        if (r && !r->loadDone) return false;
    return true;
}

// First step of changing sets. Placeholders of running loads are skipped, and update later enters
// those templates as in use.
void ResLoad::PrefabCollection::markAllPrefabsUnused() {
    listPrefabsToUnload.clear();
    for (auto& [kind, info] : dictPrefabs)
        if (info) info->inUse = false;
}

void ResLoad::PrefabCollection::unloadPrefabsNotInUse() {
    listPrefabsToUnload.clear();
    // Kinds are collected first and erased afterwards, because erasing from the map inside this
    // loop would invalidate its iterator.
    for (auto& [kind, info] : dictPrefabs)
        if (info && !info->inUse) listPrefabsToUnload.push_back(kind);
    // Erasing drops only the cache's share of a template; other holders of the pointer keep it
    // alive.
    for (Kind k : listPrefabsToUnload) dictPrefabs.erase(k);
}

void ResLoad::PrefabCollection::update() {
    // Runs from the back, so erasing entry i shifts only entries already visited. With three
    // loads, removing index 1 moves the old index 2 down after it was handled.
    for (size_t i = listPrefabLoading.size(); i-- > 0;) {
        auto r = listPrefabLoading[i];
        // An info without a request had no path to load; it goes straight into the cache with a
        // null prefab and leaves the list.
        if (r->req) {
            if (!r->req->isDone()) continue;
            r->prefab = r->req->get<engine::GameObject>();
            r->req.reset();
            r->loadDone = true;
        }
        // Replaces the placeholder and marks the entry used, so a load that ends between marking
        // and unloading isn't thrown away.
        dictPrefabs[r->globalType] = std::make_shared<PrefabInfo>(r->prefab, true);
        listPrefabLoading.erase(listPrefabLoading.begin() + std::ptrdiff_t(i));
    }
}
