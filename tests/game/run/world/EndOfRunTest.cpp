// The end of a run: the crash view with its camera and distance, the continue offer and the end
// command at their times, the continue that restores the run, and the crash picture.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Color32.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/RenderTimeCollector.h"
#include "game/base/ResLoad.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/cameras/SnapshotSquare.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/TutorialAsset.h"
#include "game/ui/panels/MenuCanvas_continue.h"
#include "game/ui/panels/MenuCanvas_game_characters.h"
#include "game/ui/panels/MenuCanvas_snap_shot.h"
#include "tests/game/run/actors/VehicleFixture.h"
#include "tests/game/ui/framework/CommandRecorder.h"

namespace {

using IV = UserData::IntValues;

class EndOfRunTest : public runtest::VehicleFixture {
protected:
    void SetUp() override { drive(Gval::THEME::WOODS, 12345, true); }
    void TearDown() override {
        engine::Screen::reset();
        EventHandler::eventsBlockedTime = 0;
        VehicleFixture::TearDown();
    }

    // The vehicle's crash as its contacts make it: by an obstacle, or by a fall without one.
    void crash(bool fall) {
        engine::GameObject* killer = nullptr;
        if (!fall) {
            killer = engine::GameObject::create("Killer");
            killer->transform()->setPosition(vehicle->transform()->position() + engine::Vector3(0, 0, 2));
        }
        vehicle->killCharacter(vehicle->transform()->position(), killer);
        ASSERT_TRUE(run->gameEnded);
    }
    std::string scene() const { return engine::SceneManager::activeScene()->name(); }
    bool inRun() const { return scene() == "Level"; }
    engine::GameObject* gameplayCamera() const { return run->Main_Camera_Holder->transform()->getChild(0)->gameObject(); }
    engine::GameObject* crashCamera() const { return run->CineMachineObjects[size_t(run->CinemachineObjectIndex)].get(); }
    bool offerOpen() const { return GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_continue); }
    void command(Loc::ID id) { EventHandler::eventReceived(id, ""); }

    // A solid obstacle 40 ahead in the lane at x, and the run until the vehicle has crashed into
    // it (its last health point); the wall's z.
    float driveIntoAWall(float laneX) {
        vehicle->health = 1;
        vehicle->invulnerable = false;
        vehicle->BounceRecoveryTime = -1;
        engine::GameObject* wall = engine::GameObject::create("Wall");
        wall->setLayer(engine::LayerMask::nameToLayer("Blocker"));
        auto* box = wall->addComponent<engine::BoxCollider>();
        box->setSize(engine::Vector3(6, 3, 3));
        box->setIsTrigger(true);
        auto* blocker = wall->addComponent<Blocker>();
        blocker->solidBlocker = true;
        blocker->blockerExtents = engine::Vector3(3, 1.5f, 1.5f);
        const float wallZ = z() + 40;
        wall->transform()->setPosition(engine::Vector3(laneX, 1, wallZ));
        EXPECT_TRUE(h->stepUntil([&] { return run->gameEnded; }, 300)) << "the vehicle never met the wall";
        EXPECT_TRUE(dead());
        return wallZ;
    }

    // Frames of 1/50 s until the end command has left the run (false when it never came).
    int framesUntilTheMenu(int maxFrames) {
        for (int i = 1; i <= maxFrames; ++i) {
            h->step();
            if (!inRun()) return i;
        }
        return -1;
    }
};

