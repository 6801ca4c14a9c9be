// The animated number and the fear meter: their rates, their ends and what switching them off
// leaves behind.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/FearMeter.h"
#include "game/ui/framework/ValueCounter.h"
#include "tests/support/Harness.h"

namespace {

class ValueCounterFearMeterTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Harness::Options o;
        o.frameTime = 0.1;
        h = std::make_unique<testsupport::Harness>(o);
    }
    std::unique_ptr<testsupport::Harness> h;
};

// A rising count eases onto its target, a falling one moves at its speed; either ends on the
// target and calls its callback once.
TEST_F(ValueCounterFearMeterTest, ACountEndsOnItsTargetAndCallsBackOnce) {
    struct Case {
        float from, to, speed;
        bool rising;
        const char* afterOneFrame;
    };
    const Case cases[] = {{0, 346, 15, true, "346"},  // 0.1 s x 15 is past the whole way
                          {0, 100, 5, true, "50"},
                          {50, 0, 100, false, "40"},
                          {50, 0, 10000, false, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        engine::GameObject* o = engine::GameObject::create("Number");
        auto* text = o->addComponent<engine::Text>();
        auto* counter = o->addComponent<ValueCounter>();
        int done = 0;
        counter->setCounter(c.from, c.to, text, c.speed, [&] { ++done; }, c.rising);
        EXPECT_EQ(text->text(), std::to_string(int(c.from))) << "the start shows at once";
        h->step();
        EXPECT_EQ(text->text(), c.afterOneFrame);
        h->step(100);
        EXPECT_EQ(text->text(), std::to_string(int(c.to)));
        EXPECT_EQ(done, 1);
        engine::destroyImmediate(o);
    }
}

// Switched off mid-way, the number jumps to its target.
TEST_F(ValueCounterFearMeterTest, ASwitchedOffCountShowsItsTarget) {
    engine::GameObject* o = engine::GameObject::create("Number");
    auto* text = o->addComponent<engine::Text>();
    auto* counter = o->addComponent<ValueCounter>();
    counter->setCounter(0, 500, text, 1, nullptr, false);
    h->step();
    counter->setEnabled(false);
    EXPECT_EQ(text->text(), "500");
}

// From 0.1, a target more than 0.3 above fills at the target's own rate, anything else at 0.3 a
// second; switched off, the meter shows its target.
TEST_F(ValueCounterFearMeterTest, TheFearMeterFillsAtItsRate) {
    struct Case {
        float target, rate;
    };
    const Case cases[] = {{0.8f, 0.8f}, {0.35f, 0.3f}, {1.0f, 1.0f}, {0.0f, 0.3f}, {0.6f, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        engine::GameObject* o = engine::GameObject::create("Meter");
        auto* fill = engine::GameObject::create("Fill")->addComponent<engine::Image>();
        fill->setFillAmount(0.1f);
        auto* meter = o->addComponent<FearMeter>();
        meter->Image_FearMeter_Filled = fill;
        meter->SetFearMeterImageFillAndColor(c.target, Gval::THEME::WOODS);
        h->step();
        const float moved = std::abs(fill->fillAmount() - 0.1f);
        EXPECT_NEAR(moved, std::min(c.rate * 0.1f, std::abs(c.target - 0.1f)), 1e-5f);
        meter->setEnabled(false);
        EXPECT_FLOAT_EQ(fill->fillAmount(), c.target);
        engine::destroyImmediate(fill->gameObject());
        engine::destroyImmediate(o);
    }
}

}  // namespace
