// Taps without a finger and the UI pointer step, on a bare scene: a camera, the game's own event
// system, the input handler and an overlay canvas of buttons.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frame/Main.h"
#include "game/run/actors/InputHandler.h"
#include "game/ui/framework/DummyEventSystem.h"
#include "game/ui/framework/DummyInputModule.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "tests/game/ui/framework/CommandRecorder.h"
#include "tests/support/Harness.h"

namespace inputtest {

// Changes the scene under the finger when its element is pressed, or its command at the release.
class PressTwist : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // HideSelf and ShowCover act during the press and ChangeArgument during the release, so each
    // kind spoils a different half of a tap.
    enum class Kind { HideSelf, ShowCover, ChangeArgument };
    Kind kind = Kind::HideSelf;
    // Used by ShowCover alone, which dereferences it at the press, so it must be set before the
    // tap.
    engine::Ref<engine::GameObject> cover;
    void onPointerDown(engine::PointerEventData&) override {
        if (kind == Kind::HideSelf) gameObject()->setActive(false);
        if (kind == Kind::ShowCover) cover->setActive(true);
    }
    void onPointerUp(engine::PointerEventData&) override {
        // Looks for the button on its own object, so this kind belongs on an element that also has
        // a MouseDownMethodCall.
        if (kind == Kind::ChangeArgument) gameObject()->getComponent<MouseDownMethodCall>()->arg1 = "changed";
    }
};

// Logs the pointer events it gets.
class PointerLog : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public engine::IDropHandler {
public:
    // Each element keeps its own log, so a test sees the order of events on one element but not
    // the order between two.
    std::vector<std::string> log;
    void onPointerDown(engine::PointerEventData&) override { log.push_back("down"); }
    void onPointerUp(engine::PointerEventData&) override { log.push_back("up"); }
    void onPointerClick(engine::PointerEventData&) override { log.push_back("click"); }
    void onPointerEnter(engine::PointerEventData&) override { log.push_back("enter"); }
    void onPointerExit(engine::PointerEventData&) override { log.push_back("exit"); }
    void onBeginDrag(engine::PointerEventData&) override { log.push_back("begin"); }
    void onDrag(engine::PointerEventData&) override { log.push_back("drag"); }
    void onEndDrag(engine::PointerEventData&) override { log.push_back("end"); }
    void onDrop(engine::PointerEventData&) override { log.push_back("drop"); }
};

}  // namespace inputtest

ENGINE_REGISTER_AS(inputtest::PressTwist, "InputTapTest_PressTwist") { t.base<engine::Behaviour>(); }
ENGINE_REGISTER_AS(inputtest::PointerLog, "InputTapTest_PointerLog") { t.base<engine::Behaviour>(); }

