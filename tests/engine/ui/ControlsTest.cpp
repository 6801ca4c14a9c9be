/*
 * Works toggles, sliders, scroll views and input fields through simulated presses, moves and
 * releases, and compares their values with the callbacks they send. Controls are placed by
 * position and size in the same coordinates the pointer uses, with y growing upwards, so each
 * expected value can be worked out from the numbers in the test. A drag starts only once the
 * pointer has passed a threshold, which is why the scroll tests spend a move on crossing it before
 * they measure any movement.
 */
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using uitest::UiScene;

// Checks the rule of one toggle on at a time by tapping, then with switching off allowed, then
// with changes made without notification.
TEST(ControlsTest, ToggleGroupKeepsOneOn) {
    UiScene s;
    auto* groupGo = GameObject::createWithRectTransform("group");
    UiScene::place(groupGo, s.root(), {0, 0}, {300, 100});
    auto* group = groupGo->addComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // Three squares side by side, each 100 wide, so a tap at x 150 lands on toggle 1.
        auto* img = s.add("t" + std::to_string(i), groupGo->transform(), {float(i) * 100, 0}, {100, 100});
        auto* t = img->gameObject()->addComponent<Toggle>();
        // The state is set before the toggle joins the group and before it has a listener, so the
        // group starts with only toggle 0 on and changes starts empty.
        t->setIsOnWithoutNotify(i == 0);
        t->setGroup(group);
        t->onValueChanged().addListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    s.pointer.tap(1, {150, 50});
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    // The toggle going off reports before the one coming on, although the second was the one
    // tapped.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    // Clicking the one that is on cannot switch the last one off.
    s.pointer.tap(1, {150, 50});
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(group->activeToggles().size(), 1u);
    // With this set, the same tap that did nothing above switches the last toggle off.
    group->setAllowSwitchOff(true);
    s.pointer.tap(1, {150, 50});
    EXPECT_FALSE(group->anyTogglesOn());
    // Without notify: no callbacks, but the group still keeps one.
    changes.clear();
    toggles[2]->setIsOnWithoutNotify(true);
    // Turning toggle 0 on must still put out toggle 2, silently. Allowing all to be off does not
    // allow two to be on.
    toggles[0]->setIsOnWithoutNotify(true);
    EXPECT_FALSE(toggles[2]->isOn());
    EXPECT_TRUE(changes.empty());
}

// The table checks what setValue stores. The second half checks how a pointer position turns into
// a value.
TEST(ControlsTest, SliderClampsRoundsAndFollowsTheDrag) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Whole numbers round halves to the even neighbour: 4.5 gives 4 and 5.5 gives 6. A plain
    // round-half-up would give 5 for the first.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0}, {0, 1, false, 7, 1},
        {2, 10, true, 4.4f, 4},      {2, 10, true, 4.5f, 4}, {2, 10, true, 5.5f, 6}, {-5, 5, false, NAN, 0},  // NaN is ignored
    };
    for (const Case& c : cases) {
        UiScene s;
        auto* slider = s.add("slider", s.root(), {0, 0}, {200, 20})->gameObject()->addComponent<Slider>();
        // Range and rounding are set before the value, so that setValue works against the final
        // limits.
        slider->setMinValue(c.min);
        slider->setMaxValue(c.max);
        slider->setWholeNumbers(c.whole);
        slider->setValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set;
    }
    UiScene s;
    auto* slider = s.add("slider", s.root(), {100, 100}, {200, 20})->gameObject()->addComponent<Slider>();
    slider->setMaxValue(100);
    std::vector<float> seen;
    slider->onValueChanged().addListener([&](float v) { seen.push_back(v); });
    s.pointer.press(1, {150, 110});
    // The press alone moves the slider, with no drag needed. The track runs from x 100 to 300, so
    // x 150 is a quarter of the way: 50 / 200 * 100 = 25.
    EXPECT_FLOAT_EQ(slider->value(), 25);
    s.pointer.move(1, {250, 110});
    EXPECT_FLOAT_EQ(slider->value(), 75);
    s.pointer.move(1, {900, 110});  // past the end
    EXPECT_FLOAT_EQ(slider->value(), 100);
    s.pointer.release(1, {900, 110});
    // One notification for each change of value; the release at the same spot adds none.
    EXPECT_EQ(seen, (std::vector<float>{25, 75, 100}));
    slider->setDirection(Slider::Direction::RightToLeft);
    s.pointer.tap(1, {150, 110});
    // Measured from the right end now: (300 - 150) / 200 * 100 = 75, at the same x that gave 25
    // before.
    EXPECT_FLOAT_EQ(slider->value(), 75);
}

