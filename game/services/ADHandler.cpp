/*
 * Runs rewarded videos from availability to payout. Initialisation configures the ads service and
 * installs the listener; in the main menu a poll then tells the registered buttons whether an ad
 * can be shown. watchAd stores the purpose in currentAdToWatch before showing the video, and the
 * rewarded callback reads it to grant the matching reward and raise its session counter. The ended
 * callback only closes the waiting panel and lifts the pause exemption. Without consent, watchAd
 * goes through a panel that asks first.
 */
#include "game/services/ADHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Text.h"
#include "game/base/AppState.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/base/Settings.h"
#include "game/net/OnlineSession.h"
#include "game/playerdata/UserData.h"
#include "game/progression/ItemData.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"
#include "game/services/Analytics.h"
#include "game/services/ButtonAvailability.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/Gatcha_Object.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/NotificationItem.h"
#include "game/ui/panels/MenuCanvas_acceptadvertisement.h"
#include "game/ui/panels/MenuCanvas_ad_watch.h"
#include "game/ui/panels/MenuCanvas_end_score.h"
#include "game/ui/panels/MenuCanvas_gatcha.h"
#include "game/ui/panels/MenuCanvas_reward_claim.h"
#include "engine/ui/Text.h"

namespace {
using Panel = Gval::GUIPANEL;
using Reason = Gval::IgnoreApplicationPauseReason;

UserData* userData() { return PlayerProgress::currentUserData(); }
const FeatureOnOff* features() { return Settings::instance ? Settings::instance->features.get() : nullptr; }
// Missing settings or feature flags count as off, which keeps userRewardedFromAdTesting closed.
bool freeItems() {
    const FeatureOnOff* f = features();
    return f && f->development_phase_free_items;
}
OnlineSession* session() { return AppState::session(); }
Analytics::SessionStatistics* counters() { return Analytics::Analytics_Session.get(); }

// The counter a granted purpose raises, or none.
int* counterOf(ADHandler::AD_TYPE type) {
    Analytics::SessionStatistics* s = counters();
    if (!s) return nullptr;
    using T = ADHandler::AD_TYPE;
    switch (type) {
    case T::OPEN_GACHA_BOX: return &s->ad_OPEN_GACHA_BOX_count;
    case T::DOUBLE_KOINS: return &s->ad_DOUBLE_KOINS_count;
    case T::RESET_GACHA_YARD: return &s->ad_RESET_GACHA_YARD_count;
    case T::REMOVE_ITEM_BY_AD: return &s->ad_REMOVE_ITEM_BY_AD_count;
    case T::DEMOLISH_VEHICLE: return &s->ad_DEMOLISH_VEHICLE_count;
    case T::RETRYMINE: return &s->ad_RETRYMINE_count;
    case T::DAILYTASKSCOMPLETEDREWARD: return &s->ad_DAILYTASKSCOMPLETEDREWARD_count;
    case T::EXTRAPART: return &s->ad_EXTRAPART_count;
    case T::DOUBLELOGINBONUS: return &s->ad_DOUBLELOGINBONUS_count;
    // SKIP_MISSION_TASK and REMOVE_ABILITY_BY_AD end up here too: they can be granted but raise no
    // counter.
    default: return nullptr;
    }
}
void count(ADHandler::AD_TYPE type) {
    if (int* c = counterOf(type)) ++*c;
}
}  // namespace

ADHandler* ADHandler::current() { return AppState::adHandler(); }

void ADHandler::InitIronSource(int64_t userId) {
    engine::AdsService& ads = engine::Sdk::ads();
    const std::string id = std::to_string(userId);
    // A later call, for example after a change of user, only passes on the new id; the consent,
    // segments and listener of the first call stay as they are.
    if (_ironSourceInitDone) {
        ads.setUserId(id);
        return;
    }
    _ironSourceInitDone = true;
    const UserData* ud = userData();
    engine::AdsSettings settings;
    settings.appKey = appKey;
    settings.userId = id;
    // Without user data, consent counts as not given.
    settings.consent = ud && ud->getInt(UserData::IntValues::UserAcceptedTargetedAdvertisements) != 0;
    // Consent, user id and segments are handed over before init, so the service has them when it
    // starts.
    ads.setConsent(settings.consent);
    ads.setUserId(id);
    SetIronSourceMediationSegments();
    ads.init(settings);
    if (ironSourceEvents) ironSourceEvents->setActive(true);
    RegisterIronSourceListeners(true);
}

