// The economy rows of the command table: reward claims, paying for a gacha draw, rewarded-ad
// requests, vehicle upgrades, equipment and the vehicle, rider and theme choice. Every grant and
// spend goes through the progress owner; a claim acts only on what is claimable, and once.

#include "game/ui/framework/EventHandler.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/base/AudioLoading.h"
#include "game/base/AudioResLoad.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/base/Settings.h"
#include "game/base/Tools.h"
#include "game/base/UpgradeAsset.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/ItemData.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/SliderDataFiller.h"
#include "game/progression/SliderDataFillerEvents.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/services/ADHandler.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/CardPrefab.h"
#include "game/ui/framework/ClaimAmount.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/Gatcha_Object.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/framework/ProtoDev_Info.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/framework/UI_Event_Holder.h"
#include "game/ui/panels/MenuCanvas_ability_selection.h"
#include "game/ui/panels/MenuCanvas_end_score.h"
#include "game/ui/panels/MenuCanvas_item_selection.h"
#include "game/ui/panels/MenuCanvas_shop_vehicle_purchase.h"
#include "game/ui/panels/MenuCanvas_weeklybonuses.h"
#include "game/ui/panels/MenuCanvas_vehicles.h"

namespace {

using ID = Loc::ID;
using Panel = Gval::GUIPANEL;
using AD = ADHandler::AD_TYPE;
using IV = UserData::IntValues;
using TaskPtr = std::shared_ptr<TaskBase::Task>;

// Null while no hub exists, so callers test the result before they use it; several of them also
// end the command there when a spend would need the hub.
MenuController* hub() { return MenuController::instance.get(); }
// The platform holds the vehicle and rider on show. The upgrade, equip and select rows work on
// what it holds, not on what the pressed button names.
RotatingObjectPlatform* stage() { return RotatingObjectPlatform::instance.get(); }

// Null when there are no settings or the settings carry no feature set. Both switches below then
// read as off.
const FeatureOnOff* features() { return Settings::instance ? Settings::instance->features.get() : nullptr; }
bool adsEnabled() {
    const FeatureOnOff* f = features();
    return f && f->ironSourceAdsEnabled;
}
// Stands in for an ad or a price in several rows. Which switch is asked first differs by row: the
// draw, "double", the removals and the task skip ask adsEnabled() first, while the other ad
// rewards and the demolish row ask this one first. With both switches on, that order decides the
// outcome.
bool freeItems() {
    const FeatureOnOff* f = features();
    return f && f->development_phase_free_items;
}

// Gives a usable object in any state: the loaded asset, or a default-constructed one that is built
// on the first such call and kept. Callers can therefore read an amount without a null test.
const GeneralConfigsAsset& configs() {
    static const GeneralConfigsAsset defaults;
    return ResLoad::instance && ResLoad::instance->generalConfigsAsset ? *ResLoad::instance->generalConfigsAsset : defaults;
}

// A handler that finds no sender, panel, component or stage object to act on does nothing and
// says so once per command and missing piece.
void missing(ID command, const char* what) {
    // Keyed by command number and text together, so one command can warn about two different
    // absent pieces, once for each. The text is copied into the set, which lets a caller pass the
    // c_str() of a temporary string.
    static std::set<std::pair<int, std::string>> said;
    if (!said.emplace(int(command), what).second) return;
    engine::Log::warning(engine::enumName(command), ": no ", what);
}

void infoToast(const std::string& text) {
    if (ProtoDev_Info* toast = ProtoDev_Info::instance.get()) toast->showProtoDev_Info(text);
}

// Needs both the player and the clip table; without either the press stays silent and the rest of
// the claim goes on. The sound is placed at the event handler's position, or at a default vector
// when there is no handler.
void playMenuSound(AudioResLoad::SOUNDEFFCLIPS clip, float volume) {
    AudioLoading* audio = AudioLoading::instance.get();
    AudioResLoad* clips = AudioResLoad::instance.get();
    EventHandler* self = EventHandler::instance.get();
    if (audio && clips) audio->playAudioIn_Menu(self ? self->transform()->position() : engine::Vector3(),
                                                clips->returnAudioFile(clip), volume, false);
}
void claimSound() { playMenuSound(AudioResLoad::SOUNDEFFCLIPS::map_unlock_levelbuff, 0.65f); }

// This is the effect only. The callers credit the koins themselves through changeKoins, so adding
// or dropping this call changes no amount here. A null start is the default for claims that have
// no row image to start from.
void koinReward(const engine::Transform* start = nullptr) {
    if (MenuController* h = hub()) h->KoinRewardEffect(start, 4.0f);
}

// The warning is filed under button_watch_ad whichever command asked, so a draw, a removal or a
// task skip without an ad handler shares one log line with the ad button.
void askForAd(AD purpose, int reward = 0) {
    Main* m = Main::instance.get();
    if (ADHandler* ads = m ? m->ADHandler.get() : nullptr) ads->watchAd(purpose, "", reward);
    else missing(ID::button_watch_ad, "ad handler");
}
// Goes straight to the handler's testing payout for this purpose, with no ad requested and no
// amount passed.
void developerGrant(AD purpose) {
    Main* m = Main::instance.get();
    if (ADHandler* ads = m ? m->ADHandler.get() : nullptr) ads->userRewardedFromAdTesting(purpose);
}

// The amount a claim pays: the one carried with the shown number, else the configured fallback.
int carriedAmount(const engine::Transform* from, int fallback) { return ClaimAmount::find(from).value_or(fallback); }

// ---- claims ----

// The daily event tasks of the sender's row kind.
std::vector<TaskPtr> matchingTasks(const UI_Event_Holder& holder) {
    // Holds shared pointers rather than references into the task list, so the tasks stay alive
    // while the caller claims them and refreshes panels in its loop. Without a task handler or
    // daily list the result is empty and the caller's loop does nothing.
    std::vector<TaskPtr> found;
    TaskHandler* tasks = TaskHandler::instance.get();
    if (!tasks || !tasks->dailyPlayerEventTasks) return found;
    for (const auto& task : tasks->dailyPlayerEventTasks->tasks)
        if (task && task->userDataType == holder.userDataType) found.push_back(task);
    return found;
}

// Null in gives null out, and rowImage() accepts null as well, so the two can be chained on a row
// that has no such part.
const SliderDataFillerEvents* rowUnder(const engine::RectTransform* part) {
    return part ? part->gameObject()->getComponentInChildren<SliderDataFillerEvents>(true) : nullptr;
}
const engine::Transform* rowImage(const SliderDataFillerEvents* row) {
    return row && row->Image_bg_2 ? row->Image_bg_2->transform() : nullptr;
}

// Pays two upgrade parts for each matching task that can be claimed: one claimable task gives 2
// parts, two give 4. The vehicle is looked up before the loop, so that when it cannot be found the
// function returns with the tasks still unclaimed.
void claimDailyPart(const UI_Event_Holder& holder) {
    Main* m = Main::instance.get();
    PlayerProgress* progress = PlayerProgress::current();
    if (!m || !m->userData || !progress) return;
    const auto vehicle = ResLoad::getVehicleData(Gval::GLOBALTYPE(m->userData->getInt(IV::DailyRewardVehicle)));
    if (!vehicle) return missing(ID::button_claim_reward, "daily reward vehicle");
    // Serves only as the start point of the flying reward. When the row or its image is absent the
    // parts are still granted and just the effect is left out.
    const engine::Transform* from = rowImage(rowUnder(holder.Letters_Event_UI.get()));
    for (const auto& task : matchingTasks(holder)) {
        // claimTask both tests and marks the task, so it has to stand before the grant. A task it
        // turns down is passed over and the loop goes on to the next one.
        if (!PlayerProgress::claimTask(*task)) continue;
        progress->addVehicleUpgradePart(vehicle, 2);
        if (MenuController* h = hub(); h && from) {
            // The effect object may be null, so it is tested before the hub sends it from the row
            // image to the vehicles button.
            if (engine::GameObject* flying = ResLoad::instantiateEffectCallDestroy(ResLoad::EffectPrefabs::UI_Item_Rewards_Holder,
                                                                                   from->position(), 4.0f))
                h->instantiateNotificationItemFromReadyInstance_Canvas(flying, from, h->Button_Vehicles.get(), 0.05f);
        }
        GUIPanels::updateAllPanelsData("update_events");
        claimSound();
    }
}

// Here claiming the task is the whole step: no amount is credited in this function. Panels are
// refreshed per claimed task, while the sound stands after the loop and so plays one time per
// press.
void claimDailyEvent(const UI_Event_Holder& holder) {
    for (const auto& task : matchingTasks(holder))
        if (PlayerProgress::claimTask(*task)) GUIPanels::updateAllPanelsData("update_events");
    playMenuSound(AudioResLoad::SOUNDEFFCLIPS::menu_present_open, 0.75f);
}

// Shared by the three weekly claims. The kind picks the stored value that tracks the hunt, that
// value decides whether the hunt is ready, and a successful claim leads straight into a mine run.
void claimWeeklyHunt(const std::string& kind) {
    Main* m = Main::instance.get();
    PlayerProgress* progress = PlayerProgress::current();
    TaskHandler* tasks = TaskHandler::instance.get();
    if (!m || !m->userData || !progress || !tasks) return;
    // The last branch takes any kind that is not one of the two named ones. claimReward passes
    // just the three weekly arguments, so in practice it means "weeklyminedrawgacha".
    const IV marker = kind == "weeklymine"        ? IV::Progress_Weekly_Map_Peace_Collect
                      : kind == "weeklyminetheme" ? IV::Defeated_WeeklyBosses
                                                  : IV::WeeklyDrawGacha;
    // only the week's finished hunt is claimed: the boss week by its count of bosses, the others
    // by their completed mark
    bool ready = m->userData->getInt(marker) == int(TaskProgressMarker::COMPLETED_UNCLAIMED);
    // Replaces the mark test made above, since this stored value is a count and comparing it with
    // the completed mark would say nothing. Readiness comes from the active hunt instead: its
    // first task must be of the boss kind and the hunt must still be unclaimed.
    if (marker == IV::Defeated_WeeklyBosses) {
        const auto week = tasks->GetCurrentActiveWeeklyHunt();
        ready = !week.tasks.empty() && week.tasks[0] && week.tasks[0]->taskType == Gval::TaskType::DEFEATBOSSES &&
                tasks->IsWeeklyHuntUnclaimed();
    }
    // The order matters: claimWeeklyStep is not called unless the hunt is ready, and when it
    // returns false nothing after it happens, neither the completion, nor the schedule, nor the
    // run.
    if (!ready || !progress->claimWeeklyStep(marker)) return;
    tasks->SetWeeklyHuntCompleted(m->userData->getInt(IV::WeeklyHuntsProgressIndex));
    if (kind == "weeklymine") {
        // Only the "weeklymine" kind also marks the first weekly task as claimed and sets the wait
        // before the next hunt, which is configured in seconds. The list and its first entry are
        // tested because either may be absent.
        if (tasks->weeklyPlayerEventTasks && !tasks->weeklyPlayerEventTasks->tasks.empty() &&
            tasks->weeklyPlayerEventTasks->tasks[0])
            tasks->weeklyPlayerEventTasks->tasks[0]->progress = int(TaskProgressMarker::CLAIMED);
        progress->scheduleNextWeeklyHunt(configs().WeeklyHuntAvailableAfterTimeInSeconds);
    }
    claimSound();
    // The argument is fixed and does not depend on the kind claimed. startRun reads "weeklymine"
    // as the order to select the MINE theme before the level loads, so all three kinds lead into
    // the mine.
    EventHandler::eventReceived(ID::button_start, "weeklymine");
}

// Second half of the "doubleloginbonus" request: watchAd writes the amount into RewardValue, and
// this function pays it out and clears it.
void claimDoubledLoginBonus() {
    Main* m = Main::instance.get();
    PlayerProgress* progress = PlayerProgress::current();
    if (!m || !m->userData || !progress || !m->PlayStateValuesInfo) return;
    // the doubled koins were promised when the ad was asked for; they are paid now, once
    int& promised = m->PlayStateValuesInfo->RewardValue;
    // promised is a reference to the shared value, not a copy, so zeroing it below is what stops a
    // repeat. With 300 held, the first call credits 300 and leaves 0; a second call returns here
    // and also skips the item grant.
    if (promised <= 0) return;
    progress->changeKoins(promised);
    promised = 0;
    const auto item = Gval::GLOBALTYPE(m->userData->getInt(IV::DailyItemRewardType));
    // The day's item is optional: with type None only the koins are paid. The stored type is
    // cleared afterwards, so a later bonus does not pick up this day's item.
    if (item != Gval::GLOBALTYPE::None) progress->AddAmountOfItemsInStock(item, configs().AmountOfDailyLoginItemsToAddStock);
    m->userData->setInt(IV::DailyItemRewardType, 0);
    // The item goes into the stock, so the vehicles button is made to draw attention to it. This
    // is display only and is skipped when the button or its indicator is absent.
    if (MenuController* h = hub(); h && h->Button_Vehicles)
        if (auto* indicator = h->Button_Vehicles->gameObject()->getComponent<NotificationIndicator>())
            indicator->TriggerIndicationEffect(
                "", "", NotificationIndicator::NOTIFICATION_INDICATION_TYPE::UI_BUMP_UP_DOWN_SCALE_CODE_SHOW_HIGHLIGHT_CIRCLE);
    koinReward();
    GUIPanels::closePanel(Panel::MenuCanvas_bonus_window);
    if (MenuController* h = hub()) h->ShowKoinBurstsFromThemes();
}

// The plain login bonuses differ just in their amount, the panel to close and whether koin bursts
// from the themes follow, so claimReward passes those three in.
void claimKoins(int amount, Panel close, bool bursts) {
    if (PlayerProgress* progress = PlayerProgress::current()) progress->changeKoins(amount);
    koinReward();
    GUIPanels::closePanel(close);
    if (MenuController* h = hub(); h && bursts) h->ShowKoinBurstsFromThemes();
}

// The holder is null when the press does not come from an event row. The task claim and the
// closing of the events panel belong to the row and are skipped then; the unlock itself is common
// to both ways.
void claimThemeUnlock(const UI_Event_Holder* holder) {
    Main* m = Main::instance.get();
    TaskHandler* tasks = TaskHandler::instance.get();
    if (!m || !tasks || !m->PlayStateValuesInfo) return;
    if (holder) {
        // the unlock is the row's reward: only a completed, unclaimed row unlocks
        bool claimed = false;
        // claimTask stands to the left of || on purpose. Written the other way round, the first
        // success would short-circuit the expression and leave the remaining matching tasks
        // unclaimed. The explicit marker stores a theme unlock as its own claimed state instead of
        // the default one.
        for (const auto& task : matchingTasks(*holder)) claimed = PlayerProgress::claimTask(*task, TaskProgressMarker::THEME_UNLOCK_CLAIMED) || claimed;
        if (!claimed) return;
        GUIPanels::closePanel(Panel::MenuCanvas_events);
    }
    // The theme whose progress is raised and the one recorded as newly opened must be the same, so
    // both lines read DailyRewardTheme.
    m->IncreaseThemeProgressValue(tasks->DailyRewardTheme);
    m->PlayStateValuesInfo->NewThemeOpened = tasks->DailyRewardTheme;
    claimSound();
}

// Pays once per press however many matching tasks are claimed: the loop only finds out whether
// there was one, and the amount is credited after it.
void claimSnapshots(const UI_Event_Holder* holder) {
    const SliderDataFillerEvents* row = holder ? rowUnder(holder->Daily_Theme_UI.get()) : nullptr;
    if (holder) {
        bool claimed = false;
        // The call comes before || so that each matching task is claimed even after an earlier one
        // has succeeded.
        for (const auto& task : matchingTasks(*holder)) claimed = PlayerProgress::claimTask(*task) || claimed;
        if (!claimed) return;
    }
    // The fallback is the same value payForDraw charges in koins, so a row that carries no amount
    // pays for exactly one draw.
    const int amount = carriedAmount(row ? row->transform() : nullptr, configs().Cost_TryGatcha_Value);
    if (PlayerProgress* progress = PlayerProgress::current()) progress->changeKoins(amount);
    // Takes its start point from the row, so it runs before the events panel is closed.
    koinReward(rowImage(row));
    GUIPanels::closePanel(Panel::MenuCanvas_events);
    claimSound();
}

// Picks tasks by their type rather than by the row's kind, so the claim works without a holder.
// The holder is needed only to find where the box effect starts.
void claimAllTreasures(const UI_Event_Holder* holder) {
    TaskHandler* tasks = TaskHandler::instance.get();
    PlayerProgress* progress = PlayerProgress::current();
    if (!tasks || !tasks->dailyPlayerEventTasks || !progress) return;
    bool claimed = false;
    for (const auto& task : tasks->dailyPlayerEventTasks->tasks)
        if (task && task->taskType == Gval::TaskType::COLLECTALLTREASURES)
            claimed = PlayerProgress::claimTask(*task) || claimed;
    if (!claimed) return;
    // Stands outside the loop: one box per successful press, also when several tasks of this type
    // were claimed together.
    progress->changeMysteryBoxes(1);
    const SliderDataFillerEvents* row = holder ? rowUnder(holder->CollectAllTreasures_UI.get()) : nullptr;
    MenuController* h = hub();
    // From here to the end of the block it is display only. The box is already credited, so an
    // absent hub, row, button or image costs the player nothing but the effect.
    if (h && row && row->Button_claim_reward && rowImage(row)) {
        engine::Transform* button = row->Button_claim_reward->transform();
        if (auto tmpl = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::UI_MysteryBox_Reward)) {
            engine::GameObject* box = engine::instantiate(tmpl.get(), button, false);
            // Enlarges at most the first two children, and the bound keeps getChild within range:
            // five children give two enlarged, one gives one, none gives none.
            for (int i = 0; i < std::min(2, box->transform()->childCount()); ++i)
                box->transform()->getChild(i)->setLocalScale(engine::Vector3(2, 2, 2));
            box->transform()->setPosition(button->position());
            h->instantiateNotificationItemFromReadyInstance_Canvas(box, rowImage(row), h->Button_Gatcha.get(), 0.05f);
        }
    }
    claimSound();
    GUIPanels::closePanel(Panel::MenuCanvas_events);
}

