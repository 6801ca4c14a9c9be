// The vehicle's set-up in a run (ability items from stock, the fan box after a locked vehicle),
// its item mounts, and its posture: pitch, tilt, wheels, the duck's squash, the landing and the
// shadow. Every generated vehicle template starts in a run without an error.

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Quaternion.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/actors/JumpAnimationCurve.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/SkillExecuter.h"
#include "game/run/world/props/RotateObject.h"
#include "game/run/world/VehicleItem.h"
#include "tests/game/run/world/RunFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using G = Gval::GLOBALTYPE;
using M = Gval::MovementMode;

class VehicleBodyTest : public runtest::RunFixture {
protected:
    // A run whose vehicle is created but not yet enabled: what a test changes on its record
    // counts when the next step enables it.
    void created(std::shared_ptr<CharacterData> record = nullptr) {
        h.reset();
        boot();
        main->userData->setInt(UserData::IntValues::Selected_THEME, int(Gval::THEME::WOODS));
        main->userData->setInt(UserData::IntValues::RunCount, 3);
        main->selectedVehicle = record ? record : std::make_shared<CharacterData>(G::Vehicle_FanBox);
        main->selectedCharacter = std::make_shared<CharacterData>(G::Character_Bear);
        Main::gameState = Gval::GAMESTATE::Game;  // as the loading screen leaves it
        engine::SceneManager::loadScene("Level");
        h->step();
        run = LevelController::instance.get();
        ASSERT_TRUE(run);
        vehicle = Gval::mainCharacterController.get();
        ASSERT_TRUE(vehicle);
    }
    void enabled() {
        created();
        h->step();
    }
    void TearDown() override {
        RunFixture::TearDown();
        Main::gameState = savedState;
    }
    Transform* body() const { return vehicle->extraTransforms[2]->transform(); }
    Transform* model() const { return body()->getChild(0); }
    MainCharacterController* vehicle = nullptr;
    Gval::GAMESTATE savedState = Main::gameState;
};

float angleBetween(Quaternion a, Vector3 euler) { return Quaternion::Angle(a, Quaternion::Euler(euler)); }

// An equipped ability in stock shows its model, which runs the skill, and takes one unit; out of
// stock it shows nothing and the stock stays.
TEST_F(VehicleBodyTest, AnEquippedAbilityInStockIsMountedAndTakesOneUnit) {
    struct Case { int stock, left; bool mounted; };
    for (const Case c : {Case{0, 0, false}, Case{3, 2, true}}) {
        SCOPED_TRACE(c.stock);
        created();
        auto ability = engine::Resources::load<ItemAsset>("XFiles/Abilities/Ability_Character_Flyes_Further");
        ASSERT_TRUE(ability);
        vehicle->myData->inventory->equippedItems.push_back(ability);
        main->AddAmountOfItemsInStock(G::Ability_Character_Flyes_Further, c.stock);
        h->step();
        EXPECT_EQ(main->GetItemCount(G::Ability_Character_Flyes_Further), c.left);
        ASSERT_EQ(bool(vehicle->itemPositions), c.mounted);
        if (!c.mounted) continue;
        Transform* slot = vehicle->itemPositions->transform()->getChild(6);
        ASSERT_EQ(slot->childCount(), 1) << "an ability takes the first free slot of 6 to 8";
        EXPECT_TRUE(slot->getChild(0)->gameObject()->getComponent<SkillExecuter>());
        EXPECT_EQ(vehicle->itemPositions->transform()->parent(), body()) << "the mount is made under the body root";
    }
}

// Each item tries its own slots in order; when they are all taken the model sits in slot 0,
// and the spring always takes the last slot.
TEST_F(VehicleBodyTest, ItemModelsTakeTheFirstFreeSlotOfTheirRangeElseSlotZero) {
    enabled();
    struct Case { G item; int slot; };
    const Case cases[] = {
        {G::Item_Permanent_Shield_01, 0}, {G::Item_BlownUpEnemy_01, 1},  // 0-2
        {G::Item_Koin_Increase_01, 6}, {G::Item_Score_Increase_01, 7}, {G::Item_Boost_Increase_01, 8},
        {G::Item_Koin_Increase_01, 0},   // the fourth of 6-8
        {G::Item_Jump_Spring_01, 9},     // the last slot
        {G::Item_Repair_Damage_01, 3},   // 3-5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::enumName(c.item));
        GameObject* m = vehicle->equipItemModel(c.item, false);
        ASSERT_TRUE(m);
        Transform* slots = vehicle->itemPositions->transform();
        EXPECT_EQ(m->transform()->parent(), slots->getChild(c.slot));
        EXPECT_LT(Vector3::Distance(m->transform()->position(), slots->getChild(c.slot)->position()), 1e-4f);
    }
    EXPECT_EQ(vehicle->itemPositions->transform()->childCount(), 10);
}

