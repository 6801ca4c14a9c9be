/*
 * Checks the path from pointer input to handlers and on to methods named in content. A press or
 * move reaches the object under it or an ancestor with a matching handler; a click on a Button
 * fires its onClick, which runs the calls read from JSON first and the listeners added in code
 * after them. JSON names a target, a component and a method, which are matched with the names
 * registered for the type. CallSink receives such calls in one list shared by all its instances,
 * so it has to be cleared between scenarios, while EventLog keeps the pointer events of its own
 * object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using uitest::UiScene;

namespace uitest {

// Sleepy follows Cross and so has the value 6. The gap after Calm means that a number from content
// has to be matched by value and not by position.
ENGINE_ENUM(Mood, int, Calm, Cross = 5, Sleepy);

// Records every call a button makes on it.
class CallSink : public Behaviour {
public:
    // A function-local static outlives each scene, and entries of an earlier test stay until
    // someone clears them. In return, tests can read the calls without holding on to the sink.
    static std::vector<std::string>& calls() {
        static std::vector<std::string> c;
        return c;
    }
    void ping() { calls().push_back("ping"); }
    void takeInt(int v) { calls().push_back("int " + std::to_string(v)); }
    // std::to_string prints a float with six decimals, hence "2.500000" in the expected results.
    void takeFloat(float v) { calls().push_back("float " + std::to_string(v)); }
    void takeString(std::string v) { calls().push_back("string " + v); }
    void takeBool(bool v) { calls().push_back(v ? "bool true" : "bool false"); }
    void takeMood(Mood m) { calls().push_back("mood " + enumName(m)); }
    // A null transform is written as "none", so a reference that came through empty shows in the
    // list and does not crash.
    void takeTransform(Transform* t) { calls().push_back("transform " + (t ? t->gameObject()->name() : std::string("none"))); }
};

// Logs the pointer events it gets.
class EventLog : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    std::vector<std::string> log;
    void onPointerDown(PointerEventData&) override { log.push_back("down"); }
    void onPointerUp(PointerEventData&) override { log.push_back("up"); }
    void onPointerClick(PointerEventData&) override { log.push_back("click"); }
    void onPointerEnter(PointerEventData&) override { log.push_back("enter"); }
    void onPointerExit(PointerEventData&) override { log.push_back("exit"); }
    void onInitializePotentialDrag(PointerEventData&) override { log.push_back("init"); }
    void onBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    void onDrag(PointerEventData&) override { log.push_back("drag"); }
    void onEndDrag(PointerEventData&) override { log.push_back("end"); }
    void onDrop(PointerEventData&) override { log.push_back("drop"); }
};

} // namespace uitest

// The strings here are what "component" and "method" in authored JSON are compared with. A method
// added to the class needs its own line here before content can name it.
ENGINE_REGISTER_AS(uitest::CallSink, "CallSink") {
    t.base<Behaviour>();
    t.method("ping", &uitest::CallSink::ping);
    t.method("takeInt", &uitest::CallSink::takeInt);
    t.method("takeFloat", &uitest::CallSink::takeFloat);
    t.method("takeString", &uitest::CallSink::takeString);
    t.method("takeBool", &uitest::CallSink::takeBool);
    t.method("takeMood", &uitest::CallSink::takeMood);
    t.method("takeTransform", &uitest::CallSink::takeTransform);
}

using uitest::CallSink;
using uitest::EventLog;

namespace {

// A scene whose button's onClick is read from authored JSON, as content would give it.
struct ButtonScene : UiScene {
    Button* button = nullptr;
    GameObject* sinkGo = nullptr;
    // The button covers x 100 to 200 and y 100 to 150, so the point {150, 120} used by the tests
    // lies inside it. The sink must exist before author is called, because references are looked
    // up while reading.
    ButtonScene() {
        auto* img = add("button", root(), {100, 100}, {100, 50});
        button = img->gameObject()->addComponent<Button>();
        sinkGo = GameObject::create("sink");
        sinkGo->addComponent<CallSink>();
        // Removes what earlier scenes left in the shared list.
        CallSink::calls().clear();
    }
    // Authors onClick from {"calls": [...]} with {"$ref": ...} resolved by object name.
    void author(const std::string& json) {
        ReadContext ctx;
        ctx.file = "test";
        // Looks the reference up by object name in the scene, so names must be unique within a
        // test.
        ctx.resolveObject = [](const Json& path) { return GameObject::find(path.get<std::string>()); };
        FieldCodec<UIEvent<>>::read(button->onClick(), Json::parse(json), ctx);
        // A failing ASSERT leaves only this function; the calling test records the failure and
        // carries on.
        ASSERT_EQ(ctx.errors, 0) << json;
    }
    void click(Vector2 p) { pointer.tap(1, p); }
};

} // namespace

// Pairs each parameter type with the JSON forms it accepts, from authored text through to the
// value the method receives.
TEST(EventsTest, AClickCallsTheAuthoredMethodWithItsArgument) {
    struct Case {
        const char* method;
        // Pasted into the call as raw JSON, so a string argument carries its own quotes.
        const char* argument;  // JSON, or empty for none
        const char* expected;
    };
    // Conversion is lenient where nothing is lost: the text "-7" becomes an int, 3 becomes a
    // float, 15 becomes text, and an enum takes its name or its number, so 6 arrives as Sleepy.
    const Case cases[] = {
        {"ping", "", "ping"},
        {"takeInt", "12", "int 12"},
        {"takeInt", "\"-7\"", "int -7"},
        {"takeFloat", "2.5", "float 2.500000"},
        {"takeFloat", "3", "float 3.000000"},
        {"takeString", "\"use_gold\"", "string use_gold"},
        {"takeString", "15", "string 15"},
        {"takeMood", "\"Cross\"", "mood Cross"},
        {"takeMood", "6", "mood Sleepy"},
        {"takeTransform", "{\"$ref\": \"button\"}", "transform button"},
    };
    for (const Case& c : cases) {
        ButtonScene s;
        // Testing the first character tells an empty argument from a given one. When empty, the
        // "argument" key is left out altogether, which is not the same as passing an empty value.
        std::string call = std::string("{\"target\": {\"$ref\": \"sink\"}, \"component\": \"CallSink\", \"method\": \"") +
                           c.method + "\"" + (*c.argument ? std::string(", \"argument\": ") + c.argument : "") + "}";
        s.author("{\"calls\": [" + call + "]}");
        s.click({150, 120});
        // Guards the index below and also shows that one click makes one call.
        ASSERT_EQ(CallSink::calls().size(), 1u) << c.method << " " << c.argument;
        EXPECT_EQ(CallSink::calls()[0], c.expected);
        EXPECT_EQ(s.h.countLogs(LogLevel::Error), 0);
    }
}

// These calls read without errors, as author asserts, and fail only when the click tries to make
// them. Each failure is logged once and must not stop the call after it.
TEST(EventsTest, ABadCallLogsAndTheOthersStillRun) {
    // In order: an unregistered method, a component the sink does not have, an unknown enum name,
    // a fraction for an int, and a missing argument where the event has no value to pass instead.
    const char* bad[] = {
        R"({"target": {"$ref": "sink"}, "component": "CallSink", "method": "nope"})",
        R"({"target": {"$ref": "sink"}, "component": "Rigidbody", "method": "ping"})",
        R"({"target": {"$ref": "sink"}, "component": "CallSink", "method": "takeMood", "argument": "Furious"})",
        R"({"target": {"$ref": "sink"}, "component": "CallSink", "method": "takeInt", "argument": 2.5})",
        R"({"target": {"$ref": "sink"}, "component": "CallSink", "method": "takeInt"})",
    };
    for (const char* b : bad) {
        ButtonScene s;
        // The good call comes second, so it runs only if the failure before it did not end the
        // loop. It names no component, so its method is found from the target alone.
        s.author(std::string("{\"calls\": [") + b + R"(, {"target": {"$ref": "sink"}, "method": "ping"}]})");
        s.click({150, 120});
        EXPECT_EQ(CallSink::calls(), std::vector<std::string>{"ping"}) << b;
        EXPECT_EQ(s.h.countLogs(LogLevel::Error, "UI event: cannot call"), 1) << b;
    }
}

// Unlike the calls above, these are rejected while reading: a reference that resolves to nothing,
// a method that is not text, and a key that is not known.
TEST(EventsTest, MalformedAuthoredCallsAreContentErrors) {
    ButtonScene s;
    ReadContext ctx;
    ctx.file = "Prefabs/Panel.json";
    // Resolves nothing, which makes "missing" a broken reference whatever the scene contains.
    ctx.resolveObject = [](const Json&) -> GameObject* { return nullptr; };
    FieldCodec<UIEvent<>>::read(s.button->onClick(), Json::parse(R"({"calls": [{"target": {"$ref": "missing"}, "method": "ping"},
        {"method": 5}, {"method": "ping", "colour": 1}]})"), ctx);
    EXPECT_EQ(ctx.errors, 3);
    // None of the rejected entries is kept, so a later click has nothing half-read to run.
    EXPECT_EQ(s.button->onClick().persistentCallCount(), 0);
    // The log has to name the content file, as that is where the author must look.
    EXPECT_TRUE(s.h.logged("Prefabs/Panel.json"));
}

TEST(EventsTest, ListenersRunAfterPersistentCallsAndOnlyForARealClick) {
    ButtonScene s;
    s.author(R"({"calls": [{"target": {"$ref": "sink"}, "component": "CallSink", "method": "ping"}]})");
    // Writes to the same list as ping, so the order of the two is visible.
    s.button->onClick().addListener([] { CallSink::calls().push_back("listener"); });
    // Released elsewhere: no click.
    s.pointer.press(1, {150, 120});
    // A click needs the press and the release on the same button; this pair and the next each
    // break one half of that.
    s.pointer.release(1, {500, 500});
    EXPECT_TRUE(CallSink::calls().empty());
    // Pressed elsewhere, released over the button: no click either.
    s.pointer.press(1, {500, 500});
    s.pointer.release(1, {150, 120});
    EXPECT_TRUE(CallSink::calls().empty());
    s.click({150, 120});
    EXPECT_EQ(CallSink::calls(), (std::vector<std::string>{"ping", "listener"}));
    // Not interactable: no click.
    CallSink::calls().clear();
    s.button->setInteractable(false);
    s.click({150, 120});
    EXPECT_TRUE(CallSink::calls().empty());
    s.button->setInteractable(true);
    // Removes only the listeners added in code. The authored call stays and runs on the next
    // click.
    s.button->onClick().removeAllListeners();
    s.click({150, 120});
    EXPECT_EQ(CallSink::calls(), std::vector<std::string>{"ping"});
}

// A call without an argument passes the event's own value; one with an argument passes that.
TEST(EventsTest, ToggleCallsGetTheNewValueUnlessAuthoredOtherwise) {
    UiScene s;
    // The toggle starts on by default, so the tap below turns it off and the event carries false.
    auto* toggle = s.add("toggle", s.root(), {0, 0}, {50, 50})->gameObject()->addComponent<Toggle>();
    GameObject::create("sink")->addComponent<CallSink>();
    CallSink::calls().clear();
    ReadContext ctx;
    ctx.resolveObject = [](const Json& path) { return GameObject::find(path.get<std::string>()); };
    FieldCodec<UIEvent<bool>>::read(toggle->onValueChanged(), Json::parse(R"({"calls": [
        {"target": {"$ref": "sink"}, "component": "CallSink", "method": "takeBool"},
        {"target": {"$ref": "sink"}, "component": "CallSink", "method": "takeInt", "argument": 4}]})"), ctx);
    ASSERT_EQ(ctx.errors, 0);
    s.pointer.tap(1, {25, 25});
    EXPECT_FALSE(toggle->isOn());
    // takeBool has no argument and gets the event's false; takeInt gets its authored 4, although
    // the event carries a bool.
    EXPECT_EQ(CallSink::calls(), (std::vector<std::string>{"bool false", "int 4"}));
}

// One object handles everything here, so its log shows the exact order in which a press, a drag
// and a release are reported.
TEST(EventsTest, PointerSequenceAndDragThreshold) {
    UiScene s;
    auto* img = s.add("target", s.root(), {0, 0}, {300, 300});
    auto* log = img->gameObject()->addComponent<EventLog>();
    s.pointer.press(3, {100, 100});
    // The press is the pointer's first contact, so it brings the enter along, ahead of down.
    // "init" announces a possible drag before any movement.
    EXPECT_EQ(log->log, (std::vector<std::string>{"enter", "down", "init"}));
    EXPECT_TRUE(s.events->isPointerOverGameObject(3));
    log->log.clear();
    s.pointer.move(3, {110, 100});  // exactly the threshold: no drag yet
    EXPECT_TRUE(log->log.empty());
    // The distance from the press is now the root of 10 * 10 + 1 * 1, about 10.05, just over the
    // threshold of 10. This one move yields both begin and the first drag.
    s.pointer.move(3, {110, 101});
    EXPECT_EQ(log->log, (std::vector<std::string>{"begin", "drag"}));
    log->log.clear();
    s.pointer.move(3, {150, 150});
    s.pointer.release(3, {150, 150});
    // The pressed object is the drag handler: it still gets up and click.
    EXPECT_EQ(log->log, (std::vector<std::string>{"drag", "up", "click", "end", "exit"}));
    // Lifting the pointer also ends its hover, which is why exit closed the list above.
    EXPECT_FALSE(s.events->isPointerOverGameObject(3));
}

// The button has no drag handler but its parent list does. Once the drag starts, the list takes
// the pointer over and the button loses its press.
TEST(EventsTest, DraggingAwayFromAPressedButtonCancelsItsClick) {
    UiScene s;
    auto* list = s.add("list", s.root(), {0, 0}, {400, 400});
    auto* dragLog = list->gameObject()->addComponent<EventLog>();
    auto* btnImg = s.add("button", list->transform(), {10, 10}, {100, 100});
    auto* button = btnImg->gameObject()->addComponent<Button>();
    int clicks = 0;
    button->onClick().addListener([&] { ++clicks; });
    auto* dropImg = s.add("dropzone", s.root(), {500, 0}, {100, 100});
    auto* dropLog = dropImg->gameObject()->addComponent<EventLog>();

    // Inside the button, which spans 10 to 110 both ways.
    s.pointer.press(1, {50, 50});
    EXPECT_TRUE(button->isPointerDown());
    // Moves 30 up, past the threshold but still over the button, so it is the drag that cancels
    // the press and not leaving the button.
    s.pointer.move(1, {50, 80});
    EXPECT_FALSE(button->isPointerDown());  // the drag took the pointer
    s.pointer.move(1, {550, 50});
    s.pointer.release(1, {550, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(dragLog->log.back(), "end");
    // The drop zone also logs an enter, so the test looks for "drop" anywhere in its list and not
    // at a fixed place.
    EXPECT_NE(std::find(dropLog->log.begin(), dropLog->log.end(), "drop"), dropLog->log.end());
    // Enter and exit walk the hierarchy: the list was entered with its button, and left.
    EXPECT_EQ(dragLog->log.front(), "enter");
}

// inner has no handler of its own, so a search that starts there has to climb to outer.
TEST(EventsTest, ExecuteHierarchyFindsTheFirstHandlerUpTheTree) {
    UiScene s;
    auto* outer = s.add("outer", s.root(), {0, 0}, {100, 100});
    auto* log = outer->gameObject()->addComponent<EventLog>();
    auto* inner = s.add("inner", outer->transform(), {0, 0}, {10, 10});
    PointerEventData data(s.events);
    // Returns the object that handled the event, not the one the search began at.
    EXPECT_EQ(ExecuteEvents::executeHierarchy(inner->gameObject(), data, ExecuteEvents::pointerDownHandler), outer->gameObject());
    // Only looks for a handler and sends no event.
    EXPECT_EQ(ExecuteEvents::getEventHandler<IDragHandler>(inner->gameObject()), outer->gameObject());
    // A disabled component no longer counts as a handler: the climb ends with null, and execute on
    // the object itself reports false.
    log->setEnabled(false);
    EXPECT_EQ(ExecuteEvents::getEventHandler<IDragHandler>(inner->gameObject()), nullptr);
    EXPECT_FALSE(ExecuteEvents::execute(outer->gameObject(), data, ExecuteEvents::pointerClickHandler));
}

// Takes the whole route that content takes: a JSON file is written, loaded as a template,
// instantiated and then tapped.
TEST(EventsTest, AuthoredHierarchyFromContentWiresItsButton) {
    testsupport::TempContent c;
    // Play has its anchors and pivot in the lower left corner, so it covers x 100 to 220 and y 200
    // to 240, and the tap at {150, 210} hits it. Its label is no raycast target and leaves the hit
    // to the image.
    c.write("Prefabs/Menu/Panel.json", R"({
      "name": "Panel",
      "components": [
        {"$type": "RectTransform", "sizeDelta": [800, 600]},
        {"$type": "Canvas", "sortingOrder": 3},
        {"$type": "GraphicRaycaster"}
      ],
      "children": [
        {"name": "Sink", "components": [{"$type": "CallSink"}]},
        {"name": "Play",
         "components": [
           {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
            "anchoredPosition": [100, 200], "sizeDelta": [120, 40]},
           {"$type": "Image", "color": "#FF8000"},
           {"$type": "Button", "onClick": {"calls": [
             {"target": {"$ref": "Sink"}, "component": "CallSink", "method": "takeString", "argument": "button_start"},
             {"target": {"$ref": "Sink"}, "component": "CallSink", "method": "takeTransform", "argument": {"$ref": "Play"}}
           ]}}
         ],
         "children": [
           {"name": "Label", "components": [
             {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             {"$type": "Text", "text": "Play", "raycastTarget": false, "alignment": "MiddleCenter"}
           ]}
         ]}
      ]
    })");
    // Same size as the panel, so positions in the JSON can be read as screen positions. Declared
    // before the harness, it is also destroyed after it.
    uitest::ScreenSize screen(800, 600);
    testsupport::Harness::Options o;
    // The content root goes into the options before the harness is built from them.
    o.contentRoot = c.root();
    testsupport::Harness h(o);
    // The other tests get their event system with UiScene; this one builds its own scene and needs
    // one before the pointer is used.
    GameObject::create("EventSystem")->addComponent<EventSystem>();
    auto tpl = Resources::load<GameObject>("Prefabs/Menu/Panel");
    ASSERT_TRUE(tpl);
    GameObject* panel = instantiate(tpl);
    ASSERT_TRUE(panel);
    EXPECT_EQ(h.countLogs(LogLevel::Error), 0);
    CallSink::calls().clear();
    PointerInputHelper pointer;
    pointer.tap(1, {150, 210});
    // Both authored calls run in the order written, and the second shows that an object reference
    // works as an argument too.
    EXPECT_EQ(CallSink::calls(), (std::vector<std::string>{"string button_start", "transform Play"}));
    auto* label = panel->transform()->find("Play/Label");
    ASSERT_TRUE(label);
    // Anchors from 0 to 1 with a sizeDelta of 0 stretch the label over its parent, so it takes the
    // button's 120 by 40.
    EXPECT_EQ(static_cast<RectTransform*>(label)->rect().size(), Vector2(120, 40));
    // The clone's calls point at the clone's own objects.
    EXPECT_NE(panel->getComponentInChildren<Button>()->onClick().persistentCalls()[0].target.get(),
              tpl->transform()->find("Sink")->gameObject());
}