// The day chosen in the open login calendar, once a day.
void claimCalendarDay() {
    // The availability flag is the once-a-day guard. It is tested before the calendar is searched,
    // so a further press on the same day ends here without a warning.
    Main* m = Main::instance.get();
    if (!m || !m->PlayStateValuesInfo || !m->PlayStateValuesInfo->DailyLoginRewardIsAvailable) return;
    GUIPanelBase* calendar = GUIPanels::getInstance(Panel::MenuCanvas_login_calendar);
    // The calendar panel carries the chosen day as a ClaimAmount with kind and amount. If none is
    // found the function returns before the flag is touched, and the day stays claimable.
    const ClaimAmount* day = calendar ? ClaimAmount::findCarrier(calendar->transform()) : nullptr;
    if (!day) return missing(ID::button_claim_reward, "day chosen in the login calendar");
    // Cleared before the reward panel opens, so a second press while that panel is showing finds
    // nothing to claim.
    m->PlayStateValuesInfo->DailyLoginRewardIsAvailable = false;
    // Nothing is credited in this function. The chosen kind and amount are turned into a reward
    // instance and handed to the claim panel.
    GUIPanels::showGUIPanel(Panel::MenuCanvas_reward_claim,
                            GUIPanelActions::GetRewardInstance(GUIPanelActions::calendarDayReward(day->kind, day->amount),
                                                               "dailycalendarlogin"));
}

