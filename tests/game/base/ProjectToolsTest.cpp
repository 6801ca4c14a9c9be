/*
 * Checks the static helpers of ProjectTools: prices against the player's record, area damage,
 * spawn places, button state, shader swaps, aiming and random directions. Some helpers leave
 * results in static members such as objectList and bunchForceValues, so the tests that read these
 * reset them or call init first. The first test boots the whole frame, which sets Main::instance.
 * The others build just the objects a helper needs and compare its return value or its effect on
 * them.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/Main.h"
#include "game/base/ProjectTools.h"
#include "game/base/ResLoad.h"
#include "game/base/Tools.h"
#include "game/playerdata/UserData.h"
#include "game/run/actors/CharacterBase.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/world/LevelController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "tests/game/base/TargetsFixture.h"
#include "tests/support/Harness.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Expects x and z from -4 to 4 and y from 2 to 4. An array left at zero fails on y, since 0 is
// below 2, and the last check catches one vector being repeated in the first two places.
void expectForceValuesInRange(const std::array<Vector3, 10>& values) {
    for (const Vector3& v : values) {
        EXPECT_GE(v.x, -4.0f);
        EXPECT_LE(v.x, 4.0f);
        EXPECT_GE(v.y, 2.0f) << "y is always up";
        EXPECT_LE(v.y, 4.0f);
        EXPECT_GE(v.z, -4.0f);
        EXPECT_LE(v.z, 4.0f);
    }
    EXPECT_NE(values[0], values[1]);
}

}  // namespace

TEST(ProjectToolsTest, MainSetsUpTheSharedStateAndThePlayerChecksReadTheRecord) {
    // These statics may hold values from an earlier test in the same process. Clearing them before
    // the boot means that what is checked afterwards was set by the boot.
    ProjectTools::objectList = Tools::TargetList();
    ProjectTools::bunchForceValues = {};
    Tools::layermaskTerrain = Tools::layermaskTerrainWater = 0;
    testsupport::Harness::Options o;
    o.boot = true;
    testsupport::Harness h(o);
    // The test stops here if the boot made no Main, because the player's record is reached through
    // it.
    ASSERT_TRUE(Main::instance);
    EXPECT_EQ(Tools::layermaskTerrain, 1 << 15);  // the start scene carries a Tools component
    EXPECT_GE(ProjectTools::objectList.capacity(), 10u);
    expectForceValuesInRange(ProjectTools::bunchForceValues);
    EXPECT_TRUE(ProjectTools::gamePlayModeEnabled());

    UserData& data = *Main::instance->userData;
    // The comparison is inclusive: with 120 in hand a price of 120 can be paid and 121 cannot.
    // Currency2 does the same for building resources, with 5 and 6.
    data.setInt(UserData::IntValues::Currency, 120);
    data.setInt(UserData::IntValues::Currency2, 5);
    EXPECT_TRUE(ProjectTools::EnoughCurrencyToBuy(120));
    EXPECT_FALSE(ProjectTools::EnoughCurrencyToBuy(121));
    EXPECT_TRUE(ProjectTools::EnoughBuildingResourcesToBuy(5));
    EXPECT_FALSE(ProjectTools::EnoughBuildingResourcesToBuy(6));
    EXPECT_TRUE(ProjectTools::enoughPointsToUpgradeItem(nullptr));

    Tools::reseedForceValues();
    expectForceValuesInRange(Tools::bunchForceValues);
}

TEST(ProjectToolsTest, WithoutTheFrameNothingCanBeBoughtAndNoGameIsOn) {
    testsupport::Harness h;
    // Without the boot option there is no Main, and the asserts confirm that no instance is left
    // from another test. Even a price of 0 is then refused.
    ASSERT_FALSE(Main::instance);
    ASSERT_FALSE(ResLoad::instance);
    EXPECT_FALSE(ProjectTools::EnoughCurrencyToBuy(0));
    EXPECT_FALSE(ProjectTools::EnoughBuildingResourcesToBuy(0));
    EXPECT_FALSE(ProjectTools::gamePlayModeEnabled());
}

TEST(ProjectToolsTest, AreaDamageHitsOnlyNearEnemiesOnce) {
    targetstest::Targets s;
    ProjectTools::init();
    auto* level = GameObject::create("level")->addComponent<LevelController>();
    GameObject* bomb = GameObject::create("bomb");
    // The bomb is left at the origin, so the distances are 2, 3, 20 and 1, and a radius of 5
    // leaves out only far.
    ObjectGlobalInfo* nearA = s.add("nearA", Vector3(0, 0, 2));
    ObjectGlobalInfo* nearB = s.add("nearB", Vector3(-3, 0, 0));
    ObjectGlobalInfo* far = s.add("far", Vector3(0, 0, 20));
    ObjectGlobalInfo* bear = s.add("bear", Vector3(1, 0, 0), Gval::GLOBALTYPE::Character_Bear);
    // The bear gets the same controller as the others, so whether it is hit depends on its kind
    // and not on its components.
    for (ObjectGlobalInfo* info : s.list) info->gameObject()->addComponent<EnemyController>();
    // Area damage finds its candidates in the active characters of the level.
    level->activeCharacters = s.list;

    // Any filter but Enemy only collects.
    ProjectTools::causeDamageBasedOnDistance(bomb->transform(), 5, Gval::GLOBALTYPE_FLAG::Nothing, -1);
    // These are nearA, nearB and bear: with this filter the kind plays no part, only the distance.
    EXPECT_EQ(ProjectTools::objectList.size(), 3u);
    for (ObjectGlobalInfo* info : s.list) EXPECT_FALSE(info->killed) << info->name();

    ProjectTools::causeDamageBasedOnDistance(bomb->transform(), 5, Gval::GLOBALTYPE_FLAG::Enemy, -1);
    // Stops on a wrong size before entry 0 is read. The bear, collected by the previous call, is
    // gone, so each call refills the list instead of adding to it.
    ASSERT_EQ(ProjectTools::objectList.size(), 2u);
    EXPECT_EQ(ProjectTools::objectList[0].get(), nearB) << "last entry first";
    EXPECT_TRUE(nearA->killed);
    EXPECT_TRUE(nearB->killed);
    EXPECT_FALSE(far->killed);
    EXPECT_FALSE(bear->killed) << "not an enemy kind";
    // A knocked-out hunter takes no second hit.
    EXPECT_FALSE(nearA->getComponent<EnemyController>()->UpdateHealth(-1, bomb, Vector3::zero(), 0));
    EXPECT_TRUE(bear->getComponent<EnemyController>()->UpdateHealth(-1, bomb, Vector3::zero(), 0));

    // A radius of 50 would reach far at distance 20, so only the missing level spares it. The list
    // must also lose the two entries of the previous call.
    engine::destroyImmediate(level->gameObject());
    ProjectTools::causeDamageBasedOnDistance(bomb->transform(), 50, Gval::GLOBALTYPE_FLAG::Enemy, -1);
    EXPECT_TRUE(ProjectTools::objectList.empty()) << "no run: an empty list";
    EXPECT_FALSE(far->killed);
}

TEST(ProjectToolsTest, SpawnPlaceMovesToTheSideFacingThePlayer) {
    testsupport::Harness h;
    // Builds a character with the radius that later decides how far apart the two are placed.
    auto make = [](const std::string& name, Vector3 pos, float radius) {
        GameObject* go = GameObject::create(name);
        go->transform()->setPosition(pos);
        CharacterBase* c = go->addComponent<EnemyController>();  // any actor will do
        c->characterRadious = radius;
        return c;
    };
    CharacterBase* target = make("target", Vector3(10, 0, 10), 1.5f);
    CharacterBase* player = make("player", Vector3(0, 0, 0), 0.5f);
    struct Case {
        Vector3 playerPos, place;
    };
    // The place is the target's centre moved along one axis by both radii, 1.5 + 0.5 = 2, towards
    // the player and at the target's height. For a player at (14, 0, 11) the offsets are 4 in x
    // and 1 in z, so x wins and the place is (12, 0, 10).
    const Case cases[] = {
        {{14, 0, 11}, {12, 0, 10}},  // to the right
        {{6, 0, 9}, {8, 0, 10}},     // to the left
        {{10, 5, 2}, {10, 0, 8}},    // behind
        {{11, 0, 11}, {10, 0, 12}},  // forward and right tie: forward comes first
        {{9, 0, 9}, {10, 0, 8}},     // back and left tie: back comes first
    };
    for (const Case& c : cases) {
        player->transform()->setPosition(c.playerPos);
        const Vector3 place = ProjectTools::findBetterSpawnPlace_from_Square(player, target);
        EXPECT_NEAR(place.x, c.place.x, 1e-5f);
        EXPECT_NEAR(place.y, c.place.y, 1e-5f);
        EXPECT_NEAR(place.z, c.place.z, 1e-5f);
    }
    // The call also logs both characters by name and component type.
    EXPECT_TRUE(h.logged(
        "OVERLAPPING findBetterSpawnPlace_from_Square i am: player (EnemyController) overlappingTarget: target "
        "(EnemyController)"));
}

TEST(ProjectToolsTest, ButtonAvailability) {
    testsupport::Harness h;
    GameObject* go = GameObject::createWithRectTransform("button");
    auto* image = go->addComponent<engine::Image>();
    auto* button = go->addComponent<engine::Button>();
    button->setTargetGraphic(image);
    auto* call = go->addComponent<MouseDownMethodCall>();

    // apply is a plain function pointer, so the lambdas in the table must not capture anything.
    struct Case {
        const char* name;
        void (*apply)(engine::Button*);
        std::string arg1;
        Loc::ID arg2;
        engine::Color color;
    };
    // An unavailable button keeps the reason, but its id is replaced by event_button_unavailable
    // and its image turns white instead of green. The overload without an id stores loc_none.
    const Case cases[] = {
        {"available", [](engine::Button* b) { ProjectTools::setButtonAvailable(b, "why", Loc::ID::button_example, true); },
         "why", Loc::ID::button_example, engine::Color::green()},
        {"unavailable",
         [](engine::Button* b) { ProjectTools::setButtonAvailable(b, "why", Loc::ID::button_example, false); }, "why",
         Loc::ID::event_button_unavailable, engine::Color::white()},
        {"reason only", [](engine::Button* b) { ProjectTools::setButtonAvailable(b, "r", true); }, "r",
         Loc::ID::loc_none, engine::Color::green()},
        {"id only", [](engine::Button* b) { ProjectTools::setButtonAvailable(b, Loc::ID::button_example, true); }, "",
         Loc::ID::button_example, engine::Color::green()},
    };
    for (const Case& c : cases) {
        // This grey is none of the expected colours, so the colour checked must come from the
        // call. The arguments in call are not reset, so an overload has to overwrite what the case
        // before left: "reason only" must replace event_button_unavailable with loc_none.
        image->setColor(engine::Color(0.2f, 0.2f, 0.2f, 1));
        c.apply(button);
        EXPECT_EQ(call->arg1, c.arg1) << c.name;
        EXPECT_EQ(call->arg2, c.arg2) << c.name;
        EXPECT_EQ(image->color(), c.color) << c.name;
    }

    // A button without the method call is left alone.
    GameObject* plainObject = GameObject::createWithRectTransform("plain");
    auto* plainImage = plainObject->addComponent<engine::Image>();
    auto* plain = plainObject->addComponent<engine::Button>();
    plain->setTargetGraphic(plainImage);
    plainImage->setColor(engine::Color::black());
    // Black must survive although available is true, because the object has no
    // MouseDownMethodCall.
    ProjectTools::setButtonAvailable(plain, "x", true);
    EXPECT_EQ(plainImage->color(), engine::Color::black());
    // A null button must be accepted; the test passes by getting past this call.
    ProjectTools::setButtonAvailable(nullptr, "x", true);
}

TEST(ProjectToolsTest, ShaderSwapUsesTheObjectsOwnMaterial) {
    testsupport::Harness h;
    GameObject* go = GameObject::create("model");
    auto* renderer = go->addComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>(engine::Shader::find("Standard"));
    renderer->setSharedMaterial(shared);
    // The shader and the colour go to the copy that material() returns, so another renderer using
    // the same shared material would keep "Standard".
    ProjectTools::changeObjectShader(go, "Custom/Unlit", engine::Color::red());
    EXPECT_EQ(renderer->material()->shaderName(), "Custom/Unlit");
    EXPECT_EQ(renderer->material()->getColor("_Color"), engine::Color::red());
    EXPECT_EQ(shared->shaderName(), "Standard") << "the shared material is untouched";
    // An object without a renderer and a null object must both be accepted; the calls only have to
    // return.
    ProjectTools::changeObjectShader(GameObject::create("empty"), "Custom/Unlit", engine::Color::red());
    ProjectTools::changeObjectShader(nullptr, "Custom/Unlit", engine::Color::red());
}

TEST(ProjectToolsTest, AimWithoutTargetsAndRandomDirections) {
    testsupport::Harness h;
    GameObject* shooter = GameObject::create("shooter");
    auto* body = shooter->addComponent<engine::Rigidbody>();
    body->setUseGravity(false);
    body->setVelocity(Vector3(1, 2, 3));
    // With no target to aim at, the result is the body's own velocity doubled: (1, 2, 3) becomes
    // (2, 4, 6).
    EXPECT_EQ(ProjectTools::autoAimToTarget(Vector3::zero(), "", 180, shooter->transform()), Vector3(2, 4, 6));

    // The fixed seed repeats the same 100 draws in each run. Each direction must have length 1
    // within float tolerance.
    engine::Random::seed(99);
    for (int i = 0; i < 100; ++i) ASSERT_FLOAT_EQ(ProjectTools::returnRandomDir().magnitude(), 1.0f);
}
