// A boss readied for the menu's showroom: the shipped templates lose the fight's components and
// effects, their wheels stand still, and the model is turned, scaled and lifted into view.

#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/base/ResLoad.h"
#include "game/run/enemies/BossBehaviour_Boss_FILMSET.h"
#include "game/run/enemies/BossController.h"
#include "game/run/world/props/RotateObject.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "tests/support/Harness.h"

namespace {

// Each round takes one boss template from loading to stripping and checks it a frame later. The
// trace carries the kind into failure messages, since the same lines run for five bosses.
TEST(BossShowroomTest, ABossIsStrippedOfItsFightAndTurnedForTheView) {
    testsupport::Harness h;
    for (const char* kind : {"Boss_WOODS", "Boss_CITY", "Boss_PARK", "Boss_WASTELAND", "Boss_FILMSET"}) {
        SCOPED_TRACE(kind);
        auto t = ResLoad::loadPrefab(std::string("Characters/") + kind);
        ASSERT_TRUE(t);
        engine::GameObject* boss = engine::instantiate(t, engine::Vector3(0, 0, 100), engine::Quaternion::identity());
        auto* controller = boss->getComponent<BossController>();
        ASSERT_TRUE(controller && controller->BossObjectRigidbody);
        // The model, the effects and the wheels are noted before the strip, because the components
        // that lead to them are removed by it. They are kept as Ref so that they can still be
        // asked afterwards whether their object exists.
        engine::Ref<engine::Transform> models = controller->BossObjectRigidbody->transform();
        auto* fight = boss->getComponent<BossBaseBehaviour>();
        ASSERT_TRUE(fight);
        std::vector<engine::Ref<engine::Transform>> effects(fight->Effects.begin(), fight->Effects.end());
        std::vector<engine::Ref<RotateObject>> wheels;
        // For a boss without this behaviour the wheel list stays empty, and the wheel loop below
        // checks nothing.
        if (auto* filmset = boss->getComponent<BossBehaviour_Boss_FILMSET>())
            wheels.assign(filmset->WheelsRotateScripts.begin(), filmset->WheelsRotateScripts.end());

        GUIPanelActions::StripScriptsAndComponents_Boss(boss->transform());
        // The frame lets removals that are put off until its end take effect before anything is
        // looked up.
        h.step();

        EXPECT_TRUE(boss->getComponents<engine::Behaviour>().empty());
        EXPECT_FALSE(boss->getComponent<engine::BoxCollider>());
        EXPECT_FALSE(boss->getComponent<engine::Rigidbody>());
        EXPECT_FALSE(boss->getComponent<engine::AudioSource>());
        // The boss was placed at (0, 0, 100), so it has risen by 4.8 and come 40 nearer along z.
        EXPECT_NEAR(boss->transform()->position().y, 4.8f, 1e-4f);
        EXPECT_NEAR(boss->transform()->position().z, 60, 1e-4f);
        // The model's own object has to outlive the strip and lose just its rigidbody; the
        // assertion also guards the dereferences below.
        ASSERT_TRUE(models);
        EXPECT_FALSE(models->gameObject()->getComponent<engine::Rigidbody>());
        // The angle between the two rotations is compared, not their Euler numbers, since
        // different triples can describe the same turn.
        EXPECT_LT(engine::Quaternion::Angle(models->localRotation(), engine::Quaternion::Euler(27, 150, -15)), 0.01f);
        EXPECT_NEAR(models->localScale().x, 0.65f, 1e-5f);
        for (const auto& e : effects) EXPECT_FALSE(e);
        for (const auto& w : wheels) EXPECT_FALSE(w) << "the wheels stand still";
        // Proves that the wheel check had something to check for the one kind that must have
        // wheels.
        if (std::string(kind) == "Boss_FILMSET") {
            EXPECT_FALSE(wheels.empty());
        }
    }
    GUIPanelActions::StripScriptsAndComponents_Boss(nullptr);  // nothing to ready
}

}  // namespace