// The crash starts the crash view: the vehicle and the run camera stop, slow motion, the ragdoll
// light, no backdrop. A fall is filmed by the first crash camera; whatever camera is chosen, its
// second child takes the picture.
TEST_F(EndOfRunTest, TheCrashStartsTheCrashViewWithItsCamera) {
    ASSERT_EQ(run->CineMachineObjects.size(), 2u);
    for (const auto& c : run->CineMachineObjects) {
        ASSERT_EQ(c->transform()->childCount(), 2);
        EXPECT_TRUE(c->transform()->getChild(1)->gameObject()->getComponent<engine::Camera>());
        EXPECT_FALSE(c->activeSelf()) << "switched off on the first frame";
    }
    ASSERT_GE(run->CineMachineObjects_EndLookAt->transform()->childCount(), 1);

    // the frame sampler's figures go into the run's statistics
    auto* frames = run->gameObject()->addComponent<RenderTimeCollector>();
    RenderTimeCollector::instance = frames;
    frames->listFps = {30, 60};
    frames->listRenderTime = {4, 6};
    if (!Analytics::Analytics_Session_RunEnd)
        Analytics::Analytics_Session_RunEnd = std::make_shared<Analytics::SessionStatisticsRunEnd>();

    run->CinemachineObjectIndex = 1;
    crash(true);
    EXPECT_FLOAT_EQ(Analytics::Analytics_Session_RunEnd->average_fps, 45);
    EXPECT_FLOAT_EQ(Analytics::Analytics_Session_RunEnd->average_rendertime, 5);
    EXPECT_TRUE(vehicle->DeathByFalling);
    EXPECT_EQ(run->CinemachineObjectIndex, 0);
    EXPECT_EQ(run->Main_Camera_Snapshot.get(), run->CineMachineObjects[0]->transform()->getChild(1)->gameObject());
    EXPECT_TRUE(main->slowTime);
    EXPECT_FLOAT_EQ(main->slowTimeValue, 0.05f);
    EXPECT_FALSE(vehicle->enabled());
    EXPECT_FALSE(run->Camera_GameModeScript->enabled());
    EXPECT_TRUE(run->Camera_GameModeScript->DirectionalLight_ragdolls->activeSelf());
    EXPECT_FALSE(run->Camera_GameModeScript->Panorama->activeSelf());
    EXPECT_FALSE(crashCamera()->activeSelf()) << "the crash camera waits for its moment";
}

TEST_F(EndOfRunTest, AHitIsFilmedByAnyCrashCamera) {
    crash(false);
    EXPECT_FALSE(vehicle->DeathByFalling);
    ASSERT_GE(run->CinemachineObjectIndex, 0);
    ASSERT_LT(run->CinemachineObjectIndex, 2);
    EXPECT_EQ(run->Main_Camera_Snapshot.get(), crashCamera()->transform()->getChild(1)->gameObject());
}

// The continue panel opens on the third frame step after the crash.
TEST_F(EndOfRunTest, TheContinueOfferOpensOnTheThirdFrameAfterTheCrash) {
    crash(false);
    h->step(2);
    EXPECT_FALSE(offerOpen());
    h->step();
    ASSERT_TRUE(offerOpen());
    auto* offer = dynamic_cast<MenuCanvas_continue*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_continue));
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->Button_Take_Picture);
    EXPECT_TRUE(offer->Text_SkipCameraView);
}

// The offer's buttons, pressed as a finger presses them: the picture, then the continue.
TEST_F(EndOfRunTest, TheOffersButtonsTakeThePictureAndContinue) {
    crash(false);
    h->step(3);
    auto* offer = dynamic_cast<MenuCanvas_continue*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_continue));
    ASSERT_TRUE(offer);
    engine::Canvas::forceUpdateCanvases();
    auto press = [&](engine::GameObject* button) {
        // an overlay canvas spans the screen in pixels
        const engine::Vector3 at = button->transform()->position();
        h->tap(at.x, at.y);
    };
    press(offer->Button_Take_Picture.get());
    EXPECT_TRUE(main->GamePlayValues->picture_tex);
    EXPECT_FALSE(offer->Button_Take_Picture->activeSelf());
    press(offer->transform()->find("Button_Continue")->gameObject());
    EXPECT_FALSE(run->gameEnded);
    EXPECT_FLOAT_EQ(run->endDelay, 7);
}

