/*
 * Panels are opened and closed through the static GUIPanels calls, and the results are read from
 * four places: the filled slots, the raycasters that are on, the children under the holder, and
 * the journal. Slots and input are expected to change within the call, while destruction and clips
 * need frames, which is why many checks come after h->step(). Most tests write their templates
 * first, then boot, then act. The later tests turn to small components around the panels: scaling
 * in, moving under an open panel, and sending a command from an animator state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "game/ui/framework/DummyEventSystem.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/ScaleMenuPanel.h"
#include "game/ui/framework/StateEnterDone.h"
#include "tests/game/ui/framework/PanelFixture.h"

// Templates name the component as "TestPanel", so it must be registered under that string. The
// base entry ties it to GUIPanelBase, whose fields, such as panelType and closeButton, the
// templates fill in.
ENGINE_REGISTER_AS(paneltest::TestPanel, "TestPanel") {
    t.base<GUIPanelBase>();
}

namespace {

using Panel = Gval::GUIPANEL;
using paneltest::journal;
using paneltest::PanelParts;

class PanelFrameworkTest : public paneltest::PanelFixture {
protected:
    // The full panels, the HUD that always takes input, and two dialogs.
    void standardPanels() {
        panel(Panel::MenuCanvas_vehicles, paneltest::fullPanel());
        panel(Panel::MenuCanvas_shop, paneltest::fullPanel());
        PanelParts hud;
        hud.always = true;
        panel(Panel::MenuCanvas_game_characters, hud);
        panel(Panel::MenuCanvas_settings, paneltest::dialogPanel());
        panel(Panel::MenuCanvas_confirm_quit, paneltest::dialogPanel());
    }
    // Ids are kept as plain numbers, so a failed comparison prints readable sets such as {3, 17}.
    static std::set<int> openIds() {
        std::set<int> out;
        for (int i = 0; i < int(Panel::COUNT); ++i)
            if (GUIPanels::isPanelActive(Panel(i))) out.insert(i);
        return out;
    }
    // Differs from openIds() by the panels that are open but covered by a dialog.
    static std::set<int> inputIds() {
        std::set<int> out;
        for (int i = 0; i < int(Panel::COUNT); ++i)
            if (takesInput(Panel(i))) out.insert(i);
        return out;
    }
    // Whole lines are compared, so "show 8 linked" is not counted for "show 8 alone" or for
    // another id.
    static size_t count(const std::string& line) { return size_t(std::count(journal().begin(), journal().end(), line)); }
};

// The rows run in order on one menu, and each expects what the rows before it left behind.
// Inserting or moving a row changes the sets that the later rows must expect.
TEST_F(PanelFrameworkTest, DialogRuleAndInputHandOver) {
    standardPanels();
    boot();
    struct Row {
        bool open;  // else close
        Panel id;
        std::set<int> open_, input;
    };
    // 3 HUD (always takes input), 8 and 15 full panels, 17 and 28 dialogs
    const Row rows[] = {
        {true, Panel::MenuCanvas_game_characters, {3}, {3}},
        {true, Panel::MenuCanvas_settings, {3, 17}, {3, 17}},       // a dialog closes nothing
        {true, Panel::MenuCanvas_confirm_quit, {3, 17, 28}, {3, 28}},  // and takes the input of the one below
        {false, Panel::MenuCanvas_confirm_quit, {3, 17}, {3, 17}},  // the panel now on top gets it back
        {false, Panel::MenuCanvas_settings, {3}, {3}},
        {true, Panel::MenuCanvas_settings, {3, 17}, {3, 17}},
        {true, Panel::MenuCanvas_vehicles, {8}, {8}},               // a full panel closes all, HUD included
        {true, Panel::MenuCanvas_settings, {8, 17}, {17}},
        {true, Panel::MenuCanvas_confirm_quit, {8, 17, 28}, {28}},
        {false, Panel::MenuCanvas_settings, {8, 28}, {28}},         // not on top: the full panel stays without input
        {false, Panel::MenuCanvas_confirm_quit, {8}, {8}},
        {true, Panel::MenuCanvas_shop, {15}, {15}},
        {false, Panel::MenuCanvas_shop, {}, {}},
    };
    // Traced over three rows: with 8 open, settings gives {8, 17} open and only 17 taking input;
    // confirm_quit on top moves input to 28; closing 17 from the middle leaves {8, 28}, and input
    // stays with 28 because the top panel did not change.
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        if (r.open) GUIPanels::showGUIPanel(r.id);
        else GUIPanels::closePanel(r.id);
        // Checked before the frame is stepped: slots and input must be right as soon as the call
        // returns, not one frame later.
        EXPECT_EQ(openIds(), r.open_) << "row " << i;
        EXPECT_EQ(inputIds(), r.input) << "row " << i;
        // Gives the closed copies a frame to go before the next row acts.
        h->step();
    }
}

// Covers the three ways to ask for a panel that is already open: the plain form, the linked form
// on a dialog, and the linked form on a full panel.
TEST_F(PanelFrameworkTest, OpeningAgainAndTheLinkedItem) {
    standardPanels();
    boot();
    engine::GameObject* card = engine::GameObject::create("card");
    engine::GameObject* other = engine::GameObject::create("other");

    // init sees no linked item, show does
    GUIPanels::showGUIPanel(Panel::MenuCanvas_settings, card->transform());
    // The exact list also proves the order, init before show, and that nothing else was written on
    // opening.
    EXPECT_EQ(journal(), (std::vector<std::string>{"init 17 alone", "show 17 linked"}));
    GUIPanelBase* first = GUIPanels::getInstance(Panel::MenuCanvas_settings);
    ASSERT_TRUE(first);

    // the plain form leaves an open panel alone
    journal().clear();
    GUIPanels::showGUIPanel(Panel::MenuCanvas_settings);
    EXPECT_TRUE(journal().empty());

    // a dialog opened again for another object replaces its copy: one open copy, none orphaned
    GUIPanels::showGUIPanel(Panel::MenuCanvas_settings, other->transform());
    EXPECT_EQ(count("closing 17"), 1u);
    GUIPanelBase* second = GUIPanels::getInstance(Panel::MenuCanvas_settings);
    ASSERT_TRUE(second);
    // A different pointer shows that the dialog was replaced, not relinked to the other object.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->linkedItem.get(), other->transform());
    h->step();
    // A single child after the frame means that the old copy has left the holder; the "destroyed"
    // line below confirms that it was really destroyed and not just moved away.
    EXPECT_EQ(GUIPanels::instance->transform()->childCount(), 1);
    EXPECT_EQ(count("destroyed 17"), 1u);

    // a full panel opened again through the linked form closes its copy and opens a fresh one
    journal().clear();
    GUIPanels::showGUIPanel(Panel::MenuCanvas_vehicles, card->transform());
    GUIPanels::showGUIPanel(Panel::MenuCanvas_vehicles, card->transform());
    // The first vehicles call also closes the settings dialog, but that line carries 17 and is not
    // counted here. The one "closing 8" comes from the second call, which replaces the first copy.
    EXPECT_EQ(count("closing 8"), 1u);
    EXPECT_EQ(count("show 8 linked"), 2u);
    EXPECT_TRUE(GUIPanels::isPanelActive(Panel::MenuCanvas_vehicles));
}

// Each way of ending a hide clip is tried with two copies of the same panel closing at once, so
// the count of finished and destroyed lines must be two for each id.
TEST_F(PanelFrameworkTest, ClosingThroughHide) {
    struct Row {
        const char* animator;
        bool byTimeLimit;
    };
    const Row rows[] = {{"Anim/HideByEvent", false}, {"Anim/HideByState", false}, {"Anim/HideForever", true}};
    // Each clip gets its own panel id, since there is one template per id and all of them are
    // written before the boot.
    const Panel ids[] = {Panel::MenuCanvas_vehicles, Panel::MenuCanvas_shop, Panel::MenuCanvas_pause};
    for (size_t i = 0; i < std::size(rows); ++i) {
        PanelParts parts;
        parts.animator = rows[i].animator;
        panel(ids[i], parts);
    }
    boot();
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Panel id = ids[i];
        const std::string tag = std::to_string(int(id));
        GUIPanels::showGUIPanel(id);
        h->step(2);
        // A Ref reads false once its object is destroyed, which is what the waits below test; a
        // raw pointer would be left dangling.
        engine::Ref<engine::GameObject> old = GUIPanels::getInstance(id)->gameObject();
        // Drops the init and show lines, so the counts below cover only the closing.
        journal().clear();
        GUIPanels::closePanel(id);
        // the slot empties at once; the object lives on, detached, while "hide" plays
        EXPECT_FALSE(GUIPanels::isPanelActive(id)) << rows[i].animator;
        EXPECT_EQ(GUIPanels::instance->transform()->childCount(), 0) << rows[i].animator;
        // Five frames are about 0.08 s, well short of the 0.5 s hide clip, so the old copy must
        // still exist, with "closing" written and "finished" not yet.
        h->step(5);
        ASSERT_TRUE(old) << rows[i].animator;
        EXPECT_EQ(count("closing " + tag), 1u);
        EXPECT_EQ(count("finished " + tag), 0u);
        // it can be opened anew while the old copy still plays
        GUIPanels::showGUIPanel(id);
        EXPECT_TRUE(GUIPanels::isPanelActive(id));
        engine::Ref<engine::GameObject> fresh = GUIPanels::getInstance(id)->gameObject();
        // The fresh copy is closed at once, so from here both copies play their hide side by side
        // with the slot empty.
        GUIPanels::closePanel(id);
        // a clip that ends finishes in well under a second; one that never ends, by the time limit
        const int withinOneSecond = 60;
        // For the endless clip this wait must fail: the old copy is still there after 5 + 60
        // frames. The next wait allows 120 more, so the time limit has to fall between 65 and 185
        // frames after the close, roughly 1.1 to 3.1 s.
        EXPECT_EQ(h->stepUntil([&] { return !old; }, withinOneSecond), !rows[i].byTimeLimit) << rows[i].animator;
        EXPECT_TRUE(h->stepUntil([&] { return !old && !fresh; }, 120)) << rows[i].animator;
        EXPECT_EQ(count("finished " + tag), 2u) << rows[i].animator;
        EXPECT_EQ(count("destroyed " + tag), 2u) << rows[i].animator;
        // finished before destroyed
        auto f = std::find(journal().begin(), journal().end(), "finished " + tag);
        auto d = std::find(journal().begin(), journal().end(), "destroyed " + tag);
        // Compares the first line of each kind. A missing "finished" line would leave f at the end
        // of the journal and fail the check as well.
        EXPECT_LT(f, d);
    }
}

// The closer is a separate object beside its panel under the holder, so its life has to be tied to
// the panel in both directions: pressing it closes the panel, and closing the panel removes it.
TEST_F(PanelFrameworkTest, TheCloserClosesItsPanelAndGoesWithIt) {
    panel(Panel::MenuCanvas_vehicles, paneltest::fullPanel());
    PanelParts withCloser = paneltest::dialogPanel();
    withCloser.closer = true;
    panel(Panel::MenuCanvas_shop, withCloser);
    boot();
    // This hook carries out the close when the button's command arrives. The argument is text, so
    // "15" is parsed back into the id before closePanel() gets it.
    recorder->onCommand = [](const testsupport::CommandRecorder::Command& c) {
        if (c.id == Loc::ID::button_close_panel_and_sender) GUIPanels::closePanel(EventHandler::parseArgToInt(c.arg));
    };
    GUIPanels::showGUIPanel(Panel::MenuCanvas_vehicles);
    GUIPanels::showGUIPanel(Panel::MenuCanvas_shop);
    engine::Transform* holder = GUIPanels::instance->transform();
    // Vehicles is child 0, the closer child 1 and shop child 2. Sibling order matters here: the
    // closer sits above the full panel but below its own dialog.
    ASSERT_EQ(holder->childCount(), 3);
    engine::GameObject* closer = holder->getChild(1)->gameObject();
    EXPECT_EQ(closer->name(), "MenuCanvas_shopDestroyer");  // right behind its panel
    EXPECT_EQ(holder->getChild(2)->gameObject(), GUIPanels::getInstance(Panel::MenuCanvas_shop)->gameObject());
    auto* button = closer->getComponent<MouseDownMethodCall>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->arg1, "15");
    EXPECT_EQ(button->arg2, Loc::ID::button_close_panel_and_sender);

    h->step();
    button->onPointerClick();  // a press anywhere outside the panel
    ASSERT_EQ(recorder->seen.size(), 1u);
    EXPECT_EQ(recorder->seen[0].sender, closer->transform());
    EXPECT_FALSE(GUIPanels::isPanelActive(Panel::MenuCanvas_shop));
    // The panel's slot was already empty after the press; the objects need this frame to leave the
    // holder before the children are counted.
    h->step();
    // the closer is gone and the panel below takes presses again
    EXPECT_EQ(holder->childCount(), 1);
    EXPECT_TRUE(takesInput(Panel::MenuCanvas_vehicles));

    // closing the panel any other way takes its closer too
    GUIPanels::showGUIPanel(Panel::MenuCanvas_shop);
    EXPECT_EQ(holder->childCount(), 3);
    // Closed without touching the button, so no command is sent and the closer must go through the
    // panel's own closing.
    GUIPanels::closePanel(Panel::MenuCanvas_shop);
    h->step();
    EXPECT_EQ(holder->childCount(), 1);
    EXPECT_TRUE(takesInput(Panel::MenuCanvas_vehicles));
}

// The panels are opened in the order 8, 28, 17 but answer as 8, 17, 28, so the refresh goes by id
// and not by age.
TEST_F(PanelFrameworkTest, RefreshWordsReachOpenPanelsInIdOrder) {
    standardPanels();
    boot();
    GUIPanels::showGUIPanel(Panel::MenuCanvas_vehicles);
    GUIPanels::showGUIPanel(Panel::MenuCanvas_confirm_quit);
    GUIPanels::showGUIPanel(Panel::MenuCanvas_settings);
    journal().clear();
    GUIPanels::updateAllPanelsData("com_upd_call");
    EXPECT_EQ(journal(), (std::vector<std::string>{"upd 8 com_upd_call", "upd 17 com_upd_call", "upd 28 com_upd_call"}));

    // a closing panel is no longer reached; after quitting no panel is
    GUIPanels::closePanel(Panel::MenuCanvas_settings);
    journal().clear();
    GUIPanels::updateAllPanelsData("highscores");
    EXPECT_EQ(journal(), (std::vector<std::string>{"upd 8 highscores", "upd 28 highscores"}));
    // Panels 8 and 28 were not closed by the test, yet after the quit call neither may get a
    // refresh.
    GUIPanels::instance->onApplicationQuit();
    journal().clear();
    GUIPanels::updateAllPanelsData("com_upd_call");
    EXPECT_TRUE(journal().empty());
}

TEST_F(PanelFrameworkTest, FailedOpensAreLoggedOnceAndLeaveTheSlotsEmpty) {
    // This template loads, but it holds nothing that could act as a panel, so the failure shows
    // only after the object is made.
    content.write("Prefabs/Menu/Menu_Panels/MenuCanvas_pause.json", R"({"name": "MenuCanvas_pause", "components": [{"$type": "RectTransform"}]})");
    panel(Panel::MenuCanvas_settings, paneltest::dialogPanel());
    boot();
    GUIPanels::showGUIPanel(Panel::MenuCanvas_settings);
    struct Row {
        Panel id;
        const char* why;
        bool settingsStaysOpen;
    };
    // a template without its panel component still asked for a full panel: the dialog rule closed
    // the others, and they stay closed
    const Row rows[] = {
        {Panel(99), "no such panel id", true},
        {Panel(-3), "no such panel id", true},
        {Panel::None, "no such panel id", true},
        {Panel::MenuCanvas_shop, "no template", true},
        {Panel::MenuCanvas_pause, "has no panel component", false},
    };
    for (const Row& r : rows) {
        // Each row counts only its own warnings. Three rows share the text "no such panel id" and
        // each still expects one, so the warning is held back per id and not per text.
        h->clearLogs();
        // Both forms of opening are tried for the same id; the second failure must add no second
        // warning.
        GUIPanels::showGUIPanel(r.id);
        GUIPanels::showGUIPanel(r.id, GUIPanels::instance->transform());
        h->step();
        EXPECT_EQ(h->countLogs(engine::LogLevel::Warning, r.why), 1) << int(r.id);
        EXPECT_FALSE(GUIPanels::isPanelActive(r.id)) << int(r.id);
        EXPECT_EQ(GUIPanels::getInstance(r.id), nullptr);
        // Closing a slot that was never filled must change nothing, which the two checks after it
        // confirm.
        GUIPanels::closePanel(r.id);
        EXPECT_EQ(GUIPanels::isPanelActive(Panel::MenuCanvas_settings), r.settingsStaysOpen) << int(r.id);
        // A count of zero for the pause row also shows that the half-made object was not left
        // under the holder.
        EXPECT_EQ(GUIPanels::instance->transform()->childCount(), r.settingsStaysOpen ? 1 : 0) << int(r.id);
    }
}

TEST_F(PanelFrameworkTest, TheCloseButtonCarriesThePanelId) {
    // The button's own arg1 is "7" on purpose: a result of "15" can then only come from the panel
    // writing its id over it on opening.
    content.write("Prefabs/Menu/Menu_Panels/MenuCanvas_shop.json", R"({"name": "MenuCanvas_shop",
        "components": [{"$type": "RectTransform"}, {"$type": "Canvas"},
                       {"$type": "TestPanel", "panelType": "MenuCanvas_shop", "closeButton": {"$ref": "Close", "component": "MouseDownMethodCall"}}],
        "children": [{"name": "Close", "components": [{"$type": "RectTransform"}, {"$type": "MouseDownMethodCall", "arg1": "7"}]}]})");
    boot();
    GUIPanels::showGUIPanel(Panel::MenuCanvas_shop);
    GUIPanelBase* p = GUIPanels::getInstance(Panel::MenuCanvas_shop);
    ASSERT_TRUE(p && p->closeButton);
    EXPECT_EQ(p->closeButton->arg1, "15");
}

// The component takes the scale it finds as its target and sets the object to zero at once, so the
// scale must be set before the component is added.
TEST_F(PanelFrameworkTest, ScaleMenuPanelPopsIn) {
    boot();
    engine::GameObject* go = engine::GameObject::create("content");
    go->transform()->setLocalScale(engine::Vector3(2, 2, 2));
    go->addComponent<ScaleMenuPanel>();
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(0, 0, 0));
    // 12 units a second along the way to (2, 2, 2): about 0.29 s
    h->step(10);
    EXPECT_GT(go->transform()->localScale().x, 0.0f);
    EXPECT_LT(go->transform()->localScale().x, 2.0f);
    h->step(20);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(go->getComponent<ScaleMenuPanel>(), nullptr);  // done, it removed itself

    engine::GameObject* other = engine::GameObject::create("other");
    other->transform()->setLocalScale(engine::Vector3(3, 3, 3));
    auto* s2 = other->addComponent<ScaleMenuPanel>();
    // Ends at scale one and not at the (3, 3, 3) the object had before; the five frames afterwards
    // show that the pop-in no longer runs.
    s2->DisableScalingAndSetOneScaleImmediately();
    EXPECT_EQ(other->transform()->localScale(), engine::Vector3(1, 1, 1));
    h->step(5);
    EXPECT_EQ(other->transform()->localScale(), engine::Vector3(1, 1, 1));
}

// The object looks for its panel when it is made, so the same template gives two results: made
// before the panel opens it stays without a parent, made after it moves in.
TEST_F(PanelFrameworkTest, ParentToMenuCanvasMovesIntoItsOpenPanel) {
    content.write("Prefabs/Menu/Menu_Panels/MenuCanvas_shop.json", R"({"name": "MenuCanvas_shop",
        "components": [{"$type": "RectTransform"}, {"$type": "Canvas"}, {"$type": "TestPanel", "panelType": "MenuCanvas_shop"}],
        "children": [{"name": "Content", "components": [{"$type": "RectTransform"}]}]})");
    content.write("Prefabs/Extra.json", R"({"name": "Extra", "position": [1, 2, 3],
        "components": [{"$type": "ParentToMenuCanvas", "panelTypeToSetAsChild": "MenuCanvas_shop"}]})");
    boot();
    auto tmpl = engine::Resources::load<engine::GameObject>("Prefabs/Extra");
    ASSERT_TRUE(tmpl);
    // the panel is not open: the object stays where it was made, with a warning
    engine::GameObject* early = engine::instantiate(tmpl);
    EXPECT_EQ(early->transform()->parent(), nullptr);
    EXPECT_EQ(h->countLogs(engine::LogLevel::Warning, "is not open"), 1);

    GUIPanels::showGUIPanel(Panel::MenuCanvas_shop);
    engine::GameObject* extra = engine::instantiate(tmpl);
    // The expected parent is the panel's first child, "Content", and not the panel's own
    // transform.
    engine::Transform* content = GUIPanels::getInstance(Panel::MenuCanvas_shop)->transform()->getChild(0);
    EXPECT_EQ(extra->transform()->parent(), content);
    EXPECT_EQ(extra->transform()->localPosition(), engine::Vector3(1, 2, 3));  // its local placement is kept
}

TEST_F(PanelFrameworkTest, DebugEventWritesItsName) {
    boot();
    auto* events = engine::GameObject::create("EventSystemProbe")->addComponent<DummyEventSystem>();
    // Called by its name with a string argument, so the test covers the name the method is
    // registered under as well as the line it logs.
    EXPECT_EQ(engine::callMethod(*events->gameObject(), "DebugEvent", [] {
        engine::MethodArg a;
        a.kind = engine::MethodArg::Kind::String;
        a.stringValue = "tapped";
        return a;
    }()), 1);
    EXPECT_TRUE(h->logged("DebugEvent tapped"));
}

TEST_F(PanelFrameworkTest, StateEnterDoneSendsItsCommandOncePerEntry) {
    // The exitTime of 2 keeps "pop" running beyond the end of its 0.2 clip, so a behaviour that
    // sent its command at each pass would be caught sending more than one.
    content.write("Anim/Done.json", R"({"$type": "AnimatorController",
      "parameters": [{"name": "again", "type": "Trigger"}],
      "layers": [{"name": "Base", "defaultState": "idle", "states": [
        {"name": "idle", "length": 0.1, "loop": true, "transitions": [{"to": "pop", "conditions": [{"parameter": "again"}]}]},
        {"name": "pop", "length": 0.2, "behaviours": [{"$type": "StateEnterDone", "eventAfterDone": "button_debug"}],
         "transitions": [{"to": "idle", "hasExitTime": true, "exitTime": 2}]}]}]})");
    boot();
    engine::GameObject* go = engine::GameObject::create("menu");
    auto* anim = go->addComponent<engine::Animator>();
    anim->setController(engine::Resources::load<engine::AnimatorController>("Anim/Done"));
    h->step();
    anim->setTrigger("again");
    h->step(60);
    EXPECT_EQ(recorder->seen.size(), 1u);
    EXPECT_EQ(recorder->last(), Loc::ID::button_debug);
    // By now the animator is back in "idle", so this trigger enters "pop" a second time and must
    // bring exactly one more command.
    anim->setTrigger("again");
    h->step(60);
    EXPECT_EQ(recorder->seen.size(), 2u);
}

}  // namespace
