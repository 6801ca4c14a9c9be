// The vehicle's jetpack flight from its boost, the blink of a boost running out, the trails and a
// spent item's flight off the vehicle.

#include <gtest/gtest.h>

#include <memory>

#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/Loc.h"
#include "game/progression/ItemAsset.h"
#include "game/run/actors/BlinkBoost.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/run/actors/JetPackController.h"
#include "game/run/actors/SkillActivation.h"
#include "game/progression/SkillAsset.h"
#include "game/run/actors/SkillExecuter.h"
#include "game/run/enemies/BalloonEnemyGenerator.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuCanvas_tutorial.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "tests/game/run/actors/VehicleFixture.h"

namespace {

using Mode = Gval::MovementMode;

class JetpackTest : public runtest::VehicleFixture {
protected:
    void SetUp() override {
        drive(Gval::THEME::WOODS, 12345, true);
        // the jetpack's explanation was seen in an earlier run; the tutorial test clears it
        main->userData->setInt(UserData::IntValues::Tuto_JetPack, 1);
    }
    // Turns seconds into whole steps and drops the remainder: with a frame time of 0.03,
    // frames(0.5) is 16, not 16.67. Waits are therefore chosen with some margin around the moment
    // they test.
    int frames(double seconds) const { return int(seconds / h->engine().config().frameTime); }

    // A jetpack model: its first child the flame, off until ignition.
    engine::GameObject* jetpackModel() {
        engine::GameObject* j = engine::GameObject::create("Jetpack");
        j->addComponent<SkillExecuter>();
        engine::GameObject* model = engine::GameObject::create("Model");
        model->transform()->setParent(j->transform(), false);
        engine::GameObject* flame = engine::GameObject::create("Flame");
        // The flame must be the model's first child, since the boost test reads it back with
        // getChild(0).
        flame->transform()->setParent(model->transform(), false);
        flame->setActive(false);
        auto* c = j->addComponent<JetPackController>();
        c->model = model;
        // Called by hand once the model is set, so this run of awake has the model to work with.
        c->awake();
        return j;
    }
    // The box is 4 on each side and centred on the given point, so it reaches 2 to either side: a
    // blocker at z = 100 fills 98 to 102.
    engine::GameObject* blockerAt(float x, float z) {
        engine::GameObject* b = engine::GameObject::create("Blocker");
        b->setLayer(engine::LayerMask::nameToLayer("Blocker"));
        b->transform()->setPosition(engine::Vector3(x, 0, z));
        b->addComponent<engine::BoxCollider>()->setSize(engine::Vector3(4, 4, 4));
        b->addComponent<Blocker>();
        return b;
    }
};

// Switches the flight on and off by direct calls, without a skill or a timer, so only the
// vehicle's own change of state is tested.
TEST_F(JetpackTest, TheFlightSwitchesTheVehicleAndItsCameraAndBack) {
    auto* cam = run->Camera_GameModeScript.get();
    engine::GameObject* j = jetpackModel();
    const float groundY = y();
    EXPECT_EQ(vehicle->ActivateJetpack(j, true), j);
    EXPECT_TRUE(vehicle->moveFlagCheck(Mode::JetPack));
    EXPECT_FLOAT_EQ(vehicle->YPositionMoveSpeed, 4);
    // Steering is weaker in the air, 0.0016 against 0.004 on the ground, which is two fifths of
    // it.
    EXPECT_FLOAT_EQ(vehicle->turnSpeedMultiplyer, 0.0016f);
    EXPECT_EQ(cam->currentCameraGameplaySetting, Camera_GameMode::kJetPackHigh);
    EXPECT_FALSE(vehicle->trailOn);
    EXPECT_NEAR(j->transform()->localScale().x, 0.66f, 1e-4);  // the fan box is a small vehicle
    h->step(frames(2));
    EXPECT_GT(y(), groundY + 10);  // it climbs toward the flying ceiling

    // Ending the flight takes no object and returns none. The checks follow without a step, so the
    // ground values must be back within the call, while the vehicle is still high up.
    EXPECT_EQ(vehicle->ActivateJetpack(nullptr, false), nullptr);
    EXPECT_FALSE(vehicle->moveFlagCheck(Mode::JetPack));
    EXPECT_FLOAT_EQ(vehicle->YPositionMoveSpeed, 7);
    EXPECT_FLOAT_EQ(vehicle->turnSpeedMultiplyer, 0.004f);
    EXPECT_EQ(cam->currentCameraGameplaySetting, Camera_GameMode::kNormal);
    EXPECT_TRUE(vehicle->trailOn);
}

TEST_F(JetpackTest, TheFirstJetpackEverStopsTheRunForItsExplanationOnce) {
    // a tutorial step opens the panel as it is: its background lets swipes through to the road
    GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_tutorial);
    auto* step = dynamic_cast<MenuCanvas_tutorial*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_tutorial));
    ASSERT_TRUE(step && step->background);
    // This is the state to compare with: the same background must take taps once the jetpack's
    // explanation uses the panel.
    EXPECT_FALSE(step->background->getComponent<engine::Image>()->raycastTarget());
    GUIPanels::closePanel(Gval::GUIPANEL::MenuCanvas_tutorial);
    h->step(frames(1.5));

    // Undoes what SetUp stored, so this flight counts as the first one.
    main->userData->setInt(UserData::IntValues::Tuto_JetPack, 0);
    engine::GameObject* j = jetpackModel();
    vehicle->ActivateJetpack(j, true);
    // Time stops inside the call itself, before any step. The flag is also stored at once, so the
    // explanation counts as seen even before it is closed.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(main->userData->getInt(UserData::IntValues::Tuto_JetPack), 1);
    auto* panel = dynamic_cast<MenuCanvas_tutorial*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_tutorial));
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->Text_desc);
    EXPECT_EQ(panel->Text_desc->text(), Loc::getString(Loc::ID::Tuto_ExplainJetPack));
    // The comparison above would also pass if both texts were empty, so this makes sure there is
    // something to read.
    EXPECT_FALSE(panel->Text_desc->text().empty());
    ASSERT_TRUE(panel->background);
    EXPECT_TRUE(panel->background->getComponent<engine::Image>()->raycastTarget()) << "the explanation takes taps";

    // the run stands still while the explanation shows; a tap on it closes it only after a second
    const float z0 = z();
    // The time scale is 0, so the second before a tap counts has to be measured in unscaled time.
    // The first tap comes after about 0.5 s and is ignored; the second comes after about 1.1 s and
    // closes the panel.
    h->step(frames(0.5));
    EXPECT_FLOAT_EQ(z(), z0);
    panel->background->onPointerClick();
    h->step();
    EXPECT_TRUE(GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_tutorial));
    h->step(frames(0.6));
    panel->background->onPointerClick();
    h->step();
    EXPECT_FALSE(GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_tutorial));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // A few steps show that the vehicle really drives on, beyond the time scale being back at 1.
    h->step(5);
    EXPECT_GT(z(), z0);

    // later jetpacks fly without it
    vehicle->ActivateJetpack(nullptr, false);
    // A new jetpack is used, but the stored flag is now 1, so neither the stop nor the panel may
    // come back.
    vehicle->ActivateJetpack(jetpackModel(), true);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_tutorial));
}