// Routes a claim by its text argument; an argument that matches no branch does nothing. The holder
// is looked for on the sender itself, not on its parents or children, so the row object has to be
// passed as the sender.
void claimReward(const std::string& arg, engine::Transform* sender) {
    const UI_Event_Holder* holder = sender ? sender->gameObject()->getComponent<UI_Event_Holder>() : nullptr;
    const GeneralConfigsAsset& g = configs();
    // These two find their tasks through the row's kind and cannot work without a holder, hence
    // the warning. The theme, snapshot and treasure claims further down accept a null holder.
    if (arg == "getpart" || arg == "eventdaily") {
        if (!holder) return missing(ID::button_claim_reward, "event row");
        if (arg == "getpart") claimDailyPart(*holder);
        else claimDailyEvent(*holder);
    } else if (arg == "weeklymine" || arg == "weeklyminetheme" || arg == "weeklyminedrawgacha") {
        claimWeeklyHunt(arg);
    } else if (arg == "bonus_dailycalendarloginbonus") {
        claimCalendarDay();
    } else if (arg == "bonus_dailyloginbonusdoubled") {
        claimDoubledLoginBonus();
    } else if (arg == "bonus_dailyloginbonus") {
        // This bonus can differ from press to press, so its amount is read from the sender. The
        // two first-time bonuses below take fixed amounts from the configuration.
        claimKoins(carriedAmount(sender, g.Cost_TryGatcha_Value), Panel::MenuCanvas_bonus_window, true);
    } else if (arg == "bonus_firsttimedailylogin") {
        claimKoins(g.DailyLoginBonus, Panel::MenuCanvas_firsttimeloginbonus, true);
    } else if (arg == "bonus_firstlogin") {
        claimKoins(g.FirstTimeLoginBonus, Panel::MenuCanvas_firsttimeloginbonus, false);
    } else if (arg == "bonus_totem") {
        // The active test comes first, so a weekly bonuses panel that exists but is closed counts
        // as absent and its bonus is not claimed.
        auto* bonuses = GUIPanels::isPanelActive(Panel::MenuCanvas_weeklybonuses)
                            ? dynamic_cast<MenuCanvas_weeklybonuses*>(GUIPanels::getInstance(Panel::MenuCanvas_weeklybonuses))
                            : nullptr;
        if (!bonuses) return missing(ID::button_claim_reward, "open weekly bonuses panel");
        bonuses->BonusClaimed();
    } else if (arg == "thememissions") {
        // Grants nothing here; it only opens the panel for completed missions.
        GUIPanels::showGUIPanel(Panel::MenuCanvas_missions_completed);
    } else if (arg == "unlocktheme") {
        claimThemeUnlock(holder);
    } else if (arg == "dailysnapshots") {
        claimSnapshots(holder);
    } else if (arg == "alltreasurescol") {
        claimAllTreasures(holder);
    }
}

