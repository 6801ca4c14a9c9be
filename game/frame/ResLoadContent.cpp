// The resource registry's content: its authored references, the assets it loads when created and
// keys by kind, the lookups over them and over the frame controller's character lists, and the
// run's preloaded images. These need the asset types of every part of the game, so they are defined
// here, at the top, while the registry's paths and template cache stay with the shared code.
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
#include "game/base/ThemeAssetObjects.h"
#include "game/frame/Main.h"
#include "game/progression/AchievementsAsset.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/LoginRewardAsset.h"
#include "game/progression/PlayerAchievements.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/RewardsAsset.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/world/CurveAsset.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/PreloadedGameResourcesAsset.h"
#include "game/run/world/PreloadedRuntimeResources.h"
#include "game/ui/panels/ShopAsset.h"

using engine::enumName;
using Kind = Gval::GLOBALTYPE;
using CharacterList = std::vector<std::shared_ptr<CharacterData>>;

// Registers the references set by authoring. The lists and maps that loadTables fills are not
// registered, as they come from the resource folders.
ENGINE_REGISTER(ResLoad) {
    t.base<engine::Behaviour>();
    t.field("globalTypeInfoAsset", &ResLoad::globalTypeInfoAsset);
    t.field("generalConfigsAsset", &ResLoad::generalConfigsAsset);
    t.field("curve", &ResLoad::curve);
    t.field("themeAssetObjects", &ResLoad::themeAssetObjects);
    t.field("rewardsAsset_Gatcha", &ResLoad::rewardsAsset_Gatcha);
    t.field("progressAsset", &ResLoad::progressAsset);
    t.field("shopAsset", &ResLoad::shopAsset);
    t.field("PreloadedGameResourcesAsset", &ResLoad::PreloadedGameResourcesAsset);
    t.field("WeeklyLoginRewardAsset", &ResLoad::WeeklyLoginRewardAsset);
    t.field("WeeklyHuntsProgress", &ResLoad::WeeklyHuntsProgress);
    t.field("achievementsAsset", &ResLoad::achievementsAsset);
    t.field("PlayerAchievements", &ResLoad::PlayerAchievements);
}

namespace {

// Adds every asset to the map under its kind; a second asset of a kind is refused (an authoring
// error) and left out of the list too, so list and map hold the same assets.
template <class A, class Map, class KindOf>
void keyByKind(std::vector<std::shared_ptr<A>>& list, Map& map, const char* folder, KindOf kindOf) {
    std::vector<std::shared_ptr<A>> kept;
    kept.reserve(list.size());
    map.reserve(list.size());
    for (auto& a : list) {
        Kind k = kindOf(*a);
        // emplace leaves an existing entry alone and returns it, so the first asset of a kind
        // wins. With A and B of one kind and C of another, the map and the list both end up with A
        // and C.
        auto [it, added] = map.emplace(k, a);
        if (!added) {
            engine::Log::error("ResLoad: ", a->resourcePath(), ": a second asset of kind ", enumName(k), " in ", folder,
                               " (the first is ", it->second->resourcePath(), "); it is left out");
            continue;
        }
        kept.push_back(a);
    }
    list = std::move(kept);
}

template <class A, class Map>
std::shared_ptr<A> lookUp(const Map& map, Kind kind) {
    auto it = map.find(kind);
    return it == map.end() ? nullptr : it->second;
}

const CharacterList* mainList(CharacterList Main::*list) {
    Main* m = Main::instance.get();
    // Null stands for no frame controller; callers treat it like an empty list. The pointer leads
    // into Main's own vector, so use it at once and do not keep it.
    return m ? &(m->*list) : nullptr;
}

// The first record of the list with the kind, and its position; none and -1 when absent.
std::shared_ptr<CharacterData> firstOfKind(const CharacterList* list, Kind kind, int& at) {
    at = -1;
    if (!list) return nullptr;
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& r = (*list)[i];
        // Empty entries are passed over but still count, so at is the real index in the list: with
        // {null, X, Y}, Y is found at 2.
        if (r && r->globalType == kind) {
            at = int(i);
            return r;
        }
    }
    return nullptr;
}

}  // namespace

