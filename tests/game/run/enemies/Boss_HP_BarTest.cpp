// The boss's health bar: its points spread over the bar, full ones first, and lost one at a time
// from the right, with the two point templates never touched.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/base/ResLoad.h"
#include "game/run/enemies/Boss_HP_Bar.h"
#include "tests/support/Harness.h"

namespace {

using engine::Vector3;

// A bar of width 20 with its two switched-off templates.
Boss_HP_Bar* makeBar() {
    engine::GameObject* bar = engine::GameObject::create("HP_Bar");
    for (const char* name : {"Full", "Lost"}) {
        engine::GameObject* t = engine::GameObject::create(name);
        t->setActive(false);
        t->transform()->setParent(bar->transform(), false);
    }
    return bar->addComponent<Boss_HP_Bar>();
}

// The points after the templates, as "F" and "L" from left to right, checking that each lies on
// the bar's line, flat (turned 90 about x) and switched on.
std::string points(Boss_HP_Bar* bar, std::vector<float>* xs = nullptr) {
    std::string s;
    const auto& children = bar->transform()->children();
    for (size_t i = 2; i < children.size(); ++i) {
        engine::Transform* p = children[i];
        s += p->gameObject()->name().find("Full") != std::string::npos ? "F" : "L";
        if (xs) xs->push_back(p->localPosition().x);
        EXPECT_TRUE(p->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(p->localPosition().y, 0);
        EXPECT_LT(engine::Quaternion::Angle(p->localRotation(), engine::Quaternion::Euler(90, 0, 0)), 0.01f);
    }
    return s;
}

TEST(Boss_HP_BarTest, SetUpSpreadsThePointsOverTheBarFullOnesFirst) {
    testsupport::Harness h;
    struct Case { int value, max; const char* points; int lastFull; std::vector<float> xs; };
    const Case cases[] = {
        {3, 3, "FFF", 4, {-20.0f / 3, 0, 20.0f / 3}},  // full
        {2, 3, "FFL", 3, {-20.0f / 3, 0, 20.0f / 3}},  // a point lost
        {0, 3, "LLL", 1, {-20.0f / 3, 0, 20.0f / 3}},  // none left
        {5, 3, "FFF", 4, {-20.0f / 3, 0, 20.0f / 3}},  // more than the maximum: no extra points
        {1, 4, "FLLL", 2, {-7.5f, -2.5f, 2.5f, 7.5f}},
        {0, 0, "", 1, {}},                             // no health: no points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " of " + std::to_string(c.max));
        Boss_HP_Bar* bar = makeBar();
        bar->SetHealthBar(c.value, c.max);
        std::vector<float> xs;
        EXPECT_EQ(points(bar, &xs), c.points);
        ASSERT_EQ(xs.size(), c.xs.size());
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-4f);
        EXPECT_EQ(bar->LastActivePointObjectChildIndex, c.lastFull);
        EXPECT_EQ(bar->HealthPointObject_Active.get(), bar->transform()->getChild(0));
        EXPECT_EQ(bar->HealthPointObject_Lost.get(), bar->transform()->getChild(1));
        EXPECT_FALSE(bar->transform()->getChild(0)->gameObject()->activeSelf());
    }
}

TEST(Boss_HP_BarTest, EachHitTurnsTheLastFullPointIntoALostOneInItsPlace) {
    testsupport::Harness h;
    Boss_HP_Bar* bar = makeBar();
    bar->SetHealthBar(3, 3);
    struct Step { const char* points; int lastFull; };
    const Step steps[] = {{"FFL", 3}, {"FLL", 2}, {"LLL", 1},
                          {"LLL", 1}};  // down to zero; one hit more changes nothing
    for (const Step& s : steps) {
        SCOPED_TRACE(s.points);
        bar->UpdateHealthBar();
        h.step(1);  // the replaced point is gone at the end of the frame
        std::vector<float> xs;
        EXPECT_EQ(points(bar, &xs), s.points);
        ASSERT_EQ(xs.size(), 3u);
        EXPECT_NEAR(xs[0], -20.0f / 3, 1e-4f);
        EXPECT_NEAR(xs[1], 0, 1e-4f);
        EXPECT_NEAR(xs[2], 20.0f / 3, 1e-4f);
        EXPECT_EQ(bar->LastActivePointObjectChildIndex, s.lastFull);
        EXPECT_EQ(bar->transform()->getChild(0)->gameObject()->name(), "Full");
        EXPECT_EQ(bar->transform()->getChild(1)->gameObject()->name(), "Lost");
    }
}

TEST(Boss_HP_BarTest, TwoHitsInOneFrameLoseTwoPoints) {
    testsupport::Harness h;
    Boss_HP_Bar* bar = makeBar();
    bar->SetHealthBar(3, 3);
    bar->UpdateHealthBar();
    bar->UpdateHealthBar();
    h.step(1);
    EXPECT_EQ(points(bar), "FLL");
}

TEST(Boss_HP_BarTest, ABarWithoutItsTemplatesOrNotYetSetUpIsLeftAlone) {
    testsupport::Harness h;
    Boss_HP_Bar* bare = engine::GameObject::create("HP_Bar")->addComponent<Boss_HP_Bar>();
    bare->SetHealthBar(3, 3);
    EXPECT_EQ(bare->transform()->childCount(), 0);
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error, "first two children"), 1);
    Boss_HP_Bar* unset = makeBar();
    unset->UpdateHealthBar();  // before set-up: the templates stay
    h.step(1);
    EXPECT_EQ(unset->transform()->childCount(), 2);
}

TEST(Boss_HP_BarTest, EveryBossCarriesABarOfWidthTwentyOverIt) {
    testsupport::Harness h;
    for (const char* kind : {"Boss_WOODS", "Boss_CITY", "Boss_PARK", "Boss_WASTELAND", "Boss_FILMSET"}) {
        SCOPED_TRACE(kind);
        auto t = ResLoad::loadPrefab(std::string("Characters/") + kind);
        ASSERT_TRUE(t);
        engine::GameObject* boss = engine::instantiate(t);
        auto* bar = boss->getComponentInChildren<Boss_HP_Bar>();
        ASSERT_TRUE(bar);
        EXPECT_FLOAT_EQ(bar->HpBarWidth, 20);
        EXPECT_GT(bar->transform()->localPosition().y, 0);
        // the boss builds its bar from its health as it is made
        EXPECT_EQ(points(bar), "FFFFFFFFFF");
        EXPECT_EQ(bar->LastActivePointObjectChildIndex, 11);
    }
}

}  // namespace