// After a skipped tutorial forced anti-aliasing on, the next crash sets it from the run's frame rate
// against the configured limit, once.
TEST_F(EndOfRunTest, TheCrashAfterASkippedTutorialSetsAntiAliasingFromTheFrameRateOnce) {
    main->SetAntialising(true, true);  // the tutorial's end when it was skipped
    ASSERT_TRUE(main->PlayStateValuesInfo->MeasureAntiAliasingSettingIfTutorialIsSkipped);
    ASSERT_EQ(main->userData->getInt(IV::AntiAliasingEnabled), 2);
    ASSERT_TRUE(Analytics::Analytics_Session_RunEnd);
    const int limit = ResLoad::instance->generalConfigsAsset->AntiAliasingOffFpsLimit;
    auto* frames = engine::GameObject::create("Frames")->addComponent<RenderTimeCollector>();
    h->step();  // the collector starts measuring
    ASSERT_EQ(RenderTimeCollector::instance.get(), frames);
    frames->listFps = {float(limit - 15)};

    crash(false);
    EXPECT_FLOAT_EQ(Analytics::Analytics_Session_RunEnd->average_fps, float(limit - 15));
    EXPECT_EQ(main->userData->getInt(IV::AntiAliasingEnabled), 0);
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 0);
    EXPECT_FALSE(main->PlayStateValuesInfo->MeasureAntiAliasingSettingIfTutorialIsSkipped);

    // the next crash, however fast the run, leaves it alone
    h->step(3);
    run->ContinueRun();
    h->step(5);
    frames->listFps = {float(limit + 30)};
    crash(false);
    EXPECT_EQ(main->userData->getInt(IV::AntiAliasingEnabled), 0);
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 0);
    engine::QualitySettings::reset();
    RenderTimeCollector::instance = nullptr;
}

// Outside the crash view the offer's commands change nothing: no free repair, no stopped clock.
TEST_F(EndOfRunTest, TheOffersCommandsNeedACrash) {
    vehicle->health = 1;
    main->GamePlayValues->PictureTakenGivesExtraKoinsValue = 30;
    const float buff = vehicle->speedBuffValue;
    command(Loc::ID::button_continue);
    command(Loc::ID::button_take_picture);
    EXPECT_FLOAT_EQ(vehicle->health, 1);
    EXPECT_FLOAT_EQ(vehicle->speedBuffValue, buff);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(main->GamePlayValues->picture_tex);
    EXPECT_FLOAT_EQ(main->GamePlayValues->currency_reward, 0);
    EXPECT_FLOAT_EQ(run->endDelay, 7);
}

// 7 s of real time after the crash the run ends, whatever the clock does: slow motion or a
// stopped clock do not stretch it. During the tutorial the run is left without its end panel.
TEST_F(EndOfRunTest, TheEndCommandFollowsSevenSecondsOfRealTime) {
    struct Case {
        const char* name;
        bool stopClock, tutorial;
        Loc::ID command;
    };
    const Case cases[] = {
        {"slow motion", false, false, Loc::ID::event_end_level},
        {"clock stopped", true, false, Loc::ID::event_end_level},
        {"tutorial", false, true, Loc::ID::button_menu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!inRun()) {
            h.reset();
            drive(Gval::THEME::WOODS, 12345, true);
            ASSERT_FALSE(HasFatalFailure());
        }
        crash(false);
        if (c.stopClock) {
            main->slowTime = false;
            engine::Time::setTimeScale(0);
        }
        if (c.tutorial) {
            EventHandler::currentTutorialAsset = std::make_shared<TutorialAsset>();
            EventHandler::currentTutorialAsset->tutorialType = Gval::TUTORIALTYPE::TUTORIAL_FIRST_GAMEPLAY;
        }
        const auto record = main->GamePlayValues;
        testsupport::CommandRecorder recorder;
        const int frames = framesUntilTheMenu(400);
        EXPECT_GE(frames, 350);  // the first frame past 7 s, as the sum of 1/50 s frames falls
        EXPECT_LE(frames, 351);
        ASSERT_FALSE(recorder.seen.empty());
        EXPECT_EQ(recorder.seen[0].id, c.command);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        // the end panel banks the run record; leaving the tutorial drops it
        EXPECT_EQ(main->GamePlayValues == record, !c.tutorial);
        EXPECT_FALSE(EventHandler::currentTutorialAsset);
    }
}