// ---- the gacha draw ----

void payForDraw(const std::string& arg) {
    // The order is fixed: machine ready, hub present, payment made, buttons changed, draw started.
    // Each way of paying either falls through to the draw or returns, so the last two lines are
    // reached only when the draw may go ahead.
    Gatcha_Object* claw = Gatcha_Object::onStage();
    // nothing is paid while the machine cannot start a draw
    if (!claw) return missing(ID::button_open_gatch_box, "gacha machine");
    // A second press while a draw is running ends here, before any currency is touched.
    if (claw->drawUnderway()) return;
    MenuController* h = hub();
    if (!h) return missing(ID::button_open_gatch_box, "menu hub");
    if (arg == "use_gold") {
        // A negative amount spends. When the call reports false the press ends and no draw starts.
        if (!h->UpdateCurrencyMysteryBox_info(-1, true)) return;
    } else if (arg == "watch_ad") {
        // With ads on this press only asks for the ad and returns, so the draw is not started
        // here. With ads off, the free-items switch is the one way for this argument to reach the
        // draw.
        if (adsEnabled()) return askForAd(AD::OPEN_GACHA_BOX);
        if (!freeItems()) return;
    } else if (arg == "use_koins") {
        // The && makes koins the second choice: a box is tried first, and koins are charged only
        // if that fails. With a price of 100, a player who has a box spends the box and keeps the
        // 100; one without a box pays 100; one with neither gets no draw.
        if (!h->UpdateCurrencyMysteryBox_info(-1, false) && !h->UpdateCurrency_info(-configs().Cost_TryGatcha_Value)) return;
    } else {
        return;
    }
    h->ChangeButtonLayoutPressButtons(Panel::MenuCanvas_gatcha, false);
    claw->PickUpGatchaBox(false);
}

// ---- rewarded ads ----

bool doubleLoginAdPending() {
    // Needs both signs: the handler's current ad is for the doubled bonus and the ad panel is
    // still open. Testing the panel too means that an ad entry left in the handler after the panel
    // has closed does not block a new request.
    Main* m = Main::instance.get();
    const ADHandler* ads = m ? m->ADHandler.get() : nullptr;
    return ads && ads->currentAdToWatch && ads->currentAdToWatch->adType == AD::DOUBLELOGINBONUS &&
           GUIPanels::isPanelActive(Panel::MenuCanvas_ad_watch);
}

