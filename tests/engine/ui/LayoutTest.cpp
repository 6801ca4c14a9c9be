/*
 * Checks how layout groups place and size their children and how a fitter sizes its own rect. A
 * test builds a box of small child rects, or a single text, sets up the components, then lets
 * layout run, either by stepping the harness one frame or by forcing a rebuild of the box.
 * Positions and sizes are read after that point, because setting a property is not expected to
 * move anything by itself. Expected numbers are worked out by hand from padding, spacing and
 * preferred sizes.
 */
#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using uitest::UiScene;

namespace {

// Where a child's lower-left corner sits relative to its parent's top-left corner.
Vector2 topLeftOffset(RectTransform* child) {
    // Corner 0 is the lower left and corner 1 the upper left, so a child below its parent's top
    // edge gives a negative y. A 30 high child whose top is 3 under that edge gives -33. World
    // corners equal layout units here because the canvas keeps its scale of 1.
    auto* parent = static_cast<RectTransform*>(child->parent());
    Vector3 c[4], p[4];
    child->getWorldCorners(c);
    parent->getWorldCorners(p);
    return Vector2(c[0].x - p[1].x, c[0].y - p[1].y);
}

// A scene with one box and a number of 10 x 10 children, all starting at the box's lower-left
// corner. A test can therefore tell a child that layout moved or resized from one it left alone.
struct Holder : UiScene {
    RectTransform* box = nullptr;
    std::vector<RectTransform*> kids;
    explicit Holder(int children, Vector2 size = {300, 200}) {
        auto* go = GameObject::createWithRectTransform("box");
        box = place(go, root(), {100, 100}, size);
        for (int i = 0; i < children; ++i) {
            auto* k = GameObject::createWithRectTransform("k" + std::to_string(i));
            kids.push_back(place(k, box, {0, 0}, {10, 10}));
        }
    }
};

} // namespace

TEST(LayoutTest, GridPlacesCellsByCornerAndAxisSkippingInactiveChildren) {
    struct Case {
        const char* name;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        // top-left offsets (x right, y down as negative) of the five active cells, in order
        Vector2 cells[5];
    };
    // Cells 40 x 30, spacing (5, 10), padding left 7 top 3, three columns.
    const float x0 = 7, x1 = 52, x2 = 97, y0 = -3 - 30, y1 = -3 - 30 - 40;
    // Columns step by 40 + 5, giving x 7, 52 and 97; rows step by 30 + 10, giving lower edges at
    // -33 and -73. Five cells in three columns need two rows, so filling by columns puts two cells
    // in each of the first two columns and one in the last. Starting at a lower corner swaps the
    // rows, but the block stays at the top of the box.
    const Case cases[] = {
        {"upper left, rows", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal,
         {{x0, y0}, {x1, y0}, {x2, y0}, {x0, y1}, {x1, y1}}},
        {"upper right, rows", GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal,
         {{x2, y0}, {x1, y0}, {x0, y0}, {x2, y1}, {x1, y1}}},
        {"lower left, rows", GridLayoutGroup::Corner::LowerLeft, GridLayoutGroup::Axis::Horizontal,
         {{x0, y1}, {x1, y1}, {x2, y1}, {x0, y0}, {x1, y0}}},
        {"upper left, columns", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical,
         {{x0, y0}, {x0, y1}, {x1, y0}, {x1, y1}, {x2, y0}}},
    };
    for (const Case& c : cases) {
        Holder s(6);
        // The gap is in the middle of the list, so a grid that reserved a cell for the inactive
        // child would shift the three after it.
        s.kids[2]->gameObject()->setActive(false);
        auto* grid = s.box->gameObject()->addComponent<GridLayoutGroup>();
        grid->setCellSize({40, 30});
        grid->setSpacing({5, 10});
        grid->setPadding(RectOffset{7, 0, 3, 0});
        grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->setConstraintCount(3);
        grid->setStartCorner(c.corner);
        grid->setStartAxis(c.axis);
        s.h.step();  // dirty layouts rebuild at the end of the frame
        // Counts active children only, so it falls one behind i once child 2 is passed.
        int cell = 0;
        for (int i = 0; i < 6; ++i) {
            if (i == 2) continue;
            Vector2 got = topLeftOffset(s.kids[size_t(i)]);
            EXPECT_NEAR(got.x, c.cells[cell].x, 1e-3f) << c.name << " child " << i;
            EXPECT_NEAR(got.y, c.cells[cell].y, 1e-3f) << c.name << " child " << i;
            EXPECT_EQ(s.kids[size_t(i)]->rect().size(), Vector2(40, 30));
            ++cell;
        }
    }
}

// Four 50 wide cells would fit in a row, but the block is measured by the two in use: (200 - 100)
// / 2 puts the first at 50. Vertically 25 is left above a 50 high row, so its lower edge is at
// -75.
TEST(LayoutTest, GridAlignmentCentresTheBlock) {
    Holder s(2, {200, 100});
    auto* grid = s.box->gameObject()->addComponent<GridLayoutGroup>();
    grid->setCellSize({50, 50});
    grid->setChildAlignment(TextAnchor::MiddleCenter);
    LayoutRebuilder::forceRebuildLayoutImmediate(s.box);
    EXPECT_NEAR(topLeftOffset(s.kids[0]).x, 50, 1e-3f);
    EXPECT_NEAR(topLeftOffset(s.kids[1]).x, 100, 1e-3f);
    EXPECT_NEAR(topLeftOffset(s.kids[0]).y, -75, 1e-3f);
}

