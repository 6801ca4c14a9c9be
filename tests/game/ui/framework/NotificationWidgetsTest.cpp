// The badge events with their listeners and indicators, and the small feedback widgets: the
// darkened background, the delayed crash button, the counter bump, the flying HUD koin, the
// position guard and the treasure's dynamites.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/content/Resources.h"
#include "engine/loop/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/Button_crashmode.h"
#include "game/ui/framework/Canvas_Background_Darkening.h"
#include "game/ui/framework/CardPrefab.h"
#include "game/ui/framework/DailyEventsNotification.h"
#include "game/ui/framework/FadeAndDestroy.h"
#include "game/ui/framework/FearMeter.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"
#include "game/base/ResLoad.h"
#include "game/ui/framework/FlyingGamePlayKoin.h"
#include "game/ui/panels/GamePlayScalingIndication.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/NotificationEventDispatcher.h"
#include "game/ui/framework/NotificationEventListener.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/framework/ScaleUIObject.h"
#include "game/ui/framework/Treasure_Item.h"
#include "game/ui/framework/TriggeredUIEffectForcePosition.h"
#include "tests/support/Harness.h"

namespace {

using ID = Loc::ID;
using Kind = NotificationIndicator::NOTIFICATION_INDICATION_TYPE;
using Dispatcher = NotificationEventDispatcher;

class NotificationWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<testsupport::Harness>();
        Dispatcher::NotificationEventsList.clear();
        dispatcher = engine::GameObject::create("Dispatcher")->addComponent<Dispatcher>();
    }
    void TearDown() override {
        engine::Time::setTimeScale(1);
        Dispatcher::NotificationEventsList.clear();
        h.reset();
    }

    // A badge element: an indicator whose object is a hidden Badge child.
    struct Element {
        engine::GameObject* object;
        engine::GameObject* badge;
        NotificationIndicator* indicator;
    };
    Element element(Kind kind = Kind::UI_GENERAL_NOTIFICATION_IMAGE) {
        engine::GameObject* o = engine::GameObject::createWithRectTransform("Element");
        engine::GameObject* badge = engine::GameObject::createWithRectTransform("Badge");
        badge->transform()->setParent(o->transform());
        badge->setActive(false);
        auto* indicator = o->addComponent<NotificationIndicator>();
        indicator->objects = {engine::Ref<engine::Transform>(badge->transform())};
        indicator->myNotificationType = kind;
        return {o, badge, indicator};
    }
    // A listener added inactive, so its fields are set before it first hears of events.
    NotificationEventListener* listen(engine::GameObject* o, std::vector<ID> types, MouseDownMethodCall* trigger,
                                      const std::string& arg = "none") {
        o->setActive(false);
        auto* l = o->addComponent<NotificationEventListener>();
        l->NotificationEvents = std::move(types);
        l->arg_custom = arg;
        l->mouseDownMethodCallTrigger = trigger;
        if (trigger) trigger->registerNotificationEventListener(l);
        o->setActive(true);
        return l;
    }
    size_t pending(ID type) const {
        size_t n = 0;
        for (const auto& e : Dispatcher::NotificationEventsList) n += e->Notification_Event_Type == type;
        return n;
    }

    std::unique_ptr<testsupport::Harness> h;
    Dispatcher* dispatcher = nullptr;
};

// A pending type is added once; without change information a second add raises nothing, with it
// the listeners hear again while the list keeps one entry.
TEST_F(NotificationWidgetsTest, APendingTypeIsKeptOnceAndRaisedAgainOnlyWithChangeInformation) {
    std::vector<std::string> heard;
    const int token = Dispatcher::NewNotificationEvent.subscribe([&](const auto& e) { heard.push_back(e.arg); });
    Dispatcher::AddEventToNotificationEventList(ID::button_events_list, nullptr, "show");
    Dispatcher::AddEventToNotificationEventList(ID::button_events_list, nullptr, "again");
    Dispatcher::AddEventToNotificationEventList(ID::button_events_list, nullptr, "clear", "", true);
    Dispatcher::NewNotificationEvent.unsubscribe(token);
    EXPECT_EQ(heard, (std::vector<std::string>{"show", "clear"}));
    EXPECT_EQ(pending(ID::button_events_list), 1u);
    EXPECT_EQ(Dispatcher::NotificationEventsList[0]->arg, "show");
    // the list ends with its dispatcher
    engine::destroyImmediate(dispatcher->gameObject());
    EXPECT_TRUE(Dispatcher::NotificationEventsList.empty());
}