// Each argument names a reward, and the branches differ in what happens without an ad: some use
// the testing payout when free items are on, while "retrymine" goes to the ad handler whatever the
// switches say.
void watchAd(const std::string& arg, engine::Transform* sender) {
    if (arg == "double") {
        // Without ads but with free items, the doubling command is sent directly, and its row
        // calls doubleKoins on the results panel.
        if (adsEnabled()) askForAd(AD::DOUBLE_KOINS);
        else if (freeItems()) EventHandler::eventReceived(ID::button_double_your_reward, "");
    } else if (arg == "retrymine") {
        askForAd(AD::RETRYMINE);
    } else if (arg == "dailytaskscompleted") {
        // Returns before the amount is worked out, because the testing payout takes a purpose and
        // no amount.
        if (freeItems()) return developerGrant(AD::DAILYTASKSCOMPLETEDREWARD);
        GUIPanelBase* window = GUIPanels::getInstance(Panel::MenuCanvas_dailytaskscompletedbonus_window);
        // The amount travels with the request, read from the bonus window, or from the configured
        // daily maximum when the window or its number is absent.
        askForAd(AD::DAILYTASKSCOMPLETEDREWARD,
                 carriedAmount(window ? window->transform() : nullptr, configs().MaxKoinsCollectedDailyBonus));
    } else if (arg == "getextrapart") {
        if (freeItems()) developerGrant(AD::EXTRAPART);
        else askForAd(AD::EXTRAPART);
    } else if (arg == "doubleloginbonus") {
        Main* m = Main::instance.get();
        // The pending test must come before RewardValue is written. Otherwise a second press
        // during the ad could replace the amount already promised.
        if (!m || !m->PlayStateValuesInfo || doubleLoginAdPending()) return;
        // the doubled bonus is paid when the ad pays out; a cancelled ad leaves it unpaid
        m->PlayStateValuesInfo->RewardValue = carriedAmount(sender, configs().Cost_TryGatcha_Value);
        // Both ways run after the amount has been stored, because claimDoubledLoginBonus pays what
        // it finds there and pays nothing at 0.
        if (freeItems()) developerGrant(AD::DOUBLELOGINBONUS);
        else askForAd(AD::DOUBLELOGINBONUS);
    }
}

// ---- upgrades and equipment ----

void upgradeVehicle(const std::string& arg) {
    // Raises the vehicle on the platform by one level. The checks and the payment come first; the
    // effect, the level indicator, the sound and the toast only follow a level that has really
    // been raised.
    RotatingObjectPlatform* s = stage();
    const std::shared_ptr<CharacterData> vehicle = s ? s->selectedVehicle : nullptr;
    if (!vehicle) return missing(ID::button_upgrade_vehicle, "selected vehicle");
    std::optional<UpgradeAsset::UpgradeStats> next;
    // Gives two answers: the return value tells whether the upgrade points suffice, and next is
    // filled when there is a further level. They are separate because "koins" may go ahead without
    // enough points but never without a next level.
    const bool enoughPoints = GUIPanelActions::IsVehicleLevelUpAvailable(*vehicle, next);
    if (!next) return;  // locked, without upgrades or at the top level
    if (arg == "free") {
        if (!enoughPoints) return;
    } else if (arg == "koins") {
        MenuController* h = hub();
        if (!h || !h->EnoughCurrencyForVehicleUpgrade(vehicle, true)) return;
    } else {
        return;
    }
    // The clamp protects the narrowing to eight bits. A level that needs 300 points passes 255; a
    // bare cast would wrap it to 44. In the same way -5 becomes 0 and not 251.
    vehicle->increaseVehicleLevelByOne(uint8_t(std::clamp(next->PointsToUpgrade, 0, 255)));
    // The model may not be on the platform. The level is already raised by then, so only the
    // effect is skipped.
    if (engine::GameObject* model = s->getObjectInstanceOnPlatform(vehicle->globalType)) {
        if (engine::GameObject* effect =
                ResLoad::instantiateEffectCallDestroy(ResLoad::EffectPrefabs::Effect_Gacha_Refresh, engine::Vector3(), 5.0f)) {
            effect->transform()->setParent(model->transform(), false);
            effect->transform()->setRotation(s->transform()->rotation());
        }
    }
    // A dynamic_cast of a null pointer gives null, so this one test covers both an absent garage
    // panel and one of another type. The same pattern is used for the other panels below.
    if (auto* garage = dynamic_cast<MenuCanvas_vehicles*>(GUIPanels::getInstance(Panel::MenuCanvas_vehicles)))
        garage->RotateLevelIndicator();
    playMenuSound(AudioResLoad::SOUNDEFFCLIPS::menu_unlock_general, 0.75f);
    const auto& info = vehicle->characterInfoAsset;
    // Reads the level after the raise. With five entries in Stats the toast appears once the
    // vehicle reaches level 5.
    if (info && info->UpgradeValues && vehicle->getCharacterLevel() >= int(info->UpgradeValues->Stats.size()))
        infoToast("HIGHEST LEVEL FOR THIS VEHICLE REACHED!");
}

void openItemSelection(engine::Transform* sender) {
    auto* garage = dynamic_cast<MenuCanvas_vehicles*>(GUIPanels::getInstance(Panel::MenuCanvas_vehicles));
    if (garage) {
        const engine::GameObject* upgrade = garage->Button_Upgrade.get();
        // An upgrade counts as waiting when the second child of the upgrade button is switched on
        // or the confirm buttons are showing. The childCount test must come first, because
        // getChild(1) needs at least two children. Without a garage panel this check is skipped
        // and the selection opens directly.
        const bool upgradeFirst = (upgrade && upgrade->transform()->childCount() > 1 &&
                                   upgrade->transform()->getChild(1)->gameObject()->activeSelf()) ||
                                  (garage->Buttons_ConfirmUpgrade && garage->Buttons_ConfirmUpgrade->activeSelf());
        if (upgradeFirst) return infoToast("LET'S UPGRADE THE VEHICLE FIRST!");
    }
    GUIPanels::showGUIPanel(Panel::MenuCanvas_item_selection, sender);
}

