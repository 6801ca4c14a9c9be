// A turning object: endless while enabled, or stopping exactly at its limit.

#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/run/world/RotateObject.h"
#include "tests/support/Harness.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

TEST(RotateObjectTest, TurnsAtItsSpeedAndALimitedTurnEndsExactlyAtItsLimit) {
    testsupport::Harness h;  // 60 frames a second
    struct Case { bool continuous; float limit, speed, expected; };
    const Case cases[] = {
        {true, 0, 60, 60},      // a second at 60 degrees a second
        {false, 25, 60, 25},    // stops at the limit, the last step cut short
        {false, 25, -60, -25},  // the other way round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        auto* r = engine::GameObject::create("wheel")->addComponent<RotateObject>();
        r->axis = Vector3(0, 1, 0);
        r->speed = c.speed;
        r->continuousRotation = c.continuous;
        r->stopAfterDegrees = c.limit;
        h.step(60);
        EXPECT_LT(Quaternion::Angle(r->transform()->localRotation(), Quaternion::Euler(0, c.expected, 0)), 0.05f);
        r->setEnabled(false);
    }
}

} // namespace