// Expects empty maps: a kind already present would count as a second asset and drop out of its
// list, so load only once per registry. rewardsAsset_Gatcha must be set beforehand, because the
// item order is taken from it.
void ResLoad::loadTables() {
    auto itemKind = [](const ItemAsset& a) { return a.globalType; };

    itemAssets = engine::Resources::loadAll<ItemAsset>("XFiles/Items");
    keyByKind(itemAssets, dictItemAssets, "XFiles/Items", itemKind);
    orderItemsByGachaLists();

    skillAssets = engine::Resources::loadAll<ItemAsset>("XFiles/Boosts");
    keyByKind(skillAssets, dictSkillAssets, "XFiles/Boosts", itemKind);
    // Filled from the list after duplicates are gone, so each boost kind appears once, in load
    // order.
    boostGlobalTypes.clear();
    for (auto& s : skillAssets) boostGlobalTypes.push_back(s->globalType);

    abilityAssets = engine::Resources::loadAll<ItemAsset>("XFiles/Abilities");
    keyByKind(abilityAssets, dictAbilityAssets, "XFiles/Abilities", itemKind);

    enemyAssets = engine::Resources::loadAll<CharacterInfoAsset>("XFiles/Characters");
    keyByKind(enemyAssets, dictEnemyAssets, "XFiles/Characters", [](const CharacterInfoAsset& a) { return a.myType; });

    // These two lists get no map and no duplicate check; getBonusAsset searches its list and takes
    // the first match.
    bonusAssets = engine::Resources::loadAll<ItemAsset>("XFiles/EventBonuses");
    TotemAssets = engine::Resources::loadAll<ItemAsset>("XFiles/PowerTotems");
}

// The items in the order of their first mention in the gacha lists, each once; an item that no
// list names is left out (it stays in dictItemAssets).
void ResLoad::orderItemsByGachaLists() {
    // Example: lists naming {B, A} and {A, C} over the items A, B, C, D give B, A, C; D is
    // dropped.
    std::vector<std::shared_ptr<ItemAsset>> ordered;
    ordered.reserve(itemAssets.size());
    if (rewardsAsset_Gatcha) {
        for (const auto& info : rewardsAsset_Gatcha->rewardInfos) {
            for (Kind k : info.random_items) {
                for (const auto& item : itemAssets) {
                    if (item->globalType != k) continue;
                    if (std::find(ordered.begin(), ordered.end(), item) == ordered.end()) {
                        ordered.push_back(item);
                        break;
                    }
                }
            }
        }
    }
    // Without rewardsAsset_Gatcha the new order is empty, and getItemAsset and returnRandomItem
    // then find nothing, while findItem still does.
    itemAssets = std::move(ordered);
}

// ---------------------------------------------------------------------------------------------
// asset lookups

std::shared_ptr<ItemAsset> ResLoad::findItem(Kind kind) const { return lookUp<ItemAsset>(dictItemAssets, kind); }

std::shared_ptr<ItemAsset> ResLoad::getItemAsset(Kind kind) const {
    // Searches the gacha-ordered list, so an item that no gacha list names gives null here though
    // findItem returns it.
    for (const auto& a : itemAssets)
        if (a->globalType == kind) return a;
    return nullptr;
}

std::shared_ptr<ItemAsset> ResLoad::getSkill(Kind kind) const { return lookUp<ItemAsset>(dictSkillAssets, kind); }
std::shared_ptr<ItemAsset> ResLoad::findAbility(Kind kind) const { return lookUp<ItemAsset>(dictAbilityAssets, kind); }
std::shared_ptr<CharacterInfoAsset> ResLoad::findEnemy(Kind kind) const {
    return lookUp<CharacterInfoAsset>(dictEnemyAssets, kind);
}