// A listener with a trigger button shows its first type's event with "1"; the press hides the
// badge and takes the events out; removing the type by its sender closes the badge too.
TEST_F(NotificationWidgetsTest, AButtonListenerShowsItsBadgeUntilThePressOrItsSenderClearsIt) {
    Element e = element();
    auto* button = e.object->addComponent<MouseDownMethodCall>();
    listen(e.object, {ID::button_menu}, button);
    EXPECT_FALSE(e.badge->activeSelf());

    Dispatcher::AddEventToNotificationEventList(ID::button_menu, nullptr, "");
    EXPECT_TRUE(e.badge->activeSelf()) << "shown as soon as the event is raised";
    EXPECT_EQ(Dispatcher::NotificationEventsList[0]->TransformComponent.get(), e.object->transform());
    button->onPointerClick();
    EXPECT_FALSE(e.badge->activeSelf());
    EXPECT_EQ(pending(ID::button_menu), 0u);

    // pending before the element appears: shown when it is enabled
    Dispatcher::AddEventToNotificationEventList(ID::button_menu, nullptr, "");
    e.object->setActive(false);
    e.badge->setActive(false);
    e.object->setActive(true);
    EXPECT_TRUE(e.badge->activeSelf());
    Dispatcher::RemoveNotificationEventFromList(ID::button_menu);
    EXPECT_FALSE(e.badge->activeSelf()) << "its sender's removal sends the listener \"0\"";
    EXPECT_EQ(pending(ID::button_menu), 0u);
}

// Without a trigger button, a listener that removes automatically consumes its events as soon as
// it is enabled or hears of one: "none" takes every event of its types, another value only the
// events with that argument; its indicator runs once per event with that event's texts.
TEST_F(NotificationWidgetsTest, AnAutomaticListenerConsumesItsMatchingEvents) {
    struct Row {
        const char* arg;
        std::vector<std::string> left;  // the args still pending
        bool badgeShown;                // the last consumed event's arg was not "0"
    };
    const Row rows[] = {{"none", {}, true}, {"x", {"0"}, true}, {"nothing", {"0", "x"}, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arg);
        Dispatcher::NotificationEventsList.clear();
        Dispatcher::AddEventToNotificationEventList(ID::button_events_list, nullptr, "0");
        Dispatcher::AddEventToNotificationEventList(ID::button_show_MenuCanvas_events, nullptr, "x");
        Element e = element();
        listen(e.object, {ID::button_events_list, ID::button_show_MenuCanvas_events}, nullptr, row.arg);
        std::vector<std::string> left;
        for (const auto& ev : Dispatcher::NotificationEventsList) left.push_back(ev->arg);
        EXPECT_EQ(left, row.left);
        EXPECT_EQ(e.badge->activeSelf(), row.badgeShown);
        engine::destroyImmediate(e.object);
    }
    // a raised event is consumed at once, whatever its type's place in the list
    Dispatcher::NotificationEventsList.clear();
    Element e = element();
    listen(e.object, {ID::button_menu}, nullptr);
    Dispatcher::AddEventToNotificationEventList(ID::button_menu, nullptr, "1");
    EXPECT_TRUE(Dispatcher::NotificationEventsList.empty());
    EXPECT_TRUE(e.badge->activeSelf());
}