// The boost lasts 4 s and is sampled on both sides of its turning points: no wobble at 1.9 s,
// wobbling at 2.2 s, still flying at 3.9 s and over at 4.2 s.
TEST_F(JetpackTest, TheBoostFliesWobblesLandsAndClearsTheLanesWhereTheJetpackFalls) {
    engine::GameObject* j = jetpackModel();
    auto* generator = run->BalloonEnemyGeneratorObject.get();
    ASSERT_TRUE(generator);
    // a boost-time bonus does not stretch the jetpack
    main->GamePlayValues->Boost_Time_increase = 50;
    auto a = std::make_shared<SkillActivation>(std::make_shared<SkillAsset>(Gval::SKILLTYPE::Boost_JetPack_Skill, 4, 0.0f, 0.0f, 0.0f),
                                               std::make_shared<ItemAsset>());
    a->instance = j;
    // Counts the calls, so a callback that came twice would fail the test as surely as one that
    // never came.
    int ended = 0;
    bool endedWithoutObject = false;
    j->getComponent<SkillExecuter>()->ExecuteSkill(a, [&](engine::GameObject* t) {
        ++ended;
        endedWithoutObject = t == nullptr;
    });
    // No step has run yet, so both the flight and the balloon generator must start within
    // ExecuteSkill.
    EXPECT_TRUE(vehicle->moveFlagCheck(Mode::JetPack));
    EXPECT_TRUE(generator->MoveObjectEnabled);
    auto* c = j->getComponent<JetPackController>();
    h->step(frames(1.9));
    EXPECT_FALSE(c->Wobbling);
    h->step(frames(0.3));
    EXPECT_TRUE(c->Wobbling);
    EXPECT_TRUE(c->model->transform()->getChild(0)->gameObject()->activeSelf());  // lit after ignition

    h->step(frames(1.7));
    EXPECT_EQ(ended, 0);
    h->step(frames(0.3));
    EXPECT_FALSE(vehicle->moveFlagCheck(Mode::JetPack));
    EXPECT_EQ(ended, 1);
    // The callback gets null although the jetpack still exists: it is now crashing and goes away
    // later by itself.
    EXPECT_TRUE(endedWithoutObject);
    ASSERT_TRUE(c->Crashing);

    // blockers in every lane within 80 of where it lands go; one farther ahead stays
    const float landZ = z() + 80;
    // Placed after the crash has begun and before the landing, one in each lane at 20, 80 and 140
    // ahead of the vehicle. The far one stands at 280, well outside the cleared stretch.
    engine::GameObject* near[] = {blockerAt(-10, landZ - 60), blockerAt(0, landZ), blockerAt(10, landZ + 60)};
    // A Ref turns false when its object is destroyed, so it can be tested afterwards, where a raw
    // pointer would dangle.
    engine::Ref<engine::GameObject> far = blockerAt(0, landZ + 200);
    engine::Ref<engine::GameObject> jetpack = j;
    std::vector<engine::Ref<engine::GameObject>> nearRefs(std::begin(near), std::end(near));
    // The jetpack's own removal marks the end of the crash, and the limit of 5 s keeps the wait
    // from running for ever.
    ASSERT_TRUE(h->stepUntil([&] { return !jetpack; }, frames(5)));
    for (auto& n : nearRefs) EXPECT_FALSE(n);
    EXPECT_TRUE(far);
}

