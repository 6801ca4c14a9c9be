// The consent canvas on the game's own template, at the start-up of a new player: the age page,
// the decisions by country and age, the European consent page with its three boxes and links, the
// keys, a first start against the loopback game server that reports the country, and the
// generators that write this canvas and the privacy canvas.

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frame/Loading.h"
#include "game/base/LocalizationUIElement.h"
#include "game/frame/Main.h"
#include "game/ui/framework/SettingsOptions.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketHandler.h"
#include "game/playerdata/UserData.h"
#include "game/ui/panels/StandaloneCanvas_AcceptPolicies.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/panels/DataErasedPanel.h"
#include "game/ui/panels/ErrorPanel.h"
#include "game/ui/panels/StandaloneCanvas_UserDataInfo.h"
#include "game/ui/panels/WaitingPanel.h"
#include "tests/support/Harness.h"
#include "tests/support/LoopbackGameServer.h"

namespace {

using IV = UserData::IntValues;
// The suffix belongs to an instantiated copy, so the look-up by this name finds a running gate and
// not the template it came from. The tests read the absence of this name as the gate having
// finished.
const char* const kCanvas = "StandaloneCanvas_AcceptPolicies(Clone)";

// The whole game is started with networking left at its default, so no country has been reported
// when a test begins. A test that needs a European player writes the code itself before it presses
// continue.
class AcceptPoliciesTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests use the gate and its
    // panels without asking for them again. The two extra frames let the new canvas settle before
    // its parts are read.
    void SetUp() override {
        testsupport::Harness::Options o;
        o.boot = true;
        h = std::make_unique<testsupport::Harness>(o);
        ASSERT_TRUE(h->stepUntilRealTime([] { return engine::GameObject::find(kCanvas) != nullptr; }));
        h->step(2);
        gate = engine::GameObject::find(kCanvas)->getComponent<StandaloneCanvas_AcceptPolicies>();
        ASSERT_TRUE(gate && gate->ageSlider && gate->AgeGate_Panel && gate->GDPR_Panel);
    }
    // The country code is static and outlives the harness. Without the reset a "FI" set by one
    // test would make the next player European. The gate pointer dangles once the harness is gone.
    void TearDown() override {
        PacketHandler::isoCountryCode.reset();
        h.reset();
    }
    // The user data hangs on Main and not on the gate, so the recorded answers can still be read
    // after the gate has disappeared.
    UserData& ud() { return *Main::instance->userData; }
    // Finishing is read from the scene: the gate is gone. Run a frame between the press and this
    // question, and do not touch the gate pointer once it answers true.
    bool passed() { return !engine::GameObject::find(kCanvas); }

    // The harness owns the running game. The gate below is a plain pointer into that game's scene.
    std::unique_ptr<testsupport::Harness> h;
    StandaloneCanvas_AcceptPolicies* gate = nullptr;
};

TEST_F(AcceptPoliciesTest, TheAgePageShowsItsTextsAndTheChosenAge) {
    EXPECT_TRUE(gate->AgeGate_Panel->activeInHierarchy());
    EXPECT_FALSE(gate->GDPR_Panel->activeInHierarchy());
    EXPECT_EQ(gate->MinimumAge, 7);
    ASSERT_TRUE(gate->ageText);
    EXPECT_EQ(gate->ageText->text(), "0");
    // The object's name says 16, but the sentence it shows carries the minimum age checked above,
    // which is 7.
    engine::Transform* notice = gate->transform()->find("AgeGate_Panel/Text_MustBe16YearsOld");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->gameObject()->getComponent<engine::Text>()->text(), "I am at least 7 years old");
    // below the minimum age the continue button has the grey look
    auto* look = gate->AcceptButton_Age->getComponent<engine::Image>();
    ASSERT_TRUE(look && gate->grayScale);
    // The look is told by the material: grayScale while the age is too low, here the starting 0,
    // and no material at all once the age is enough.
    EXPECT_EQ(look->material(), gate->grayScale);
    // This setter notifies the slider's listener, so the text and the button's look are already
    // right on the next line, with no frame in between. The top value 99 is shown as "99+".
    gate->ageSlider->setValue(99);
    EXPECT_EQ(gate->ageText->text(), "99+");
    EXPECT_EQ(look->material(), nullptr);
    EXPECT_TRUE(gate->AcceptButton_Age->interactable());
    ASSERT_TRUE(gate->PoliciesTextTermsToS);
    const std::string sentence = gate->PoliciesTextTermsToS->text();
    EXPECT_NE(sentence.find("Terms of Service</color></link> and "), std::string::npos) << sentence;
    EXPECT_NE(sentence.find("<color=#0080FFFF>Privacy Policy </color>"), std::string::npos) << sentence;
    // A brace left over would mean that a placeholder of the localized sentence was not filled
    // with its link.
    EXPECT_EQ(sentence.find("{"), std::string::npos) << sentence;
}