// Passes the choice on to the panel the argument names; nothing is equipped or bought here. The
// sender is handed over with the item, so the panel knows which entry was pressed.
void selectItem(const std::string& arg, engine::Transform* sender) {
    const ItemData* data = sender ? sender->gameObject()->getComponent<ItemData>() : nullptr;
    if (!data) return missing(ID::button_select_item, "item on the sender");
    if (arg == "item") {
        if (auto* panel = dynamic_cast<MenuCanvas_item_selection*>(GUIPanels::getInstance(Panel::MenuCanvas_item_selection)))
            panel->selectItem(data->itemAsset, sender->gameObject());
    } else if (arg == "ability") {
        if (auto* panel = dynamic_cast<MenuCanvas_ability_selection*>(GUIPanels::getInstance(Panel::MenuCanvas_ability_selection)))
            panel->selectItem(data->itemAsset, sender->gameObject());
    } else if (arg == "vehicle") {
        // Unlike the two branches above, this one passes the vehicle's type rather than an item
        // asset, and it warns when its panel is absent.
        auto* listing = dynamic_cast<MenuCanvas_shop_vehicle_purchase*>(
            GUIPanels::getInstance(Panel::MenuCanvas_shop_vehicle_purchase));
        if (!listing) return missing(ID::button_select_item, "vehicle purchase panel");
        listing->SelectVehicle(data->GlobalType, sender->gameObject());
    }
}

// Called after the inventory has changed, so the garage shows the new slots. The vehicle is
// dereferenced and must not be null; equipItem has tested it by then.
void refillGarage(RotatingObjectPlatform& s, const std::shared_ptr<CharacterData>& vehicle) {
    if (auto* garage = dynamic_cast<MenuCanvas_vehicles*>(GUIPanels::getInstance(Panel::MenuCanvas_vehicles)))
        garage->FillItemsAndSlotsForVehicle(s.getObjectInstanceOnPlatform(vehicle->globalType), vehicle);
}

// Equips or removes the item chosen in the selection panel. Each change is made twice, in the
// vehicle's live inventory and in its save, and the two have to stay in step.
void equipItem(const std::string& arg) {
    if (arg == "out_of_stock") {
        if (MenuController* h = hub()) h->setActiveMainButton(h->Button_Chest.get());
        GUIPanels::showGUIPanel(Panel::MenuCanvas_shop);
        return;
    }
    // Other arguments are turned away before anything is looked up. The argument goes into the
    // text, so each unknown one is logged once under its own name.
    if (arg != "equip_item" && arg != "unequip") {
        // nothing equips a rider's ability ("equip_ability") or anything else
        missing(ID::button_equip_item, ("handler for '" + arg + "'").c_str());
        return;
    }
    RotatingObjectPlatform* s = stage();
    const std::shared_ptr<CharacterData> vehicle = s ? s->selectedVehicle : nullptr;
    auto* panel = dynamic_cast<MenuCanvas_item_selection*>(GUIPanels::getInstance(Panel::MenuCanvas_item_selection));
    UserData* ud = PlayerProgress::currentUserData();
    // The vehicle, the chosen item and the user data are all confirmed before the first change, so
    // a return here leaves inventory and save as they were.
    if (!vehicle || !vehicle->inventory) return missing(ID::button_equip_item, "selected vehicle");
    if (!panel || !panel->selectedItem) return missing(ID::button_equip_item, "chosen item");
    if (!ud) return;
    auto save = ud->findVehicleSave(vehicle->globalType);
    // A vehicle without a save record gets one at level 1, because the item calls below need a
    // record to write to.
    if (!save) save = ud->addVehicleLevel(vehicle->globalType, 1);
    // A shared pointer of its own keeps the asset alive while the inventory changes and the panel
    // closes.
    const std::shared_ptr<ItemAsset> chosen = panel->selectedItem;
    if (arg == "equip_item") {
        // The panel knows what sits in the slot. An occupied slot means a replacement, where the
        // old item also has to leave the save; an empty one means a plain equip.
        const std::shared_ptr<ItemAsset> equipped = panel->EquippedItemAsset;
        if (equipped) {
            vehicle->inventory->unequipAndReplace(equipped, chosen);
            ud->clearVehicleItem(save, equipped->globalType);
        } else {
            vehicle->inventory->equip(chosen);
        }
        // Tells the platform which item was just added. It is set before refillGarage runs, so the
        // value is already there when the slots are filled.
        s->itemRecentlyAdded = chosen->globalType;
        ud->updateVehicleItemLevel(save, chosen->globalType, 1);
        if (Analytics::Analytics_Session) ++Analytics::Analytics_Session->equip_item;
    } else {
        // Removal goes by the type of the item selected in the panel, and the same type is cleared
        // from the save.
        vehicle->inventory->unequip(chosen->globalType);
        ud->clearVehicleItem(save, chosen->globalType);
    }
    refillGarage(*s, vehicle);
    GUIPanels::closePanel(Panel::MenuCanvas_item_selection);
}

// One routine for two commands: the command picks the ad purpose, and the item comes from the
// ability dialog's linked item in both cases.
void removeItemOrAbility(ID command) {
    const AD purpose = command == ID::button_remove_ability ? AD::REMOVE_ABILITY_BY_AD : AD::REMOVE_ITEM_BY_AD;
    GUIPanelBase* dialog = GUIPanels::getInstance(Panel::MenuCanvas_ability_dialog);
    const ItemData* data = dialog && dialog->linkedItem ? dialog->linkedItem->gameObject()->getComponent<ItemData>() : nullptr;
    MenuController* h = hub();
    if (!data || !data->itemAsset || !h) return missing(command, "item of the ability dialog");
    // the ad's payout takes off what the hub holds; the holder goes with each removal
    if (!h->tempItemAssetHolder) {
        // The holder is a plain object made on demand. It is placed under the hub's trash object
        // when there is one, and used without a parent otherwise.
        h->tempItemAssetHolder = engine::GameObject::create("tempItemAssetHolder");
        if (h->trash) h->tempItemAssetHolder->transform()->setParent(h->trash->transform(), false);
    }
    // Reuses the data component left by an earlier request, so a holder that is still there does
    // not gather a second one.
    ItemData* held = h->tempItemAssetHolder->getComponent<ItemData>();
    if (!held) held = h->tempItemAssetHolder->addComponent<ItemData>();
    // Filled before the ad is asked for, since the payout comes later and by then this holder is
    // where the item is found. A newer request replaces the older item.
    held->itemAsset = data->itemAsset;
    // The removal costs one unit of the secondary currency, and a refused spend ends it before any
    // ad or removal.
    if (!h->UpdateCurrency_info_secondary(-1)) return;
    if (adsEnabled()) askForAd(purpose);
    else if (freeItems()) GUIPanelActions::RemoveItemOrAbility(data->itemAsset, purpose, false);
}