// In the showroom an item's model wears the display material; in a run it keeps its own.
TEST_F(VehicleBodyTest, InTheShowroomAnItemModelWearsTheDisplayMaterial) {
    enabled();
    auto display = ResLoad::instance->generalConfigsAsset->Vehicle_Display_VertexLit;
    ASSERT_TRUE(display);
    for (Gval::GAMESTATE state : {Gval::GAMESTATE::Game, Gval::GAMESTATE::MainMenu}) {
        SCOPED_TRACE(int(state));
        Main::gameState = state;
        GameObject* m = vehicle->equipItemModel(G::Item_Permanent_Shield_01, false);
        ASSERT_TRUE(m);
        auto* item = m->getComponent<VehicleItem>();
        ASSERT_TRUE(item && item->model);
        auto* r = item->model->getComponent<engine::MeshRenderer>();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->sharedMaterial() == display, state == Gval::GAMESTATE::MainMenu);
    }
}

// A locked vehicle without bonus runs drives this run and leaves the fan box for the next one.
TEST_F(VehicleBodyTest, ALockedVehicleFinishesItsRunAndTheNextRunTakesTheFanBox) {
    auto locked = std::make_shared<CharacterData>(G::Vehicle_Bathtub);
    ASSERT_FALSE(locked->isUnlocked());
    auto fanBox = std::make_shared<CharacterData>(G::Vehicle_FanBox);
    created(locked);
    main->currentVehicles = {fanBox, locked};
    EXPECT_EQ(main->selectedVehicle, locked);
    h->step(3);
    EXPECT_EQ(vehicle->myData, locked) << "this run keeps its vehicle";
    EXPECT_EQ(Gval::mainCharacterController.get(), vehicle);
    ASSERT_TRUE(main->selectedVehicle);
    EXPECT_EQ(main->selectedVehicle, fanBox);
}

// Nose up at the take-off, level at half the jump, down and clamped before the landing; on the
// ground the pitch is the slope's, signed by the normal's z.
TEST_F(VehicleBodyTest, ThePitchFollowsTheJumpCurveElseTheGround) {
    enabled();
    JumpAnimationCurve* curve = vehicle->JumpAnimationCurveScript.get();
    ASSERT_TRUE(curve);
    EXPECT_FLOAT_EQ(curve->currentTime, 1) << "set when the vehicle is created";
    struct Case { float t; Vector3 normal; float pitch; };
    const float s = std::sin(10 * engine::Mathf::Deg2Rad), c = std::cos(10 * engine::Mathf::Deg2Rad);
    const Case cases[] = {
        {0, {}, -26.25f}, {0.25f, {}, -13.125f}, {0.5f, {}, 0}, {0.7f, {}, 30}, {0.9f, {}, 55}, {0.98f, {}, 55},
        {1, {0, 1, 0}, 0}, {1, {0, c, s}, 10}, {1, {0, c, -s}, -10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.t);
        curve->currentTime = k.t;
        vehicle->terrainNormal = k.normal;
        vehicle->updatePosture(0.02f);
        EXPECT_NEAR(vehicle->rotationAngle.x, k.pitch, 1e-3f);
    }
    vehicle->flipCarOver = true;
    curve->currentTime = 0;
    vehicle->updatePosture(0.02f);
    EXPECT_NEAR(vehicle->rotationAngle.x, -10, 1e-3f) << "a car flip holds the pitch";
}

