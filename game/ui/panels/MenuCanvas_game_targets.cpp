/*
 * Keeps the home view's world map in step with the player's saved progress and decides what opens
 * over it. A refresh enters through updateUI, which first finds out whether this panel is on top,
 * then updates badges, buttons, background and map icons, and last opens a tutorial, a queued
 * panel or the mystery box view. The icons belong to MenuController and are looked up by theme
 * number and child index, so their order in the scene matters. The play state carries
 * lastThemeUsed and NewThemeOpened from one refresh to the next; SetMapIcons compares with them
 * and then updates them.
 */
#include "game/ui/panels/MenuCanvas_game_targets.h"

#include "engine/anim/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/content/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Loc.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/base/ThemeAssetObjects.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/playerdata/UserData.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/FearMeter.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/NotificationEventDispatcher.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/framework/TutorialSettings.h"

using IV = UserData::IntValues;

namespace {

const engine::Color kLocked(MenuCanvas_game_targets::LockedShade, MenuCanvas_game_targets::LockedShade,
                            MenuCanvas_game_targets::LockedShade, 1);
const engine::Color kWhite(1, 1, 1, 1);

// The map icon of a theme value; null outside the list (a stale saved theme never reaches past it).
engine::GameObject* mapIcon(MenuController* hub, int theme) {
    // The theme's number is the index into map_icons, so that list has to stay in the order of the
    // THEME values. An empty slot gives null as well, and the helpers below accept null.
    if (!hub || theme < 0 || size_t(theme) >= hub->map_icons.size()) return nullptr;
    return hub->map_icons[size_t(theme)].get();
}

// Null for a missing object or child, so lookups can be chained and a prefab without that child
// just skips the step.
engine::Transform* childOf(engine::GameObject* go, int i) {
    if (!go || i < 0 || i >= go->transform()->childCount()) return nullptr;
    return go->transform()->getChild(i);
}

engine::Transform* childOf(engine::Transform* t, int i) {
    if (!t || i < 0 || i >= t->childCount()) return nullptr;
    return t->getChild(i);
}

void setActive(engine::Transform* t, bool on) {
    if (t) t->gameObject()->setActive(on);
}

void setImageColor(engine::Transform* t, const engine::Color& c) {
    if (!t) return;
    if (auto* img = t->gameObject()->getComponent<engine::Image>()) img->setColor(c);
}

engine::Animator* animatorOf(engine::GameObject* go) { return go ? go->getComponent<engine::Animator>() : nullptr; }

// Sends the trigger and advances the animator at once, so the icon's size changes this frame.
void triggerNow(engine::GameObject* icon, std::string_view trigger) {
    if (engine::Animator* a = animatorOf(icon)) {
        a->setTrigger(trigger);
        a->update(0);
    }
}

int serverNow() { return NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch(); }

}  // namespace

// Opening runs the same refresh as a "com_upd_call" event, so the view is built in one place.
void MenuCanvas_game_targets::show() {
    updateUI("com_upd_call");
    CheckLegacyAchievementData();
}

// The icon holder and the button layout belong to the hub, not to this panel, so closing the panel
// has to put them back itself.
void MenuCanvas_game_targets::closing() {
    MenuController* hub = MenuController::instance.get();
    if (hub) {
        hub->ChangeButtonLayoutPressButtons(panelType, false);
        if (hub->Image_map_icon_holder) hub->Image_map_icon_holder->setActive(false);
    }
    CloseBubbleImmediately();
}

