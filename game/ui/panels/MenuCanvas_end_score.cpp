/*
 * Presents a finished run from the record in Main::GamePlayValues and settles it with the player's
 * progress. init reports the run and arms the picture bonus timer, show settles the koins and
 * fills in the numbers, and update counts two timers down to reveal their holders. The run-end
 * report, the settlement and the highscore upload are guarded by flags on the record, not on the
 * panel, so showing the same run again does not repeat them. closing swaps the record for an empty
 * one, so whatever needs the run has to happen before that.
 */
#include "game/ui/panels/MenuCanvas_end_score.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/Convert.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/loop/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/base/AudioLoading.h"
#include "game/base/AudioResLoad.h"
#include "game/base/LocalizationUIElement.h"
#include "game/frame/Main.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/progression/SkillAsset.h"
#include "game/services/Analytics.h"
#include "game/services/Highscores.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/FearMeter.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/framework/NotificationItem.h"
#include "game/ui/framework/TutorialSettings.h"
#include "game/ui/framework/ValueCounter.h"

namespace {

using IV = UserData::IntValues;

// The child at index, or none when the layout has fewer children.
engine::Transform* child(const engine::Transform* t, int index) {
    return t && index >= 0 && index < t->childCount() ? t->getChild(index) : nullptr;
}
engine::Transform* child(const engine::GameObject* o, int index) { return o ? child(o->transform(), index) : nullptr; }

// A null transform passes through as null, so child and componentAt can be nested without a check
// at each level of the layout.
template <class T>
T* componentAt(engine::Transform* t) {
    return t ? t->gameObject()->getComponent<T>() : nullptr;
}

void setActive(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
void setActive(engine::Transform* t, bool on) {
    if (t) t->gameObject()->setActive(on);
}

// Gives null both when there is no Main and when Main holds no record, so callers need one test
// for the two cases.
GamePlayData* runRecord(Main* main) { return main && main->GamePlayValues ? main->GamePlayValues.get() : nullptr; }

// A counter on the text's own object, made there when the template has none.
ValueCounter* counterOn(engine::Text* text) {
    if (!text) return nullptr;
    ValueCounter* counter = text->gameObject()->getComponent<ValueCounter>();
    return counter ? counter : text->gameObject()->addComponent<ValueCounter>();
}

}  // namespace

engine::Text* MenuCanvas_end_score::koinNumber() const { return componentAt<engine::Text>(child(Text_holder_koins.get(), 3)); }

// Runs the number in the koin holder from one value to the other. When the holder has no such
// child or no text on it, counterOn returns null and nothing is counted.
void MenuCanvas_end_score::countKoins(float from, float to) {
    if (ValueCounter* counter = counterOn(koinNumber()))
        counter->setCounter(from, to, koinNumber(), [this] { onValueDoneDelegateReceived(); });
}

// Friend scores are requested only when the FacebookLoginAllowed value is exactly 1. In every
// other case, missing user data included, the button for the friends list is hidden instead.
void MenuCanvas_end_score::start() {
    Main* main = Main::instance.get();
    if (main && main->userData && main->userData->getInt(IV::FacebookLoginAllowed) == 1) {
        if (main->highscores) main->highscores->updateFriendHighscores();
    } else {
        setActive(Button_scores_friend.get(), false);
    }
}

void MenuCanvas_end_score::init() {
    Main* main = Main::instance.get();
    GamePlayData* run = runRecord(main);
    // Without a record there is nothing to report, but updateUI still runs because the mine layout
    // depends on the selected theme and not on the record.
    if (!main || !run) {
        updateUI("com_upd_call");
        return;
    }
    const Gval::THEME theme = main->GetSelectedTheme();

    // the run-end report and the session's distance, once per run
    if (!run->runEndReported) {
        // The flag is raised before the work, so a second init on the same record skips the
        // report, the travel achievement and the distance added to the session.
        run->runEndReported = true;
        if (auto& report = Analytics::Analytics_Session_RunEnd) {
            report->score = run->score;
            report->distance_travelled = run->distance_travelled;
            if (TaskHandler* tasks = TaskHandler::instance.get()) tasks->UpdateTravelDistanceAchievement(run->distance_travelled);
            report->currency_reward = engine::toInt(run->currency_reward);
            // With no character or vehicle selected, the id is reported as an empty string.
            report->characterId = main->selectedCharacter ? engine::enumName(main->selectedCharacter->globalType) : "";
            report->vehicleId = main->selectedVehicle ? engine::enumName(main->selectedVehicle->globalType) : "";
            if (run->picture_tex) report->picture_taken_count += 1;
            report->theme = engine::enumName(theme);
            // Once sent, the report is overwritten with default values, so what was gathered for
            // this run, such as the picture count, does not carry over into the next one.
            Analytics::sendRundEndAnalytics(*report);
            *report = Analytics::SessionStatisticsRunEnd();
        } else if (TaskHandler* tasks = TaskHandler::instance.get()) {
            // The travel achievement does not depend on analytics: with no report object it is
            // updated here instead of in the branch above.
            tasks->UpdateTravelDistanceAchievement(run->distance_travelled);
        }
        if (Analytics::Analytics_Session) Analytics::Analytics_Session->runLengthOverall += run->distance_travelled;
    }

    setActive(Image_new_record.get(), run->new_highscore);

    // the picture bonus line: the uses so far of the picture totem's bonus, out of its limit
    if (run->PictureTakenGivesExtraKoinsValue > 0 && run->picture_tex) {
        // A positive value arms the countdown in update, which turns the holder on once 0.75 s
        // have passed.
        Totem_FILMSET_PictureTakenRewardActivationTime = 0.75f;
        // The limit is the effectRadius of the skill in the totem's first stat entry. It stays 0
        // when the asset, its stats or the skill is missing. With 3 uses and a radius of 5 the
        // line reads "3/5".
        int limit = 0;
        if (auto totem = main->GetTotemAsset(Gval::GLOBALTYPE::PowerTotem_FILMSET))
            if (!totem->stats.empty() && totem->stats[0].skillAsset) limit = engine::toInt(totem->stats[0].skillAsset->effectRadius);
        const int uses = main->userData ? main->userData->getInt(IV::PowerTotem_FILMSET_SkillUseCount) : 0;
        if (engine::Text* text = componentAt<engine::Text>(child(PictureTakenBonusHolder.get(), 1)))
            text->setText(std::to_string(uses) + "/" + std::to_string(limit));
    }

    // the next menu load shows the home view
    run->runDataAvailable = false;
    // This argument is neither of the highscore ones, so only the mine part of updateUI can act;
    // the list is filled later, from show.
    updateUI("com_upd_call");
}

void MenuCanvas_end_score::show() {
    Main* main = Main::instance.get();
    GamePlayData* run = runRecord(main);
    if (!main || !run) return;
    const Gval::THEME theme = main->GetSelectedTheme();

    // the boss treasure counts down while it joins the run's koins
    const bool bossLoot = run->boss_loot_currency_reward > 0;
    if (bossLoot) {
        // Arms the second countdown in update. The number below is prepared now, although its
        // holder is turned on by update only when the 0.75 s are over.
        BossTreasureAnimationActivationTime = 0.75f;
        engine::Transform* number = child(child(child(Treasure_Holder.get(), 1), 0), 0);
        if (engine::Text* text = componentAt<engine::Text>(number)) {
            text->setText(engine::formatFloat(run->boss_loot_currency_reward));
            // The counter runs from the loot down to 0 and ends in
            // onValueDoneDelegateReceivedBossReward, which takes the emptied number away.
            if (ValueCounter* counter = counterOn(text))
                counter->setCounter(run->boss_loot_currency_reward, 0, text, 10000,
                                    [this] { onValueDoneDelegateReceivedBossReward(); }, false);
        }
        // Boss loot hides the meter, and showFearMeter is skipped further down for the same
        // reason: it sets the holder's visibility itself and could turn it on again.
        if (FearMeter* meter = Image_FearMeter_Empty.get()) meter->gameObject()->setActive(false);
    }

    // the run is settled at the panel's first show: its koins (with the boss treasure) reach the
    // balance, and its statistics the lifetime ones
    if (!run->settlement().settled) main->progress().settleRun(*run, PlayerProgress::RunEnd::Results);
    // The amount is read after the settlement, so any change settleRun makes to the record is
    // already in the number that is counted up.
    const int koins = engine::toInt(run->currency_reward);
    countKoins(0, float(koins));

    if (engine::Text* points = componentAt<engine::Text>(child(Text_holder_points.get(), 3)))
        points->setText(engine::formatFixed(run->score, 0));
    setActive(Button_Watch_Ad_holder.get(), true);

    // The picture decides three things together: with one, the share button and the snapshot show;
    // without one, No_share shows in their place.
    const bool picture = run->picture_tex != nullptr;
    setActive(button_share.get(), picture);
    setActive(No_share.get(), !picture);
    if (engine::RawImage* shot = SnapShot.get()) {
        shot->gameObject()->setActive(picture);
        if (picture) shot->setTexture(run->picture_tex);
    }

    // the record is stored locally at once, and uploaded once the player is logged in
    if (!run->NewHighScoreUpdatedToServer) {
        // This block runs on each show until an upload has been sent. While the player is logged
        // out the flag stays false, so a later show of the same record stores the score again and
        // makes another attempt to send it.
        main->updateRecordScore(run->score);
        if (NetworkPacketHandler::isLoggedIn()) {
            NetworkPacketHandler::sendGetHighscores(false, true);
            run->NewHighScoreUpdatedToServer = true;
        }
    }

    if (!bossLoot) showFearMeter(*main, *run, theme);
    // This comes after showFearMeter and after the points are written, because for a mine run
    // updateUI hides the meter again and puts the diamond count over the points.
    updateUI("highscores");
    TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainEndScore, true);
}

