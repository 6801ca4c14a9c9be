/*
 * Checks the arithmetic that turns anchors, pivot, size and anchored position into rects and
 * positions, and the way back from a written position. The first tests work on bare parent and
 * child transforms; later ones place objects under a canvas and compare world corners, which on an
 * overlay canvas are screen pixels. The last ones cover canvas scaling and the conversion of
 * screen points to local points, with and without a camera. Corner arrays run lower left, upper
 * left, upper right, lower right.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using uitest::UiScene;

namespace {

// Compares x and y within a small tolerance. Callers also pass three-part vectors, whose z is
// dropped, so depth needs its own check.
void expectVec(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

// Anchors are fractions of the parent's rect. The expected rect is relative to the child's own
// pivot, so its corner is minus pivot times size: a 100 x 50 child with a centred pivot starts at
// (-50, -25).
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;          // expected local rect
    Vector2 localPos;   // expected pivot position relative to the parent's pivot
};

} // namespace

// Parent: 400 x 200 with its pivot at its lower-left quarter point (0.25, 0.5).
TEST(RectTransformTest, RectAndLocalPositionFollowAnchorsPivotAndSize) {
    UiScene s;
    // In the parent's space its rect runs from (-100, -100) to (300, 100), because the pivot is a
    // quarter of the way across. Stretched anchors add sizeDelta to the span between them: insets
    // of -20 and -40 on 400 x 200 leave 380 x 160. The pivot goes to the anchor point plus the
    // anchored position, as in (-100 + 10, -100 + 20) = (-90, -80).
    const RectCase cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {100, 0}},
        {"corner point, corner pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {0, 0, 30, 40}, {-90, -80}},
        {"top right point, top right pivot", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {-50, -50, 50, 50}, {295, 95}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {100, 0}},
        {"stretch with insets", {0, 0}, {1, 1}, {0, 0}, {10, 20}, {-20, -40}, {0, 0, 380, 160}, {-90, -80}},
        {"horizontal stretch, top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 30}, {-180, -30, 360, 30}, {100, 90}},
        {"vertical stretch, left pivot", {0.5f, 0}, {0.5f, 1}, {0, 0.5f}, {5, 0}, {20, 0}, {0, -100, 20, 200}, {105, 0}},
    };
    auto* parentGo = GameObject::createWithRectTransform("parent");
    auto* parent = static_cast<RectTransform*>(parentGo->transform());
    // The parent has no parent of its own, so there is no anchor span to add and sizeDelta is its
    // full size.
    parent->setSizeDelta({400, 200});
    parent->setPivot({0.25f, 0.5f});
    for (const RectCase& c : cases) {
        auto* go = GameObject::createWithRectTransform(c.name);
        go->transform()->setParent(parent, false);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->setAnchorMin(c.anchorMin);
        rt->setAnchorMax(c.anchorMax);
        rt->setPivot(c.pivot);
        rt->setSizeDelta(c.sizeDelta);
        rt->setAnchoredPosition(c.anchoredPosition);
        Rect r = rt->rect();
        expectVec(r.position(), c.rect.position(), c.name);
        expectVec(r.size(), c.rect.size(), c.name);
        expectVec(rt->localPosition(), c.localPos, c.name);
    }
}

TEST(RectTransformTest, ChildrenFollowWhenTheParentResizes) {
    UiScene s;
    auto* parentGo = GameObject::createWithRectTransform("parent");
    auto* parent = static_cast<RectTransform*>(parentGo->transform());
    parent->setSizeDelta({200, 100});
    auto* go = GameObject::createWithRectTransform("child");
    go->transform()->setParent(parent, false);
    auto* child = static_cast<RectTransform*>(go->transform());
    // Anchors and pivot all sit at the top right corner, so the local position is exactly that
    // corner: half the parent's size, as the parent's pivot is centred.
    child->setAnchorMin({1, 1});
    child->setAnchorMax({1, 1});
    child->setPivot({1, 1});
    child->setSizeDelta({20, 20});
    child->setAnchoredPosition({0, 0});
    expectVec(child->localPosition(), {100, 50}, "before");
    parent->setSizeDelta({300, 200});
    expectVec(child->localPosition(), {150, 100}, "after the parent grew");
    // The stored value is the anchored position; the local position is what gets worked out again
    // when the parent changes.
    EXPECT_EQ(child->anchoredPosition(), Vector2(0, 0));
}

TEST(RectTransformTest, EdgeInsetsOffsetsAndPlainPositionWrites) {
    UiScene s;
    auto* parentGo = GameObject::createWithRectTransform("parent");
    auto* parent = static_cast<RectTransform*>(parentGo->transform());
    parent->setSizeDelta({200, 100});
    auto* go = GameObject::createWithRectTransform("child");
    go->transform()->setParent(parent, false);
    auto* rt = static_cast<RectTransform*>(go->transform());

    rt->setInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
    // Each call settles one axis, so the inset from the top must survive this one. The lower-left
    // corner ends at (55, 10) in a parent that runs from (-100, -50) to (100, 50).
    rt->setInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 5, 40);
    Vector3 c[4];
    rt->getLocalCorners(c);
    // Local corners are measured from the child's own pivot, so adding its local position moves
    // them into the parent's space. This holds because the child is neither rotated nor scaled.
    Vector2 bl = Vector2(c[0]) + Vector2(rt->localPosition());  // in the parent's space
    expectVec(bl, {100 - 5 - 40, 50 - 10 - 30}, "inset from the top right");

    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({1, 1});
    rt->setOffsetMin({10, 10});
    // With stretched anchors the offsets are distances from the parent's corners, and a negative
    // maximum pulls inwards: 200 - 10 - 20 = 170 and 100 - 10 - 30 = 60.
    rt->setOffsetMax({-20, -30});
    expectVec(rt->rect().size(), {170, 60}, "offsets");
    // The anchors still span the parent's 200, so a width of 50 means a sizeDelta of -150 on that
    // axis, not 50.
    rt->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    EXPECT_NEAR(rt->rect().width, 50, 1e-3f);

    // A position written through the plain transform moves the anchored position.
    Vector2 before = rt->anchoredPosition();
    rt->setLocalPosition(rt->localPosition() + Vector3(7, -3, 2));
    expectVec(rt->anchoredPosition(), before + Vector2(7, -3), "plain write");
    // Anchored position has no depth, so z must be kept by the local position alone.
    EXPECT_EQ(rt->localPosition().z, 2);
}

TEST(RectTransformTest, ReparentingKeepsTheAnchoredLayoutOrTheWorldPosition) {
    UiScene s;
    auto* go = GameObject::createWithRectTransform("item");
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->setAnchorMin({0, 1});
    rt->setAnchorMax({0, 1});
    rt->setPivot({0, 1});
    rt->setAnchoredPosition({10, -20});
    // With false the anchored values are kept and applied to the new parent. The root's top left
    // is (0, 600), so (10, -20) lands at (10, 580).
    go->transform()->setParent(s.root(), false);  // as instantiate under a parent does
    EXPECT_EQ(rt->anchoredPosition(), Vector2(10, -20));
    Vector3 w[4];
    rt->getWorldCorners(w);
    // The pivot is the top-left corner, so the check does not depend on the item's size.
    expectVec(w[1], {10, 580}, "top left from the parent's top left");
    auto* other = s.add("other", s.root(), {100, 100}, {200, 200});
    // With true the world position is kept and the anchored position is recomputed from the new
    // parent's top left at (100, 300), giving (-90, 280).
    go->transform()->setParent(other->transform(), true);
    rt->getWorldCorners(w);
    expectVec(w[1], {10, 580}, "world position kept");
    expectVec(rt->anchoredPosition(), {10 - 100, 580 - 300}, "anchored position follows");
}

// A clone made under a parent (a row, a note on a button) sits where its anchors put it in that
// parent, not at its anchored position from the parent's pivot.
TEST(RectTransformTest, ACloneUnderAParentIsLaidOutByItsAnchors) {
    UiScene s;
    auto* original = GameObject::createWithRectTransform("note");
    auto* o = static_cast<RectTransform*>(original->transform());
    o->setAnchorMin({0, 0});
    o->setAnchorMax({1, 0});
    // The anchors span the parent's width at its lower edge, so a width delta of 0 means as wide
    // as the parent, while 40 is the real height.
    o->setSizeDelta({0, 40});
    o->setAnchoredPosition({0, -30});  // just under the parent's lower edge
    auto* button = s.add("button", s.root(), {100, 100}, {200, 80});
    Vector3 b[4];
    static_cast<RectTransform*>(button->transform())->getWorldCorners(b);
    GameObject* clone = instantiate(original, button->transform());
    auto* rt = static_cast<RectTransform*>(clone->transform());
    expectVec(rt->anchoredPosition(), {0, -30}, "anchored position kept");
    Vector3 w[4];
    rt->getWorldCorners(w);
    // The clone's centred pivot is 30 under the button's lower edge, so with a height of 40 it
    // spans from 50 to 10 below it.
    expectVec(w[0], {b[0].x, b[0].y - 50}, "lower left under the button's");
    expectVec(w[2], {b[3].x, b[3].y - 10}, "upper right under the button's");
}

// An overlay canvas spans the screen in pixels whatever its scale factor; canvas units are
// scaleFactor pixels.
TEST(RectTransformTest, OverlayCanvasCoversTheScreenAtEveryScaleFactor) {
    // At scale 2 the root measures 400 x 300 units but still covers 800 x 600 pixels, and the
    // child's corners land at (20, 40) and (80, 120).
    for (float scale : {1.0f, 2.0f, 0.5f}) {
        UiScene s;
        s.canvas->setScaleFactor(scale);
        expectVec(s.root()->rect().size(), {800 / scale, 600 / scale}, "root size");
        Vector3 w[4];
        s.root()->getWorldCorners(w);
        expectVec(w[0], {0, 0}, "bottom left");
        expectVec(w[2], {800, 600}, "top right");
        auto* img = s.add("img", s.root(), {10, 20}, {30, 40});
        img->rectTransform()->getWorldCorners(w);
        expectVec(w[0], {10 * scale, 20 * scale}, "child bottom left");
        expectVec(w[2], {40 * scale, 60 * scale}, "child top right");
    }
}

TEST(RectTransformTest, CanvasScalerMatchesWidthOrHeight) {
    UiScene s(1600, 900);
    auto* scaler = s.canvas->gameObject()->addComponent<CanvasScaler>();
    scaler->setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({800, 600});
    scaler->setMatchWidthOrHeight(0);
    // The screen is 1600 / 800 = 2 times the reference in width and 900 / 600 = 1.5 times in
    // height. Matching 0 takes the width ratio and 1 the height ratio.
    EXPECT_FLOAT_EQ(s.canvas->scaleFactor(), 2.0f);
    scaler->setMatchWidthOrHeight(1);
    EXPECT_FLOAT_EQ(s.canvas->scaleFactor(), 1.5f);
    scaler->setMatchWidthOrHeight(0.5f);
    // Halfway is the geometric mean, the square root of 2 x 1.5, not the plain average of 1.75.
    EXPECT_NEAR(s.canvas->scaleFactor(), std::sqrt(3.0f), 1e-4f);
    scaler->setScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    // Expand takes the smaller ratio and Shrink the larger, whatever match value is still set.
    EXPECT_FLOAT_EQ(s.canvas->scaleFactor(), 1.5f);
    scaler->setScreenMatchMode(CanvasScaler::ScreenMatchMode::Shrink);
    EXPECT_FLOAT_EQ(s.canvas->scaleFactor(), 2.0f);
    // The screen changing is picked up by the next frame.
    Screen::setSize(800, 600);
    // Unlike the setters above, which are checked at once, a new screen size needs a frame. The
    // fixture resets the screen when the scene is destroyed, so the size does not leak into other
    // tests.
    s.h.step();
    EXPECT_FLOAT_EQ(s.canvas->scaleFactor(), 1.0f);
    expectVec(s.root()->rect().size(), {800, 600}, "resized root");
}

TEST(RectTransformTest, ScreenPointToLocalPointWithoutACamera) {
    UiScene s;
    s.canvas->setScaleFactor(2);
    auto* img = s.add("img", s.root(), {100, 50}, {40, 20});  // pixels 200..280 x 100..140
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::screenPointToLocalPointInRectangle(img->rectTransform(), {220, 110}, nullptr, local));
    // The point is (20, 10) pixels from the image's corner, which is also its pivot, and two
    // pixels make one unit.
    expectVec(local, {10, 5}, "local");
    EXPECT_TRUE(RectTransformUtility::rectangleContainsScreenPoint(img->rectTransform(), {279, 139}, nullptr));
    EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(img->rectTransform(), {281, 120}, nullptr));
    // Without a camera, world coordinates on the overlay canvas are already pixels, so the pivot
    // comes back unchanged.
    expectVec(RectTransformUtility::worldToScreenPoint(nullptr, img->transform()->position()), {200, 100}, "to screen");
}

TEST(RectTransformTest, ScreenPointToLocalPointThroughACamera) {
    UiScene s;
    auto* camGo = GameObject::create("cam");
    auto* cam = camGo->addComponent<Camera>();
    camGo->transform()->setPosition({0, 0, -5});
    s.canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
    s.canvas->setWorldCamera(cam);
    s.canvas->setPlaneDistance(10);
    RectTransform* root = s.root();
    // The plane lies 10 in front of a camera at z -5, hence 5.
    EXPECT_NEAR(root->position().z, 5, 1e-3f);
    // The canvas spans the view: screen corners land on the root's corners.
    const Vector2 screens[] = {{400, 300}, {0, 0}, {800, 600}, {200, 450}};
    for (Vector2 p : screens) {
        Vector2 local;
        ASSERT_TRUE(RectTransformUtility::screenPointToLocalPointInRectangle(root, p, cam, local));
        // The root's pivot is at the centre of the view, so local points count from (400, 300),
        // with one unit to a pixel at this distance.
        expectVec(local, p - Vector2(400, 300), "local of screen point");
        Vector3 world;
        ASSERT_TRUE(RectTransformUtility::screenPointToWorldPointInRectangle(root, p, cam, world));
        expectVec(RectTransformUtility::worldToScreenPoint(cam, world), p, "round trip");
    }
    auto* img = s.add("img", root, {100, 100}, {50, 50});
    EXPECT_TRUE(RectTransformUtility::rectangleContainsScreenPoint(img->rectTransform(), {120, 120}, cam));
    EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(img->rectTransform(), {90, 120}, cam));
    // topHit passes just a screen point, so this also checks that the raycaster uses the canvas's
    // own camera.
    EXPECT_EQ(s.topHit({120, 120}), img->gameObject());
}