// Outside the European Union an age from the minimum on passes at once; below it nothing changes.
TEST_F(AcceptPoliciesTest, OutsideTheUnionTheAgeAlonePasses) {
    // One below the minimum of 7: the press must leave both the gate and the saved answer alone.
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
    // Seven is old enough to pass but not for this flag, which needs an age above 12.
    EXPECT_EQ(ud().getInt(IV::FacebookLoginAllowed), 0);
    // The gate was holding the start-up back. Loading's instance going away shows that the
    // start-up really ran on to its end.
    EXPECT_TRUE(h->stepUntilRealTime([] { return !Loading::instance; }));
}

TEST_F(AcceptPoliciesTest, AEuropeanUnder16PassesWithoutTargetedAdvertisements) {
    // The gate is already on screen when the country arrives, so the decision has to read the code
    // at the press and not when the page was opened.
    PacketHandler::isoCountryCode = "FI";
    // The highest age that still skips the consent page: 15 finishes at once, 16 would open it.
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
    // Return does the work of the continue button here, and later that of the accept button,
    // depending on the page shown.
    h->pressKey(engine::KeyCode::Return);
    ASSERT_FALSE(passed());
    EXPECT_TRUE(gate->GDPR_Panel->activeInHierarchy());
    ASSERT_TRUE(gate->AnalyzeToggle && gate->AdvertisementToggle && gate->TosandPPToggle);
    // Of the three boxes the analytics one alone starts off, so a single tick separates the player
    // from passing.
    EXPECT_FALSE(gate->AnalyzeToggle->isOn());
    EXPECT_TRUE(gate->AdvertisementToggle->isOn());
    EXPECT_TRUE(gate->TosandPPToggle->isOn());

    gate->AllPoliciesAcceptedClicked();
    h->step();
    EXPECT_FALSE(passed());
    // The key has to change the flag that the accept reads, and not just the look of the box, so
    // the flag is what gets checked.
    h->pressKey(engine::KeyCode::Alpha1);
    EXPECT_TRUE(gate->AcceptedAnalyzeBox);
    h->pressKey(engine::KeyCode::Return);
    EXPECT_TRUE(passed());
    EXPECT_EQ(ud().getInt(IV::AgeGateCompleted), 1);
    // The consent page leaves both advertisement slots at 0. The two direct ways out of the age
    // page differ: outside the Union this slot becomes 1, and for a European under 16 the disabled
    // slot below becomes 1.
    EXPECT_EQ(ud().getInt(IV::UserAcceptedTargetedAdvertisements), 0);
    EXPECT_EQ(ud().getInt(IV::TargetedAdvertisementConsentDisabled), 0);
}

// The tap on the consent sentence opens the link under it: a point over each link, found by
// asking the text, is tapped, and the opener names the address (headless it only logs it).
TEST_F(AcceptPoliciesTest, TheConsentSentencesLinksOpenTheirPages) {
    PacketHandler::isoCountryCode = "FI";
    gate->ageSlider->setValue(30);
    gate->AgeGateContinuePressed();
    h->step(2);
    ASSERT_TRUE(gate->GDPR_Panel->activeInHierarchy());
    auto* rect = dynamic_cast<engine::RectTransform*>(gate->PoliciesTextTermsToS->transform());
    ASSERT_TRUE(rect);
    engine::Vector3 corners[4];
    rect->getWorldCorners(corners);
    std::map<std::string, engine::Vector2> points;
    // The text's rectangle is scanned from its lower left corner to its upper right one in steps
    // of 4, starting 2 inside the edge. A link narrower or lower than a step could slip between
    // two points.
    for (float y = corners[0].y + 2; y < corners[2].y; y += 4)
        for (float x = corners[0].x + 2; x < corners[2].x; x += 4) {
            const std::string id = gate->PoliciesTextTermsToS->findLinkAt({x, y}, nullptr);
            // emplace keeps the first point found for a link and ignores the later ones, so the
            // map ends with one point per address.
            if (!id.empty()) points.emplace(id, engine::Vector2{x, y});
        }
    ASSERT_EQ(points.size(), 2u);
    for (const char* url : {SettingsOptions::defaultEulaURL, SettingsOptions::defaultPrivacyURL}) {
        // Checked before the indexing below, because operator[] would quietly add an unknown
        // address with a default point and the tap would go there.
        ASSERT_TRUE(points.count(url)) << url;
        // With the log emptied, the line looked for must come from this tap and not from the link
        // tapped before.
        h->clearLogs();
        h->tap(points[url].x, points[url].y);
        EXPECT_TRUE(h->logged(std::string("openURL (headless, not opened): ") + url)) << url;
    }
    EXPECT_FALSE(passed());  // the links pass nothing
}

