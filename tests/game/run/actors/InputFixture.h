#pragma once
// Touches in a run through the whole path from the platform: the game boots, the run scene loads
// with its input handler, and the harness's fingers steer. A HUD canvas with one button can be
// added; its clicks are counted through the command table.

#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/run/actors/InputActions.h"
#include "game/run/actors/InputHandler.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "tests/game/run/world/RunFixture.h"
#include "tests/game/ui/framework/CommandRecorder.h"

namespace inputtest {

class InputFixture : public runtest::RunFixture {
protected:
    void begin() {
        startRun(Gval::THEME::WOODS);
        main->setGameState(Gval::GAMESTATE::Game);
        input = InputHandler::instance.get();
        actions = InputActions::instance.get();
        ASSERT_TRUE(input && actions && Main::activeCamera);
        height = float(engine::Screen::height());
        sensitivity = main->PlayStateValuesInfo->ToucheSensitivityToJump;
    }

    // The upward threshold in pixels at the current sensitivity.
    float upThreshold() const { return height * sensitivity / InputActions::JumpDivisor; }
    float sideThreshold() const { return height * sensitivity / InputActions::SideDivisor; }

    // A HUD button at the lower left (0..200 x 0..100 pixels) that sends a share command "hud".
    MouseDownMethodCall* addHudButton() {
        auto* canvasObject = engine::GameObject::createWithRectTransform("HUD");
        canvasObject->addComponent<engine::Canvas>();
        canvasObject->addComponent<engine::GraphicRaycaster>();
        auto* go = engine::GameObject::createWithRectTransform("Button");
        go->transform()->setParent(canvasObject->transform(), false);
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->setAnchorMin(engine::Vector2(0, 0));
        rt->setAnchorMax(engine::Vector2(0, 0));
        rt->setPivot(engine::Vector2(0, 0));
        rt->setSizeDelta(engine::Vector2(200, 100));
        rt->setAnchoredPosition(engine::Vector2(0, 0));
        go->addComponent<engine::Image>();
        auto* button = go->addComponent<MouseDownMethodCall>();
        button->arg2 = Loc::ID::button_fb_share_image;
        button->arg1 = "hud";
        recorder = std::make_unique<testsupport::CommandRecorder>(false);
        recorder->onCommand = [this](const testsupport::CommandRecorder::Command& c) {
            if (c.id == Loc::ID::button_fb_share_image) commands.push_back(c.arg);
        };
        engine::Canvas::forceUpdateCanvases();
        return button;
    }

    void TearDown() override {
        recorder.reset();
        main->AllowAllMovementInputs = true;
        EventHandler::currentTutorialEvent = TutorialAsset::TutorialEvent();
        RunFixture::TearDown();
    }

    InputHandler* input = nullptr;
    InputActions* actions = nullptr;
    float height = 0, sensitivity = 0;
    std::unique_ptr<testsupport::CommandRecorder> recorder;
    std::vector<std::string> commands;  // the arguments of the commands the button sent
};

}  // namespace inputtest
