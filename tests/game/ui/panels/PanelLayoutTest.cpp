// Every panel template opened over the menu hub at the phone size (540 x 960): no pressable
// element of the panel lies under an element that another canvas draws above it, so a player sees
// and reaches every button a panel offers, and no text is cut short by its rectangle.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontTextMetrics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "tests/support/Harness.h"

namespace {

using Panel = Gval::GUIPANEL;

struct ScreenRect {
    float x0, y0, x1, y1;
    bool contains(engine::Vector2 p) const { return p.x > x0 && p.x < x1 && p.y > y0 && p.y < y1; }
};

engine::Canvas* rootCanvasOf(const engine::Component* c) {
    engine::Canvas* canvas = c->gameObject()->getComponentInParent<engine::Canvas>();
    if (!canvas) return nullptr;
    return canvas->rootCanvas() ? canvas->rootCanvas() : canvas;
}

// The nearest canvas up the hierarchy decides the drawing order (a nested canvas may sort itself).
int drawOrder(const engine::Component* c) {
    engine::Canvas* canvas = c->gameObject()->getComponentInParent<engine::Canvas>();
    return canvas ? canvas->sortingOrder() : 0;
}

bool screenRect(const engine::Component* c, ScreenRect& r) {
    auto* rect = dynamic_cast<engine::RectTransform*>(c->transform());
    engine::Canvas* root = rootCanvasOf(c);
    if (!rect || !root) return false;
    engine::Vector3 corners[4];
    rect->getWorldCorners(corners);
    const engine::Vector2 a = engine::RectTransformUtility::worldToScreenPoint(root->eventCamera(), corners[0]);
    const engine::Vector2 b = engine::RectTransformUtility::worldToScreenPoint(root->eventCamera(), corners[2]);
    r = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    return r.x1 > r.x0 && r.y1 > r.y0;
}

std::string pathOf(const engine::Transform* t) {
    std::string p = t->gameObject()->name();
    for (const engine::Transform* u = t->parent(); u; u = u->parent()) p = u->gameObject()->name() + "/" + p;
    return p;
}

bool inside(const engine::Transform* t, const engine::Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

// Whether a clipping rectangle above the element hides that point of it (a scroll view's row
// outside the view takes no press there).
bool clippedAway(const engine::Component* c, engine::Vector2 point) {
    for (engine::Transform* t = c->transform()->parent(); t; t = t->parent()) {
        auto* mask = t->gameObject()->getComponent<engine::RectMask2D>();
        ScreenRect r;
        if (mask && mask->enabled() && screenRect(mask, r) && !r.contains(point)) return true;
    }
    return false;
}

// The pressable elements of the panel that something of another canvas covers, each named with
// what covers it.
std::vector<std::string> coveredButtons(GUIPanelBase* panel) {
    engine::Canvas::forceUpdateCanvases();
    std::vector<const engine::Component*> pressable;
    for (auto* b : panel->gameObject()->getComponentsInChildren<MouseDownMethodCall>()) pressable.push_back(b);
    // a display-only slider or a greyed selectable takes no press
    for (auto* s : panel->gameObject()->getComponentsInChildren<engine::Selectable>())
        if (s->interactable()) pressable.push_back(s);
    std::vector<engine::Graphic*> drawn;
    for (engine::GameObject* root : engine::SceneManager::activeScene()->rootObjects())
        for (auto* g : root->getComponentsInChildren<engine::Graphic>()) drawn.push_back(g);
    for (engine::GameObject* kept : engine::SceneManager::keptScene()->rootObjects())
        for (auto* g : kept->getComponentsInChildren<engine::Graphic>()) drawn.push_back(g);

    std::vector<std::string> covered;
    for (const engine::Component* button : pressable) {
        ScreenRect r;
        if (!screenRect(button, r)) continue;
        const engine::Vector2 centre((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
        if (clippedAway(button, centre)) continue;  // scrolled out of its view: reached by scrolling
        const int order = drawOrder(button);
        for (engine::Graphic* g : drawn) {
            if (!g->enabled() || inside(g->transform(), panel->transform()) || g->color().a <= 0.01f) continue;
            if (rootCanvasOf(g) == rootCanvasOf(button)) continue;
            if (drawOrder(g) < order) continue;  // drawn under the panel
            ScreenRect gr;
            if (screenRect(g, gr) && gr.contains(centre))
                covered.push_back(pathOf(button->transform()) + " under " + pathOf(g->transform()));
        }
    }
    return covered;
}

// The shown texts of the object whose laid-out glyphs stop short of the text: a line the text's
// rectangle cuts off.
std::vector<std::string> cutTexts(engine::GameObject* root) {
    engine::Canvas::forceUpdateCanvases();
    std::vector<std::string> cut;
    for (engine::Text* t : root->getComponentsInChildren<engine::Text>()) {
        if (!t->enabled() || t->text().empty()) continue;
        const engine::TextLayout l = t->layout();
        size_t glyphs = 0;
        for (const engine::RichGlyph& g : l.content.glyphs) glyphs += g.unit != u'\n';
        if (l.boxes.size() < glyphs)
            cut.push_back(pathOf(t->transform()) + " shows " + std::to_string(l.boxes.size()) + " of " +
                          std::to_string(glyphs) + " characters of \"" + t->text() + "\"");
    }
    return cut;
}

TEST(PanelLayoutTest, NoPanelButtonLiesUnderAnotherCanvasAtThePhoneSize) {
    testsupport::Harness::Options o;
    o.boot = true;
    o.switches = {{"GDPRQueryDisabled", "true"}, {"DisableTutorial_GamePlay", "true"}};
    testsupport::Harness h(o);
    engine::Screen::setSize(540, 960);
    // the texts are measured in the font the window draws them with
    auto font = engine::FontTextMetrics::open(engine::FontTextMetrics::defaultRegularPath(),
                                              engine::FontTextMetrics::defaultBoldPath());
    ASSERT_TRUE(font);
    engine::TextMetrics::setCurrent(font);
    ASSERT_TRUE(h.stepUntilRealTime([] {
        return !Loading::instance && engine::SceneManager::activeScene()->name() == "MainMenu";
    }));
    ASSERT_TRUE(h.stepUntil([] { return GUIPanels::isPanelActive(Panel::MenuCanvas_game_targets); }, 120));
    h.step(30);

    const std::string folder = testsupport::gameContent() + "/Prefabs/Menu/Menu_Panels";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        const auto id = engine::enumTryParse<Panel>(name);
        if (!id || *id == Panel::MenuCanvas_game_targets) continue;
        SCOPED_TRACE(name);
        // the panels of a run meet the hub as a run leaves it: its furniture gone with the menu
        const bool inRun = *id == Panel::MenuCanvas_game_characters || *id == Panel::MenuCanvas_continue ||
                           *id == Panel::MenuCanvas_pause || *id == Panel::MenuCanvas_snap_shot;
        if (inRun) MenuController::instance->ShowMenu(false);
        GUIPanels::showGUIPanel(*id);
        GUIPanelBase* panel = GUIPanels::getInstance(*id);
        if (!panel) continue;  // a panel whose template stands without a canvas of its own yet
        h.step(40);
        if ((panel = GUIPanels::getInstance(*id))) {
            ++checked;
            for (const std::string& c : coveredButtons(panel)) ADD_FAILURE() << c;
            for (const std::string& c : cutTexts(panel->gameObject())) ADD_FAILURE() << c;
        }
        GUIPanels::closeAllPanels(Panel::None);
        // a panel may open the next one as it goes (the name panel leads to the login calendar and
        // its tutorial): let the closings finish, then close what they opened
        h.step(40);
        GUIPanels::closeAllPanels(Panel::None);
        if (inRun) MenuController::instance->ShowMenu(true);
        GUIPanels::showGUIPanel(Panel::MenuCanvas_game_targets);
        h.step(30);
    }
    EXPECT_GE(checked, 6);

    // the consent page, both of its pages
    auto consent = engine::Resources::load<engine::GameObject>("Prefabs/Menu/StandaloneCanvas_AcceptPolicies");
    ASSERT_TRUE(consent);
    engine::GameObject* page = engine::instantiate(consent.get());
    h.step(2);
    for (const std::string& c : cutTexts(page)) ADD_FAILURE() << c;
    page->transform()->find("AgeGate_Panel")->gameObject()->setActive(false);
    page->transform()->find("GDPR_Panel")->gameObject()->setActive(true);
    h.step(2);
    for (const std::string& c : cutTexts(page)) ADD_FAILURE() << c;
    engine::destroy(page);

    // the privacy canvas, each of its views in turn (its messages shown one by one)
    auto privacy = engine::Resources::load<engine::GameObject>("Prefabs/Menu/StandaloneCanvas_UserDataInfo");
    ASSERT_TRUE(privacy);
    page = engine::instantiate(privacy.get());
    h.step(2);
    for (const char* shown : {"", "FetchDataPopup", "ConfirmDataErasePopup", "WaitingPanel",
                              "ErrorPanel/Card/ErrorPanel_INCORRECTEMAIL", "ErrorPanel/Card/ErrorPanel_DATANOTERASED",
                              "DataErasedPanel"}) {
        SCOPED_TRACE(shown);
        engine::Transform* view = *shown ? page->transform()->find(shown) : nullptr;
        for (engine::Transform* t = view; t && t != page->transform(); t = t->parent()) t->gameObject()->setActive(true);
        h.step(2);
        for (const std::string& c : cutTexts(page)) ADD_FAILURE() << c;
        for (engine::Transform* t = view; t && t != page->transform(); t = t->parent()) t->gameObject()->setActive(false);
    }
    engine::destroy(page);
    engine::TextMetrics::setCurrent(nullptr);
    engine::Screen::reset();
}

}  // namespace