// Each kind's effect: badge images shown or hidden by the first text, the new-info arrow shown
// for "1" with an empty or "show" second text, the resource-claim kind making its own transform
// the only object, and kinds without an effect only stopping a running bump.
TEST_F(NotificationWidgetsTest, EachIndicatorKindDoesItsOwnEffect) {
    {
        Element e = element();
        e.indicator->TriggerIndicationEffect("1", "");
        EXPECT_TRUE(e.badge->activeSelf());
        e.indicator->TriggerIndicationEffect("0", "");
        EXPECT_FALSE(e.badge->activeSelf());
    }
    {
        Element e = element(Kind::UI_NEWINFO_INDICATION);
        struct Row {
            const char* text;
            const char* text2;
            bool shown;
        };
        for (const Row& r : {Row{"1", "", true}, Row{"1", "show", true}, Row{"1", "hide", false}, Row{"0", "", false},
                             Row{"1", "show", true}}) {
            SCOPED_TRACE(std::string(r.text) + "/" + r.text2);
            e.indicator->TriggerIndicationEffect(r.text, r.text2);
            h->step();  // a removed arrow goes at the end of the frame
            EXPECT_EQ(bool(e.indicator->indicatorItem), r.shown);
            EXPECT_EQ(e.object->transform()->childCount(), r.shown ? 2 : 1) << "one arrow at most";
        }
    }
    {
        Element e = element();
        NotificationLog::Notification n;
        n.id = 7;
        e.indicator->TriggerIndicationEffect("", "", n, Kind::UI_NOTIFICATION_RESOURCE_CLAIM);
        EXPECT_EQ(e.indicator->myNotification.id, 7);
        ASSERT_EQ(e.indicator->objects.size(), 1u);
        EXPECT_EQ(e.indicator->objects[0].get(), e.object->transform());
        EXPECT_EQ(e.indicator->effectVectorValue, engine::Vector3(1.2f, 1.2f, 1.2f));
    }
    for (Kind quiet : {Kind::UI_BUMP_UP_DOWN_SCALE_ANIMATION, Kind::UNLOCK_BUFF, Kind::UI_FLOATINGTEXT,
                       Kind::UI_CLIENTSIDE_EVENT}) {
        SCOPED_TRACE(int(quiet));
        Element e = element(Kind::UI_BUMP_UP_DOWN_SCALE_CODE);
        e.indicator->SaveOriginalLocalScales();
        e.indicator->TriggerIndicationEffect("", "");
        h->step(3);
        const engine::Vector3 midway = e.badge->transform()->localScale();
        EXPECT_GT(midway.x, 1.0f);
        e.indicator->TriggerIndicationEffect("", "", quiet);
        h->step(3);
        EXPECT_EQ(e.badge->transform()->localScale(), midway) << "the bump stopped where it was";
    }
}

// Bumps run on the unscaled clock: at time scale 0 a bump still grows at its speed (3 a second,
// 1 for the slow kind) and returns to rest.
TEST_F(NotificationWidgetsTest, ABumpRunsOnTheUnscaledClockAtItsKindsSpeed) {
    engine::Time::setTimeScale(0);
    struct Row {
        Kind kind;
        float speed;  // scale units a second, along the diagonal
    };
    for (const Row& r : {Row{Kind::UI_BUMP_UP_DOWN_SCALE_CODE, 3}, Row{Kind::UI_BUMP_UP_DOWN_SCALE_CODE_SLOW, 1}}) {
        Element e = element(r.kind);
        e.indicator->SaveOriginalLocalScales();
        e.indicator->TriggerIndicationEffect("", "");
        h->step(4);
        // the first step runs as the bump starts: four or five steps of 1/60 s
        const float perStep = r.speed / 60 / 1.7320508f;
        EXPECT_NEAR(e.badge->transform()->localScale().x, 1 + 4.5f * perStep, 0.5f * perStep + 0.001f);
        h->step(200);
        EXPECT_EQ(e.badge->transform()->localScale(), engine::Vector3(1, 1, 1));
    }
}

// Darkening blends towards the see-through colour and stays; brightening blends back and calls
// its callback exactly once.
TEST_F(NotificationWidgetsTest, BrighteningEndsWithOneCallback) {
    engine::GameObject* o = engine::GameObject::createWithRectTransform("Darkening");
    o->setActive(false);
    auto* image = o->addComponent<engine::Image>();
    image->setColor(engine::Color(1, 1, 1, 0));
    auto* d = o->addComponent<Canvas_Background_Darkening>();
    d->Image_background_rewards = image;
    o->setActive(true);
    int done = 0;
    d->setDarkeningBackgroundCanvas(true, CameraDarkening::BACKGROUNDIMAGEVERSION::UI_Color_Background, [&] { ++done; });
    h->step(200);
    EXPECT_NEAR(image->color().a, 0.91f, 0.02f);
    EXPECT_EQ(done, 0);
    d->setDarkeningBackgroundCanvas(false, CameraDarkening::BACKGROUNDIMAGEVERSION::UI_Color_Background, [&] { ++done; });
    h->step(100);
    EXPECT_EQ(done, 1);
    EXPECT_LE(image->color().a, 0.01f);
}