// The body root leans into a turn by the move and state; a step of a whole second reaches each
// target exactly, a short one eases part of the way.
TEST_F(VehicleBodyTest, TheBodyRootTiltsByTheTurnTable) {
    enabled();
    vehicle->JumpAnimationCurveScript->currentTime = 0.5f;  // pitch 0 while jumping
    vehicle->myCharacterInfoAsset = std::make_shared<CharacterInfoAsset>();
    const float turnSpeed = vehicle->myCharacterInfoAsset->characterLevelValues.turnSpeed = 22;
    const float k = 45 * turnSpeed / 55;  // the vehicle a lane or more from its target
    struct Case { float d; M flags; Vector3 target; };
    const Case cases[] = {
        {-0.5f, M::JetPack, {0, 0, 25}},  {-0.5f, M::Jump, {0, 0, 15}},   {-0.9f, M::Nothing, {0, -0.8f * k, -20}},
        {-0.5f, M::Nothing, {0, 0, 0}},   {0.5f, M::JetPack, {0, 0, -25}}, {0.5f, M::Jump, {0, 0, -15}},
        {0.9f, M::Nothing, {0, 0.8f * k, 20}}, {0.5f, M::Nothing, {0, 0, 0}}, {0.05f, M::JetPack, {0, 0, -1.5f}},
        {0.05f, M::Jump, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << " " << int(c.flags));
        body()->setLocalRotation(Quaternion::Euler(5, 5, 5));
        vehicle->turningDir = Vector3(c.d, 0, 1);
        vehicle->moveMode = c.flags;
        vehicle->targetOffset.x = vehicle->transform()->position().x + 10;
        vehicle->updatePosture(1);
        EXPECT_LT(angleBetween(body()->localRotation(), c.target), 0.05f);
    }
    // straight on the ground: tiltSpeedMultiplyaer x dt x 8 of the way
    vehicle->moveMode = M::Nothing;
    vehicle->turningDir = Vector3(0, 0, 1);
    vehicle->JumpAnimationCurveScript->currentTime = 1;
    vehicle->terrainNormal = Vector3(0, 1, 0);
    body()->setLocalRotation(Quaternion::Euler(0, 0, 20));
    vehicle->updatePosture(0.05f);
    EXPECT_LT(angleBetween(body()->localRotation(), {0, 0, 20 * (1 - 1.25f * 0.05f * 8)}), 0.05f);
}

TEST_F(VehicleBodyTest, WheelsSpinByTheMoveFlag) {
    enabled();
    ASSERT_EQ(vehicle->leftSideWheels.size(), 2u);
    ASSERT_EQ(vehicle->rightSideWheels.size(), 2u);
    vehicle->currentCameraSpeed = 30;
    struct Case { M flag; float left, right; };
    const Case cases[] = {
        {M::Forward, 300, 300}, {M::Left, 300, 0}, {M::Right, 0, 300},
        {M::Forward | M::Jump, 0, 0}, {M::Left | M::JetPack, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.flag));
        vehicle->setWheelsRotation(c.flag);
        for (const auto& w : vehicle->leftSideWheels) EXPECT_FLOAT_EQ(w->speed, c.left);
        for (const auto& w : vehicle->rightSideWheels) EXPECT_FLOAT_EQ(w->speed, c.right);
    }
}

// A duck flattens the model at 2 units a second and lifts the body root to twice the seat
// height; after it both come back at the same rate.
TEST_F(VehicleBodyTest, ADuckSquashesTheModelAtItsRateAndItComesBack) {
    enabled();
    const float dt = engine::Time::deltaTime();
    ASSERT_NEAR(dt, 1.0f / 60, 1e-6f);
    const float lift = 2 * vehicle->OriginalBuddyLocalPosition;
    ASSERT_GT(lift, 0);
    const float squash = Vector3::Distance(Vector3::one(), vehicle->FlattenedScale);
    const int squashFrames = int(std::ceil(squash / (2 * dt)));
    const int liftFrames = int(std::ceil(lift / (2 * dt) - 1e-3f));
    EXPECT_LE(squashFrames * dt, 0.5f * squash + dt) << "half a second per unit of change";

    vehicle->moveFlagSet(M::HeadDown);
    for (int i = 1; i < squashFrames; ++i) vehicle->updateBodySquash();
    EXPECT_GT(Vector3::Distance(model()->localScale(), vehicle->FlattenedScale), 1e-4f) << "not there a frame early";
    vehicle->updateBodySquash();
    EXPECT_LT(Vector3::Distance(model()->localScale(), vehicle->FlattenedScale), 1e-5f);
    for (int i = squashFrames; i < liftFrames; ++i) vehicle->updateBodySquash();
    EXPECT_NEAR(body()->localPosition().y, lift, 1e-4f);

    vehicle->moveFlagClear(M::HeadDown);
    for (int i = 1; i < squashFrames; ++i) vehicle->updateBodySquash();
    EXPECT_GT(Vector3::Distance(model()->localScale(), Vector3::one()), 1e-4f);
    vehicle->updateBodySquash();
    EXPECT_LT(Vector3::Distance(model()->localScale(), Vector3::one()), 1e-5f);
    for (int i = squashFrames; i < liftFrames; ++i) vehicle->updateBodySquash();
    EXPECT_NEAR(body()->localPosition().y, 0, 1e-4f);
}