// The end command comes again on every frame until the menu loads, and its handlers take repeats:
// commands dropped while events are blocked are sent again once they pass; two in one frame load
// the menu once and keep the run record.
TEST_F(EndOfRunTest, TheEndCommandIsRepeatedUntilTheMenuLoads) {
    crash(false);
    run->endDelay = 0.01f;
    EventHandler::eventsBlockedTime = 1000;
    h->step(5);
    EXPECT_TRUE(inRun());
    EventHandler::eventsBlockedTime = 0;
    const auto record = main->GamePlayValues;
    command(Loc::ID::event_end_level);  // with the run's own on the next frame step: two in one frame
    h->step();
    EXPECT_FALSE(inRun());
    EXPECT_EQ(scene(), "MainMenu");
    EXPECT_EQ(main->GamePlayValues, record);
    // the results panel opens over the menu and takes the run's data
    EXPECT_TRUE(GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_end_score));
    EXPECT_FALSE(main->GamePlayValues->runDataAvailable);
}

TEST_F(EndOfRunTest, ALeftTutorialRunTakesARepeatedSkip) {
    crash(false);
    EventHandler::currentTutorialAsset = std::make_shared<TutorialAsset>();
    EventHandler::eventReceived(Loc::ID::button_menu, "skip_end");
    EventHandler::eventReceived(Loc::ID::button_menu, "skip_end");
    EXPECT_FALSE(EventHandler::currentTutorialAsset);
    h->step();
    EXPECT_EQ(scene(), "MainMenu");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(main->GamePlayValues->runDataAvailable) << "an empty record: nothing to bank";
}

// Once the ragdolls fly the crash camera takes over and aims at the middle of them; without any
// the gameplay camera stays and the distance follows the vehicle.
TEST_F(EndOfRunTest, TheCrashCameraFollowsTheThrownRagdolls) {
    crash(false);
    ASSERT_FALSE(run->endCameraFocusObjects.empty()) << "the crash throws its wreck";
    ASSERT_TRUE(h->stepUntil([&] { return crashCamera()->activeSelf(); }, 50));
    EXPECT_FALSE(gameplayCamera()->activeSelf());
    EXPECT_LT(run->EnableCinemachineAfterTime, 0);
    h->step(10);
    engine::Vector3 middle;
    int parts = 0;
    for (const auto& focus : run->endCameraFocusObjects)
        if (engine::GameObject* o = focus.get()) {
            middle = middle + o->transform()->position();
            ++parts;
        }
    ASSERT_GT(parts, 0);
    const engine::Vector3 aim = crashCamera()->transform()->getChild(0)->position();
    EXPECT_LT((aim - middle / float(parts)).magnitude(), 1e-3f);
    // the picture camera looks at its aim point
    engine::Transform* picture = crashCamera()->transform()->getChild(1);
    const engine::Vector3 toAim = (crashCamera()->transform()->getChild(0)->position() - picture->position()).normalized();
    EXPECT_GT(engine::Vector3::Dot(picture->forward(), toAim), 0.99f);
}

// The look-at camera takes over for good: the crash cameras go off and stay off, its aim on the rider.
TEST_F(EndOfRunTest, TheLookAtCameraTakesOverForGood) {
    crash(false);
    ASSERT_TRUE(h->stepUntil([&] { return crashCamera()->activeSelf(); }, 50));
    run->EnableEndLookAtCinemachineCameraAndDisableOthers();
    engine::GameObject* lookAt = run->CineMachineObjects_EndLookAt.get();
    EXPECT_TRUE(lookAt->activeSelf());
    EXPECT_EQ(lookAt->transform()->getChild(0)->position(), run->buddiesOnRideList[0]->transform()->position());
    h->step(20);
    for (const auto& c : run->CineMachineObjects) EXPECT_FALSE(c->activeSelf());
    EXPECT_TRUE(lookAt->activeSelf());
}

