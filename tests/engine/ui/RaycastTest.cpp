/*
 * Checks which objects a screen point hits and in what order. A test lays out overlapping
 * graphics, changes one condition such as sibling order, group settings, sort order or masking,
 * and asks the event system again. Most checks go through topHit, which runs a full raycast and
 * keeps the first result, so an object that stops taking presses shows up as the one behind it, or
 * as null.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EmptyGraphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using uitest::UiScene;

namespace {

// Two overlapping images (back under front), both over the point (50, 50).
struct Overlap : UiScene {
    // These initialisers run after the base scene's constructor, so root() already has its canvas.
    // Declaration order matters too: back is added first and is the earlier sibling, which puts
    // front over it.
    Image* back = add("back", root(), {0, 0}, {100, 100});
    Image* front = add("front", root(), {25, 25}, {100, 100});
};

} // namespace

TEST(RaycastTest, LaterSiblingIsHitFirstAndEveryHitIsListed) {
    Overlap s;
    PointerEventData data(s.events);
    data.position = {50, 50};
    std::vector<RaycastResult> hits;
    s.events->raycastAll(data, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.get(), s.front->gameObject());
    EXPECT_EQ(hits[1].gameObject.get(), s.back->gameObject());
    EXPECT_GT(hits[0].depth, hits[1].depth);
    EXPECT_EQ(hits[0].module.get(), s.raycaster);
    EXPECT_EQ(hits[0].screenPosition, Vector2(50, 50));
    // Only the back image is under (10, 10); nothing is under (300, 300).
    EXPECT_EQ(s.topHit({10, 10}), s.back->gameObject());
    EXPECT_EQ(s.topHit({300, 300}), nullptr);
    // Moving the back image last puts it on top.
    s.back->transform()->setAsLastSibling();
    EXPECT_EQ(s.topHit({50, 50}), s.back->gameObject());
}

TEST(RaycastTest, GraphicsThatDoNotTakePressesAreSkipped) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing and get the scene
        // as an argument.
        void (*change)(Overlap&);
    };
    const Case cases[] = {
        {"presses off", [](Overlap& s) { s.front->setRaycastTarget(false); }},
        {"graphic disabled", [](Overlap& s) { s.front->setEnabled(false); }},
        {"object inactive", [](Overlap& s) { s.front->gameObject()->setActive(false); }},
        {"group blocks nothing",
         [](Overlap& s) { s.front->gameObject()->addComponent<CanvasGroup>()->setBlocksRaycasts(false); }},
        {"parent group blocks nothing",
         [](Overlap& s) {
             auto* holder = s.add<EmptyGraphic>("holder", s.root(), {0, 0}, {1, 1});
             // The holder must not be a target itself, so that the group on it is what decides the
             // result.
             holder->setRaycastTarget(false);
             holder->gameObject()->addComponent<CanvasGroup>()->setBlocksRaycasts(false);
             // Keeping the world position leaves front over (50, 50); otherwise a miss could come
             // from it having moved.
             s.front->transform()->setParent(holder->transform(), true);
         }},
    };
    for (const Case& c : cases) {
        // A new scene per case keeps one change from hiding the effect of the next.
        Overlap s;
        c.change(s);
        EXPECT_EQ(s.topHit({50, 50}), s.back->gameObject()) << c.name;
    }
}

TEST(RaycastTest, AGroupIgnoringItsParentsTakesPressesAgain) {
    Overlap s;
    auto* outer = GameObject::createWithRectTransform("outer");
    UiScene::place(outer, s.root(), {0, 0}, {800, 600});
    // The group on outer switches off presses for front beneath it, while back is outside the
    // group and still takes them.
    outer->addComponent<CanvasGroup>()->setBlocksRaycasts(false);
    s.front->transform()->setParent(outer->transform(), true);
    EXPECT_EQ(s.topHit({50, 50}), s.back->gameObject());
    auto* own = s.front->gameObject()->addComponent<CanvasGroup>();
    // The new group blocks raycasts by default, and ignoring its parents stops outer's setting
    // from reaching front.
    own->setIgnoreParentGroups(true);
    EXPECT_EQ(s.topHit({50, 50}), s.front->gameObject());
}

TEST(RaycastTest, DisabledRaycasterAndHigherSortOrder) {
    UiScene s;
    auto* low = s.add("low", s.root(), {0, 0}, {100, 100});
    Canvas* top = s.makeCanvas("Top", 5);
    auto* high = s.add("high", top->rectTransform(), {0, 0}, {100, 100});
    EXPECT_EQ(s.topHit({50, 50}), high->gameObject());  // created later or not, sort order decides
    // The top canvas was created later, yet an order of -1 puts it under the main canvas at 0.
    top->setSortingOrder(-1);
    EXPECT_EQ(s.topHit({50, 50}), low->gameObject());
    // The order goes back to 5 first, so the next miss can only come from the disabled raycaster.
    top->setSortingOrder(5);
    top->getComponent<GraphicRaycaster>()->setEnabled(false);
    EXPECT_EQ(s.topHit({50, 50}), low->gameObject());
    s.raycaster->setEnabled(false);
    EXPECT_EQ(s.topHit({50, 50}), nullptr);
}

TEST(RaycastTest, MasksClipWhatIsBelowThem) {
    for (bool rectMask : {false, true}) {
        UiScene s;
        auto* area = s.add("area", s.root(), {0, 0}, {100, 100});
        if (rectMask) area->gameObject()->addComponent<RectMask2D>();
        else area->gameObject()->addComponent<Mask>();
        // Placed from the area's corner, inner covers 50..250 on both axes while the area ends at
        // 100. Both contain (75, 75), where the child wins; (175, 175) is inside inner but outside
        // the mask.
        auto* inner = s.add("inner", area->transform(), {50, 50}, {200, 200});  // pokes out of the mask
        EXPECT_EQ(s.topHit({75, 75}), inner->gameObject()) << rectMask;
        EXPECT_EQ(s.topHit({175, 175}), nullptr) << rectMask;
    }
}

TEST(RaycastTest, TransparentImagesStillTakePresses) {
    UiScene s;
    auto* closer = s.add("closer", s.root(), {0, 0}, {800, 600});
    // Zero alpha makes the image invisible but leaves it a raycast target.
    closer->setColor(Color(0, 0, 0, 0));
    auto* area = s.add<EmptyGraphic>("area", s.root(), {0, 0}, {10, 10});
    EXPECT_EQ(s.topHit({400, 300}), closer->gameObject());
    // The area has no image, yet as the later sibling it wins inside its own 10 x 10 corner.
    EXPECT_EQ(s.topHit({5, 5}), area->gameObject());
}
