#pragma once
// A headless UI scene for the tests: an overlay canvas over an 800 x 600 screen with a graphic
// raycaster, an event system and a pointer helper, plus builders for placed UI objects.

#include <string>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInputHelper.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Harness.h"

namespace uitest {

// Screen is global: every test starts from the same size.
struct ScreenSize {
    ScreenSize(int w, int h) { engine::Screen::setSize(w, h); }
    ~ScreenSize() { engine::Screen::reset(); }
};

struct UiScene {
    ScreenSize screen;
    testsupport::Harness h;
    engine::Canvas* canvas = nullptr;
    engine::GraphicRaycaster* raycaster = nullptr;
    engine::EventSystem* events = nullptr;
    engine::PointerInputHelper pointer;

    explicit UiScene(int w = 800, int hgt = 600) : screen(w, hgt) {
        canvas = makeCanvas("Canvas", 0);
        raycaster = canvas->getComponent<engine::GraphicRaycaster>();
        events = engine::GameObject::create("EventSystem")->addComponent<engine::EventSystem>();
    }

    engine::Canvas* makeCanvas(const std::string& name, int sortingOrder) {
        auto* go = engine::GameObject::createWithRectTransform(name);
        auto* c = go->addComponent<engine::Canvas>();
        c->setSortingOrder(sortingOrder);
        go->addComponent<engine::GraphicRaycaster>();
        return c;
    }

    engine::RectTransform* root() const { return canvas->rectTransform(); }

    // A rect under parent, with its lower-left corner at pos from the parent's lower-left corner.
    static engine::RectTransform* place(engine::GameObject* go, engine::Transform* parent, engine::Vector2 pos,
                                        engine::Vector2 size) {
        go->transform()->setParent(parent, false);
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->setAnchorMin(engine::Vector2(0, 0));
        rt->setAnchorMax(engine::Vector2(0, 0));
        rt->setPivot(engine::Vector2(0, 0));
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(pos);
        return rt;
    }

    template <class T = engine::Image>
    T* add(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size) {
        auto* go = engine::GameObject::createWithRectTransform(name);
        place(go, parent, pos, size);
        return go->addComponent<T>();
    }

    // The object hit first at a screen point, or null.
    engine::GameObject* topHit(engine::Vector2 p) const {
        engine::PointerEventData data(events);
        data.position = p;
        std::vector<engine::RaycastResult> hits;
        events->raycastAll(data, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    }
};

} // namespace uitest