TEST_F(EndOfRunTest, WithoutRagdollsTheGameplayCameraStays) {
    crash(false);
    run->endCameraFocusObjects.clear();
    h->step(50);
    EXPECT_FALSE(crashCamera()->activeSelf());
    EXPECT_TRUE(gameplayCamera()->activeSelf());
    EXPECT_EQ(main->GamePlayValues->distance_travelled, int(z()));
}

// A rider thrown forward adds distance; one lying behind takes none away.
TEST_F(EndOfRunTest, ARiderThrownForwardAddsDistance) {
    crash(false);
    run->endCameraFocusObjects.clear();
    engine::GameObject* rider = engine::GameObject::create("Thrown rider");
    run->endCameraFocusObjects.push_back(rider);
    rider->transform()->setPosition(engine::Vector3(0, 3, z() + 40.7f));
    h->step();
    EXPECT_EQ(main->GamePlayValues->distance_travelled, int(z() + 40.7f));
    const int reached = main->GamePlayValues->distance_travelled;
    rider->transform()->setPosition(engine::Vector3(0, 3, z() - 30));
    h->step();
    EXPECT_EQ(main->GamePlayValues->distance_travelled, reached);
}

// A continue restores the vehicle, its rider, the run camera and the clock, and the full delay: a
// second crash ends the run 7 s after it, not sooner.
TEST_F(EndOfRunTest, AContinueRestoresTheRunAndTheFullDelay) {
    vehicle->transform()->setPosition(engine::Vector3(10, 0.5f, z()));
    vehicle->current_X_axel_position = 10;
    vehicle->targetOffset.x = 10;
    const int idBefore = vehicle->myObjectGlobalInfo->id;
    crash(false);
    h->step(200);  // 4 s of the crash view
    ASSERT_TRUE(offerOpen());
    ASSERT_LT(run->endDelay, 3.1f);
    ObjectGlobalInfo* rider = run->buddiesOnRideList[0].get();
    ASSERT_TRUE(rider);
    rider->gameObject()->setActive(false);  // thrown off
    const std::vector<engine::Ref<engine::GameObject>> ragdolls = run->endCameraFocusObjects;
    ASSERT_FALSE(ragdolls.empty());

    command(Loc::ID::button_continue);
    EXPECT_FALSE(run->gameEnded);
    EXPECT_TRUE(vehicle->enabled());
    EXPECT_FALSE(vehicle->myObjectGlobalInfo->killed);
    EXPECT_NE(vehicle->myObjectGlobalInfo->id, idBefore);
    EXPECT_GT(vehicle->myObjectGlobalInfo->id, 0);
    // full health: a vehicle's base stats hold none, so the health the run started it with
    EXPECT_EQ(vehicle->myData->getBaseStatFlatValue(Gval::STATTYPE::Health), 0.0f);
    EXPECT_FLOAT_EQ(vehicle->health, vehicle->maxHealth);
    EXPECT_GT(vehicle->health, 0.0f);
    EXPECT_FLOAT_EQ(vehicle->speedBuffValue, -20);
    EXPECT_FLOAT_EQ(vehicle->targetOffset.x, 0);
    EXPECT_TRUE(rider->gameObject()->activeSelf());
    EXPECT_TRUE(run->Camera_GameModeScript->enabled());
    EXPECT_FALSE(main->slowTime);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(run->endDelay, 7);
    EXPECT_TRUE(run->endCameraFocusObjects.empty());
    h->step();
    EXPECT_FALSE(offerOpen());
    for (const auto& r : ragdolls) EXPECT_FALSE(r) << "the thrown ragdolls are gone";
    EXPECT_TRUE(gameplayCamera()->activeSelf());
    EXPECT_FALSE(crashCamera()->activeSelf());
    EXPECT_TRUE(run->Camera_GameModeScript->Panorama->activeSelf());

    // it drives on in the middle lane
    const float at = z();
    h->step(100);
    EXPECT_NEAR(x(), 0, 1e-3f);
    EXPECT_GT(z(), at + 20);
    EXPECT_TRUE(inRun());

    crash(false);
    const int frames = framesUntilTheMenu(400);
    EXPECT_GE(frames, 350);
    EXPECT_LE(frames, 351);
}