// The crash button wakes after 0.5 s of scaled time and goes 3 s later; at time scale 0 it waits.
TEST_F(NotificationWidgetsTest, TheCrashButtonCanBePressedOnlyInsideItsWindow) {
    engine::GameObject* o = engine::GameObject::createWithRectTransform("Button_crash");
    auto* press = o->addComponent<MouseDownMethodCall>();
    press->setEnabled(false);
    o->addComponent<Button_crashmode>();
    engine::Ref<engine::GameObject> ref(o);
    engine::Time::setTimeScale(0);
    h->step(60);
    EXPECT_FALSE(press->enabled()) << "the window waits while time stands";
    engine::Time::setTimeScale(1);
    struct Row {
        int frames;  // frames of 1/60 s since the time ran again
        bool enabled, exists;
    };
    int stepped = 0;
    for (const Row& r : {Row{29, false, true}, Row{32, true, true}, Row{205, true, true}, Row{215, true, false}}) {
        h->step(r.frames - stepped);
        stepped = r.frames;
        SCOPED_TRACE(r.frames);
        EXPECT_EQ(bool(ref), r.exists);
        if (ref) {
            EXPECT_EQ(press->enabled(), r.enabled);
        }
    }
}

// Two triggers in one frame run one bump with the second call's colour; a trigger restarts a
// running bump from the curve's start.
TEST_F(NotificationWidgetsTest, ACounterBumpRestartsWithTheLastColour) {
    engine::GameObject* o = engine::GameObject::createWithRectTransform("Counter");
    o->setActive(false);
    auto* text = o->addComponent<engine::Text>();
    text->setColor(engine::Color(1, 1, 1, 1));
    auto* bump = o->addComponent<GamePlayScalingIndication>();
    bump->colorBumpText = text;
    bump->colorBumpValue = engine::Color(1, 0, 0, 1);
    bump->colorBumpValue2 = engine::Color(0, 0, 1, 1);
    bump->animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    o->setActive(true);
    bump->triggerEffect(false);
    bump->triggerEffect(true);
    EXPECT_EQ(bump->colorBumpTargetColor, engine::Color(0, 0, 1, 1));
    h->step(10);
    const float grown = o->transform()->localScale().x;
    EXPECT_GT(grown, 1.0f);
    EXPECT_LT(text->color().r, 1.0f);
    EXPECT_GT(text->color().b, text->color().r);
    bump->triggerEffect(false);
    h->step();
    EXPECT_LT(o->transform()->localScale().x, grown) << "restarted from the curve's start";
    h->step(60);
    EXPECT_FALSE(bump->bumpTarget);
    EXPECT_EQ(text->color(), engine::Color(1, 1, 1, 1)) << "the colour is given back";
}

// A flying koin at its target arrives at once; one reused farther out than its first start reads
// its curve at the clamped start; either way it goes back to the pool by deactivating.
TEST_F(NotificationWidgetsTest, AFlyingKoinArrivesAtOnceAtZeroDistanceAndClampsItsCurve) {
    engine::GameObject* target = engine::GameObject::createWithRectTransform("Image_koin");
    target->transform()->setPosition(engine::Vector3(100, 0, 0));
    engine::GameObject* k = engine::GameObject::createWithRectTransform("Koin");
    k->transform()->setPosition(engine::Vector3(100, 0, 0));
    auto* koin = k->addComponent<FlyingGamePlayKoin>();
    koin->myTarget = target->transform();
    h->step();
    EXPECT_FALSE(k->activeSelf()) << "no distance: it arrives in its first step";
    EXPECT_EQ(koin->originalDistanceToTarget, 0.0f);

    // reused from 5000 away, farther than its first start: a scale from the curve, never NaN
    k->transform()->setPosition(engine::Vector3(5100, 0, 0));
    k->setActive(true);
    h->step();
    const float s = k->transform()->localScale().x;
    EXPECT_TRUE(s == s) << "a number";
    EXPECT_TRUE(k->activeSelf());
    h->stepUntil([&] { return !k->activeSelf(); }, 600);
    EXPECT_FALSE(k->activeSelf());
    EXPECT_LT((k->transform()->position() - target->transform()->position()).magnitude(), 1.0f);
}

