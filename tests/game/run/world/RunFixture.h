#pragma once
// A run on the game's own content: the start scene boots the frame controller, then the run
// scene is loaded for a theme with the fan box and the bear, as a returning player (no tutorial).

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/progression/CharacterData.h"
#include "game/run/actors/CharacterBase.h"
#include "game/run/world/road/ChunkScript.h"
#include "game/run/world/LevelController.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "tests/support/Harness.h"

namespace runtest {

// Carries the switched-off vehicle on the follow body, for tests of the road and the camera that
// need a vehicle moving at the run speed but none that steers, takes hits or falls into gaps.
class CarryVehicle : public engine::Behaviour {
public:
    void fixedUpdate() override {
        engine::GameObject* v = Gval::transform_player.get();
        if (!v) return;
        const engine::Vector3 p = v->transform()->position();
        v->transform()->setPosition(engine::Vector3(p.x, p.y, transform()->position().z));
        // its start buff would fade in its own step, which does not run now
        if (auto* c = v->getComponent<CharacterBase>()) c->speedBuffValue = 0;
    }
};

class RunFixture : public ::testing::Test {
protected:
    void boot(double frameTime = 1.0 / 60.0, uint32_t seed = 12345) {
        testsupport::Harness::Options o;
        o.boot = true;
        o.frameTime = frameTime;
        o.seed = seed;
        h = std::make_unique<testsupport::Harness>(o);
        ASSERT_TRUE(Main::instance);
        main = Main::instance.get();
        EventHandler::currentTutorialAsset.reset();
        // The start-up goes on in the background: it makes the session's records and lays the
        // local progress over the player's data. Waiting for it to stop at the consent question
        // keeps either from landing in the middle of a test, however slow the machine.
        ASSERT_TRUE(h->stepUntilRealTime([] {
            return !Loading::instance || Loading::instance->currentProgress >= Loading::LoadProgress::ConnectedToServer;
        }));
        // the explanations of the first jetpack and of the boss's hanging hunters were seen: neither
        // stops a run that no finger will tap on
        main->userData->setInt(UserData::IntValues::Tuto_JetPack, 1);
        main->userData->setInt(UserData::IntValues::Tuto_Boss_Throw_Enemies, 1);
    }

    // The menu hub a run meets after the menu scene: the hub and the panel manager on one kept
    // object, with the in-run HUD open.
    void addMenuHub() {
        if (!h) boot();
        engine::GameObject* hub = engine::GameObject::create("MenuController");
        hub->addComponent<MenuController>();
        hub->addComponent<GUIPanels>();
        engine::dontDestroyOnLoad(hub);
        GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_game_characters);
    }

    // Loads the run scene for the theme; the run controller is set up when this returns.
    void startRun(Gval::THEME theme, int runCount = 3) {
        if (!h) boot();
        main->userData->setInt(UserData::IntValues::Selected_THEME, int(theme));
        main->userData->setInt(UserData::IntValues::RunCount, runCount);
        main->selectedVehicle = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Vehicle_FanBox);
        main->selectedCharacter = std::make_shared<CharacterData>(Gval::GLOBALTYPE::Character_Bear);
        engine::SceneManager::loadScene("Level");
        h->step();
        run = LevelController::instance.get();
        ASSERT_TRUE(run);
    }

    // The run scene is loaded straight from the start scene here, so the loading screen that the
    // menu would have faded out is put away by hand (it would cover a picture of the run).
    void hideLoadingScreen() {
        for (engine::Canvas* c : engine::UISystem::get()->canvases())
            if (c->gameObject()->name() == "Loading Canvas") c->gameObject()->setActive(false);
    }

    // The vehicle stops driving itself and rides the follow body (see CarryVehicle).
    void carryVehicle() {
        Gval::transform_player->getComponent<CharacterBase>()->setEnabled(false);
        run->Camera_GameModeScript->Camera_follow_object->addComponent<CarryVehicle>();
    }

    void TearDown() override {
        h.reset();
        engine::Time::setTimeScale(1);
        EventHandler::currentTutorialAsset.reset();
    }

    std::vector<ChunkScript*> chunks() const {
        std::vector<ChunkScript*> out;
        for (engine::Transform* c : run->TEMP_LevelPeaces->transform()->children())
            if (!c->gameObject()->destroyPending()) out.push_back(c->gameObject()->getComponent<ChunkScript>());
        return out;
    }

    // The template index of a laid chunk (its copy is named after the template child).
    int templateIndex(const ChunkScript* c) const {
        const std::string name = c->gameObject()->name();
        const auto& kids = run->levelBlocks->transform()->children();
        for (size_t i = 0; i < kids.size(); ++i)
            if (name.rfind(kids[i]->gameObject()->name(), 0) == 0 && name.size() - kids[i]->gameObject()->name().size() <= 7)
                return int(i);
        return -1;
    }

    std::unique_ptr<testsupport::Harness> h;
    Main* main = nullptr;
    LevelController* run = nullptr;
};

} // namespace runtest