void ADHandler::SetIronSourceMediationSegments() {
    const UserData* ud = userData();
    // A missing user record gives age 0 and so the children's segment. The limit is 14: age 13 is
    // still in the children's segment, age 14 is in the adult one.
    const int age = ud ? ud->getInt(UserData::IntValues::UserAge) : 0;
    engine::Sdk::ads().setSegments({engine::AdSegment{age < 14 ? childrenSegmentName : std::string("Ads for adults"), age}});
}

void ADHandler::RegisterIronSourceListeners(bool registerListeners) {
    // With registerListeners false this listener goes out without callbacks and replaces the
    // earlier one, which is how the handler unsubscribes.
    engine::RewardedVideoListener listener;
    if (registerListeners) {
        // The callbacks hold a Ref rather than a bare pointer, so one that arrives after the
        // handler is gone finds null and does nothing.
        engine::Ref<ADHandler> self(this);
        listener.opened = [] {};
        listener.closed = [] {};
        // the poll reads availability itself
        listener.availabilityChanged = [](bool) {};
        listener.started = [] {};
        listener.ended = [self] {
            if (ADHandler* h = self.get()) h->adEnded();
        };
        listener.rewarded = [self](const engine::AdPlacement& placement) {
            ADHandler* h = self.get();
            if (!h) return;
            // The reward is granted first; only then is the waiting panel, if there is one, given
            // its closing time.
            h->userRewardedFromAd(placement.placementName);
            // the open ad-watch panel closes itself 0.5 s later
            if (auto* waiting = dynamic_cast<MenuCanvas_ad_watch*>(GUIPanels::getInstance(Panel::MenuCanvas_ad_watch)))
                waiting->CloseAfterTime = 0.5f;
        };
        // nothing to show: the ad-watch panel's own time-out offers its close button
        listener.showFailed = [](const std::string&) {};
        listener.segmentReceived = [](const std::string&) {};
    }
    engine::Sdk::ads().setListener(std::move(listener));
}

// ---- availability ----

void ADHandler::update() {
    if (AppState::gameState != Gval::GAMESTATE::MainMenu) return;
    // Unscaled time keeps the poll running while game time is slowed or stopped. Outside the main
    // menu the countdown simply holds its value.
    checkAdsAvailableInterval -= engine::Time::unscaledDeltaTime();
    if (checkAdsAvailableInterval >= 0) return;
    pollAvailability();
    checkAdsAvailableInterval = 2;
}

bool ADHandler::isAdAvailable() const {
    // All three must hold: the service is initialised, the events object is assigned and a video
    // is ready. watchAd asks this directly instead of relying on the last poll.
    return engine::Sdk::ads().initialized() && ironSourceEvents && engine::Sdk::ads().isRewardedVideoAvailable();
}

void ADHandler::pollAvailability() {
    const bool now = isAdAvailable();
    // Only the change from available to unavailable is counted. The polls yes, no, no, yes, no add
    // 2, not 3.
    if (now != adsCurrentlyAvailable && !now)
        if (Analytics::SessionStatistics* s = counters()) ++s->ads_not_available_count;
    // Stored before the buttons are told, so that a button registered from within one of those
    // calls is given the new state.
    adsCurrentlyAvailable = now;
    // a button's state change may unregister it: walk a copy
    const std::vector<engine::Ref<engine::Transform>> buttons = adButtonsVisible;
    for (const auto& b : buttons) {
        engine::Transform* t = b.get();
        if (!t) continue;
        if (auto* availability = t->gameObject()->getComponent<ButtonAvailability>())
            availability->CallAndSetButtonAvailability(now);
    }
}

