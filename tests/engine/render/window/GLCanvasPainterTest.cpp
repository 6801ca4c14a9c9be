/*
 * Draws canvases through a GL window and checks single pixels of the finished frame. The tests
 * build on one scene fixture with a camera and a canvas, add images or text at rectangles measured
 * from the lower-left corner, draw, and sample points chosen to tell one layer or region from
 * another. Some change the scene between draws, so the order of changes, draws and checks matters.
 * A test stops early when there is no window, and those that change the global ambient light put
 * it back at the end.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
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

// The camera clears to black and the canvas is empty, so a pixel that is not black comes from what
// a test added.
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
        // With both anchors and the pivot at the lower-left corner, sizeDelta is the full size and
        // anchoredPosition is the offset between the two corners.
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
    // The mask's own image still gives the clip its shape though it is not painted.
    maskImage->gameObject()->addComponent<Mask>()->setShowMaskGraphic(false);
    // The offset of -20 cancels the mask's own, so the image covers 0 to 100 of the canvas while
    // the mask covers 20 to 60. That puts (21, 21) just inside the clip, and (70, 70) and (10, 10)
    // on the image but outside the clip.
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

TEST(GLCanvasPainterFrames, ABackdropLiesBehindTheCamerasPictureAndUnderItsWholeCanvasTree) {
    CanvasScene s;
    ASSERT_NE(s.window, nullptr);
    // Ambient light is global. The ASSERT above is the last point where the test can return early,
    // so the restore at the end is reached.
    const Color oldAmbient = RenderSettings::ambientLight();
    // No light is made, so the box gets its green from the ambient light alone.
    RenderSettings::setAmbientLight(Color::white());
    GameObject* box = GameObject::create("box");
    box->transform()->setPosition(Vector3(0, 0, 4));
    box->addComponent<MeshFilter>()->setSharedMesh(Mesh::primitive(PrimitiveType::Cube));
    auto material = std::make_shared<Material>();
    material->setColor(Color::green());
    box->addComponent<MeshRenderer>()->setSharedMaterial(material);
    // a screen-filling picture and a button in one tree; the picture is its last child
    auto* button = s.add<Image>("button", s.canvas->transform(), Vector2(0, 0), Vector2(20, 20));
    button->setColor(Color::red());
    auto* picture = s.add<Image>("picture", s.canvas->transform(), Vector2(0, 0), Vector2(120, 160));
    picture->setColor(Color::blue());
    // A canvas on the child lets this picture alone be marked later, without marking the button
    // beside it.
    Canvas* nested = picture->gameObject()->addComponent<Canvas>();
    // a backdrop made later but placed first in the tree: the picture draws over it
    auto* under = s.add<Image>("under", s.canvas->transform(), Vector2(0, 0), Vector2(120, 160));
    under->setColor(Color::magenta());
    under->gameObject()->addComponent<Canvas>()->setBackdrop(true);
    // Placement has to win over creation order; if it did not, (5, 150) would show magenta instead
    // of blue.
    under->transform()->setAsFirstSibling();
    // a backdrop of its own sorted above the picture
    GameObject* corner = GameObject::createWithRectTransform("corner");
    Canvas* cornerCanvas = corner->addComponent<Canvas>();
    cornerCanvas->setSortingOrder(5);
    cornerCanvas->setBackdrop(true);
    s.add<Image>("square", corner->transform(), Vector2(100, 140), Vector2(20, 20))->setColor(Color::yellow());

    s.draw();
    const Color32 blue(0, 0, 255, 255);
    EXPECT_TRUE(near(s.at(60, 80), blue)) << "without the mark the picture covers the box";
    EXPECT_TRUE(near(s.at(10, 10), blue)) << "and the button before it";

    // The other two backdrops carried the mark from the start, so this call is the one difference
    // between the two frames.
    nested->setBackdrop(true);
    s.draw();
    const Color32 middle = s.at(60, 80);
    EXPECT_TRUE(middle.g > 150 && middle.b < 60) << "the box is drawn over the backdrop";
    EXPECT_TRUE(near(s.at(10, 10), Color32(255, 0, 0, 255))) << "its tree draws over it too";
    EXPECT_TRUE(near(s.at(5, 150), blue)) << "it covers the camera's clear colour and the backdrop before it";
    EXPECT_TRUE(near(s.at(110, 150), Color32(255, 235, 4, 255))) << "backdrops go by sort order";

    // Both full-size backdrops are hidden, or the magenta one would show once the blue one is
    // gone.
    picture->gameObject()->setActive(false);
    under->gameObject()->setActive(false);
    s.draw();
    EXPECT_TRUE(near(s.at(5, 150), Color32(0, 0, 0, 255))) << "a hidden backdrop draws nothing";
    RenderSettings::setAmbientLight(oldAmbient);
}

TEST(GLCanvasPainterFrames, ACameraPassCanvasCoversTheEarlierCamerasAndLiesUnderItsCamerasPicture) {
    CanvasScene s;
    ASSERT_NE(s.window, nullptr);
    const Color oldAmbient = RenderSettings::ambientLight();
    RenderSettings::setAmbientLight(Color::white());
    constexpr int kFront = 5;
    // The first camera sees all layers but 5 and the front one sees layer 5 alone, so each cube is
    // drawn by one camera.
    GameObject::find("cam")->getComponent<Camera>()->cullingMask = ~(1 << kFront);
    GameObject* frontCam = GameObject::create("front camera");
    Camera* front = frontCam->addComponent<Camera>();
    // The front camera draws second and clears just the depth, which keeps the colours already
    // drawn; a colour clear would wipe out the scene cube.
    front->depth = 1;
    front->clearFlags = CameraClearFlags::Depth;
    front->cullingMask = 1 << kFront;
    auto cube = [](const char* name, Vector3 at, Color colour, int layer) {
        GameObject* go = GameObject::create(name);
        go->setLayer(layer);
        go->transform()->setPosition(at);
        go->addComponent<MeshFilter>()->setSharedMesh(Mesh::primitive(PrimitiveType::Cube));
        auto material = std::make_shared<Material>();
        material->setColor(colour);
        go->addComponent<MeshRenderer>()->setSharedMaterial(material);
    };
    cube("scene", Vector3(0, 0, 4), Color::green(), 0);
    // Raised by 1.2 so that it shows at (60, 122), apart from the scene cube at (60, 80).
    cube("reward", Vector3(0, 1.2f, 4), Color::red(), kFront);
    // the dimming picture is nested first in the tree, a button after it
    auto* dim = s.add<Image>("dim", s.canvas->transform(), Vector2(0, 0), Vector2(120, 160));
    dim->setColor(Color::blue());
    Canvas* dimCanvas = dim->gameObject()->addComponent<Canvas>();
    // Naming the camera does not yet put the picture beneath it: the first frame still shows blue
    // over both cubes.
    dimCanvas->setWorldCamera(front);
    s.add<Image>("button", s.canvas->transform(), Vector2(0, 0), Vector2(20, 20))->setColor(Color::yellow());
    const Color32 blue(0, 0, 255, 255), red(255, 0, 0, 255), yellow(255, 235, 4, 255);

    s.draw();
    EXPECT_TRUE(near(s.at(60, 122), blue)) << "without the mark the picture covers both cameras' picture";

    // From here the order is first camera, dimming picture, front camera, then the rest of the
    // canvas, and the probes below follow it from back to front.
    dimCanvas->setCameraPass(true);
    s.draw();
    EXPECT_TRUE(near(s.at(60, 80), blue)) << "it covers what the earlier camera drew";
    EXPECT_TRUE(near(s.at(110, 150), blue)) << "and its clear colour";
    EXPECT_TRUE(near(s.at(60, 122), red)) << "its own camera draws over it";
    EXPECT_TRUE(near(s.at(10, 10), yellow)) << "its tree draws over it";

    // The picture is drawn as part of its camera's pass, so it goes when that camera is off and
    // the green cube shows again. The button belongs to the outer canvas and stays.
    frontCam->setActive(false);
    s.draw();
    const Color32 scene = s.at(60, 80);
    EXPECT_TRUE(scene.g > 150 && scene.b < 60) << "while its camera draws nothing, it is not drawn";
    EXPECT_TRUE(near(s.at(10, 10), yellow));
    RenderSettings::setAmbientLight(oldAmbient);
}

TEST(GLCanvasPainterFrames, AFilledImageShowsItsFraction) {
    CanvasScene s;
    ASSERT_NE(s.window, nullptr);
    auto* bar = s.add<Image>("bar", s.canvas->transform(), Vector2(0, 0), Vector2(100, 20));
    bar->setType(Image::Type::Filled);
    bar->setFillMethod(Image::FillMethod::Horizontal);
    // A quarter of 100 fills x 0 to 25, so x 10 is white and x 40 is background.
    bar->setFillAmount(0.25f);
    // No fill method is set here, so the default radial one applies. The dial's middle is (50,
    // 90), and the probes at x 20 and x 80 lie to its left and right.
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
            // The channels are added as int, so the sum cannot wrap. Anything darker than 60
            // counts as background, which also drops the faintest glyph edges.
            if (c.r + c.g + c.b < 60) continue;
            // The label's rect, x 10 to 110 and y 60 to 90; no glyph pixel may fall outside it.
            bool in = x >= 10 && x < 110 && y >= 60 && y < 90;
            (in ? inside : outside)++;
        }
    EXPECT_GT(inside, 40);
    EXPECT_EQ(outside, 0);
    // The layout's glyph boxes use the font's advances.
    TextLayout l = text->layout();
    ASSERT_GE(l.boxes.size(), 2u);
    // The first box is the H, which stands before the bold tag, hence the regular advance at the
    // same size of 20.
    EXPECT_FLOAT_EQ(l.boxes[0].rect.width, font->advance(u'H', 20, false, false));
}

TEST(WindowSize, AResizeUpdatesTheScreenAndTheCanvases) {
    CanvasScene s;
    ASSERT_NE(s.window, nullptr);
    // Drawn once at the old size, so the resize has an earlier state to replace.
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

namespace {

// A picture of w x h pixels coloured by a rule on (x, y).
std::shared_ptr<Texture2D> picture(int w, int h, Color32 (*at)(int x, int y)) {
    auto tex = std::make_shared<Texture2D>(w, h);
    std::vector<Color32> px;
    // x runs fastest, so pixel (x, y) sits at index y * w + x. The rule is a plain function
    // pointer, so the lambdas passed for it must not capture anything.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.push_back(at(x, y));
    tex->setPixels32(px);
    tex->apply();
    return tex;
}

} // namespace

TEST(GLCanvasPainterFrames, SlicedImagesKeepTheirCornersAndTiledOnesRepeatCut) {
    CanvasScene s;
    ASSERT_NE(s.window, nullptr);
    // 6 x 6 pixels with a 2-pixel border: red corners, green edges, a blue centre. At 20 pixels
    // per unit a border pixel is 5 rect units, so the border is 10 units wide.
    auto framed = picture(6, 6, [](int x, int y) {
        bool ex = x < 2 || x >= 4, ey = y < 2 || y >= 4;
        return ex && ey ? Color32(255, 0, 0, 255) : ex || ey ? Color32(0, 255, 0, 255) : Color32(0, 0, 255, 255);
    });
    auto frame = Sprite::create(framed, Rect(0, 0, 6, 6), Vector2(0.5f, 0.5f), 20);
    ASSERT_TRUE(frame->setBorder(Vector4(2, 2, 2, 2)));
    // With borders 10 wide the centre spans 10 to 90 across and 10 to 50 up. (4, 30) is in the
    // left band alone, so green; (4, 4) is in two bands, so red.
    auto* panel = s.add<Image>("panel", s.canvas->transform(), Vector2(0, 0), Vector2(100, 60));
    panel->setSprite(frame);
    panel->setType(Image::Type::Sliced);

    // 4 x 2 pixels, white on the left half, black on the right, no border: tiles 20 x 10 units.
    auto halves = picture(4, 2, [](int x, int) { return x < 2 ? Color32(255, 255, 255, 255) : Color32(0, 0, 0, 255); });
    // 50 / 20 = 2.5 repeats. x 45 is 5 units into the third one, in its white half. Three repeats
    // squeezed into 50 would be 16.7 wide each and put x 45 at 0.7 of the third, which is black.
    auto* strip = s.add<Image>("strip", s.canvas->transform(), Vector2(0, 100), Vector2(50, 10));
    strip->setSprite(Sprite::create(halves, Rect(0, 0, 4, 2), Vector2(0.5f, 0.5f), 20));
    strip->setType(Image::Type::Tiled);
    s.draw();

    const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255), white(255, 255, 255, 255),
        black(0, 0, 0, 255);
    struct Probe {
        int x, y;
        Color32 want;
    };
    const Probe probes[] = {
        {4, 4, red},     {95, 55, red},    {4, 30, green}, {50, 4, green}, {95, 30, green}, {50, 55, green},
        {40, 25, blue},  {50, 30, blue},   {60, 35, blue},  // the centre stretched, the corners kept
        {5, 105, white}, {15, 105, black}, {25, 105, white}, {35, 105, black},
        {45, 105, white},  // the last repeat is cut at the rect's edge, not squeezed
    };
    for (const Probe& p : probes) EXPECT_TRUE(near(s.at(p.x, p.y), p.want)) << p.x << ", " << p.y;
}