// Sets the theme's map picture, the text and the fill of the meter, and decides last whether its
// holder shows at all. It only reads the run, and a panel without a meter is left as it is.
void MenuCanvas_end_score::showFearMeter(Main& main, const GamePlayData& run, Gval::THEME theme) {
    FearMeter* meter = Image_FearMeter_Empty.get();
    if (!meter) return;
    engine::GameObject* holder = meter->gameObject();
    if (engine::Image* map = componentAt<engine::Image>(child(holder, 1)))
        if (auto sprite = engine::Resources::load<engine::Sprite>("BG/map_" + engine::enumName(theme))) map->setSprite(sprite);

    const float fear = main.GetThemeFearFactor(theme);
    const int max = main.GetThemeFearFactorMaxValue(theme);
    engine::Transform* fearText = child(holder, 3);
    const bool enabled = main.userData && main.userData->getInt(IV::Feature_FearFactor_Enabled) == 1;
    // With the feature on and the fear still below the theme's maximum, the text gives the run's
    // gain, for example "+3". Otherwise a localised label takes the text_max string, while a plain
    // Text without that label is not touched.
    if (enabled && fear < float(max)) {
        if (auto* label = componentAt<LocalizationUIElement>(fearText)) {
            // The label now holds a number and not a translated string, so its id is set to
            // loc_none instead of being left on an unrelated text.
            label->id = Loc::ID::loc_none;
            label->setText("+" + std::to_string(run.FearFactor()));
        } else if (auto* text = componentAt<engine::Text>(fearText)) {
            text->setText("+" + std::to_string(run.FearFactor()));
        }
        if (auto* indicator = componentAt<NotificationIndicator>(fearText)) indicator->TriggerIndicationEffect("", "");
    } else if (auto* label = componentAt<LocalizationUIElement>(fearText)) {
        label->id = Loc::ID::text_max;
        label->refresh(true);
    }
    // The fill is the fear's share of the maximum: 30 of 120 gives 0.25. A maximum of 0 or less
    // gives an empty meter instead of a division by zero.
    meter->SetFearMeterImageFillAndColor(max > 0 ? fear / float(max) : 0, theme);

    // a boss fight waiting in the theme takes the meter's place
    const bool bossWaiting = main.BossDefeatedAndAvailableOnThemeByRandom(theme) && !run.BossDefeatedFirstTime;
    // A boss beaten for the first time in this very run does not count as waiting, so the meter
    // stays. The holder is set in both directions, which also brings back a meter that was hidden
    // before.
    holder->setActive(!bossWaiting);
}