// The landing puff plays once the vehicle is back on the ground after a drop, not in a duck.
TEST_F(VehicleBodyTest, TheLandingPlaysAfterADropUnlessDucking) {
    enabled();
    engine::ParticleSystem* puff = vehicle->landingEffect.get();
    ASSERT_TRUE(puff);
    EXPECT_FALSE(puff->isPlaying());
    for (bool duck : {true, false}) {
        SCOPED_TRACE(duck);
        puff->stop();
        if (duck) vehicle->moveFlagSet(M::HeadDown);
        else vehicle->moveFlagClear(M::HeadDown);
        const Vector3 p = vehicle->transform()->position();
        vehicle->transform()->setPosition(Vector3(p.x, vehicle->currentGroundLevel + 3, p.z));
        vehicle->updateLanding();
        EXPECT_TRUE(vehicle->DroppingDown);
        EXPECT_FALSE(puff->isPlaying());
        vehicle->transform()->setPosition(Vector3(p.x, vehicle->currentGroundLevel, p.z));
        vehicle->updateLanding();
        EXPECT_FALSE(vehicle->DroppingDown);
        EXPECT_EQ(puff->isPlaying(), !duck);
    }
}

// The shadow lies on the road at height 0.3, pointing the body's way on the flat, whatever the
// vehicle's height and the body's pitch and roll.
TEST_F(VehicleBodyTest, TheShadowStaysFlatAtItsHeightInAJump) {
    enabled();
    Transform* shadow = vehicle->extraTransforms[4]->transform();
    const Vector3 p = vehicle->transform()->position();
    for (float y : {0.5f, 9.0f, 40.0f}) {
        SCOPED_TRACE(y);
        vehicle->transform()->setPosition(Vector3(p.x, y, p.z));
        body()->setLocalRotation(Quaternion::Euler(-26, 12, 15));
        vehicle->layShadowFlat();
        EXPECT_NEAR(shadow->position().y, 0.3f, 1e-4f);
        EXPECT_NEAR(shadow->position().x, vehicle->transform()->position().x, 1e-4f);
        EXPECT_NEAR(shadow->up().y, 1, 1e-4f) << "flat";
        EXPECT_NEAR(shadow->eulerAngles().y, body()->eulerAngles().y, 0.01f);
    }
}

// Every vehicle template the generator writes is created and enabled in a run without an error
// line, with its mounts, wheels, trail and landing effect in place; and the committed content
// is what the generator writes.
TEST_F(VehicleBodyTest, EveryVehicleTemplateStartsInARunWithoutAnError) {
    enabled();
    h->step(2);
    h->clearLogs();
    int count = 0;
    for (const auto& e : std::filesystem::directory_iterator(testsupport::gameContent() + "/Prefabs/Vehicles")) {
        const std::string kind = e.path().stem().string();
        SCOPED_TRACE(kind);
        auto t = engine::Resources::load<GameObject>("Prefabs/Vehicles/" + kind);
        ASSERT_TRUE(t);
        GameObject* obj = engine::instantiate(t, Vector3(20, 0.5f, 0), Quaternion::identity());
        auto* v = obj->getComponent<MainCharacterController>();
        ASSERT_TRUE(v);
        h->step(2);
        EXPECT_EQ(v->extraTransforms.size(), 8u);
        EXPECT_TRUE(v->JumpAnimationCurveScript && v->MyBoxCollider);
        EXPECT_TRUE(v->landingEffect);
        EXPECT_TRUE(v->trailIsAvailable);
        EXPECT_FALSE(v->itemPositions) << "made on demand";
        EXPECT_EQ(v->leftSideWheels.size() + v->rightSideWheels.size(), 4u);
        EXPECT_FALSE(v->extraTransforms[7]->activeSelf()) << "the duck effect waits hidden";
        EXPECT_EQ(v->extraTransforms[7]->transform()->parent(), v->extraTransforms[2]->transform());
        EXPECT_TRUE(v->equipItemModel(G::Item_Jump_Spring_01, true));
        engine::destroyImmediate(obj);
        ++count;
    }
    EXPECT_GE(count, 30);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Error), 0);
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_vehicles.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_vehicles.py and commit its output";
}

// Every vehicle a player can own (the themes' own vehicles among them, the legendary ones) has
// its template and its icon, so the garage and the shop's listings show it and a run can start it.
TEST_F(VehicleBodyTest, EveryOwnableVehicleHasItsTemplateAndIcon) {
    boot();
    ASSERT_GE(main->currentVehicles.size(), 30u);
    int legendary = 0;
    for (const auto& v : main->currentVehicles) {
        const std::string kind = engine::enumName(v->globalType);
        SCOPED_TRACE(kind);
        EXPECT_TRUE(engine::Resources::load<GameObject>("Prefabs/Vehicles/" + kind));
        EXPECT_TRUE(engine::Resources::load<engine::Sprite>("VehicleIcons/" + kind));
        if (v->characterInfoAsset && v->characterInfoAsset->category == Gval::MYSTERYBOXTYPES::Mystery_Box_LEGENDARY)
            ++legendary;
    }
    EXPECT_GE(legendary, 6) << "the themes' vehicles";
}

} // namespace