// ---- selection ----

void selectCharacter() {
    // The choice is written to three places that must agree: Main for the coming run, the platform
    // for the display and the progress owner for the save.
    Main* m = Main::instance.get();
    RotatingObjectPlatform* s = stage();
    PlayerProgress* progress = PlayerProgress::current();
    if (!m || !s || !s->selectedCharacter) return missing(ID::button_select_character, "rider on the stage");
    m->selectedCharacter = s->selectedCharacter;
    s->selectObject(s->selectedCharacter->globalType);
    if (progress) progress->storeSelectedCharacter(s->selectedCharacter->globalType);
    // The empty argument matters: backToMenu then closes the top panel and shows the menu, whereas
    // "stut" or "skip_end" would leave a tutorial run and load the menu scene.
    EventHandler::eventReceived(ID::button_menu, "");
}

// Chooses a vehicle from a card rather than from the platform. No menu command follows, so the
// current view stays open.
void selectRide(engine::Transform* sender) {
    CardPrefab* card = sender ? sender->gameObject()->getComponent<CardPrefab>() : nullptr;
    Main* m = Main::instance.get();
    if (!card || !card->cardAsset || !m) return missing(ID::button_select_ride, "vehicle card");
    card->selectCard(true, false);
    m->selectedVehicle = ResLoad::getCharacterData(card->cardAsset->characterInfoAsset);
}

// Two sources for the choice: "eventselect" takes the vehicle of the daily task, any other
// argument the one on the platform. Both end by returning to the menu, but a refused choice
// returns early and leaves the view as it is.
void selectVehicle(const std::string& arg) {
    Main* m = Main::instance.get();
    RotatingObjectPlatform* s = stage();
    if (!m || !s || !s->selectedVehicle) return missing(ID::button_select_vehicle, "vehicle on the stage");
    if (arg == "eventselect") {
        TaskHandler* tasks = TaskHandler::instance.get();
        const TaskPtr task = tasks ? tasks->GetDailyVehicleTask() : nullptr;
        const auto vehicle = task ? ResLoad::getVehicleData(task->targetGType) : nullptr;
        if (!vehicle) return;
        m->selectedVehicle = vehicle;
        // With the garage open the platform must really switch to the vehicle, and the home button
        // becomes the active one. With it closed, noting the vehicle on the platform is enough.
        if (GUIPanels::isPanelActive(Panel::MenuCanvas_vehicles)) {
            s->selectObject(vehicle->globalType);
            if (MenuController* h = hub()) h->setActiveMainButton(h->Button_Home.get());
        } else {
            s->selectedVehicle = vehicle;
        }
    } else {
        // A reference to the platform's own pointer, not a copy, so it follows any change made to
        // selectedVehicle.
        const auto& vehicle = s->selectedVehicle;
        TaskHandler* tasks = TaskHandler::instance.get();
        // A locked vehicle can still be chosen while it has bonus runs left. Locked with runs left
        // passes; locked without them stops at the next line.
        const bool bonusRun = tasks && tasks->GetBonusRunStatus(vehicle->globalType) == Gval::BONUSRUNSTATUS::BONUSRUNSLEFT;
        if (!vehicle->isUnlocked() && !bonusRun) return;
        m->selectedVehicle = vehicle;
        s->selectObject(vehicle->globalType);
    }
    EventHandler::eventReceived(ID::button_menu, "");
}

void selectTheme(const std::string& arg) {
    Main* m = Main::instance.get();
    const int value = EventHandler::parseArgToInt(arg);
    // Both bounds are excluded, since NONE and LAST are not themes a player can pick. The test
    // must come before the cast and the store.
    if (!m || !m->userData || value <= int(Gval::THEME::NONE) || value >= int(Gval::THEME::LAST)) return;
    const auto theme = Gval::THEME(value);
    // The comparison stands before the store so that it sees the earlier choice. A press on
    // another theme only selects it; a press on the theme already selected opens its page.
    if (theme == m->GetSelectedTheme()) GUIPanels::showGUIPanel(Panel::MenuCanvas_themeinfo);
    m->userData->setInt(IV::Selected_THEME, value);
    GUIPanels::updateAllPanelsData("sel_the");
}

// ---- other rows ----

// Where a point of the world shows on the hub's canvas, as the active camera sees it; without
// that camera or canvas the point itself.
engine::Vector3 onHubCanvas(const MenuController& h, engine::Vector3 world) {
    // The camera, the canvas and the canvas's rectangle are all needed for the conversion, and any
    // of them may be absent, for example when the hub has no canvas above it.
    const engine::GameObject* cameraObject = Main::activeCamera.get();
    const engine::Camera* camera = cameraObject ? cameraObject->getComponent<engine::Camera>() : nullptr;
    const engine::Canvas* canvas = h.getComponentInParent<engine::Canvas>(true);
    const auto* rect = canvas ? dynamic_cast<const engine::RectTransform*>(canvas->transform()) : nullptr;
    if (!camera || !rect) return world;
    const engine::Vector2 p = Tools::WorldToCanvasPosition(canvas, rect, camera, world);
    // The result is a flat canvas position, so depth is set to 0 and the point's distance from the
    // camera is dropped.
    return engine::Vector3(p.x, p.y, 0);
}

// Only "claim_res_c" credits currency. "claim_res_upgrade" shows the same flying items and empties
// the notification without a payment here.
void claimResource(const std::string& arg, engine::Transform* sender) {
    NotificationIndicator* indicator = sender ? sender->gameObject()->getComponent<NotificationIndicator>() : nullptr;
    if (indicator && (arg == "claim_res_c" || arg == "claim_res_upgrade")) {
        // A reference into the indicator, so that clearing the values below empties the
        // notification itself and not a copy.
        NotificationLog::Notification& note = indicator->myNotification;
        if (arg == "claim_res_c") {
            if (PlayerProgress* progress = PlayerProgress::current()) {
                progress->changeKoins(int(note.val1));
                progress->changeCurrency2(int(note.val2));
            }
        }
        // Must run before the values are cleared, because the items are created from the same
        // note.
        if (MenuController* h = hub(); h && h->menuEffects)
            indicator->createNotificationItems(onHubCanvas(*h, sender->position()), sender->gameObject(),
                                               h->menuEffects->transform(), note);
        // Keeps a claim from paying twice. A note with 50 in val1 credits 50 on the first press
        // and 0 on the next.
        note.val1 = 0;
        note.val2 = 0;
    } else if (!indicator && arg != "claim_pvp") {
        missing(ID::ui_claim_resource, "notification on the sender");
    }
    // Runs for any argument, also when the sender had no indicator, so the panels are refreshed
    // after each press of this row.
    GUIPanels::updateAllPanelsData("com_upd_call");
}

