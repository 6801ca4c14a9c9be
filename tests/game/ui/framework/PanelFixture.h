/*
 * Tests write panel templates into a temporary content folder, boot a harness on that folder, and
 * read back what the panels did from a shared journal and from the command recorder. The order of
 * calls matters: SetUp() only writes the scenes and clips, the test adds its templates with
 * panel(), and boot() then starts the menu. The journal is one static list for the whole program,
 * so each test starts by emptying it. A template's values come from PanelParts, and takesInput()
 * looks at the raycaster that such a template puts on the panel.
 */
#pragma once
// A small menu for the framework tests: the frame controller, the panel holder, an input handler
// (for the used-input flag) and a recording dispatcher, with panel templates written per test.
// TestPanel writes every panel operation into a journal.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/run/actors/InputHandler.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/GUIPanels.h"
#include "tests/game/ui/framework/CommandRecorder.h"
#include "tests/support/Harness.h"

namespace paneltest {

// An inline function has one static list across all source files, so panels and tests see the same
// lines. It is handed out by reference: callers append to it, and clear it to look only at what
// follows.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

// Lines read as operation, panel number, then an optional word: a panel of type 17 that starts
// without a linked item writes "init 17 alone". The number comes from the panelType in the
// template. The linked item is looked at during the call itself, which shows whether it was set
// before init or only before show.
class TestPanel : public GUIPanelBase {
public:
    void init() override { note("init", linkedItem ? "linked" : "alone"); }
    void show() override { note("show", linkedItem ? "linked" : "alone"); }
    void updateUI(const std::string& arg) override { note("upd", arg); }

protected:
    void closing() override { note("closing"); }
    void destroyed() override { note("destroyed"); }
    void animatorEventFinished() override { note("finished"); }

private:
    // An empty extra adds no trailing space, so a test can look for "closing 17" as an exact
    // match.
    void note(const std::string& what, const std::string& extra = "") {
        journal().push_back(what + " " + std::to_string(int(panelType)) + (extra.empty() ? "" : " " + extra));
    }
};

// The parts of a panel template.
struct PanelParts {
    bool dialog = false;
    bool always = false;   // rayCastAlwaysEnabled
    bool closer = false;   // addPanelCloser
    std::string animator;  // controller path, or none
};
inline PanelParts fullPanel() { return PanelParts(); }
inline PanelParts dialogPanel() {
    PanelParts s;
    s.dialog = true;
    return s;
}

// Hide clips: one ending in an event, one whose state finishes the panel, one that never ends.
inline const char* kHideByEvent = R"({"$type": "AnimatorController",
  "parameters": [{"name": "hide", "type": "Trigger"}],
  "layers": [{"name": "Base", "defaultState": "show", "states": [
    {"name": "show", "length": 0.25, "transitions": [{"to": "hide", "conditions": [{"parameter": "hide"}]}]},
    {"name": "hide", "length": 0.5, "events": [{"time": 1, "function": "AnimatorEventCall"}]}]}]})";
// Here the hide state carries no event; its StateExit behaviour is what has to report the end.
inline const char* kHideByState = R"({"$type": "AnimatorController",
  "parameters": [{"name": "hide", "type": "Trigger"}],
  "layers": [{"name": "Base", "defaultState": "show", "states": [
    {"name": "show", "length": 0.25, "transitions": [{"to": "hide", "conditions": [{"parameter": "hide"}]}]},
    {"name": "hide", "length": 0.5, "behaviours": [{"$type": "StateExit"}]}]}]})";
// The looping hide state has neither an event nor a behaviour, so nothing in the clip can end the
// closing.
inline const char* kHideForever = R"({"$type": "AnimatorController",
  "parameters": [{"name": "hide", "type": "Trigger"}],
  "layers": [{"name": "Base", "defaultState": "show", "states": [
    {"name": "show", "length": 0.25, "transitions": [{"to": "hide", "conditions": [{"parameter": "hide"}]}]},
    {"name": "hide", "length": 0.5, "loop": true}]}]})";

class PanelFixture : public ::testing::Test {
protected:
    // No harness is made here, so a test can still write its templates before anything is loaded.
    void SetUp() override {
        content.write("Scenes/build.json", R"({"scenes": ["Start"]})");
        content.write("Scenes/Start.json", R"({"objects": [
            {"name": "Main", "components": [{"$type": "Main"}]},
            {"name": "Input", "components": [{"$type": "InputHandler"}]},
            {"name": "Panels", "components": [{"$type": "GUIPanels"}]}]})");
        content.write("Anim/HideByEvent.json", kHideByEvent);
        content.write("Anim/HideByState.json", kHideByState);
        content.write("Anim/HideForever.json", kHideForever);
        journal().clear();
    }
    // Call it once the templates are written. The blocked time is zeroed after the harness is up,
    // so a value left by the start or by an earlier test does not reach this one.
    void boot() {
        testsupport::Harness::Options o;
        o.contentRoot = content.root();
        o.boot = true;
        h = std::make_unique<testsupport::Harness>(o);
        EventHandler::eventsBlockedTime = 0;
        recorder = std::make_unique<testsupport::CommandRecorder>(false);
    }
    // The recorder is released first, while the harness it was made under still exists; the
    // harness itself goes with the fixture's members. Resetting the static event state keeps it
    // from leaking into the next test.
    void TearDown() override {
        recorder.reset();
        EventHandler::resetStaticState();
    }

    // Writes the template of a panel id: a canvas with its raycaster and a TestPanel.
    void panel(Gval::GUIPANEL id, const PanelParts& parts) {
        // The enum name serves as file name, object name and panelType value at once, so the three
        // can't drift apart.
        const std::string name = engine::enumName(id);
        std::string comps = R"({"$type": "RectTransform"}, {"$type": "Canvas"}, {"$type": "GraphicRaycaster"})";
        // The animator is added only when a path is given. The path has no extension:
        // "Anim/HideByEvent" stands for Anim/HideByEvent.json.
        if (!parts.animator.empty()) comps += R"(, {"$type": "Animator", "controller": {"$asset": ")" + parts.animator + R"("}})";
        comps += R"(, {"$type": "TestPanel", "panelType": ")" + name + R"(", "dialogPanel": )" + (parts.dialog ? "true" : "false") +
                 R"(, "rayCastAlwaysEnabled": )" + (parts.always ? "true" : "false") + R"(, "addPanelCloser": )" +
                 (parts.closer ? "true" : "false") + "}";
        content.write("Prefabs/Menu/Menu_Panels/" + name + ".json", R"({"name": ")" + name + R"(", "components": [)" + comps + "]}");
    }

    // Whether the open panel of that id takes presses (its raycaster is on).
    static bool takesInput(Gval::GUIPANEL id) {
        // A closed panel, a panel without a raycaster and one whose raycaster is off all give
        // false, so callers may ask about any id without checking first.
        GUIPanelBase* p = GUIPanels::getInstance(id);
        auto* raycaster = p ? p->gameObject()->getComponent<engine::GraphicRaycaster>() : nullptr;
        return raycaster && raycaster->enabled();
    }

    // Members are destroyed in reverse order, so the content folder declared first outlives the
    // harness that was started on it.
    testsupport::TempContent content;
    std::unique_ptr<testsupport::Harness> h;
    std::unique_ptr<testsupport::CommandRecorder> recorder;
};

}  // namespace paneltest