// Four arguments cause a refresh; any other one just closes the speech bubble. The later steps
// exclude each other: a started tutorial ends the refresh, then a queued panel does, and the push
// notification's prize view comes last.
void MenuCanvas_game_targets::updateUI(const std::string& arg) {
    if (arg != "sel_the" && arg != "com_upd_call" && arg != "com_upd_missions" && arg != "com_upd_adwatch") {
        CloseBubbleImmediately();
        return;
    }
    MenuController* hub = MenuController::instance.get();
    Main* main = Main::instance.get();

    // the home view is on top when the last panel under its parent is of its kind
    bool onTop = false;
    if (engine::Transform* parent = transform()->parent(); parent && parent->childCount() > 0) {
        engine::Transform* last = parent->getChild(parent->childCount() - 1);
        if (auto* top = last->gameObject()->getComponent<GUIPanelBase>()) onTop = top->panelType == panelType;
    }
    if (onTop) {
        CheckUnclaimedEventsAndSetNotifications();
        if (hub) hub->ChangeButtonLayoutPressButtons(panelType, true);
        // A theme selection ("sel_the") leaves the models on the stage as they are; the other
        // refreshes set them for this panel.
        if (arg != "sel_the")
            if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) stage->ChangeModelsInMenu(panelType);
        if (hub) hub->changeBackgroundImage("Home_Page_BG_2");
        SetMapIcons(true);
        // The early return leaves the queued panel and the push flag untouched, so a later refresh
        // still finds them.
        if (firstMysteryBoxTutorial()) return;
    } else {
        // The bubble gets its close trigger while it is still active; SetMapIcons then switches it
        // off. Even with false, SetMapIcons refreshes the locks and treasure marks and replaces a
        // saved theme that has no place on the map.
        CloseBubbleImmediately();
        SetMapIcons(false);
    }

    if (!hub) return;
    const Gval::GUIPANEL next = hub->OpenThisGUIPanelIfHomeViewIsOpened;
    if (next != Gval::GUIPANEL::None) {
        // the queue moves on first: the panel that opens may queue another one
        hub->ShowAndResetSavedViewOpening();
        GUIPanels::showGUIPanel(next);
        return;
    }
    // With no mystery box slots the flag stays set and waits for a later refresh. Otherwise it is
    // cleared before the event is sent, so the view is opened once per launch from a notification.
    if (main && !main->PlayStateValuesInfo->mysteryBoxSlots.empty() &&
        main->PlayStateValuesInfo->LaunchedWithPushNotificationForNewPrizes) {
        main->PlayStateValuesInfo->LaunchedWithPushNotificationForNewPrizes = false;
        EventHandler::eventReceived(Loc::ID::button_gacha_view, "");
        if (hub->Button_Gatcha) hub->setActiveMainButton(hub->Button_Gatcha.get());
    }
}

// Returns true when it has handled the mystery box tutorial, which tells updateUI to stop. It
// waits for the second run and for a pending koin streak update. A player who owns a box or can
// pay for one gets the plain tutorial; the others get the price as a gift. With a cost of 500, no
// box and 120 koins, changeKoins receives the full 500, not the missing 380.
bool MenuCanvas_game_targets::firstMysteryBoxTutorial() {
    Main* main = Main::instance.get();
    MenuController* hub = MenuController::instance.get();
    if (!main || !main->userData || main->PlayStateValuesInfo->PendinKoinStreakUpdate) return false;
    UserData& ud = *main->userData;
    if (ud.getInt(IV::RunCount) <= 1 || TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_NewMysteryBox)) return false;
    const GeneralConfigsAsset* g = ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
    // Without the config the cost is 0, so a balance of 0 or more passes the test below and no
    // gift is made.
    const int cost = g ? g->Cost_TryGatcha_Value : 0;
    if (ud.getInt(IV::Currency_Mystery_Box) > 0 || ud.getInt(IV::Currency) >= cost) {
        if (hub) hub->UpdateCurrency_UI(ud.getInt(IV::Currency), true);
        TutorialSettings::ShowMenuTutorial(Loc::ID::Tuto_NewMysteryBox);
        return true;
    }
    // The gift is recorded before it is given: the tutorial counts as seen even when this view
    // cannot open it now (menu tutorials off, the tutorial panel already open), so it is given once.
    TutorialSettings::ShowMenuTutorial(Loc::ID::Tuto_NewMysteryBox, Loc::ID::Tuto_NewMysteryBoxFreeKoins);
    TutorialSettings::SetTutorialCompleted(Loc::ID::Tuto_NewMysteryBox);
    main->progress().changeKoins(cost);
    if (hub) hub->UpdateCurrency_UI(cost, true);
    return true;
}

