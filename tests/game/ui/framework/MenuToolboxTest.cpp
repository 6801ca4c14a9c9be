// The menu toolbox's arithmetic and bars, and the carousel's rate and movement, on records and
// objects the tests make: level-up availability, points at their maximum, the upgrade-part bar, the
// health and speed cells, the rate from drags and its clamp, the rise near the middle.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/base/UpgradeAsset.h"
#include "game/playerdata/Jobs.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/CharacterData.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "tests/support/Harness.h"

namespace {

using Kind = Gval::GLOBALTYPE;

// Levels 1 to 3: the second level costs 5 points, the third 10; health 3, 4, 5; slots 1, 2, 4.
std::shared_ptr<CharacterData> vehicle(bool unlocked, int level, int points, bool withTable = true) {
    auto d = std::make_shared<CharacterData>();
    d->globalType = Kind::Vehicle_Bike;
    d->characterInfoAsset = std::make_shared<CharacterInfoAsset>();
    d->characterInfoAsset->category = Gval::MYSTERYBOXTYPES::Mystery_Box_RARE;
    d->characterInfoAsset->characterLevelValues.speed = 59;  // (59 - 45) / 7: two speed cells
    if (withTable) {
        d->characterInfoAsset->UpgradeValues = std::make_shared<UpgradeAsset>();
        d->characterInfoAsset->UpgradeValues->Stats = {{0, 3, 1}, {5, 4, 2}, {10, 5, 4}};
    }
    auto base = std::make_shared<ItemAsset>();
    if (unlocked) base->databaseValues = std::make_shared<Jobs::ItemStats>(d->globalType, 0, 0);
    d->inventory = std::make_shared<CharacterInfoAsset::Inventory>(nullptr);
    d->inventory->equippedItems.push_back(base);
    d->characterLevel = level;
    d->serverData = std::make_shared<UserData::GlobalTypeSave>(d->globalType, uint8_t(level), uint8_t(points), 0);
    return d;
}

class MenuToolboxTest : public ::testing::Test {
protected:
    testsupport::Harness h;  // the engine on the game's content (the stat-bar pictures)

    engine::RectTransform* bar(const char* name) {
        return static_cast<engine::RectTransform*>(engine::GameObject::createWithRectTransform(name)->transform());
    }
    engine::GameObject* cellTemplate() {
        engine::GameObject* cell = engine::GameObject::createWithRectTransform("Cell");
        cell->addComponent<engine::Image>();
        cell->setActive(false);
        return cell;
    }
    static std::vector<std::string> sprites(engine::Transform* bar) {
        std::vector<std::string> out;
        for (engine::Transform* c : bar->children()) {
            auto* image = c->gameObject()->getComponent<engine::Image>();
            std::string name = "?";
            for (const char* s : {"Orange", "Green", "Gray"})
                if (image && image->sprite() &&
                    image->sprite() == engine::Resources::load<engine::Sprite>(std::string("GeneralImages/Stat_Bar_") + s))
                    name = s;
            out.push_back(name);
        }
        return out;
    }
};

TEST_F(MenuToolboxTest, LevelUpAvailabilityAndPointsAtTheirMaximum) {
    struct Row {
        bool unlocked;
        int level, points;
        bool table;
        bool available;
        int nextCost;  // -1: no next entry handed out
        bool atMax;
    };
    const Row rows[] = {
        {true, 1, 4, true, false, 5, false},    // one point short of the second level
        {true, 1, 5, true, true, 5, false},     // exactly enough
        {true, 1, 14, true, true, 5, false},    // the third level's 10 not covered as well
        {true, 1, 15, true, true, 5, true},     // both levels covered: more would be unusable
        {true, 2, 9, true, false, 10, false},
        {true, 2, 10, true, true, 10, true},
        {true, 3, 0, true, false, -1, true},    // the top level: nothing to gain
        {true, 3, 40, true, false, -1, true},
        {false, 1, 30, true, false, -1, true},  // locked: never available; the points would cover
        {true, 0, 30, true, true, 0, false},    // below level 1 the points are never at their maximum
        {true, 1, 30, false, false, -1, true},  // no upgrade table
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "unlocked " << r.unlocked << " level " << r.level << " points " << r.points);
        auto v = vehicle(r.unlocked, r.level, r.points, r.table);
        std::optional<UpgradeAsset::UpgradeStats> next;
        EXPECT_EQ(GUIPanelActions::IsVehicleLevelUpAvailable(*v, next), r.available);
        EXPECT_EQ(GUIPanelActions::IsVehicleLevelUpAvailable(*v), r.available);
        EXPECT_EQ(next ? next->PointsToUpgrade : -1, r.nextCost);
        EXPECT_EQ(GUIPanelActions::AreUpgradePointsAtMax(*v), r.atMax);
    }
}

TEST_F(MenuToolboxTest, TheUpgradePartBarHasACellPerPointTheNextLevelCostsWithThePointsHeldLitLast) {
    struct Row {
        bool unlocked;
        int level, points;
        bool force;
        bool result;
        int cells, lit;
    };
    const Row rows[] = {
        {true, 1, 0, false, false, 5, 0},
        {true, 1, 3, false, false, 5, 3},
        {true, 1, 9, false, true, 5, 5},   // points above the cost light every cell
        {true, 1, 3, true, true, 5, 5},    // forced: the preview lights them all
        {true, 2, 4, false, false, 10, 4},
        {true, 3, 9, false, false, 0, 0},  // the top level: the bar is emptied
        {false, 1, 9, true, false, 0, 0},  // locked
    };
    engine::GameObject* cell = cellTemplate();
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "level " << r.level << " points " << r.points << " force " << r.force);
        engine::RectTransform* parts = bar("Parts");
        engine::instantiate(cell, parts, false);  // left over from an earlier vehicle
        std::optional<UpgradeAsset::UpgradeStats> next;
        EXPECT_EQ(GUIPanelActions::FillUpgradePartValues(vehicle(r.unlocked, r.level, r.points), parts, cell, next, r.force),
                  r.result);
        h.step();  // the old cell goes
        ASSERT_EQ(parts->childCount(), r.cells);
        for (int i = 0; i < r.cells; ++i) {
            const engine::Color c = parts->getChild(i)->gameObject()->getComponent<engine::Image>()->color();
            EXPECT_EQ(c.r == 1.0f, i >= r.cells - r.lit) << "cell " << i;  // lit white, the others dark
        }
    }
}

