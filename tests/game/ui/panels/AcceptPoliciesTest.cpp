// The consent canvas on the game's own template, at the start-up of a new player: the age page,
// the European consent page with its three boxes, the keys, and the generator that writes it.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/net/PacketHandler.h"
#include "game/playerdata/UserData.h"
#include "game/ui/panels/StandaloneCanvas_AcceptPolicies.h"
#include "tests/support/Harness.h"

namespace {

using IV = UserData::IntValues;
const char* const kCanvas = "StandaloneCanvas_AcceptPolicies(Clone)";

class AcceptPoliciesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::Harness::Options o;
        o.boot = true;
        h = std::make_unique<testsupport::Harness>(o);
        ASSERT_TRUE(h->stepUntilRealTime([] { return engine::GameObject::find(kCanvas) != nullptr; }));
        h->step(2);
        gate = engine::GameObject::find(kCanvas)->getComponent<StandaloneCanvas_AcceptPolicies>();
        ASSERT_TRUE(gate && gate->ageSlider && gate->AgeGate_Panel && gate->GDPR_Panel);
    }
    void TearDown() override {
        PacketHandler::isoCountryCode.reset();
        h.reset();
    }
    UserData& ud() { return *Main::instance->userData; }
    bool passed() { return !engine::GameObject::find(kCanvas); }

    std::unique_ptr<testsupport::Harness> h;
    StandaloneCanvas_AcceptPolicies* gate = nullptr;
};

TEST_F(AcceptPoliciesTest, TheAgePageShowsItsTextsAndTheChosenAge) {
    EXPECT_TRUE(gate->AgeGate_Panel->activeInHierarchy());
    EXPECT_FALSE(gate->GDPR_Panel->activeInHierarchy());
    EXPECT_EQ(gate->MinimumAge, 7);
    ASSERT_TRUE(gate->ageText);
    EXPECT_EQ(gate->ageText->text(), "0");
    engine::Transform* notice = gate->transform()->find("AgeGate_Panel/Text_MustBe16YearsOld");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->gameObject()->getComponent<engine::Text>()->text(), "I am at least 7 years old");
    gate->ageSlider->setValue(99);
    EXPECT_EQ(gate->ageText->text(), "99+");
    ASSERT_TRUE(gate->PoliciesTextTermsToS);
    const std::string sentence = gate->PoliciesTextTermsToS->text();
    EXPECT_NE(sentence.find("Terms of Service</color></link> and "), std::string::npos) << sentence;
    EXPECT_NE(sentence.find("<color=#0080FFFF>Privacy Policy </color>"), std::string::npos) << sentence;
    EXPECT_EQ(sentence.find("{"), std::string::npos) << sentence;
}

// Outside the European Union an age from the minimum on passes at once; below it nothing changes.
TEST_F(AcceptPoliciesTest, OutsideTheUnionTheAgeAlonePasses) {
    gate->ageSlider->setValue(6);
    gate->AgeGateContinuePressed();
    h->step();
    EXPECT_FALSE(passed());
    EXPECT_EQ(ud().getInt(IV::AgeGateCompleted), 0);
    gate->ageSlider->setValue(7);
    gate->AgeGateContinuePressed();
    h->step();
    EXPECT_TRUE(passed());
    EXPECT_EQ(ud().getInt(IV::UserAcceptedTargetedAdvertisements), 1);
    EXPECT_EQ(ud().getInt(IV::AgeGateCompleted), 1);
    EXPECT_EQ(ud().getInt(IV::FacebookLoginAllowed), 0);
    EXPECT_TRUE(h->stepUntilRealTime([] { return !Loading::instance; }));
}

TEST_F(AcceptPoliciesTest, AEuropeanUnder16PassesWithoutTargetedAdvertisements) {
    PacketHandler::isoCountryCode = "FI";
    gate->ageSlider->setValue(15);
    gate->AgeGateContinuePressed();
    h->step();
    EXPECT_TRUE(passed());
    EXPECT_EQ(ud().getInt(IV::TargetedAdvertisementConsentDisabled), 1);
    EXPECT_EQ(ud().getInt(IV::FacebookLoginAllowed), 1);
}

// A European of 16 gets the consent page: with the analytics box off the accept only points at
// that row; ticked with the keys, Enter passes.
TEST_F(AcceptPoliciesTest, AEuropeanOf16TicksTheBoxesWithTheKeysAndAccepts) {
    PacketHandler::isoCountryCode = "FI";
    gate->ageSlider->setValue(16);
    h->pressKey(engine::KeyCode::Return);
    ASSERT_FALSE(passed());
    EXPECT_TRUE(gate->GDPR_Panel->activeInHierarchy());
    ASSERT_TRUE(gate->AnalyzeToggle && gate->AdvertisementToggle && gate->TosandPPToggle);
    EXPECT_FALSE(gate->AnalyzeToggle->isOn());
    EXPECT_TRUE(gate->AdvertisementToggle->isOn());
    EXPECT_TRUE(gate->TosandPPToggle->isOn());

    gate->AllPoliciesAcceptedClicked();
    h->step();
    EXPECT_FALSE(passed());
    h->pressKey(engine::KeyCode::Alpha1);
    EXPECT_TRUE(gate->AcceptedAnalyzeBox);
    h->pressKey(engine::KeyCode::Return);
    EXPECT_TRUE(passed());
    EXPECT_EQ(ud().getInt(IV::AgeGateCompleted), 1);
    EXPECT_EQ(ud().getInt(IV::UserAcceptedTargetedAdvertisements), 0);
    EXPECT_EQ(ud().getInt(IV::TargetedAdvertisementConsentDisabled), 0);
}

TEST(AcceptPoliciesContentTest, TheTemplateIsWhatItsGeneratorWrites) {
    const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/gen_accept_policies.py --check";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/gen_accept_policies.py and commit its output";
}

}  // namespace