TEST_F(JetpackTest, ARunningBoostBlinksFasterAsItsEndNears) {
    engine::GameObject* model = engine::GameObject::create("BoostModel");
    auto* renderer = model->addComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(std::make_shared<engine::Material>());
    auto* blink = model->addComponent<BlinkBoost>();
    blink->boostRenderers = {renderer};
    auto boost = std::make_shared<SkillActivation>(std::make_shared<SkillAsset>(Gval::SKILLTYPE::Smacker, 10, 0.0f, 0.0f, 0.0f),
                                                   std::make_shared<ItemAsset>());
    boost->instance = model;
    // The blink component is never handed the boost directly. The links are the vehicle's active
    // activation and that activation's instance, so both are set.
    vehicle->activeSkillActivation = boost;
    h->step(2);
    EXPECT_FALSE(blink->blinkBoostEnabled);  // 10 s left
    // Pairs the seconds left with the expected change per second. With a frame time of 0.02, one
    // step takes the value from 0.5 to 0.42 at 3 s left and to 0.3 at 1 s left.
    for (const auto& [left, rate] : {std::pair{3.0f, 4.0f}, std::pair{1.0f, 10.0f}}) {
        SCOPED_TRACE(left);
        boost->currentDuration = left;
        // Starting from the middle and going down gives the single step a known direction and
        // keeps it away from the point where the blink turns round.
        blink->blinkingValue = 0.5f;
        blink->blinkUp = false;
        h->step();
        EXPECT_TRUE(blink->blinkBoostEnabled);
        EXPECT_NEAR(blink->blinkingValue, 0.5f - rate * float(h->engine().config().frameTime), 1e-4);
    }
    // The vehicle lets go of the activation made by hand before the fixture is torn down.
    vehicle->activeSkillActivation.reset();
}

TEST_F(JetpackTest, ASpentItemFliesOffTheVehicle) {
    engine::GameObject* item = engine::GameObject::create("Item");
    // The item starts as a child of the vehicle, so the null parent below proves that it was
    // detached.
    item->transform()->setParent(vehicle->transform(), false);
    item->addComponent<SkillExecuter>();
    engine::Ref<engine::GameObject> ref = item;
    vehicle->item_skillCallBackDel(item);
    EXPECT_EQ(item->transform()->parent(), nullptr);
    ASSERT_TRUE(item->getComponent<engine::Rigidbody>());
    h->step();
    // The item is detached and gets its body within the call, but its executer is only checked
    // after a step, when a deferred removal has taken effect.
    EXPECT_FALSE(item->getComponent<SkillExecuter>());
    // The item is still there after about 2.5 s and gone after about 3.5 s, so its lifetime may
    // change within that window without failing the test.
    h->step(frames(2.5));
    EXPECT_TRUE(ref);
    h->step(frames(1));
    EXPECT_FALSE(ref);
}

}  // namespace