TEST(SnapshotSquareTest, TheLargestCentredSquareOfTheScreen) {
    struct Case {
        int width, height;
        engine::Rect square;
    };
    const Case cases[] = {
        {1080, 1920, {0, 420, 1080, 1080}},   // portrait: rows cut at the top and bottom
        {1920, 1080, {420, 0, 1080, 1080}},   // landscape: columns cut at the sides
        {800, 800, {0, 0, 800, 800}},
        {721, 1280, {0, 279, 721, 721}},      // an odd leftover: one row more at the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const engine::Rect r = SnapshotSquare(c.width, c.height);
        EXPECT_EQ(r.x, c.square.x);
        EXPECT_EQ(r.y, c.square.y);
        EXPECT_EQ(r.width, c.square.width);
        EXPECT_EQ(r.height, c.square.height);
    }
}

// The crash picture's overlay comes up with its logo, which its template keeps hidden.
TEST_F(EndOfRunTest, ThePicturesOverlayComesUpWithItsLogo) {
    crash(false);
    GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_snap_shot);
    auto* overlay = dynamic_cast<MenuCanvas_snap_shot*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_snap_shot));
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(overlay->Image_logo);
    EXPECT_TRUE(overlay->Image_logo->activeSelf());
}

// The picture on a portrait screen: a 1080 square from the crash camera's picture camera, with the
// overlay, the shutter and the count; the run ends half a second of real time later although the
// clock is stopped. A run that pays for pictures credits its koins first.
TEST_F(EndOfRunTest, ThePictureOfTheCrash) {
    engine::Screen::setSize(1080, 1920);
    main->GamePlayValues->PictureTakenGivesExtraKoinsValue = 30;
    const float koins = main->GamePlayValues->currency_reward;
    const int totemUses = main->userData->getInt(IV::PowerTotem_FILMSET_SkillUseCount);
    const int pictures = main->userData->getInt(IV::Stats_PicturesTaken);
    crash(false);
    h->step(20);
    ASSERT_TRUE(offerOpen());
    auto* offer = dynamic_cast<MenuCanvas_continue*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_continue));
    ASSERT_TRUE(offer);

    command(Loc::ID::button_take_picture);
    EXPECT_FLOAT_EQ(main->GamePlayValues->currency_reward, koins + 30);
    EXPECT_EQ(main->userData->getInt(IV::PowerTotem_FILMSET_SkillUseCount), totemUses + 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(offer->Button_Take_Picture->activeSelf());
    EXPECT_FALSE(offer->Text_SkipCameraView->gameObject()->activeSelf());
    EXPECT_TRUE(run->MenuCanvas_game_charactersScript->snapshotFlashStarted);
    const auto picture = main->GamePlayValues->picture_tex;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 1080);
    EXPECT_EQ(picture->height(), 1080);
    EXPECT_EQ(picture->format(), engine::TextureFormat::RGB24);
    // headless, the picture camera fills its target with its sky colour
    auto* camera = run->Main_Camera_Snapshot->getComponent<engine::Camera>();
    const engine::Color32 sky(camera->backgroundColor);
    const engine::Color32 p = picture->pixels()[540 * 1080 + 540];
    EXPECT_EQ(p.r, sky.r);
    EXPECT_EQ(p.g, sky.g);
    EXPECT_EQ(p.b, sky.b);
    EXPECT_FALSE(camera->targetTexture) << "the camera draws to the screen again";
    EXPECT_FLOAT_EQ(run->endDelay, 0.5f);
    EXPECT_EQ(main->userData->getInt(IV::Stats_PicturesTaken), pictures) << "counted on the next frame";

    h->step();
    EXPECT_FALSE(GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_snap_shot));
    EXPECT_EQ(main->userData->getInt(IV::Stats_PicturesTaken), pictures + 1);
    const int frames = framesUntilTheMenu(100);
    EXPECT_GE(frames, 24);  // 0.5 s: 25 frames, the one above included
    EXPECT_LE(frames, 25);
    EXPECT_EQ(main->GamePlayValues->picture_tex, picture) << "kept for the end panel";
}