namespace {

using engine::Vector2;
using engine::Vector3;
using inputtest::PointerLog;
using inputtest::PressTwist;

// Every test gets a fresh scene: the harness member is constructed before SetUp runs, so the
// objects below are created in a live engine.
class InputTapTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* cam = engine::GameObject::create("Camera");
        cam->addComponent<engine::Camera>();
        Main::activeCamera = cam;
        engine::GameObject* es = engine::GameObject::create("EventSystem");
        auto* system = es->addComponent<DummyEventSystem>();
        // The event system and its module are joined by hand here, and Main's static pointers are
        // set to this scene's objects, as no start-up runs to do it.
        system->dummyInputModule = es->addComponent<DummyInputModule>();
        Main::DummyEventSystemInstance = system;
        input = engine::GameObject::create("Input")->addComponent<InputHandler>();
        canvas = engine::GameObject::createWithRectTransform("Canvas");
        canvas->addComponent<engine::Canvas>();
        canvas->addComponent<engine::GraphicRaycaster>();
        recorder = std::make_unique<testsupport::CommandRecorder>(false);
        recorder->onCommand = [this](const testsupport::CommandRecorder::Command& c) {
            // Only commands with this id are kept, so other commands raised during a tap cannot
            // change the counts the tests compare.
            if (c.id == Loc::ID::button_fb_share_image) commands.push_back(c.arg);
        };
    }
    // The recorder's callback writes to commands, which is declared after it and so destroyed
    // before it. Dropping the recorder here ends the callback while the vector still exists.
    void TearDown() override { recorder.reset(); }

    // An image at x..x+100, 0..100 pixels; the later one is on top.
    engine::GameObject* element(const std::string& name, float x) {
        auto* go = engine::GameObject::createWithRectTransform(name);
        go->transform()->setParent(canvas->transform(), false);
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        // With both anchors and the pivot at zero, the anchored position is the element's lower
        // left corner and the size delta is its full size. An element at x = 150 covers 150 to
        // 250, so a tap at 200 hits its middle.
        rt->setAnchorMin(Vector2(0, 0));
        rt->setAnchorMax(Vector2(0, 0));
        rt->setPivot(Vector2(0, 0));
        rt->setSizeDelta(Vector2(100, 100));
        rt->setAnchoredPosition(Vector2(x, 0));
        // The image is what the raycaster can hit: the plain element has nothing else, and a tap
        // on it is still told apart from a tap on empty screen.
        go->addComponent<engine::Image>();
        return go;
    }
    // arg2 holds the command's id and arg1 its argument, the pair that TryClickInputListener is
    // asked to match.
    MouseDownMethodCall* button(const std::string& name, float x, const std::string& arg) {
        auto* b = element(name, x)->addComponent<MouseDownMethodCall>();
        b->arg2 = Loc::ID::button_fb_share_image;
        b->arg1 = arg;
        return b;
    }
    // The twist shares the button's object, so one press or release reaches both components.
    PressTwist* twist(MouseDownMethodCall* b, PressTwist::Kind kind) {
        auto* t = b->gameObject()->addComponent<PressTwist>();
        t->kind = kind;
        return t;
    }

    testsupport::Harness h;
    InputHandler* input = nullptr;
    engine::GameObject* canvas = nullptr;
    std::unique_ptr<testsupport::CommandRecorder> recorder;
    std::vector<std::string> commands;
};