// The guard leaves an effect that sits at a point of the same length alone and keeps checking;
// one that moved elsewhere is put back once and the guard then goes.
TEST_F(NotificationWidgetsTest, ThePositionGuardPutsAnEffectBackOnce) {
    engine::GameObject* o = engine::GameObject::create("Effect");
    auto* guard = o->addComponent<TriggeredUIEffectForcePosition>();
    guard->ForcedPosition = engine::Vector3(3, 4, 0);
    o->transform()->setPosition(engine::Vector3(0, 5, 0));  // the same length
    h->step(3);
    EXPECT_TRUE(o->getComponent<TriggeredUIEffectForcePosition>());
    EXPECT_EQ(o->transform()->position(), engine::Vector3(0, 5, 0));
    o->transform()->setPosition(engine::Vector3(1, 1, 0));
    h->step();
    EXPECT_EQ(o->transform()->position(), engine::Vector3(3, 4, 0));
    h->step(2);
    EXPECT_FALSE(o->getComponent<TriggeredUIEffectForcePosition>());
}

// Dynamites go on position children 2, 1 and 0: never more than three.
TEST_F(NotificationWidgetsTest, ATreasureTakesAtMostThreeDynamites) {
    struct Row {
        int count, placed;
    };
    for (const Row& r : {Row{0, 0}, Row{1, 1}, Row{3, 3}, Row{5, 3}}) {
        engine::GameObject* treasure = engine::GameObject::create("Treasure");
        for (int i = 0; i < 3; ++i) engine::GameObject::create("Spot")->transform()->setParent(treasure->transform());
        EXPECT_EQ(Treasure_Item::setDynamites(treasure, r.count, true), r.placed) << r.count;
        if (r.count == 1) {
            EXPECT_EQ(treasure->transform()->getChild(2)->childCount(), 1) << "the last spot first";
        }
        engine::destroyImmediate(treasure);
    }
}

// The scale bump grows to its peak and comes back to its rest scale.
TEST_F(NotificationWidgetsTest, AScaleBumpGoesUpAndBack) {
    engine::GameObject* o = engine::GameObject::createWithRectTransform("Button");
    auto* bump = o->addComponent<ScaleUIObject>();
    bump->bumpObject();
    float peak = 0;
    for (int i = 0; i < 60; ++i) {
        h->step();
        peak = std::max(peak, o->transform()->localScale().x);
    }
    EXPECT_NEAR(peak, 1.2f, 0.11f);
    EXPECT_EQ(o->transform()->localScale(), engine::Vector3(1, 1, 1));
}

// The fear meter shows the theme boss's face on its fill and on the empty meter; NONE and a theme
// without a boss keep the icon.
TEST_F(NotificationWidgetsTest, TheFearMeterShowsTheThemeBossIcon) {
    ASSERT_TRUE(engine::instantiate(engine::Resources::load<engine::GameObject>("Prefabs/ResLoad")));
    ASSERT_TRUE(ResLoad::instance && ResLoad::instance->themeAssetObjects);
    struct Row {
        Gval::THEME theme;
        const char* path;
    };
    for (const Row& r : {Row{Gval::THEME::CITY, "GeneralImages/Boss_CITY_MayhemMeter"},
                         Row{Gval::THEME::FILMSET, "GeneralImages/Boss_FILMSET_MayhemMeter"},
                         Row{Gval::THEME::MINE, ""}, Row{Gval::THEME::NONE, ""}})
        EXPECT_EQ(FearMeter::bossIconPath(r.theme), r.path) << int(r.theme);
    if (!std::filesystem::exists(testsupport::sourceDir() + "/tools/gen_pictures.py"))
        GTEST_SKIP() << "the pictures are drawn by tools/gen_pictures.py, which this tree does not have yet";
    engine::GameObject* empty = engine::GameObject::createWithRectTransform("Meter");
    auto* emptyImage = empty->addComponent<engine::Image>();
    engine::GameObject* filled = engine::GameObject::createWithRectTransform("Filled");
    filled->transform()->setParent(empty->transform());
    auto* fill = filled->addComponent<engine::Image>();
    auto* meter = empty->addComponent<FearMeter>();
    meter->Image_FearMeter_Filled = fill;
    meter->SetFearMeterImageFillAndColor(0.5f, Gval::THEME::CITY);
    ASSERT_TRUE(fill->sprite());
    EXPECT_EQ(fill->sprite(), emptyImage->sprite());
    const auto city = fill->sprite();
    meter->SetFearMeterImageFillAndColor(0.2f);
    meter->SetImmediatelyFearMeterFillColor(0.7f, Gval::THEME::NONE);
    EXPECT_EQ(fill->sprite(), city);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.7f);
}