void MenuCanvas_end_score::updateUI(const std::string& arg) {
    // Both arguments fill the list and differ only in the event handed on: None for "highscores",
    // and Data_Loaded_But_No_Records_Checked for the call that follows received data.
    if (arg == "highscores" || arg == "highscores_data_received") {
        const MenuController* hub = MenuController::instance.get();
        // Without a menu hub there is no chosen list, so the global one is used.
        const std::string setting = hub ? hub->currentHighScorePanelSetting : std::string("global");
        const Gval::HIGHSCOREEVENTS event = arg == "highscores" ? Gval::HIGHSCOREEVENTS::None
                                                                : Gval::HIGHSCOREEVENTS::Data_Loaded_But_No_Records_Checked;
        const Gval::HIGHSCOREEVENTS result = GUIPanelActions::FillHighScoresData(
            ScrollRect_records.get(), grid_selection.get(), setting, Button_scores_friend.get(), Button_score_global.get(),
            event, Image_Medal.get());
        // What the fill returns is passed straight on together with the Facebook button and the
        // loading holder, so their state follows from the outcome of the fill.
        GUIPanelActions::highScoresFillResult(result, ButtonFacebook.get(), Image_Loading_Holder.get());
    }

    // a mine run counts its diamonds instead of points, and has no list or fear to show
    Main* main = Main::instance.get();
    // From here on the argument no longer matters. The mine layout is applied after each list
    // fill, so it has the last word over buttons that the fill may have changed.
    if (!main || main->GetSelectedTheme() != Gval::THEME::MINE) return;
    setActive(Button_scores_friend.get(), false);
    setActive(Button_score_global.get(), false);
    if (engine::ScrollRect* list = ScrollRect_records.get()) list->gameObject()->setActive(false);
    engine::Transform* points = Text_holder_points.get();
    if (auto* icon = componentAt<engine::Image>(child(points, 2)))
        icon->setSprite(engine::Resources::load<engine::Sprite>("GeneralImages/Treasure_BigDiamond"));
    // This is the same text that show fills with the score, so it has to be written later than
    // that. Without a record the old text stays.
    if (const GamePlayData* run = runRecord(main))
        if (auto* number = componentAt<engine::Text>(child(points, 3))) number->setText(std::to_string(run->DiamondsCollected));
    if (LocalizationUIElement* header = Text_score_header.get()) {
        header->id = Loc::ID::text_collected;
        header->refresh(true);
    }
    setActive(button_continue.get(), false);
    if (FearMeter* meter = Image_FearMeter_Empty.get()) meter->gameObject()->setActive(false);
    setActive(MINERunObjects.get(), true);
}