std::shared_ptr<ItemAsset> ResLoad::getBonusAsset(Kind kind) const {
    for (const auto& a : bonusAssets)
        if (a->globalType == kind) return a;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// record lookups

std::shared_ptr<CharacterData> ResLoad::getVehicleData(Kind kind) {
    int at;
    return firstOfKind(mainList(&Main::currentVehicles), kind, at);
}

std::shared_ptr<CharacterData> ResLoad::getVehicleData(Kind kind, int& index) {
    int at;
    auto r = firstOfKind(mainList(&Main::currentVehicles), kind, at);
    // On a miss index keeps the caller's value; test the returned record before using it.
    if (r) index = at;
    return r;
}

std::shared_ptr<CharacterData> ResLoad::getPlayerData(Kind kind, int& index) {
    int at;
    auto r = firstOfKind(mainList(&Main::currentVehicles), kind, at);
    // On a miss index becomes 0, which is also the first vehicle's position, so only the null
    // result tells them apart. The search runs over vehicles, like getVehicleData.
    index = r ? at : 0;
    return r;
}

int ResLoad::getVehicleIndex(Kind kind) {
    int at;
    // Returns 0 both for the first vehicle and for an absent kind; callers that must tell them
    // apart need getVehicleData.
    return firstOfKind(mainList(&Main::currentVehicles), kind, at) ? at : 0;
}

std::shared_ptr<CharacterData> ResLoad::getCharacterData(Kind kind) {
    int at;
    return firstOfKind(mainList(&Main::currentCharacters), kind, at);
}

std::shared_ptr<CharacterData> ResLoad::getCharacterData(Kind kind, int& index) {
    int at;
    auto r = firstOfKind(mainList(&Main::currentCharacters), kind, at);
    if (r) index = at;
    return r;
}

std::shared_ptr<CharacterData> ResLoad::getEnemyData(Kind kind) {
    int at;
    return firstOfKind(mainList(&Main::currentEnemies), kind, at);
}

std::shared_ptr<CharacterData> ResLoad::getCharacterData(const std::shared_ptr<CharacterInfoAsset>& asset) {
    if (!asset) return nullptr;
    int at;
    // The asset's own flag picks the list: playable characters are looked up among
    // currentCharacters, the others among currentEnemies.
    return firstOfKind(mainList(asset->Playable_Character ? &Main::currentCharacters : &Main::currentEnemies),
                       asset->myType, at);
}

std::vector<std::shared_ptr<CharacterData>> ResLoad::GetAllVehiclesByCategory(Kind kind) {
    // The default covers every kind other than the three tested below, so an unrelated kind also
    // lists the common vehicles.
    Gval::MYSTERYBOXTYPES category = Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON;
    if (kind == Kind::Vehicle_RARE) category = Gval::MYSTERYBOXTYPES::Mystery_Box_RARE;
    else if (kind == Kind::Vehicle_EPIC) category = Gval::MYSTERYBOXTYPES::Mystery_Box_EPIC;
    else if (kind == Kind::Vehicle_LEGENDARY) category = Gval::MYSTERYBOXTYPES::Mystery_Box_LEGENDARY;
    std::vector<std::shared_ptr<CharacterData>> out;
    if (const CharacterList* list = mainList(&Main::currentVehicles))
        for (const auto& r : *list)
            if (r && r->characterInfoAsset && r->characterInfoAsset->category == category) out.push_back(r);
    return out;
}

int ResLoad::GetUnlockedVehiclesCount() {
    int n = 0;
    if (const CharacterList* list = mainList(&Main::currentVehicles))
        for (const auto& r : *list)
            if (r && r->isUnlocked()) ++n;
    return n;
}

// ---------------------------------------------------------------------------------------------
// random draws and price

std::shared_ptr<CharacterData> ResLoad::returnRandomPlayerData() {
    const CharacterList* list = mainList(&Main::currentVehicles);
    if (!list || list->empty()) return nullptr;
    // range must exclude its upper bound: for 3 records it may give 0 to 2, as 3 would read past
    // the end. The draw is from vehicles and includes locked ones.
    return (*list)[size_t(engine::Random::range(0, int(list->size())))];
}

std::shared_ptr<ItemAsset> ResLoad::returnRandomItem() const { return returnRandomItem(Gval::ITEMTYPE::NONE); }

std::shared_ptr<ItemAsset> ResLoad::returnRandomItem(Gval::ITEMTYPE itemType) const {
    if (itemAssets.empty()) return nullptr;
    size_t n = itemAssets.size();
    // A random start with one wrapping pass visits each item at most once: 5 items from 3 go 3, 4,
    // 0, 1, 2. Matches are not equally likely: if only 0 and 1 match, starts 2, 3, 4 and 0 all
    // lead to 0, and only start 1 leads to 1.
    size_t start = size_t(engine::Random::range(0, int(n)));
    // NONE means no filter, so it is answered before the loop, which would otherwise look for
    // items whose type is NONE.
    if (itemType == Gval::ITEMTYPE::NONE) return itemAssets[start];
    for (size_t i = 0; i < n; ++i) {
        const auto& a = itemAssets[(start + i) % n];
        if (a->itemType == itemType) return a;
    }
    return nullptr;
}

std::shared_ptr<ItemAsset> ResLoad::returnRandomAbility(const std::vector<Kind>& excludeAbilities) const {
    if (abilityAssets.empty()) return nullptr;
    size_t n = abilityAssets.size();
    // Same wrapping pass as returnRandomItem; null is returned only when the list is empty or
    // every ability is excluded.
    size_t start = size_t(engine::Random::range(0, int(n)));
    for (size_t i = 0; i < n; ++i) {
        const auto& a = abilityAssets[(start + i) % n];
        if (std::find(excludeAbilities.begin(), excludeAbilities.end(), a->globalType) == excludeAbilities.end()) return a;
    }
    return nullptr;
}

std::shared_ptr<CharacterData> ResLoad::returnRandomTroopData(bool isUnlocked, Gval::GLOBALTYPE_FLAG ignoreglobalTypeFlag) const {
    const CharacterList* list = mainList(&Main::currentEnemies);
    if (!list || list->empty()) return nullptr;
    size_t n = list->size();
    size_t start = size_t(engine::Random::range(0, int(n)));
    for (size_t i = 0; i < n; ++i) {
        const auto& r = (*list)[(start + i) % n];
        if (!r) continue;
        // Without globalTypeInfoAsset no record counts as carrying the flag, so the first
        // non-empty one from start is taken.
        bool carriesFlag = globalTypeInfoAsset && globalTypeInfoAsset->checkFlag(r->globalType, ignoreglobalTypeFlag);
        if ((isUnlocked && !r->isUnlocked()) || !carriesFlag) return r;
    }
    // Unlike the item and ability draws, a pass without a match gives the record at start and not
    // null; that entry may itself be empty.
    return (*list)[start];
}


// images preloaded for a run

std::shared_ptr<engine::Sprite> ResLoad::GetPreloadedMissionImage(Gval::TaskType type) {
    int v = int(type);
    // Compares enumerator values, so TaskType's order matters: the types from REACHDISTANCE to
    // COLLECTPOWERUPS, both included, use preloaded images, and the rest load the menu image.
    if (v < int(Gval::TaskType::REACHDISTANCE) || v > int(Gval::TaskType::COLLECTPOWERUPS))
        return LoadMenuMissionImage(type);
    LevelController* run = LevelController::instance.get();
    PreloadedRuntimeResources* preloaded = run ? run->PreloadedRuntimeResourcesScript.get() : nullptr;
    if (!preloaded) return nullptr;
    // The id is found by name: REACHDISTANCE gives "Mission_REACHDISTANCE". The enumerators of
    // both types must keep matching; a name without a counterpart gives null and no image.
    auto id = engine::enumTryParse<PreloadedGameResourceId>("Mission_" + enumName(type));
    return id ? preloaded->GetPreloadedSprite(*id) : nullptr;
}

std::shared_ptr<engine::Sprite> ResLoad::GetPreloadedFearFactorEnemyImage() {
    if (!Main::instance) return nullptr;
    PreloadedGameResourceId id;
    switch (Main::instance->GetSelectedTheme()) {
    case Gval::THEME::WOODS: id = PreloadedGameResourceId::Boss_WOODS_MayhemMeter; break;
    case Gval::THEME::CITY: id = PreloadedGameResourceId::Boss_CITY_MayhemMeter; break;
    case Gval::THEME::PARK: id = PreloadedGameResourceId::Boss_PARK_MayhemMeter; break;
    case Gval::THEME::WASTELAND: id = PreloadedGameResourceId::Boss_WASTELAND_MayhemMeter; break;
    case Gval::THEME::FILMSET: id = PreloadedGameResourceId::Boss_FILMSET_MayhemMeter; break;
    default: return nullptr;
    }
    // The images belong to the running level's preloaded resources; without a level the result is
    // null.
    LevelController* run = LevelController::instance.get();
    PreloadedRuntimeResources* preloaded = run ? run->PreloadedRuntimeResourcesScript.get() : nullptr;
    return preloaded ? preloaded->GetPreloadedSprite(id) : nullptr;
}