// lastThemeUsed is the theme whose icon is enlarged at the moment. Comparing it with the selected
// theme tells a plain refresh from a change of theme, so it may be overwritten only after the old
// icon has been shrunk.
void MenuCanvas_game_targets::SetMapIcons(bool show) {
    SetLockStatusOfWorldIcons();
    SetTreasureAndBossAvailableIconsOnMapIcons();
    MenuController* hub = MenuController::instance.get();
    Main* main = Main::instance.get();
    if (hub && hub->Image_map_icon_holder) hub->Image_map_icon_holder->setActive(show);
    if (Icon_speak_bubble) Icon_speak_bubble->setActive(false);
    if (!main || !main->userData) return;
    auto& play = *main->PlayStateValuesInfo;

    Gval::THEME t = main->GetSelectedTheme();
    // MINE and NONE cannot stay selected on the map. The last theme used replaces them, then the
    // configured default, then CITY, and the choice is saved. Coming back from MINE with CITY as
    // the last theme gives CITY, which equals lastThemeUsed below, so no change of theme is played
    // and no bubble appears.
    if (t == Gval::THEME::MINE || t == Gval::THEME::NONE) {
        const GeneralConfigsAsset* g = ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
        const Gval::THEME last = play.lastThemeUsed;
        t = last != Gval::THEME::NONE && last != Gval::THEME::MINE ? last : g ? g->DefaultTheme : Gval::THEME::CITY;
        main->userData->setInt(IV::Selected_THEME, int(t));
    }
    if (!show) return;

    engine::GameObject* icon = mapIcon(hub, int(t));
    if (t == play.lastThemeUsed) {
        engine::Animator* a = animatorOf(icon);
        // The icon goes straight to its large size here, without the "enlarge" trigger of a real
        // change. The state test avoids triggering an icon that is already large.
        if (a && !a->getCurrentAnimatorStateInfo(0).isName("enlarge_map_icon")) triggerNow(icon, "enlargeimmediately");
        // This runs after SetLockStatusOfWorldIcons, so the white replaces whatever shade that
        // step gave the icon.
        setImageColor(childOf(icon, 0), kWhite);
    } else {
        triggerNow(icon, "enlarge");
        // On the first refresh there may be no earlier theme, and then there is no icon to shrink.
        if (play.lastThemeUsed != Gval::THEME::NONE) {
            engine::GameObject* old = mapIcon(hub, int(play.lastThemeUsed));
            triggerNow(old, "diminish");
            setImageColor(childOf(old, 0), kWhite);
        }
        if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) stage->TurnCharacterHeadTowardsSelectedTheme(t);
        ShowBubble(t);
    }
    if (hub && hub->Image_treasure) hub->Image_treasure->setActive(false);
    play.lastThemeUsed = t;

    setWeeklyHuntMarker();
    setNewThemeBurst();
}

// Puts the single hunt marker on the icon of the hunt's theme. It shows once the server time has
// reached the saved start, the hunt is flagged 1 and the map piece progress is not negative.
void MenuCanvas_game_targets::setWeeklyHuntMarker() {
    MenuController* hub = MenuController::instance.get();
    Main* main = Main::instance.get();
    if (!hub || !hub->Image_explorer || !main || !main->userData) return;
    UserData& ud = *main->userData;
    engine::GameObject* marker = hub->Image_explorer.get();
    if (serverNow() < ud.getInt(IV::Next_WeeklyHuntEnemy_Available_Time) || ud.getInt(IV::WeeklyHuntEnemy_Available) != 1 ||
        ud.getInt(IV::Progress_Weekly_Map_Peace_Collect) < 0) {
        marker->setActive(false);
        return;
    }
    int h = ud.getInt(IV::WeeklyHuntEnemy_Available_Theme);
    // MINE cannot carry the marker, so a new hunt theme is requested. The value is read again
    // afterwards because h would still hold MINE.
    if (h == int(Gval::THEME::MINE)) {
        MenuController::SetNextWeeklyAvailableAndTheme();
        h = ud.getInt(IV::WeeklyHuntEnemy_Available_Theme);
    }
    // a theme outside the map icons has no anchor: the marker stays hidden
    engine::Transform* anchor = h >= 1 ? childOf(mapIcon(hub, h), 3) : nullptr;
    if (!anchor) {
        marker->setActive(false);
        return;
    }
    marker->setActive(true);
    // With no hunt task to take the target from, the marker keeps the picture it had.
    if (engine::Transform* face = childOf(marker, 0); face && TaskHandler::instance) {
        const auto hunt = TaskHandler::instance->GetCurrentActiveWeeklyHunt();
        if (!hunt.tasks.empty() && hunt.tasks.front())
            if (auto* img = face->gameObject()->getComponent<engine::Image>())
                img->setSprite(ResLoad::GetCorrectWeeklyHuntEnemyIcon(hunt.tasks.front()->targetGType));
    }
    engine::Transform* mt = marker->transform();
    // The marker moves from icon to icon with the hunt, so it takes the anchor's place and
    // rotation before it becomes the anchor's child.
    mt->setPosition(anchor->position());
    mt->setRotation(anchor->rotation());
    mt->setParent(anchor, true);
}