TEST_F(MenuToolboxTest, HealthCellsShowTheLevelsHealthThenWhatTheNextLevelAddsAndSpeedCellsTheSpeed) {
    struct Row {
        int level, points;
        bool force, withPartsBar;
        bool preview;
        std::vector<std::string> health;
    };
    const Row rows[] = {
        {1, 0, false, true, false, {"Orange", "Orange", "Orange", "Gray", "Gray"}},
        {1, 5, false, true, true, {"Orange", "Orange", "Orange", "Green", "Gray"}},  // the next level adds one
        {1, 0, true, true, true, {"Orange", "Orange", "Orange", "Green", "Gray"}},   // forced preview
        {2, 10, false, true, true, {"Orange", "Orange", "Orange", "Orange", "Green"}},
        {3, 0, false, true, false, {"Orange", "Orange", "Orange", "Orange", "Orange"}},
        {1, 5, false, false, false, {"Orange", "Orange", "Gray", "Gray", "Gray"}},  // no parts bar: the base health (2)
    };
    engine::GameObject* cell = cellTemplate();
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "level " << r.level << " points " << r.points << " force " << r.force);
        engine::RectTransform *health = bar("Health"), *speed = bar("Speed"), *parts = bar("Parts");
        EXPECT_EQ(GUIPanelActions::FillAllBarValues(2, 5, vehicle(true, r.level, r.points), cell,
                                                    r.withPartsBar ? parts : nullptr, health, speed, r.force),
                  r.preview);
        EXPECT_EQ(sprites(health), r.health);
        EXPECT_EQ(sprites(speed), (std::vector<std::string>{"Orange", "Orange", "Gray", "Gray", "Gray"}));
    }
    EXPECT_FALSE(GUIPanelActions::FillAllBarValues(2, 5, vehicle(true, 1, 0, false), cell, bar("P"), bar("H"), bar("S"), false))
        << "no upgrade table";
}

TEST_F(MenuToolboxTest, TheRateFollowsTheFingerAndIsClampedWhenPressedOrReleased) {
    engine::GameObject* cam = engine::GameObject::create("Stage");
    RotatingObjectPlatform* stage = cam->addComponent<RotatingObjectPlatform>();
    struct Row {
        float lastX, x;
        float rate;          // after the drag
        float afterPress;    // after pressedRotationPlatform
    };
    const Row rows[] = {
        {300, 280, 20, 20},    // the finger moves left: a positive rate
        {280, 300, -20, -20},  // right: negative
        {500, 100, 400, 110},  // a fast swipe is clamped to 110
        {100, 500, -400, -110},
        {200, 200, 0, 0},
    };
    for (const Row& r : rows) {
        stage->rotateDisplayFingerPosition(engine::Vector2(r.x, 50), engine::Vector2(r.lastX, 70));
        EXPECT_FLOAT_EQ(stage->overallrotationAmount, r.rate);
        stage->pressedRotationPlatform(false);
        EXPECT_FLOAT_EQ(stage->overallrotationAmount, r.afterPress);
        EXPECT_FALSE(stage->pressing);
        EXPECT_FLOAT_EQ(stage->centeringDelay, 0.25f);
    }
    stage->rotateDisplay(55);
    EXPECT_FLOAT_EQ(stage->overallrotationAmount, 55 / (float(engine::Screen::width()) / 110));
    EXPECT_FALSE(stage->targetRotationStopObject);
}

TEST_F(MenuToolboxTest, HoldersRiseTowardsTheFrontNearTheMiddle) {
    engine::GameObject* cam = engine::GameObject::create("Stage");
    RotatingObjectPlatform* stage = cam->addComponent<RotatingObjectPlatform>();
    engine::GameObject* carousel = engine::GameObject::create("Vehicle_Positions");
    stage->Vehicle_Positions = carousel;
    struct Row {
        float x, z, rate, dt;
        float newX, newZ;
    };
    const Row rows[] = {
        {0, 5, 10, 0.1f, 1, 4},        // past the middle it sinks back
        {-14.5f, -9, 10, 0.1f, -13.5f, -8.5f},
        {14, -9, 10, 0.1f, 15, -9},    // beyond 15 the depth stays as it was
        {20, -10, -60, 0.1f, 14, -9},
        {3, 2, 500, 0.01f, 4.1f, 0.9f},  // the rate is clamped to 110
        {-3, 2, -500, 0.01f, -4.1f, 0.9f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.x);
        engine::GameObject* holder = engine::GameObject::create("Holder");
        holder->transform()->setParent(carousel->transform(), false);
        holder->transform()->setLocalPosition(engine::Vector3(r.x, 0, r.z));
        stage->overallrotationAmount = r.rate;
        stage->rotateVehicleObjectPositions(r.dt);
        EXPECT_NEAR(holder->transform()->localPosition().x, r.newX, 1e-4);
        EXPECT_NEAR(holder->transform()->localPosition().z, r.newZ, 1e-4);
        engine::destroyImmediate(holder);
    }
}

}  // namespace