// The overlay: with a new record every text shows the score except those worded "NEW..." or
// "SCO...", which keep their words; without one every text is hidden.
TEST_F(EndOfRunTest, ThePictureOverlayShowsANewRecord) {
    struct Case {
        int record, score;
        bool shown;
    };
    const Case cases[] = {{1200, 1234, true}, {1234, 1234, false}, {5000, 1234, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "record " << c.record << ", score " << c.score);
        main->userData->setInt(IV::RecordScore, c.record);
        main->GamePlayValues->score = c.score;
        if (!run->gameEnded) crash(false);
        command(Loc::ID::button_take_picture);
        ASSERT_TRUE(run->snapShotCanvas);
        std::vector<engine::Text*> texts = run->snapShotCanvas->getComponentsInChildren<engine::Text>(true);
        ASSERT_EQ(texts.size(), 3u);
        for (engine::Text* t : texts) {
            SCOPED_TRACE(t->gameObject()->name());
            EXPECT_EQ(t->enabled(), c.shown);
            if (!c.shown) continue;
            const bool keeps = t->gameObject()->name() != "Text_Score";
            EXPECT_EQ(t->text() == "1234", !keeps) << t->text();
            if (keeps) {
                EXPECT_TRUE(t->text().rfind("NEW", 0) == 0 || t->text().rfind("SCO", 0) == 0);
            }
        }
        h->step();
    }
}

// A headless run on the shipped road: the vehicle drives into a solid obstacle and crashes, the
// continue offer and the end command come at their frames.
TEST_F(EndOfRunTest, ADrivenRunCrashesIntoAnObstacleAndEnds) {
    driveIntoAWall(x());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(vehicle->DeathByFalling);
    // the crash came in this frame's physics step: its frame step was the first after it
    h->step();
    EXPECT_FALSE(offerOpen());
    h->step();
    EXPECT_TRUE(offerOpen());
    const int frames = framesUntilTheMenu(400);
    EXPECT_GE(frames + 3, 350);  // from the crash frame on, the two above included
    EXPECT_LE(frames + 3, 351);
}

// The same crash in the left lane, continued: the vehicle drives on in the middle lane, past the
// wall and on down the road.
TEST_F(EndOfRunTest, ADrivenRunContinuesAfterItsCrash) {
    vehicle->targetOffset.x = -10;
    ASSERT_TRUE(h->stepUntil([&] { return std::abs(x() + 10) < 1e-3f; }, 200));
    const float wallZ = driveIntoAWall(-10);
    ASSERT_FALSE(HasFatalFailure());
    h->step(60);
    ASSERT_TRUE(offerOpen());
    command(Loc::ID::button_continue);
    ASSERT_TRUE(h->stepUntil([&] { return z() > wallZ + 150 || dead(); }, 1000));
    EXPECT_FALSE(dead());
    EXPECT_NEAR(x(), 0, 1e-3f);
    EXPECT_FALSE(run->gameEnded);
    EXPECT_EQ(main->GamePlayValues->distance_travelled, int(z()));
}

} // namespace