void MenuCanvas_end_score::update() {
    const float dt = engine::Time::deltaTime();
    // Only a value above 0 counts as running, so the initial -1 means not armed. With 0.75 s and
    // frames of 0.25 s the third frame reaches 0 and shows the holder; the next frame skips the
    // block, so this happens once per arming.
    if (BossTreasureAnimationActivationTime > 0) {
        BossTreasureAnimationActivationTime -= dt;
        if (BossTreasureAnimationActivationTime <= 0) setActive(Treasure_Holder.get(), true);
    }
    if (Totem_FILMSET_PictureTakenRewardActivationTime > 0) {
        Totem_FILMSET_PictureTakenRewardActivationTime -= dt;
        if (Totem_FILMSET_PictureTakenRewardActivationTime <= 0) setActive(PictureTakenBonusHolder.get(), true);
    }
}

void MenuCanvas_end_score::closing() {
    Main* main = Main::instance.get();
    const GamePlayData* run = runRecord(main);
    MenuController* hub = MenuController::instance.get();
    const UserData* ud = main && main->userData ? main->userData.get() : nullptr;

    // the koins fly to the hub's counter, or the counter bumps when there were none
    if (hub && ud && (ud->getInt(IV::RunCount) < 2 || TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_NewMysteryBox))) {
        // A missing record counts as 0 koins and leads to the bump below instead of the flight.
        const int koins = run ? engine::toInt(run->currency_reward) : 0;
        if (koins > 0) {
            // The burst is chosen by the amount and travels from this panel's koin holder to the
            // koin anchor of the hub.
            auto burst = hub->returnKoinBurstBasedOnAmount(koins);
            engine::Transform* end = hub->koins_positioning_object.get();
            if (burst)
                if (engine::GameObject* made = hub->instantiateNotificationItem_Canvas(burst, Text_holder_koins.get(), end,
                                                                                       nullptr, 0.015f)) {
                    // Only the last item found gets the RESOURCEINCREASE_KOINS marker. In a burst
                    // of ten items one carries it, so the increase is not announced ten times.
                    auto items = made->getComponentsInChildren<NotificationItem>(true);
                    if (!items.empty())
                        items.back()->myNotificationWhenDestroy = NotificationItem::NOTIFICATIONITEMSHOWTYPE::RESOURCEINCREASE_KOINS;
                }
        } else if (engine::Text* counter = hub->Text_koinValue_count.get()) {
            if (engine::Transform* parent = counter->transform()->parent())
                if (auto* indicator = parent->gameObject()->getComponent<NotificationIndicator>())
                    indicator->TriggerIndicationEffect(
                        "", "", NotificationIndicator::NOTIFICATION_INDICATION_TYPE::UI_BUMP_UP_DOWN_SCALE_CODE);
            // No item flies in this branch, so the counter is written directly from the stored
            // balance.
            hub->UpdateCurrency_UI(ud->getInt(IV::Currency), false);
        }
    }

    // The run pointer above refers into the record that is replaced here and may be invalid
    // afterwards, so uses of it belong before this line. The new record also starts with its
    // one-time flags at their defaults, ready for the next run.
    if (main) main->GamePlayValues = std::make_shared<GamePlayData>();
    // This is the counterpart of the request made in start, and it is called whether or not that
    // request was made.
    if (main && main->highscores) main->highscores->cancelUpdateFriendHighscores();
}