// Every decision by the reported country and the age, each on a fresh gate whose slider was set
// without its listener (as an authored start value): what is recorded, and what follows.
TEST(AcceptPoliciesDecisionTest, ByCountryAndAge) {
    testsupport::Harness h;
    // The gate writes its answers through Main's user data, so a Main must exist although no game
    // was started.
    engine::GameObject::create("Main")->addComponent<Main>();
    // the start-up's side of the finish, without running a start-up
    engine::GameObject* startup = engine::GameObject::create("Loading");
    // The object is made inactive before Loading is added, so that adding it sets nothing going.
    // The instance is then set by hand for the gate to report to.
    startup->setActive(false);
    Loading::instance = startup->addComponent<Loading>();
    auto tmpl = engine::Resources::load<engine::GameObject>("Prefabs/Menu/StandaloneCanvas_AcceptPolicies");
    ASSERT_TRUE(tmpl);
    // Finish means the gate disappears, Consent that the age page gives way to the consent page,
    // and Nothing that the age page stays.
    enum class Then { Finish, Consent, Nothing };
    // The rows sit on both sides of each border. "FI" at 15 finishes with the consent disabled, at
    // 16 it opens the consent page and records nothing yet, while "US" at 16 finishes with the
    // advertisements accepted.
    const struct {
        std::optional<std::string> country;
        int age;
        Then then;
        int consentDisabled, targetedAccepted;
    } rows[] = {
        // a missing code (networking off, or no report yet) counts as outside the Union
        {std::nullopt, 6, Then::Nothing, 0, 0}, {std::nullopt, 7, Then::Finish, 0, 1},
        {std::nullopt, 16, Then::Finish, 0, 1},
        // an empty code from the server counts as European
        {"", 15, Then::Finish, 1, 0}, {"", 16, Then::Consent, 0, 0},
        {"FI", 6, Then::Nothing, 0, 0}, {"FI", 7, Then::Finish, 1, 0}, {"FI", 12, Then::Finish, 1, 0},
        {"FI", 13, Then::Finish, 1, 0}, {"FI", 15, Then::Finish, 1, 0}, {"FI", 16, Then::Consent, 0, 0},
        {"FI", 99, Then::Consent, 0, 0},
        {"RE", 15, Then::Finish, 1, 0}, {"RE", 16, Then::Consent, 0, 0},  // a territory
        {"US", 6, Then::Nothing, 0, 0}, {"US", 7, Then::Finish, 0, 1}, {"US", 12, Then::Finish, 0, 1},
        {"US", 13, Then::Finish, 0, 1}, {"US", 16, Then::Finish, 0, 1},
        {"fi", 16, Then::Finish, 0, 1},  // codes are exact upper case
    };
    for (const auto& row : rows) {
        SCOPED_TRACE((row.country ? "\"" + *row.country + "\"" : std::string("missing")) + " at " +
                     std::to_string(row.age));
        UserData& ud = *Main::instance->userData;
        // All rows share one user data, so a 1 left by the row before could make a wrong result
        // look right.
        for (auto slot : {IV::AgeGateCompleted, IV::UserAge, IV::FacebookLoginAllowed,
                          IV::TargetedAdvertisementConsentDisabled, IV::UserAcceptedTargetedAdvertisements})
            ud.setInt(slot, 0);
        Loading::instance->GDPRPoliciesAccepted = false;
        engine::GameObject* page = engine::instantiate(tmpl.get());
        h.step(2);
        auto* g = page->getComponent<StandaloneCanvas_AcceptPolicies>();
        PacketHandler::isoCountryCode = row.country;
        // Since the listener does not hear this value, the press must read the age from the slider
        // itself. An age remembered from the last notification would be out of date here.
        g->ageSlider->setValueWithoutNotify(float(row.age));
        g->AgeGateContinuePressed();
        h.step();
        const bool finished = !engine::GameObject::find(kCanvas);
        EXPECT_EQ(finished, row.then == Then::Finish);
        // This flag is what the start-up waits for, so it may be set on a finish but not when the
        // consent page merely opens.
        EXPECT_EQ(Loading::instance->GDPRPoliciesAccepted, row.then == Then::Finish);
        EXPECT_EQ(ud.getInt(IV::AgeGateCompleted), row.then == Then::Finish ? 1 : 0);
        EXPECT_EQ(ud.getInt(IV::TargetedAdvertisementConsentDisabled), row.consentDisabled);
        EXPECT_EQ(ud.getInt(IV::UserAcceptedTargetedAdvertisements), row.targetedAccepted);
        if (finished) {
            EXPECT_EQ(ud.getInt(IV::UserAge), row.age);
            // The border lies between 12 and 13: "FI" at 12 gives 0 and at 13 gives 1.
            EXPECT_EQ(ud.getInt(IV::FacebookLoginAllowed), row.age > 12 ? 1 : 0);
        } else {
            EXPECT_EQ(g->GDPR_Panel->activeInHierarchy(), row.then == Then::Consent);
            EXPECT_EQ(g->AgeGate_Panel->activeInHierarchy(), row.then == Then::Nothing);
            // Removed at once, because the next row searches by the same name and would take this
            // leftover page for its own.
            engine::destroyImmediate(page);
        }
    }
    // Both statics outlive this test, so they are emptied for whichever test runs next in the
    // process.
    PacketHandler::isoCountryCode.reset();
    Loading::instance.reset();
}