TEST(LayoutTest, HorizontalGroupSharesSpareRoomByFlexibleSize) {
    Holder s(3, {300, 100});
    auto* row = s.box->gameObject()->addComponent<HorizontalLayoutGroup>();
    row->setPadding(RectOffset{10, 10, 5, 5});
    row->setSpacing(10);
    row->setChildControlWidth(true);
    row->setChildControlHeight(true);
    row->setChildForceExpandWidth(true);
    row->setChildForceExpandHeight(false);
    // The middle child prefers 60 and is not flexible; force expand still gives it a share.
    auto* le = s.kids[1]->gameObject()->addComponent<LayoutElement>();
    le->setPreferredWidth(60);
    le->setPreferredHeight(40);
    LayoutRebuilder::forceRebuildLayoutImmediate(s.box);
    // 300 - 20 padding - 20 spacing = 260; preferred 0 + 60 + 0; surplus 200 shared by 3.
    float share = 200.0f / 3;
    // With no layout element this child prefers 0, so its width is nothing but its share of the
    // surplus.
    EXPECT_NEAR(s.kids[0]->rect().width, share, 1e-3f);
    EXPECT_NEAR(s.kids[1]->rect().width, 60 + share, 1e-3f);
    EXPECT_NEAR(topLeftOffset(s.kids[1]).x, 10 + share + 10, 1e-3f);
    EXPECT_NEAR(topLeftOffset(s.kids[2]).x, 10 + share + 10 + 60 + share + 10, 1e-3f);
    EXPECT_NEAR(s.kids[1]->rect().height, 40, 1e-3f);  // no expand along the other axis
    // Height is controlled but not expanded, so a child with no preferred height shrinks from 10
    // to 0.
    EXPECT_NEAR(s.kids[0]->rect().height, 0, 1e-3f);

    // Without force expand no child is flexible, so the surplus of 200 stays unused and child 1
    // falls back to its preferred 60.
    row->setChildForceExpandWidth(false);
    row->setReverseArrangement(true);
    LayoutRebuilder::forceRebuildLayoutImmediate(s.box);
    EXPECT_NEAR(s.kids[1]->rect().width, 60, 1e-3f);
    EXPECT_NEAR(topLeftOffset(s.kids[2]).x, 10, 1e-3f);  // reversed: the last child first
}

TEST(LayoutTest, VerticalGroupStacksFromTheTopAndSkipsIgnoredChildren) {
    Holder s(3, {100, 300});
    auto* col = s.box->gameObject()->addComponent<VerticalLayoutGroup>();
    col->setSpacing(5);
    col->setChildControlHeight(false);
    col->setChildControlWidth(true);
    col->setChildForceExpandHeight(false);
    col->setChildForceExpandWidth(true);
    // Child height is not controlled, so the group stacks by the heights set here instead of
    // preferred ones.
    s.kids[0]->setSizeDelta({10, 20});
    s.kids[1]->gameObject()->addComponent<LayoutElement>()->setIgnoreLayout(true);
    s.kids[2]->setSizeDelta({10, 30});
    s.h.step();
    EXPECT_NEAR(topLeftOffset(s.kids[0]).y, -20, 1e-3f);
    // The ignored child takes neither height nor spacing: there is one gap of 5 between children 0
    // and 2, giving -55.
    EXPECT_NEAR(topLeftOffset(s.kids[2]).y, -20 - 5 - 30, 1e-3f);
    EXPECT_NEAR(s.kids[0]->rect().width, 100, 1e-3f);  // width controlled and expanded
    EXPECT_EQ(s.kids[1]->rect().size(), Vector2(10, 10));  // left alone
}

TEST(LayoutTest, ContentSizeFitterTakesThePreferredSize) {
    Holder s(4, {50, 50});
    auto* col = s.box->gameObject()->addComponent<VerticalLayoutGroup>();
    col->setPadding(RectOffset{0, 0, 4, 6});
    col->setSpacing(2);
    col->setChildControlHeight(true);
    col->setChildForceExpandHeight(false);
    for (auto* k : s.kids) k->gameObject()->addComponent<LayoutElement>()->setPreferredHeight(25);
    s.kids[3]->gameObject()->setActive(false);
    auto* fitter = s.box->gameObject()->addComponent<ContentSizeFitter>();
    fitter->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    s.h.step();
    // Three active children have two gaps between them: 4 + 75 + 4 + 6 = 89, replacing the 50 the
    // box began with. The fourth child adds 25 and one more gap, making 116.
    EXPECT_NEAR(s.box->rect().height, 4 + 25 * 3 + 2 * 2 + 6, 1e-3f);
    EXPECT_NEAR(s.box->rect().width, 50, 1e-3f);  // unconstrained axis untouched
    // Activating a child re-fits at the end of the frame.
    s.kids[3]->gameObject()->setActive(true);
    s.h.step();
    EXPECT_NEAR(s.box->rect().height, 4 + 25 * 4 + 2 * 3 + 6, 1e-3f);
}

TEST(LayoutTest, FitterSizesATextToItsPreferredWidth) {
    UiScene s;
    auto* text = s.add<Text>("label", s.root(), {0, 0}, {10, 10});
    text->setFontSize(20);
    text->setText("Hello <b>world</b>");
    auto* fitter = text->gameObject()->addComponent<ContentSizeFitter>();
    fitter->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    s.h.step();
    // The tags take no room: the 11 visible characters, space included, are 10 wide each at font
    // size 20.
    EXPECT_NEAR(text->rectTransform()->rect().width, 11 * 10, 1e-3f);
    EXPECT_NEAR(text->rectTransform()->rect().height, 20, 1e-3f);
}