// Skips the task linked to the pressed row for one unit of the secondary currency. All pieces are
// checked before the spend, so a press that lacks a row, task or hub costs nothing.
void skipMissionTask(engine::Transform* sender) {
    const SliderDataFiller* row = sender ? sender->gameObject()->getComponent<SliderDataFiller>() : nullptr;
    Main* m = Main::instance.get();
    MenuController* h = hub();
    if (!row || !row->linkedTask || !m || !h) return missing(ID::button_skip_mission_task, "task row");
    if (!h->UpdateCurrency_info_secondary(-1)) return;
    if (adsEnabled()) {
        // The ad finishes after this function has returned, so the task is put in Main before the
        // request and does not depend on the row still being there.
        m->skipTaskTemporaryHolder = row->linkedTask;
        return askForAd(AD::SKIP_MISSION_TASK);
    }
    if (!freeItems()) return;
    TaskHandler* tasks = TaskHandler::instance.get();
    if (!tasks) return;
    // The result decides the display: false refreshes the theme page if there is one, while true
    // hides the resource and menu buttons and opens the completed missions panel.
    if (!tasks->skipMissionTask(row->linkedTask)) {
        if (GUIPanelBase* info = GUIPanels::getInstance(Panel::MenuCanvas_themeinfo)) info->updateUI("com_upd_call");
    } else {
        h->showOrHideButton(ID::resource_buttons, false, 0);
        h->showOrHideButton(ID::menu_buttons, false, 0);
        GUIPanels::showGUIPanel(Panel::MenuCanvas_missions_completed);
    }
}

// Works in two steps: "query" opens the question panel, and "demolish" is the answer given there.
// Other arguments are ignored.
void demolish(const std::string& arg) {
    if (arg == "query") return GUIPanels::showGUIPanel(Panel::MenuCanvas_demolish);
    if (arg != "demolish") return;
    if (freeItems()) return GUIPanels::closePanel(Panel::MenuCanvas_demolish);
    MenuController* h = hub();
    if (h && h->UpdateCurrency_info_secondary(-1) && adsEnabled()) askForAd(AD::DEMOLISH_VEHICLE);
}

}  // namespace

// Called by setHandlers while it fills the table. Each row is stored at the index of its id, so
// setting the same id again later replaces the earlier handler without notice.
void EventHandler::setEconomyHandlers() {
    // This helper captures the event handler but is used only during the call. The handlers it
    // stores capture nothing, so they hold no pointer that could go stale.
    auto set = [this](ID id, DBehaviour h) { handlers[size_t(id)] = std::move(h); };
    set(ID::button_claim_reward, [](ID, const std::string& arg, engine::Transform* sender) { claimReward(arg, sender); });
    set(ID::button_open_gatch_box, [](ID, const std::string& arg, engine::Transform*) { payForDraw(arg); });
    set(ID::button_watch_ad, [](ID, const std::string& arg, engine::Transform* sender) { watchAd(arg, sender); });
    set(ID::button_upgrade_vehicle, [](ID, const std::string& arg, engine::Transform*) { upgradeVehicle(arg); });
    set(ID::button_open_MenuCanvas_item_selection,
        [](ID, const std::string&, engine::Transform* sender) { openItemSelection(sender); });
    set(ID::button_select_item, [](ID, const std::string& arg, engine::Transform* sender) { selectItem(arg, sender); });
    set(ID::button_equip_item, [](ID, const std::string& arg, engine::Transform*) { equipItem(arg); });
    // Both ids share one handler, which tells them apart by the command it receives when it is
    // called.
    for (ID id : {ID::button_remove_ability, ID::button_remove_item})
        set(id, [](ID command, const std::string&, engine::Transform*) { removeItemOrAbility(command); });
    set(ID::button_select_character, [](ID, const std::string&, engine::Transform*) { selectCharacter(); });
    set(ID::button_select_ride, [](ID, const std::string&, engine::Transform* sender) { selectRide(sender); });
    set(ID::button_select_vehicle, [](ID, const std::string& arg, engine::Transform*) { selectVehicle(arg); });
    set(ID::button_select_theme, [](ID, const std::string& arg, engine::Transform*) { selectTheme(arg); });
    set(ID::button_double_your_reward, [](ID, const std::string&, engine::Transform*) {
        // Reached from the button and also from watchAd's "double" branch when ads are off and
        // free items are on. The doubling itself belongs to the results panel, so without that
        // panel there is nothing to double.
        if (auto* end = dynamic_cast<MenuCanvas_end_score*>(GUIPanels::getInstance(Panel::MenuCanvas_end_score)))
            end->doubleKoins();
        else missing(ID::button_double_your_reward, "results panel");
    });
    set(ID::ui_claim_resource, [](ID, const std::string& arg, engine::Transform* sender) { claimResource(arg, sender); });
    set(ID::button_skip_mission_task, [](ID, const std::string&, engine::Transform* sender) { skipMissionTask(sender); });
    set(ID::button_demolishforparts, [](ID, const std::string& arg, engine::Transform*) { demolish(arg); });
    set(ID::button_claim_map_treasure, [](ID, const std::string&, engine::Transform*) {
        // Opens the panel only; no treasure is credited in this row.
        GUIPanels::showGUIPanel(Panel::MenuCanvas_weekly_missions_completed);
    });
    // These ids get an empty handler, so the command is accepted and the press has no effect.
    for (ID id : {ID::button_purchase_item_by_ad, ID::button_clear_and_reset_gacha_yard, ID::button_buildvehicle})
        set(id, [](ID, const std::string&, engine::Transform*) {});
}