void ADHandler::setAdButtonVisible(engine::Transform* button, bool enable) {
    if (!button) return;
    auto found = std::find_if(adButtonsVisible.rbegin(), adButtonsVisible.rend(),
                              [button](const engine::Ref<engine::Transform>& r) { return r.get() == button; });
    if (enable) {
        // Registering a button twice has no effect, so each button is told once per poll.
        if (found != adButtonsVisible.rend()) return;
        adButtonsVisible.emplace_back(button);
        // A new button gets the last polled state at once instead of waiting up to 2 seconds for
        // the next poll.
        if (auto* availability = button->gameObject()->getComponent<ButtonAvailability>())
            availability->CallAndSetButtonAvailability(adsCurrentlyAvailable);
        return;
    }
    // The base of a reverse iterator lies one element past the one it refers to, hence the step
    // before converting. For a match at index 2, found.base() is index 3 and next(found).base() is
    // index 2, the element to erase.
    if (found != adButtonsVisible.rend()) adButtonsVisible.erase(std::next(found).base());
}

// ---- showing ----

void ADHandler::watchAd(AD_TYPE adType, const std::string& arg) { watchAd(adType, arg, 0); }

void ADHandler::watchAd(AD_TYPE adType, const std::string& arg, int reward) {
    // When no ad is ready the request is dropped without a message or a panel.
    if (!isAdAvailable()) return;
    const UserData* ud = userData();
    // Either answer lets the video start: targeted ads were accepted, or the consent question is
    // disabled for this user.
    const bool consent = ud && (ud->getInt(UserData::IntValues::UserAcceptedTargetedAdvertisements) != 0 ||
                                ud->getInt(UserData::IntValues::TargetedAdvertisementConsentDisabled) != 0);
    if (consent) {
        // The exemption has to be in place before the video opens, since showing it may pause the
        // application; adEnded takes it back.
        if (OnlineSession* s = session()) s->ignoreApplicationPause(true, Reason::ShowAd);
        GUIPanels::showGUIPanel(Panel::MenuCanvas_ad_watch);
        // The purpose is stored before the video is requested, so the rewarded callback finds it
        // however soon it comes.
        currentAdToWatch.emplace(adType, arg, reward);
        engine::Sdk::ads().showRewardedVideo("DefaultRewardedVideo");
        return;
    }
    // The accept-advertisement panel asks first; it keeps the purpose, arg and reward and, on
    // acceptance, calls watchAd again with them.
    GUIPanels::showGUIPanel(Panel::MenuCanvas_acceptadvertisement);
    auto* ask = dynamic_cast<MenuCanvas_acceptadvertisement*>(GUIPanels::getInstance(Panel::MenuCanvas_acceptadvertisement));
    if (!ask) {
        targetMissing(adType, "the accept-advertisement panel");
        return;
    }
    ask->adType = adType;
    ask->argAd = arg;
    ask->rewardAd = reward;
}

void ADHandler::adEnded() {
    // The panel may already have closed itself through its timer, hence the check. The stored
    // purpose is left alone, so a reward reported after the end can still be granted.
    if (GUIPanels::isPanelActive(Panel::MenuCanvas_ad_watch)) GUIPanels::closePanel(Panel::MenuCanvas_ad_watch);
    if (OnlineSession* s = session()) s->ignoreApplicationPause(false, Reason::ShowAd);
}

// ---- rewards ----

void ADHandler::targetMissing(AD_TYPE adType, const char* what) {
    // The key joins target and purpose, so each pair is logged once. The same missing panel is
    // reported again for another purpose.
    const std::string key = std::string(what) + "/" + std::string(engine::enumName(adType));
    if (std::find(missingSaid_.begin(), missingSaid_.end(), key) != missingSaid_.end()) return;
    missingSaid_.push_back(key);
    engine::Log::warning("ADHandler: ", what, " is not in the game yet; the ad for ", engine::enumName(adType),
                         " grants nothing");
}

// The item or ability the player asked to take off is the one the hub holds.
bool ADHandler::removeItemOrAbilityByAd(AD_TYPE adType) {
    // The hub, its holder, the item component and its asset may each be absent; any gap ends in
    // the warning, and the ad is not counted.
    MenuController* hub = MenuController::instance.get();
    ItemData* held = hub && hub->tempItemAssetHolder ? hub->tempItemAssetHolder->getComponent<ItemData>() : nullptr;
    if (!held || !held->itemAsset) {
        engine::Log::warning("ADHandler: the ad for ", engine::enumName(adType), " came with no item held; nothing removed");
        return false;
    }
    GUIPanelActions::RemoveItemOrAbility(held->itemAsset, adType, false);
    return true;
}

