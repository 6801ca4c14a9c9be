#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontTextMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/window/WindowFixture.h"

using namespace engine;
using windowtest::near;
using windowtest::WindowScene;

namespace {

struct CanvasScene : WindowScene {
    Canvas* canvas = nullptr;
    CanvasScene() {
        GameObject* cam = GameObject::create("cam");
        cam->addComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
        cam->getComponent<Camera>()->backgroundColor = Color::black();
        canvas = GameObject::createWithRectTransform("Canvas")->addComponent<Canvas>();
    }
    // A rect under parent with its lower-left corner at pos from the parent's lower-left corner.
    template <class T>
    T* add(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::createWithRectTransform(name);
        go->transform()->setParent(parent, false);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->setAnchorMin(Vector2(0, 0));
        rt->setAnchorMax(Vector2(0, 0));
        rt->setPivot(Vector2(0, 0));
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(pos);
        return go->addComponent<T>();
    }
};

} // namespace

TEST(GLCanvasPainterFrames, AMaskClipsTheImageBelowIt) {
    CanvasScene s;
    ASSERT_NE(s.window, nullptr);
    auto* maskImage = s.add<Image>("mask", s.canvas->transform(), Vector2(20, 20), Vector2(40, 40));
    maskImage->gameObject()->addComponent<Mask>()->setShowMaskGraphic(false);
    auto* inner = s.add<Image>("inner", maskImage->transform(), Vector2(-20, -20), Vector2(100, 100));
    inner->setColor(Color::red());
    // Outside any mask, later siblings draw on top.
    auto* top = s.add<Image>("top", s.canvas->transform(), Vector2(90, 120), Vector2(20, 20));
    top->setColor(Color::blue());
    s.draw();
    EXPECT_TRUE(near(s.at(40, 40), Color32(255, 0, 0, 255)));  // inside the mask
    EXPECT_TRUE(near(s.at(21, 21), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(near(s.at(70, 70), Color32(0, 0, 0, 255)));   // the image goes on, the mask does not
    EXPECT_TRUE(near(s.at(10, 10), Color32(0, 0, 0, 255)));
    EXPECT_TRUE(near(s.at(100, 130), Color32(0, 0, 255, 255)));
}

TEST(GLCanvasPainterFrames, AFilledImageShowsItsFraction) {
    CanvasScene s;
    ASSERT_NE(s.window, nullptr);
    auto* bar = s.add<Image>("bar", s.canvas->transform(), Vector2(0, 0), Vector2(100, 20));
    bar->setType(Image::Type::Filled);
    bar->setFillMethod(Image::FillMethod::Horizontal);
    bar->setFillAmount(0.25f);
    auto* dial = s.add<Image>("dial", s.canvas->transform(), Vector2(0, 40), Vector2(100, 100));
    dial->setType(Image::Type::Filled);
    dial->setFillAmount(0.5f);  // radial from the bottom, clockwise: the left half
    s.draw();
    EXPECT_TRUE(near(s.at(10, 10), Color32(255, 255, 255, 255)));
    EXPECT_TRUE(near(s.at(40, 10), Color32(0, 0, 0, 255)));
    EXPECT_TRUE(near(s.at(20, 90), Color32(255, 255, 255, 255)));
    EXPECT_TRUE(near(s.at(80, 90), Color32(0, 0, 0, 255)));
}

TEST(GLCanvasPainterFrames, TextIsMeasuredAndDrawnWithTheTrueTypeFont) {
    CanvasScene s;
    ASSERT_NE(s.window, nullptr);
    const auto* font = dynamic_cast<const FontTextMetrics*>(&TextMetrics::current());
    ASSERT_NE(font, nullptr);
    // A proportional font: a narrow glyph advances less than a wide one.
    EXPECT_LT(font->advance(u'i', 20, false, false), font->advance(u'W', 20, false, false));
    EXPECT_GT(font->advance(u'W', 20, true, false), font->advance(u'W', 20, false, false) - 0.01f);

    auto* text = s.add<Text>("label", s.canvas->transform(), Vector2(10, 60), Vector2(100, 30));
    text->setFontSize(20);
    text->setText("Hello <b>W</b>");
    s.draw();
    int inside = 0, outside = 0;
    for (int y = 0; y < s.window->height(); ++y)
        for (int x = 0; x < s.window->width(); ++x) {
            Color32 c = s.at(x, y);
            if (c.r + c.g + c.b < 60) continue;
            bool in = x >= 10 && x < 110 && y >= 60 && y < 90;
            (in ? inside : outside)++;
        }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
    // The layout's glyph boxes use the font's advances.
    TextLayout l = text->layout();
    ASSERT_GE(l.boxes.size(), 2u);
    EXPECT_FLOAT_EQ(l.boxes[0].rect.width, font->advance(u'H', 20, false, false));
}

TEST(WindowSize, AResizeUpdatesTheScreenAndTheCanvases) {
    CanvasScene s;
    ASSERT_NE(s.window, nullptr);
    s.draw();
    s.window->setSize(200, 100);
    EXPECT_EQ(Screen::width(), s.window->width());
    EXPECT_EQ(Screen::height(), s.window->height());
    EXPECT_EQ(s.window->width(), 200);
    s.draw();
    Rect r = s.canvas->rectTransform()->rect();
    EXPECT_FLOAT_EQ(r.width, 200.0f);
    EXPECT_FLOAT_EQ(r.height, 100.0f);
    EXPECT_EQ(s.pixels.size(), 200u * 100u * 4u);
}
