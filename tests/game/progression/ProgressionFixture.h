#pragma once
// A registry and a roster made by the test, for the rules that read the game's lists: the engine on
// the game's content, a registry with a configuration of KoinsBaseValue 100, and vehicle and
// character lists the test fills.

#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/base/UpgradeAsset.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/CharacterData.h"
#include "tests/support/Harness.h"

namespace progressiontest {

// A record of the rarity at the level, with three upgrade steps of 5 points each; an unlocked one's
// base item has stored values.
inline std::shared_ptr<CharacterData> record(Gval::GLOBALTYPE kind, Gval::MYSTERYBOXTYPES rarity, bool unlocked,
                                             int level = 1, int points = 0) {
    auto d = std::make_shared<CharacterData>();
    d->globalType = kind;
    d->characterInfoAsset = std::make_shared<CharacterInfoAsset>();
    d->characterInfoAsset->myType = kind;
    d->characterInfoAsset->category = rarity;
    d->characterInfoAsset->UpgradeValues = std::make_shared<UpgradeAsset>();
    d->characterInfoAsset->UpgradeValues->Stats.assign(3, UpgradeAsset::UpgradeStats{5, 10, 1});
    auto base = std::make_shared<ItemAsset>();
    if (unlocked) base->databaseValues = std::make_shared<Jobs::ItemStats>(kind, 0, 0);
    d->inventory = std::make_shared<CharacterInfoAsset::Inventory>(nullptr);
    d->inventory->equippedItems.push_back(base);
    d->characterLevel = level;
    d->serverData = std::make_shared<UserData::GlobalTypeSave>(kind, uint8_t(level), uint8_t(points), 0);
    return d;
}

inline PlayerProgress::Roster testVehicles, testCharacters;

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<testsupport::Harness>();
        res = engine::GameObject::create("ResLoad")->addComponent<ResLoad>();
        res->generalConfigsAsset = std::make_shared<GeneralConfigsAsset>();
        res->generalConfigsAsset->KoinsBaseValue = 100;
        testVehicles.clear();
        testCharacters.clear();
        savedVehicles = PlayerProgress::vehicleRoster;
        savedCharacters = PlayerProgress::characterRoster;
        PlayerProgress::vehicleRoster = [] { return static_cast<const PlayerProgress::Roster*>(&testVehicles); };
        PlayerProgress::characterRoster = [] { return static_cast<const PlayerProgress::Roster*>(&testCharacters); };
    }
    void TearDown() override {
        PlayerProgress::vehicleRoster = savedVehicles;
        PlayerProgress::characterRoster = savedCharacters;
        testVehicles.clear();
        testCharacters.clear();
    }

    std::unique_ptr<testsupport::Harness> h;
    ResLoad* res = nullptr;
    const PlayerProgress::Roster* (*savedVehicles)() = nullptr;
    const PlayerProgress::Roster* (*savedCharacters)() = nullptr;
};

}  // namespace progressiontest