// Elements are 100 wide with gaps of 50, and each is tapped at its left edge plus 50. The one
// overlap is the cover, which lies exactly on the covered button.
TEST_F(InputTapTest, TapCodesOfATapOnAButton) {
    MouseDownMethodCall* go = button("go", 0, "a");
    MouseDownMethodCall* other = button("other", 150, "b");
    element("plain", 300);
    element("standard", 450)->addComponent<engine::Button>();
    twist(button("vanishing", 600, "a"), PressTwist::Kind::HideSelf);
    PressTwist* covered = twist(button("covered", 750, "a"), PressTwist::Kind::ShowCover);
    // Created after the button, so it lies on top once shown. It stays inactive until the press,
    // so the press still reaches the button and only the release finds the cover.
    covered->cover = element("cover", 750);
    covered->cover->setActive(false);
    twist(button("changing", 900, "a"), PressTwist::Kind::ChangeArgument);
    // No frame has run since the elements were made, so their layout is brought up to date before
    // the first ray is cast.
    engine::Canvas::forceUpdateCanvases();

    struct Case { float x; std::string arg; int code; size_t commands; const char* why; };
    // The rows share one scene and the twists are not undone, so the vanishing, covered and
    // changing buttons serve one row each.
    const Case cases[] = {
        {50, "a", InputHandler::TapClicked, 1, "the press and the release reach the button"},
        {50, "", InputHandler::TapNotThatButton, 0, "another argument"},
        {200, "a", InputHandler::TapNotThatButton, 0, "another button"},
        {1200, "a", InputHandler::TapNoElement, 0, "nothing under the point"},
        {350, "a", InputHandler::TapNothingTookPress, 0, "an element that takes no press"},
        {500, "a", InputHandler::TapNotThatButton, 0, "a standard button without the command"},
        {650, "a", InputHandler::TapNoElementAtRelease, 0, "the element went away while pressed"},
        {800, "a", InputHandler::TapReleasedElsewhere, 0, "another element covered it while pressed"},
        {950, "a", InputHandler::TapOtherButtonAtRelease, 1, "its command changed at the release; it clicks as it is now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Without this the count would include commands from earlier rows.
        commands.clear();
        EXPECT_EQ(input->TryClickInputListener(Vector3(c.x, 50, 0), Loc::ID::button_fb_share_image, c.arg), c.code);
        EXPECT_EQ(commands.size(), c.commands);
        // Two touches fill the table, as the end of this test shows, so taps that kept their slots
        // would soon make later rows return TapNoSlot.
        EXPECT_EQ(input->dragList.numTouchesTracked(), 0) << "the slot is freed";
        h.step();  // a command marks the frame as used
    }
    // Checked after all rows, so it covers both the accepted tap on this button and the one
    // refused for its argument.
    EXPECT_FALSE(go->buttonIsPressed);
    EXPECT_FALSE(other->buttonIsPressed) << "a refused tap does not leave the button held";

    // A full table takes no tap.
    input->dragList.setNewTouch(nullptr, 5, Vector3(), Vector3(), 0);
    // The second entry takes the last slot. Both ways of tapping must then give up, even though a
    // matching button lies under the point.
    input->dragList.setNewTouch(nullptr, 6, Vector3(), Vector3(), 0);
    EXPECT_EQ(input->TryClickInputListener(Vector3(50, 50, 0), Loc::ID::button_fb_share_image, "a"),
              InputHandler::TapNoSlot);
    EXPECT_EQ(input->TryClickScreenPosition(Vector3(50, 50, 0)), InputHandler::TapNoSlot);
    // Both slots are given back, or the taps below would fail the same way.
    input->dragList.removeTouch(5);
    input->dragList.removeTouch(6);

    commands.clear();
    // This call names no command and presses whatever lies there. The frame is still unused,
    // because the loop ended with a step and the refused taps sent nothing.
    EXPECT_EQ(input->TryClickScreenPosition(Vector3(50, 50, 0)), 0);
    EXPECT_EQ(commands, std::vector<std::string>{"a"}) << "a tap at a point presses what is there";
    // No step separates this tap from the last, so they share a frame. The result is 0 again
    // although no second command is recorded, so only the count shows that it was held back.
    EXPECT_EQ(input->TryClickScreenPosition(Vector3(50, 50, 0)), 0);
    EXPECT_EQ(commands.size(), 1u) << "one command a frame";
}

// Here the harness plays real finger input through frames, unlike the taps above, which call the
// input handler directly.
TEST_F(InputTapTest, ThePointerStepRaisesPressDragDropAndClickOnTheElements) {
    // The source covers 0 to 100 and the target 300 to 400, with empty screen between them for the
    // drag to cross.
    auto* source = element("source", 0)->addComponent<PointerLog>();
    auto* target = element("target", 300)->addComponent<PointerLog>();
    engine::Canvas::forceUpdateCanvases();

    h.tap(50, 50);
    EXPECT_EQ(source->log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    source->log.clear();

    // The finger travels 300 pixels in 3 moves, which gives three drag events. The exit comes
    // before the begin because the first move already takes the finger off the source.
    h.swipe(Vector2(50, 50), Vector2(350, 50), 3);
    EXPECT_EQ(source->log, (std::vector<std::string>{"enter", "down", "exit", "begin", "drag", "drag", "drag", "up", "end"}))
        << "the drag element keeps its press; no click off it";
    // The target gets no drag events, as those stay with the source. It hears only of the finger
    // arriving, the drop at the release and the finger going away.
    EXPECT_EQ(target->log, (std::vector<std::string>{"enter", "drop", "exit"}));
    EXPECT_EQ(input->dragList.numTouchesTracked(), 0);
}

}  // namespace