// A first start against the loopback game server, which reports the country after the log-in:
// the gate comes after the log-in and holds the start-up until it finishes, and the country
// decides the page.
TEST(AcceptPoliciesOnlineTest, AFirstStartAgainstTheServerAsksByTheReportedCountry) {
    // One row for each way out: 16 in "FI" has to go through the consent page, 9 in "US" finishes
    // straight from the age page.
    const struct {
        std::string country;
        int age;
        bool consentPage;
    } rows[] = {{"FI", 16, true}, {"US", 9, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.country);
        testsupport::Harness::Options o;
        o.boot = true;
        o.switches = {{"networking", "true"}};
        testsupport::LoopbackGameServer::Options serverOptions;
        serverOptions.country = row.country;
        testsupport::LoopbackTlsServer::Options tls;
        tls.lifetime = std::chrono::seconds(60);
        // The server is up and the client routed to it before the game is built in the inner
        // block. That block ends the game before the route is released and the server destroyed.
        auto server = std::make_unique<testsupport::LoopbackGameServer>(serverOptions, tls);
        server->routeClient();
        {
            testsupport::Harness h(o);
            ASSERT_TRUE(h.stepUntilRealTime([] { return engine::GameObject::find(kCanvas) != nullptr; }, 30));
            EXPECT_TRUE(NetworkPacketHandler::isLoggedIn());
            EXPECT_EQ(PacketHandler::isoCountryCode, row.country);
            auto* g = engine::GameObject::find(kCanvas)->getComponent<StandaloneCanvas_AcceptPolicies>();
            ASSERT_TRUE(g);
            // the start-up waits, with no time limit, until the gate finishes
            h.step(120);
            ASSERT_TRUE(Loading::instance);
            EXPECT_FALSE(Loading::instance->GDPRPoliciesAccepted);
            g->ageSlider->setValue(float(row.age));
            g->AgeGateContinuePressed();
            h.step();
            UserData& ud = *Main::instance->userData;
            if (row.consentPage) {
                ASSERT_TRUE(g->GDPR_Panel->activeInHierarchy());
                // Opening the consent page records no completion yet; the slot turns to 1 after
                // the accept below.
                EXPECT_EQ(ud.getInt(IV::AgeGateCompleted), 0);
                g->AnalyzeToggle->setIsOn(true);
                g->AllPoliciesAcceptedClicked();
                h.step();
            }
            EXPECT_FALSE(engine::GameObject::find(kCanvas));
            EXPECT_TRUE(h.stepUntilRealTime([] { return !Loading::instance; }, 30));
            EXPECT_EQ(ud.getInt(IV::AgeGateCompleted), 1);
            EXPECT_EQ(ud.getInt(IV::UserAge), row.age);
            EXPECT_EQ(ud.getInt(IV::UserAcceptedTargetedAdvertisements), row.consentPage ? 0 : 1);
            // The client leaves while the game and the server both still exist, ahead of the
            // teardown that follows.
            NetworkPacketHandler::disconnect();
        }
        server->releaseClient();
        server.reset();
        // Asked after the server is destroyed: no connection thread may live on into the next row.
        EXPECT_TRUE(testsupport::LoopbackGameServer::connectionThreadsEnded());
    }
}