// Plays the burst once for a newly opened theme: showing it resets NewThemeOpened, and the next
// refresh of the shown map hides it again. While the theme info panel is queued the burst waits
// and NewThemeOpened is kept. This works because updateUI calls SetMapIcons before it moves the
// queue on.
void MenuCanvas_game_targets::setNewThemeBurst() {
    MenuController* hub = MenuController::instance.get();
    Main* main = Main::instance.get();
    if (!hub || !hub->Unlocked_Theme_Holder || !main) return;
    auto& play = *main->PlayStateValuesInfo;
    engine::GameObject* burst = hub->Unlocked_Theme_Holder.get();
    engine::GameObject* icon = mapIcon(hub, int(play.NewThemeOpened));
    if (play.NewThemeOpened != Gval::THEME::NONE && hub->OpenThisGUIPanelIfHomeViewIsOpened != Gval::GUIPANEL::MenuCanvas_themeinfo) {
        if (icon) burst->transform()->setPosition(icon->transform()->position());
        burst->setActive(true);
        if (engine::Animator* a = animatorOf(burst)) a->setTrigger("show");
        play.NewThemeOpened = Gval::THEME::NONE;
        TutorialSettings::ShowMenuTutorial(Loc::ID::Tuto_SelectTheme);
    } else {
        burst->setActive(false);
    }
}

void MenuCanvas_game_targets::SetLockStatusOfWorldIcons() {
    MenuController* hub = MenuController::instance.get();
    Main* main = Main::instance.get();
    // Index 0 is not a theme on the map, so a list with fewer than two entries has nothing to
    // update.
    if (!hub || !main || !main->userData || hub->map_icons.size() < 2) return;
    const bool fear = main->userData->getInt(IV::Feature_FearFactor_Enabled) == 1;
    engine::Transform* buttons = childOf(gameObject(), 0);
    for (int t = 1; t < int(hub->map_icons.size()); ++t) {
        const auto theme = Gval::THEME(t);
        engine::GameObject* icon = mapIcon(hub, t);
        MouseDownMethodCall* press = nullptr;
        // The buttons have no entry for index 0: theme 1 uses button child 0, theme 2 uses child
        // 1, and so on.
        if (engine::Transform* b = childOf(buttons, t - 1)) press = b->gameObject()->getComponent<MouseDownMethodCall>();
        // Negative progress means the theme is locked. Its icon turns dark, the holder with the
        // fear meter is hidden, and a press on its button passes the "complete more missions" text
        // instead.
        if (main->GetThemeProgressDataValue(theme) < 0) {
            setImageColor(childOf(icon, 0), kLocked);
            setActive(childOf(icon, 1), false);
            if (press) press->arg2 = Loc::ID::text_completed_more_missions_to_unlock;
            continue;
        }
        setImageColor(childOf(icon, 0), kWhite);
        engine::Transform* holder = childOf(icon, 1);
        setActive(holder, fear);
        if (fear && holder)
            if (auto* meter = holder->gameObject()->getComponent<FearMeter>()) {
                const int max = main->GetThemeFearFactorMaxValue(theme);
                // The meter takes a fraction: a fear of 5 with a maximum of 20 fills it to 0.25. A
                // maximum of 0 shows an empty meter instead of dividing by zero.
                meter->SetFearMeterImageFillAndColor(max > 0 ? main->GetThemeFearFactor(theme) / float(max) : 0.f);
            }
        // Only the text set for a locked theme is replaced, so a button with another argument
        // keeps it.
        if (press && press->arg2 == Loc::ID::text_completed_more_missions_to_unlock) press->arg2 = Loc::ID::button_select_theme;
    }
}

void MenuCanvas_game_targets::SetTreasureAndBossAvailableIconsOnMapIcons() {
    MenuController* hub = MenuController::instance.get();
    Main* main = Main::instance.get();
    ResLoad* res = ResLoad::instance.get();
    if (!hub || !main || !main->userData || !res || !res->themeAssetObjects) return;
    const auto& defs = res->themeAssetObjects->themeObjectDefinitions;
    const int now = serverNow();
    for (size_t j = 0; j < defs.size(); ++j) {
        const Gval::THEME t = defs[j].themeType;
        if (t == Gval::THEME::NONE || t == Gval::THEME::MINE) continue;
        // Here the position in the definition list picks the icon, not the theme's value, so the
        // definitions have to be in the same order as the map icons.
        engine::GameObject* icon = mapIcon(hub, int(j));
        if (!icon) continue;
        const int p = main->GetThemeProgressDataValue(t);
        const bool r = main->BossDefeatedAndAvailableOnThemeByRandom(t);
        // r says that a defeated boss is back on this theme, u that it is also unbroken. With r
        // true and u false the boss picture becomes the repairing one.
        const bool u = r && main->IsBossUnBroken(t);
        // the treasure is marked only after its second, not at it
        bool treasure = false;
        // The name of the saved time is built from the theme's name. A theme without such a value
        // in IntValues has no treasure.
        if (auto slot = engine::enumTryParse<IV>("Next_TreasureAvailable_" + engine::enumName(t)))
            treasure = now > main->userData->getInt(*slot);
        // On a locked theme a treasure that is due does not light the mark; an unbroken boss does.
        setActive(childOf(icon, 2), p < 0 ? u : u || treasure);
        // This holder is the one SetLockStatusOfWorldIcons switches on or off, so what is set on
        // its children is seen only while the theme is open and the fear feature is enabled.
        engine::Transform* holder = childOf(icon, 1);
        if (r)
            if (engine::Transform* boss = childOf(holder, 0))
                if (auto* img = boss->gameObject()->getComponent<engine::Image>())
                    img->setSprite(engine::Resources::load<engine::Sprite>(
                        u ? "GeneralImages/Boss_" + engine::enumName(t) + "_MayhemMeter" : std::string("GeneralImages/Boss_Repairing")));
        setActive(childOf(holder, 1), u || main->IsBossAvailableOnThemeForNextThemeUnlock(t));
    }
}