void MenuCanvas_end_score::doubleKoins() {
    Main* main = Main::instance.get();
    GamePlayData* run = runRecord(main);
    if (!run) return;
    // one doubling per run, however often the reward is raised
    if (!main->progress().doubleRunKoins(*run)) return;
    // The number counts from the run's reward to twice that value, so 150 runs up to 300. The
    // conversion to int comes before the doubling, which keeps both ends whole.
    const int koins = engine::toInt(run->currency_reward);
    countKoins(float(koins), float(koins) * 2);
    setActive(child(Text_holder_koins.get(), 1), true);
    // The "double" trigger goes to the animator on the panel's first child; a layout without one
    // skips the animation, and the koins are credited all the same.
    if (engine::Transform* first = child(transform(), 0))
        if (auto* animator = first->gameObject()->getComponent<engine::Animator>()) animator->setTrigger("double");
    if (AudioLoading* audio = AudioLoading::instance.get())
        if (AudioResLoad* sounds = AudioResLoad::instance.get())
            audio->playAudioIn_Menu(engine::Vector3(), sounds->returnAudioFile(AudioResLoad::SOUNDEFFCLIPS::menu_present_open),
                                    0.5f, false);
}

void MenuCanvas_end_score::RetryLevel() {
    Main* main = Main::instance.get();
    GamePlayData* run = runRecord(main);
    if (!run) return;
    // The koins are taken back first, while the record they belong to is still in place. Closing
    // the panel replaces that record, and the amount to take back would be lost with it.
    main->progress().takeBackRunKoins(*run);
    EventHandler::eventReceivedTarget(Loc::ID::button_start, "weeklymine", transform());
    // The panel is closed by type only when it is the instance registered for that type. Otherwise
    // it closes itself, so another panel of the same type is not closed in its place.
    if (GUIPanels::getInstance(panelType) == this) GUIPanels::closePanel(panelType);
    else close();
}