// With --check each script reports by its exit status whether the committed template matches. The
// test needs python3 on the path; a failure to start it also gives a status other than 0.
TEST(AcceptPoliciesContentTest, TheTemplatesAreWhatTheirGeneratorsWrite) {
    for (const char* tool : {"gen_accept_policies.py", "gen_user_data_info.py"}) {
        const std::string cmd = "python3 " + testsupport::sourceDir() + "/tools/" + tool + " --check";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << "run tools/" << tool << " and commit its output";
    }
}

// Both shipped canvases load, and every object and component their canvas components address is
// there.
TEST(AcceptPoliciesContentTest, TheShippedCanvasesHaveEveryPartTheyAddress) {
    testsupport::Harness h;
    engine::GameObject::create("Main")->addComponent<Main>();
    auto gateTemplate = engine::Resources::load<engine::GameObject>("Prefabs/Menu/StandaloneCanvas_AcceptPolicies");
    auto privacyTemplate = engine::Resources::load<engine::GameObject>("Prefabs/Menu/StandaloneCanvas_UserDataInfo");
    ASSERT_TRUE(gateTemplate && privacyTemplate);
    auto* g = engine::instantiate(gateTemplate.get())->getComponent<StandaloneCanvas_AcceptPolicies>();
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->PoliciesTextTermsToS && g->ageText && g->ageSlider && g->AcceptButton_Age &&
                g->AcceptButton_Policies && g->Handle && g->Text_MustBe16YearsOld && g->AgeGate_Panel &&
                g->GDPR_Panel && g->grayScale && g->Image_agepointer_7years && g->Image_agepointer_12years &&
                g->Analyze_Holder && g->Advertisement_Holder && g->TermsAndPolicyHolder && g->AnalyzeToggle &&
                g->AdvertisementToggle && g->TosandPPToggle);
    EXPECT_TRUE(g->ageText->getComponent<NotificationIndicator>());
    EXPECT_TRUE(g->Handle->getComponent<NotificationIndicator>());
    // the boxes start as the flags do
    EXPECT_EQ(g->AnalyzeToggle->isOn(), g->AcceptedAnalyzeBox);
    EXPECT_EQ(g->AdvertisementToggle->isOn(), g->AcceptedAdvertisementBox);
    EXPECT_EQ(g->TosandPPToggle->isOn(), g->AcceptedTosandPPBox);
    auto* p = engine::instantiate(privacyTemplate.get())->getComponent<StandaloneCanvas_UserDataInfo>();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->FetchDataPopup && p->ConfirmDataErasePopup && p->InputField && p->EraseButton &&
                p->EraseButtonText && p->FetchDataButton && p->DataErasedPanel && p->ErrorPanelGameobject &&
                p->WaitingPanel && p->Text_emailaddress);
    EXPECT_GT(p->EraseButtonActivateTime, 0);
    // The waiting panel's reference back to its canvas must lead to this very copy, so
    // instantiating has to redirect references inside the template to the new objects.
    auto* waiting = p->WaitingPanel->getComponent<WaitingPanel>();
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->StandaloneCanvas_UserDataInfoScript.get(), p);
    EXPECT_TRUE(waiting->WaitButtonText);
    EXPECT_GT(waiting->WaitButtonActivateTime, 0);
    auto* error = p->ErrorPanelGameobject->getComponent<ErrorPanel>();
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->ErrorPanel_INCORRECTEMAIL && error->ErrorPanel_DATANOTERASED);
    EXPECT_TRUE(p->DataErasedPanel->getComponent<DataErasedPanel>());
    // every button's authored call names a component its target holds and a method of that type
    int calls = 0;
    // The argument true brings in buttons on inactive objects too, such as those in popups that
    // are not open.
    for (engine::Button* button : p->gameObject()->getComponentsInChildren<engine::Button>(true))
        for (const engine::PersistentCall& call : button->onClick().persistentCalls()) {
            ++calls;
            SCOPED_TRACE(button->gameObject()->name() + ": " + call.method);
            ASSERT_TRUE(call.target);
            const engine::TypeInfo* type = engine::TypeRegistry::instance().find(call.component);
            ASSERT_TRUE(type);
            EXPECT_TRUE(type->findMethod(call.method));
            // A method that exists on the type is not enough, since the target object must also
            // hold such a component. isA lets a derived component count.
            bool held = false;
            for (const auto& component : call.target->components())
                held = held || engine::TypeRegistry::instance().typeOf(*component)->isA(type);
            EXPECT_TRUE(held);
        }
    // A lower bound, so that the loop cannot pass by finding no authored calls.
    EXPECT_GE(calls, 12);
    EXPECT_EQ(h.countLogs(engine::LogLevel::Error), 0) << (h.logs().empty() ? "" : h.logs().back().text);
}

}  // namespace