// Shows the selected character's remark about the theme, but not on every change. The first call
// with PreventBubbleShowOnStart set uses the flag up and shows nothing; after that a bubble
// appears when the random draw is 1.
void MenuCanvas_game_targets::ShowBubble(Gval::THEME theme) {
    if (PreventBubbleShowOnStart) {
        PreventBubbleShowOnStart = false;
        return;
    }
    if (engine::Random::range(0, 3) != 1) return;
    Main* main = Main::instance.get();
    if (!Icon_speak_bubble || !main || !main->selectedCharacter) return;
    // The text is found by name, from the theme and the character's type. A pair without a text of
    // its own gets no bubble.
    const auto id = engine::enumTryParse<Loc::ID>("text_charcomment_" + engine::enumName(theme) + "_" +
                                                  engine::enumName(main->selectedCharacter->globalType));
    if (!id) return;
    if (engine::Transform* label = childOf(Icon_speak_bubble.get(), 0))
        if (auto* text = label->gameObject()->getComponent<engine::Text>()) text->setText(Loc::getString(*id));
    Icon_speak_bubble->setActive(true);
    if (engine::Animator* a = animatorOf(Icon_speak_bubble.get())) a->setTrigger("show");
}

// The close trigger is sent only while the bubble is active and in its comment state, so calling
// this with no bubble up does nothing.
void MenuCanvas_game_targets::CloseBubbleImmediately() {
    if (!Icon_speak_bubble || !Icon_speak_bubble->activeInHierarchy()) return;
    engine::Animator* a = animatorOf(Icon_speak_bubble.get());
    if (a && a->getCurrentAnimatorStateInfo(0).isName("Icon_speak_bubble_charactercomment")) a->setTrigger("close");
}

void MenuCanvas_game_targets::CheckUnclaimedEventsAndSetNotifications() {
    TaskHandler* tasks = TaskHandler::instance.get();
    if (!tasks) return;
    // Badges are removed as well as added, so a reward claimed since the last refresh loses its
    // mark on the next one.
    const auto badge = [](Loc::ID id, bool on) {
        if (on) {
            NotificationEventDispatcher::AddEventToNotificationEventList(id, nullptr, "");
        } else {
            NotificationEventDispatcher::RemoveNotificationEventFromList(id);
        }
    };
    badge(Loc::ID::button_show_MenuCanvas_events, tasks->IsDailyChallengeUnclaimed());
    badge(Loc::ID::button_show_MenuCanvas_weekly_missions, tasks->IsWeeklyHuntUnclaimed());
}

// Reports the achievements carried over from older saved data, each with the value 100, and
// empties the list on the way. Without a TaskHandler the list is left alone for the next time the
// panel is shown.
void MenuCanvas_game_targets::CheckLegacyAchievementData() {
    Main* main = Main::instance.get();
    if (!main || !TaskHandler::instance) return;
    auto& list = main->LegacyDataAchievementChecks;
    while (!list.empty()) {
        // The id is copied because pop_back destroys the element, and it leaves the list before
        // the report, so a second pass cannot send it again.
        const Loc::ID id = list.back();
        list.pop_back();
        TaskHandler::instance->TryUpdateProgressPlayerAchievementToSocialPlatform(id, 100);
    }
}

// The strings are the names the registry knows these fields by; renaming a C++ member does not
// change them.
ENGINE_REGISTER(MenuCanvas_game_targets) {
    t.base<GUIPanelBase>();
    t.field("PreventBubbleShowOnStart", &MenuCanvas_game_targets::PreventBubbleShowOnStart);
    t.field("Icon_speak_bubble", &MenuCanvas_game_targets::Icon_speak_bubble);
}