bool ADHandler::resetGachaYard() {
    auto* gacha = dynamic_cast<MenuCanvas_gatcha*>(GUIPanels::getInstance(Panel::MenuCanvas_gatcha));
    UserData* ud = AppState::userData();
    if (!gacha || !ud) {
        targetMissing(AD_TYPE::RESET_GACHA_YARD, "the gacha panel");
        return false;
    }
    // the set-up lays a yard out again only when asked to, so the paid reset asks for it
    ud->setInt(UserData::IntValues::Reset_Gacha_Yard, 1);
    gacha->SetUpYard();
    return true;
}

bool ADHandler::drawGachaBoxByAd() {
    Gatcha_Object* claw = Gatcha_Object::onStage();
    // The claw alone is not enough: the gacha panel must be open too, or the draw is refused and
    // stays uncounted.
    if (!claw || !GUIPanels::isPanelActive(Panel::MenuCanvas_gatcha)) {
        engine::Log::warning("ADHandler: the ad draw paid out with the gacha closed; no box is drawn");
        return false;
    }
    if (claw->drawUnderway()) return false;  // a second payout of one ad starts no second draw
    if (MenuController* hub = MenuController::instance.get())
        hub->ChangeButtonLayoutPressButtons(Panel::MenuCanvas_gatcha, false);
    // The claw's own answer decides whether the ad counts as granted.
    return claw->PickUpGatchaBox(true);
}

bool ADHandler::grantExtraPart() {
    // An open gacha panel takes precedence and its answer is final; the reward-claim panel is
    // tried only when the gacha is closed.
    if (GUIPanels::isPanelActive(Panel::MenuCanvas_gatcha)) {
        auto* gacha = dynamic_cast<MenuCanvas_gatcha*>(GUIPanels::getInstance(Panel::MenuCanvas_gatcha));
        return gacha && gacha->AdWatchedForExtraPart();
    }
    if (auto* claim = dynamic_cast<MenuCanvas_reward_claim*>(GUIPanels::getInstance(Panel::MenuCanvas_reward_claim))) {
        claim->AdWatchedForExtraPart();
        return true;
    }
    return false;
}

void ADHandler::flyKoinsFrom(engine::Transform* start) {
    if (MenuController* hub = MenuController::instance.get()) hub->KoinRewardEffect(start, 1.0f);
}

