// A turning object: endless, or measuring its turn and stopping at its limit, with a callback
// that fires once on the way and a restart that replays the turn.

#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/run/world/props/RotateObject.h"
#include "tests/support/Harness.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

TEST(RotateObjectTest, TurnsForEverOrStopsExactlyAtItsLimitAndNeverWithTheDefaults) {
    testsupport::Harness h;  // 60 frames a second
    struct Case { bool continuous; float limit, speed, expected; };
    const Case cases[] = {
        {true, -1, 60, 60},    // a second at 60 degrees a second
        {true, -1, -60, -60},  // the other way round
        {false, 25, 60, 25},   // measured, then the overshoot taken back
        {false, -1, 60, 0},    // neither continuous nor limited: it never turns
        {false, 0, 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        auto* r = engine::GameObject::create("wheel")->addComponent<RotateObject>();
        r->speed = c.speed;
        r->continuousRotation = c.continuous;
        r->stopAfterDegrees = c.limit;
        h.step(60);
        EXPECT_LT(Quaternion::Angle(r->transform()->localRotation(), Quaternion::Euler(0, c.expected, 0)), 0.05f);
        r->setEnabled(false);
    }
    // the defaults: a turn of 20 degrees a second about y, stopping nowhere, not continuous
    auto* d = engine::GameObject::create("plain")->addComponent<RotateObject>();
    EXPECT_FLOAT_EQ(d->speed, 20);
    EXPECT_EQ(d->axis, Vector3(0, 1, 0));
    h.step(30);
    EXPECT_EQ(d->transform()->rotation(), Quaternion::identity());
}

TEST(RotateObjectTest, LevelIndicatorFiresItsCallbackOncePastNinetyAndEndsAtAFullTurn) {
    testsupport::Harness h;
    engine::GameObject* o = engine::GameObject::create("indicator");
    o->transform()->setRotation(Quaternion::Euler(0, 30, 0));
    auto* r = o->addComponent<RotateObject>();
    r->speed = 900;  // 15 degrees a frame
    r->stopAfterDegrees = 360;
    int fired = 0;
    float firedAt = 0;
    r->SendAngleEventOnAngle(90, [&] { ++fired, firedAt = r->currentAngleDiff; });
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        float before = -1;
        bool seenBefore = false;
        for (int i = 0; i < 40 && r->rotateObject; ++i) {
            const int was = fired;
            h.step();
            if (fired != was) seenBefore = before <= 90.001f;
            before = r->currentAngleDiff;
        }
        EXPECT_EQ(fired, pass + 1);
        EXPECT_GT(firedAt, 90);
        EXPECT_TRUE(seenBefore) << "fired in the first frame past 90, not later";
        EXPECT_FALSE(r->rotateObject);
        const Quaternion end = o->transform()->rotation();
        // the first turn ends a full turn from its start (a replay also counts the jump back to
        // the start pose, so it stops that much short)
        if (pass == 0) {
            EXPECT_LT(Quaternion::Angle(end, Quaternion::Euler(0, 30, 0)), 0.05f);
        }
        h.step(5);  // stopped: it stays
        EXPECT_EQ(o->transform()->rotation(), end);
        r->RestartRotation();  // a later showing replays the turn and the callback
        EXPECT_EQ(r->currentAngleDiff, 0);
    }
}

} // namespace