// The koin slider counts faster the more boxes it fills: 4000 koins a second a box, at most 16000.
TEST(NotificationFillTest, TheSliderFillCountsFasterForMoreBoxes) {
    for (auto [boxes, speed] : {std::pair{1, 4000.0f}, {3, 12000.0f}, {4, 16000.0f}, {5, 16000.0f}})
        EXPECT_EQ(NotificationIndicator::fillCountSpeed(boxes), speed) << boxes;
}

// The info button of a selected card keeps showing: a hide is played only for a card that is
// not selected, a show always.
TEST_F(NotificationWidgetsTest, TheInfoButtonOfASelectedCardIsNotHidden) {
    engine::GameObject* card = engine::GameObject::createWithRectTransform("Card");
    auto* widget = card->addComponent<CardPrefab>();
    engine::GameObject* info = engine::GameObject::createWithRectTransform("Button_info");
    auto* animation = info->addComponent<engine::Animation>();
    for (const char* clip : {"show_Button_info", "hide_Button_info"}) animation->addClip(std::make_shared<engine::AnimationClip>(), clip);
    auto* press = info->addComponent<MouseDownMethodCall>();
    press->replaceTarget = card;
    press->animationComp = animation;
    struct Row {
        bool selected, play;
        const char* playing;  // the clip that plays afterwards, or none
    };
    for (const Row& r : {Row{true, false, ""}, Row{false, false, "hide_Button_info"}, Row{true, true, "show_Button_info"}}) {
        animation->stop();
        widget->selected = r.selected;
        press->OnClickEventAnimationPlayCall(r.play);
        EXPECT_EQ(animation->isPlaying("hide_Button_info"), std::string(r.playing) == "hide_Button_info");
        EXPECT_EQ(animation->isPlaying("show_Button_info"), std::string(r.playing) == "show_Button_info");
    }
}

// The event-task badges show while a task of their set is completed and not claimed (progress
// -1); without a task set the badge stays as it is.
TEST_F(NotificationWidgetsTest, TheEventTaskBadgesShowUnclaimedCompletions) {
    engine::GameObject* badge = engine::GameObject::createWithRectTransform("Image_notification");
    badge->setActive(true);
    engine::GameObject* holder = engine::GameObject::createWithRectTransform("Badges");
    holder->setActive(false);
    auto* daily = holder->addComponent<DailyEventsNotification>();
    daily->Image_notification = badge;
    holder->setActive(true);
    EXPECT_TRUE(badge->activeSelf()) << "no task handler: unchanged";
    holder->setActive(false);
    auto* tasks = engine::GameObject::create("TaskHandler")->addComponent<TaskHandler>();
    struct Row {
        std::vector<int> progress;
        bool shown;
    };
    for (const Row& r : {Row{{0, -1, 3}, true}, Row{{0, -2, 5}, false}, Row{{}, false}, Row{{-1}, true}}) {
        tasks->dailyPlayerEventTasks->tasks.clear();
        for (int p : r.progress) {
            auto t = std::make_shared<TaskBase::Task>();
            t->progress = p;
            tasks->dailyPlayerEventTasks->tasks.push_back(t);
        }
        tasks->dailyPlayerEventTasks->tasks.push_back(nullptr);  // an empty entry is skipped
        holder->setActive(true);
        EXPECT_EQ(badge->activeSelf(), r.shown) << r.progress.size();
        holder->setActive(false);
    }
}