void ADHandler::userRewardedFromAd(const std::string& /*placementName*/) {
    // A reward reported before any ad was requested has no purpose and is ignored.
    if (!currentAdToWatch) return;
    // This refers into currentAdToWatch and is read again for the counter at the end, so a case
    // must not start another ad before then.
    const AdToWatch& ad = *currentAdToWatch;
    // Decides only whether the session counter goes up; a case sets it to false when it could not
    // deliver.
    bool granted = true;
    switch (ad.adType) {
    case AD_TYPE::OPEN_GACHA_BOX:
        granted = drawGachaBoxByAd();
        break;
    case AD_TYPE::DOUBLE_KOINS:
        // Sent as a button event, so the doubling itself is left to the event handling.
        EventHandler::eventReceived(Loc::ID::button_double_your_reward, "");
        break;
    case AD_TYPE::RESET_GACHA_YARD:
        granted = resetGachaYard();
        break;
    case AD_TYPE::REMOVE_ITEM_BY_AD:
    case AD_TYPE::REMOVE_ABILITY_BY_AD:
        granted = removeItemOrAbilityByAd(ad.adType);
        break;
    case AD_TYPE::SKIP_MISSION_TASK: {
        TaskHandler* tasks = TaskHandler::instance.get();
        // Copying the shared pointer keeps the task alive even if the holder is cleared or
        // refilled while it is being skipped.
        const std::shared_ptr<TaskBase::Task> task = skipTaskTemporaryHolder;
        if (!tasks || !task) {
            granted = false;
            break;
        }
        // A false result only refreshes the theme panel. A true one hides the hub's resource and
        // menu buttons before the missions-completed panel is shown.
        if (!tasks->skipMissionTask(task)) {
            if (GUIPanelBase* info = GUIPanels::getInstance(Panel::MenuCanvas_themeinfo)) info->updateUI("com_upd_call");
        } else {
            if (MenuController* hub = MenuController::instance.get()) {
                hub->showOrHideButton(Loc::ID::resource_buttons, false, 0);
                hub->showOrHideButton(Loc::ID::menu_buttons, false, 0);
            }
            GUIPanels::showGUIPanel(Panel::MenuCanvas_missions_completed);
        }
        break;
    }
    case AD_TYPE::DEMOLISH_VEHICLE:
        GUIPanels::closePanel(Panel::MenuCanvas_demolish);
        break;
    case AD_TYPE::RETRYMINE:
        if (auto* end = dynamic_cast<MenuCanvas_end_score*>(GUIPanels::getInstance(Panel::MenuCanvas_end_score)))
            end->RetryLevel();
        break;
    case AD_TYPE::DAILYTASKSCOMPLETEDREWARD:
        // This amount was given to watchAd by the caller and, of all the purposes, only this one
        // uses it.
        if (PlayerProgress* progress = PlayerProgress::current()) progress->changeKoins(ad.RewardValue);
        flyKoinsFrom(nullptr);
        break;
    case AD_TYPE::EXTRAPART:
        granted = grantExtraPart();
        break;
    case AD_TYPE::DOUBLELOGINBONUS: {
        GUIPanelBase* bonus = GUIPanels::getInstance(Panel::MenuCanvas_bonus_window);
        EventHandler::eventReceivedTarget(Loc::ID::button_claim_reward, "bonus_dailyloginbonusdoubled",
                                          bonus ? bonus->transform() : nullptr);
        break;
    }
    default:
        granted = false;  // no command asks for the others
        break;
    }
    if (granted) count(ad.adType);
}

void ADHandler::userRewardedFromAdTesting(AD_TYPE adType) {
    // This way of granting rewards without a video works only while the free-items development
    // flag is on.
    if (!freeItems()) return;
    switch (adType) {
    case AD_TYPE::DAILYTASKSCOMPLETEDREWARD: {
        // -1 stands for no amount found, which keeps a displayed 0 valid.
        int koins = -1;
        engine::Transform* from = nullptr;
        if (GUIPanelBase* window = GUIPanels::getInstance(Panel::MenuCanvas_dailytaskscompletedbonus_window)) {
            // the bonus window's text: its first Text below the panel that reads as a number
            for (engine::Text* text : window->gameObject()->getComponentsInChildren<engine::Text>()) {
                const int value = EventHandler::parseArgToInt(text->text());
                if (value >= 0) {
                    koins = value;
                    from = text->transform();
                    break;
                }
            }
        }
        // Without a readable number the amount comes from the loaded configuration, or from a
        // default-constructed one if none is loaded.
        if (koins < 0) {
            const GeneralConfigsAsset* g =
                ResLoad::instance && ResLoad::instance->generalConfigsAsset ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
            koins = g ? g->MaxKoinsCollectedDailyBonus : GeneralConfigsAsset().MaxKoinsCollectedDailyBonus;
        }
        // This branch raises the counter itself because it does not pass through
        // userRewardedFromAd.
        count(adType);
        if (PlayerProgress* progress = PlayerProgress::current()) progress->changeKoins(koins);
        flyKoinsFrom(from);
        GUIPanels::showGUIPanel(Panel::MenuCanvas_ad_watch);
        break;
    }
    case AD_TYPE::EXTRAPART:
        // The result is not used, so unlike the payout after a real ad this raises no counter.
        grantExtraPart();
        break;
    case AD_TYPE::DOUBLELOGINBONUS:
        EventHandler::eventReceived(Loc::ID::button_claim_reward, "bonus_dailyloginbonusdoubled");
        break;
    default:
        break;
    }
}

// Only the configured values are registered; the pending purpose, the button list and the poll
// countdown are run-time state.
ENGINE_REGISTER(ADHandler) {
    t.base<engine::Behaviour>();
    t.field("ironSourceEvents", &ADHandler::ironSourceEvents);
    t.field("appKey", &ADHandler::appKey);
    t.field("childrenSegmentName", &ADHandler::childrenSegmentName);
}