// The content is 400 high in a view of 100, so its y may run from -300, top edges level, to 0,
// bottom edges level. The normalized position goes from 1 to 0 over that range.
TEST(ControlsTest, ScrollRectMovesItsContentByTheDragWithinBounds) {
    UiScene s;
    auto* viewImg = s.add("view", s.root(), {0, 0}, {100, 100});
    auto* scroll = viewImg->gameObject()->addComponent<ScrollRect>();
    auto* contentGo = GameObject::createWithRectTransform("content");
    RectTransform* content = UiScene::place(contentGo, viewImg->transform(), {0, -300}, {100, 400});  // top at the top
    scroll->setContent(content);
    scroll->setHorizontal(false);
    scroll->setMovementType(ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    std::vector<Vector2> values;
    scroll->onValueChanged().addListener([&](Vector2 v) { values.push_back(v); });
    s.pointer.press(1, {50, 50});
    s.pointer.move(1, {50, 55});  // under the drag threshold: nothing moves
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, -300));
    s.pointer.move(1, {60, 200});  // the drag begins here
    // The move that begins the drag only fixes its starting point, at y 200. Counting from the
    // press at y 50 would make the content jump by 150 here.
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, -300));
    s.pointer.move(1, {70, 350});  // up by 150: content follows (x locked)
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, -150));
    // 150 of the 300 units of travel are used: 1 - 150 / 300 = 0.5.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    // 900 - 200 = 700 would carry the content to y 400; clamping stops it at 0.
    s.pointer.move(1, {50, 900});  // clamped at the bottom of the content
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
    s.pointer.release(1, {50, 900});
    EXPECT_FALSE(values.empty());
    scroll->setVerticalNormalizedPosition(1);
    EXPECT_NEAR(content->anchoredPosition().y, -300, 1e-3f);
    s.h.step(3);
    EXPECT_NEAR(content->anchoredPosition().y, -300, 1e-3f);  // no inertia
}

// No movement type is set, so this relies on the default letting the content go past its edge and
// pulling it back.
TEST(ControlsTest, ElasticContentSpringsBackAfterRelease) {
    UiScene s;
    auto* viewImg = s.add("view", s.root(), {0, 0}, {100, 100});
    auto* scroll = viewImg->gameObject()->addComponent<ScrollRect>();
    auto* contentGo = GameObject::createWithRectTransform("content");
    RectTransform* content = UiScene::place(contentGo, viewImg->transform(), {0, -300}, {100, 400});
    scroll->setContent(content);
    s.pointer.press(1, {50, 50});
    s.pointer.move(1, {50, 62});  // the drag begins
    // From y 62, where the drag began, to 20 is 42 down. Following the finger fully would give
    // -342; the resistance has to keep the content above -330.
    s.pointer.move(1, {50, 20});  // pulls the top edge down past the view
    float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, -300);
    EXPECT_GT(pulled, -330);  // rubber band: less than the finger moved
    s.pointer.release(1, {50, 20});
    // The return takes time, so the test gives it 120 frames and accepts half a unit of
    // difference.
    s.h.step(120);
    EXPECT_NEAR(content->anchoredPosition().y, -300, 0.5f);
}

// The table types the same text twice, before and after focus, to show that an unfocused field
// ignores typing. The second half covers masking, backspace and the end of an edit.
TEST(ControlsTest, InputFieldValidatesAndLimitsTypedText) {
    struct Case {
        InputField::ContentType type;
        // 0 means no limit, as the untrimmed first case shows.
        int limit;
        const char* typed;
        const char* expected;
    };
    using T = InputField::ContentType;
    // Characters that do not fit the type are dropped one by one and typing goes on. A minus
    // counts only at the start, so "-12a-3" gives "-123"; a second decimal point is skipped. Name
    // fixes the case of each word and folds double spaces into one. EmailAddress drops a second @
    // and a repeated dot.
    const Case cases[] = {
        {T::Standard, 0, "Hi there!", "Hi there!"},
        {T::Standard, 5, "abcdefgh", "abcde"},
        {T::Standard, 3, "ab\xF0\x9F\x98\x80", "ab"},  // an emoji is two units: it does not fit
        {T::IntegerNumber, 0, "-12a-3", "-123"},
        {T::DecimalNumber, 0, "3.1.4", "3.14"},
        {T::Alphanumeric, 0, "a_b c9", "abc9"},
        {T::Name, 0, "jOHN  o'neil", "John O'neil"},
        {T::EmailAddress, 0, "me@x@y..z", "me@xy.z"},
    };
    for (const Case& c : cases) {
        UiScene s;
        auto* field = s.add("field", s.root(), {0, 0}, {200, 30})->gameObject()->addComponent<InputField>();
        field->setContentType(c.type);
        field->setCharacterLimit(c.limit);
        field->typeText(c.typed);
        EXPECT_EQ(field->text(), "") << "not focused yet";
        s.pointer.tap(1, {10, 10});
        ASSERT_TRUE(field->isFocused());
        field->typeText(c.typed);
        EXPECT_EQ(field->text(), c.expected) << c.typed;
    }
    UiScene s;
    auto* field = s.add("field", s.root(), {0, 0}, {200, 30})->gameObject()->addComponent<InputField>();
    auto* label = s.add<Text>("label", field->transform(), {0, 0}, {200, 30});
    // The label covers the whole field; with raycasts off, it cannot be the object a press hits.
    label->setRaycastTarget(false);
    field->setTextComponent(label);
    field->setContentType(InputField::ContentType::Password);
    std::vector<std::string> ended;
    field->onEndEdit().addListener([&](std::string t) { ended.push_back(t); });
    field->activateInputField();
    field->typeText("abc");
    field->backspace();
    EXPECT_EQ(field->text(), "ab");
    // The field keeps the real text and only the label is masked, with one star for each character
    // left after the backspace.
    EXPECT_EQ(label->text(), "**");
    s.pointer.tap(1, {500, 500});  // a press elsewhere ends the edit
    EXPECT_FALSE(field->isFocused());
    // The callback gets the real text, not the stars, and gets it once.
    EXPECT_EQ(ended, std::vector<std::string>{"ab"});
}