// A fade-out stands still while time does and goes once its text and image are both clear.
TEST_F(NotificationWidgetsTest, AFadeOutGoesOnceTextAndImageAreClear) {
    engine::GameObject* o = engine::GameObject::createWithRectTransform("Fade");
    auto* fade = o->addComponent<FadeAndDestroy>();
    auto* image = o->addComponent<engine::Image>();
    engine::GameObject* label = engine::GameObject::createWithRectTransform("Label");
    label->transform()->setParent(o->transform());
    auto* text = label->addComponent<engine::Text>();
    fade->image_item = image;
    fade->text_item = text;
    engine::Ref<engine::GameObject> ref(o);
    engine::Time::setTimeScale(0);
    h->step(30);
    EXPECT_EQ(image->color().a, 1.0f);
    engine::Time::setTimeScale(1);
    h->step(30);
    EXPECT_TRUE(ref);
    EXPECT_LT(image->color().a, 0.5f);
    EXPECT_FLOAT_EQ(image->color().a, text->color().a) << "the two fade together";
    EXPECT_TRUE(h->stepUntil([&] { return !ref; }, 300));
}

// The shipped widgets' templates and effects load, and every hub button that sends a badge
// event's command carries a listener of that event with a badge to show.
TEST_F(NotificationWidgetsTest, TheShippedWidgetsLoadAndEveryBadgeButtonListens) {
    for (const char* path : {"Prefabs/Menu/Image_press_circle_holder", "Prefabs/Menu/claim_resource_building",
                             "Prefabs/Menu/CardPrefab", "Prefabs/Menu/highlight", "Prefabs/Menu/Button_activate_skill",
                             "Prefabs/Menu/flying_resource_gamePlay_Koin", "Prefabs/General/Treasure_Dynamite",
                             "Prefabs/Effects/UI_Item_Rewards_Holder", "Prefabs/Effects/Dynamite_Fuse_Burning"}) {
        auto t = engine::Resources::load<engine::GameObject>(path);
        ASSERT_TRUE(t) << path;
        engine::GameObject* copy = engine::instantiate(t);
        ASSERT_TRUE(copy) << path;
        engine::destroyImmediate(copy);
    }
    EXPECT_TRUE(engine::Resources::load<engine::GameObject>("Prefabs/Menu/CardPrefab")->getComponent<CardPrefab>());
    EXPECT_TRUE(engine::Resources::load<engine::GameObject>("Prefabs/Menu/flying_resource_gamePlay_Koin")
                    ->getComponent<FlyingGamePlayKoin>());

    const std::vector<ID> badgeEvents = {ID::button_menu, ID::button_events_list, ID::button_show_MenuCanvas_events,
                                         ID::button_show_MenuCanvas_weekly_missions};
    auto hubTemplate = engine::Resources::load<engine::GameObject>("Prefabs/Menu/MenuCanvas_nodestroy");
    ASSERT_TRUE(hubTemplate);
    EXPECT_TRUE(hubTemplate->getComponent<Dispatcher>());
    std::vector<ID> served;
    for (const MouseDownMethodCall* b : hubTemplate->getComponentsInChildren<MouseDownMethodCall>(true)) {
        const auto* listener = b->gameObject()->getComponent<NotificationEventListener>();
        if (listener) {
            EXPECT_EQ(listener->mouseDownMethodCallTrigger.get(), b) << b->gameObject()->name();
            served.insert(served.end(), listener->NotificationEvents.begin(), listener->NotificationEvents.end());
            const auto* indicator = b->gameObject()->getComponent<NotificationIndicator>();
            ASSERT_TRUE(indicator && !indicator->objects.empty()) << b->gameObject()->name();
        }
        if (std::find(badgeEvents.begin(), badgeEvents.end(), b->arg2) == badgeEvents.end()) continue;
        ASSERT_TRUE(listener) << b->gameObject()->name() << " sends a badge event's command";
        EXPECT_NE(std::find(listener->NotificationEvents.begin(), listener->NotificationEvents.end(), b->arg2),
                  listener->NotificationEvents.end());
    }
    for (ID e : badgeEvents) EXPECT_NE(std::find(served.begin(), served.end(), e), served.end()) << int(e);
}

}  // namespace