// Nothing follows the koin count; this is the end callback that countKoins hands to the counter.
void MenuCanvas_end_score::onValueDoneDelegateReceived() {}

// Runs when the treasure has counted down to 0. The indicator sits on child 1 of the treasure
// holder and the number below its child 0, so the number can be hidden while the indicator still
// plays on its active parent.
void MenuCanvas_end_score::onValueDoneDelegateReceivedBossReward() {
    engine::Transform* holder = child(Treasure_Holder.get(), 1);
    setActive(child(holder, 0), false);
    if (auto* indicator = componentAt<NotificationIndicator>(holder)) indicator->TriggerIndicationEffect("", "");
}

ENGINE_REGISTER(MenuCanvas_end_score) {
    t.base<GUIPanelBase>();
    t.field("grid_selection", &MenuCanvas_end_score::grid_selection);
    t.field("ScrollRect_records", &MenuCanvas_end_score::ScrollRect_records);
    t.field("button_continue", &MenuCanvas_end_score::button_continue);
    t.field("Text_holder_koins", &MenuCanvas_end_score::Text_holder_koins);
    t.field("Text_holder_points", &MenuCanvas_end_score::Text_holder_points);
    t.field("button_share", &MenuCanvas_end_score::button_share);
    t.field("No_share", &MenuCanvas_end_score::No_share);
    t.field("SnapShot", &MenuCanvas_end_score::SnapShot);
    t.field("Button_Watch_Ad_holder", &MenuCanvas_end_score::Button_Watch_Ad_holder);
    t.field("ButtonFacebook", &MenuCanvas_end_score::ButtonFacebook);
    t.field("Image_Loading_Holder", &MenuCanvas_end_score::Image_Loading_Holder);
    t.field("Button_scores_friend", &MenuCanvas_end_score::Button_scores_friend);
    t.field("Button_score_global", &MenuCanvas_end_score::Button_score_global);
    t.field("Image_Medal", &MenuCanvas_end_score::Image_Medal);
    t.field("Image_new_record", &MenuCanvas_end_score::Image_new_record);
    t.field("Text_score_header", &MenuCanvas_end_score::Text_score_header);
    t.field("Image_FearMeter_Empty", &MenuCanvas_end_score::Image_FearMeter_Empty);
    t.field("Treasure_Holder", &MenuCanvas_end_score::Treasure_Holder);
    t.field("PictureTakenBonusHolder", &MenuCanvas_end_score::PictureTakenBonusHolder);
    t.field("BossTreasureAnimationActivationTime", &MenuCanvas_end_score::BossTreasureAnimationActivationTime);
    t.field("Totem_FILMSET_PictureTakenRewardActivationTime",
            &MenuCanvas_end_score::Totem_FILMSET_PictureTakenRewardActivationTime);
    t.field("MINERunObjects", &MenuCanvas_end_score::MINERunObjects);
    // No code in this class calls these two; they are registered under their names, so a rename
    // has to be carried over to whatever uses the string.
    t.method("doubleKoins", &MenuCanvas_end_score::doubleKoins);
    t.method("RetryLevel", &MenuCanvas_end_score::RetryLevel);
}
