/*
 * Drives the heads-up display of a run: counters, banner, start bonuses, boss bubble, toasts and
 * flashes. The run reaches it through the static hudNotice and recordChanged, which use the HUD
 * stored in the run controller at RunBegins; task toasts and the fear notice look up the panel
 * that is up. SetStartBonuses writes bonuses into the run's record, where ShowStartBonuses and
 * UpdateScoreIndicator read them, so it has to come first. Timed effects are countdowns lowered in
 * update or routines stepping once a frame. Toast holders and their remaining times are two lists
 * matched by index.
 */
#include "game/ui/panels/MenuCanvas_game_characters.h"

#include <algorithm>
#include <array>

#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/Convert.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Mathf.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/AppState.h"
#include "game/base/AudioLoading.h"
#include "game/base/AudioResLoad.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Loc.h"
#include "game/base/LocalizationUIElement.h"
#include "game/base/ResLoad.h"
#include "game/base/Tools.h"
#include "game/playerdata/UserData.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/progression/SkillAsset.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/PreloadedRuntimeResources.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/NotificationEventDispatcher.h"
#include "game/ui/panels/GamePlayScalingIndication.h"
#include "game/ui/panels/GridLayout_Letters.h"

namespace {

using RID = ResLoad::PreloadedGameResourceId;

// Read afresh at each use rather than kept, and checked for null by the methods here, since the
// panel can be up without a run.
GamePlayData* record() { return AppState::run(); }

// The selected theme; a saved value that names no theme reads as no theme.
Gval::THEME selectedTheme() {
    // The user data is checked as well before the theme is asked for; callers then treat NONE like
    // an ordinary theme, as they compare with MINE alone.
    PlayerProgress* progress = PlayerProgress::current();
    if (!progress || !AppState::userData()) return Gval::THEME::NONE;
    const Gval::THEME t = progress->GetSelectedTheme();
    const auto& all = engine::enumValues<Gval::THEME>();
    return std::find(all.begin(), all.end(), t) == all.end() ? Gval::THEME::NONE : t;
}

// An index past the last child gives null instead of failing, so the set-up code can address
// authored children by position and skip those a layout lacks.
engine::GameObject* childObject(engine::GameObject* go, int index) {
    if (!go || index < 0 || index >= go->transform()->childCount()) return nullptr;
    return go->transform()->getChild(index)->gameObject();
}

// Null covers three cases alike: no parent, no such child, or a child without the component.
template <class T>
T* childComponent(engine::GameObject* go, int index) {
    engine::GameObject* c = childObject(go, index);
    return c ? c->getComponent<T>() : nullptr;
}

// Falls back to the main camera both when no active camera is set and when the set object carries
// no camera component, so a caller can still get null if there is no main one.
engine::Camera* activeCamera() {
    if (engine::GameObject* cam = AppState::activeCamera.get())
        if (auto* c = cam->getComponent<engine::Camera>()) return c;
    return engine::Camera::main();
}

// Without a player the origin is returned, and sounds placed with it play there.
engine::Vector3 playerPosition() {
    engine::GameObject* player = Gval::transform_player.get();
    return player ? player->transform()->position() : engine::Vector3();
}

// Sets a text through its localisation element when it has one, so a language change keeps it.
void setLocalisedText(engine::Text* text, const std::string& value) {
    if (!text) return;
    if (auto* loc = text->getComponent<LocalizationUIElement>()) loc->setText(value);
    else text->setText(value);
}

// The effect value of a bonus item: the amount of its first stat's skill.
float bonusValue(const ItemAsset* asset) {
    // Stats after the first are not looked at. A missing asset, stat or skill gives 0, which
    // leaves a total unchanged when it is added.
    if (!asset || asset->stats.empty() || !asset->stats[0].skillAsset) return 0;
    return asset->stats[0].skillAsset->effectDamage;
}

// The offsets of the koin burst, used from the last to the first.
constexpr std::array<engine::Vector3, 12> kBurstOffsets = {{
    {2, 0, 0.25f}, {-2, 0, 0}, {2, 2, 0}, {-2, -2, 0}, {2, 0, 2}, {-2, 0.25f, -2},
    {1, 0, 0.25f}, {-1, 0, 0}, {1, 1, 0}, {-1, -1, 0.25f}, {1, 0, 1}, {-1, 0, -1},
}};

}  // namespace

// ---- panel operations ----

void MenuCanvas_game_characters::init() { updateUI("com_upd_call"); }

// A general refresh changes nothing here: the figures arrive through hudNotice and recordChanged,
// each updating just the part it concerns.
void MenuCanvas_game_characters::updateUI(const std::string&) {}

// Everything here works on authored children by index, and the steps do not depend on each other.
// The toast pool and the two health indicator references are what later calls rely on; before this
// runs, a toast has no holder to reuse.
void MenuCanvas_game_characters::start() {
    setUpGetReadyBanner();
    setUpLetters();
    setUpToastPool();
    // The hint is decided once: it stays if a tutorial is set at this moment and is otherwise
    // destroyed, so a tutorial set later does not bring it back.
    if (engine::GameObject* hint = Text_SkipTutorial.get()) {
        if (EventHandler::currentTutorialAsset) hint->setActive(true);
        else engine::destroy(hint);
    }
    setUpVehicleIcon();
    if (engine::Text* t = TESTING_CHUNKID.get()) t->gameObject()->setActive(false);
}

// The banner's children are used by position: 1 is an image, 2 the title and 3 the record score.
// With no record yet, or in the mine, the image and the score are hidden and the title changes;
// otherwise the authored title stays beside the score.
void MenuCanvas_game_characters::setUpGetReadyBanner() {
    engine::GameObject* banner = Image_get_ready.get();
    if (!banner) return;
    const UserData* ud = AppState::userData();
    const int recordScore = ud ? ud->getInt(UserData::IntValues::RecordScore) : 0;
    const bool mine = selectedTheme() == Gval::THEME::MINE;
    if (recordScore == 0 || mine) {
        if (auto* image = childComponent<engine::Image>(banner, 1)) image->setEnabled(false);
        if (banner->transform()->childCount() >= 2)
            if (engine::GameObject* recordText = childObject(banner, 3)) recordText->setActive(false);
        if (auto* title = childComponent<LocalizationUIElement>(banner, 2)) {
            // The mine title wins even when the record is 0. The id is replaced first and then
            // refreshed, since the refresh is what puts the new wording on screen.
            title->id = mine ? Loc::ID::text_treasureminefound : Loc::ID::text_letsgetreadytorumble;
            title->refresh(true);
        }
    }
    if (auto* recordText = childComponent<engine::Text>(banner, 3)) recordText->setText(std::to_string(recordScore));
}

// A negative progress means there is no word today. The animator and the first child go, but the
// row object itself stays, because SetStartBonuses may still use its position for the koin
// counter.
void MenuCanvas_game_characters::setUpLetters() {
    GridLayout_Letters* letters = Letters.get();
    TaskHandler* tasks = TaskHandler::instance.get();
    if (!letters || !tasks || tasks->GetDailyLetterProgress() >= 0) return;
    // no daily word to collect: the row shows nothing and plays nothing
    if (auto* anim = letters->getComponent<engine::Animator>()) engine::destroy(anim);
    if (engine::GameObject* first = childObject(letters->gameObject(), 0)) engine::destroy(first);
}

// Prepares three hidden copies of the template. showToast takes a holder that is inactive as free,
// so the copies must start inactive.
void MenuCanvas_game_characters::setUpToastPool() {
    engine::GameObject* holder = Holder_mission_completed.get();
    engine::LayoutGroup* grid = grid_selection.get();
    if (!holder || !grid) return;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* copy =
            engine::instantiate(holder, engine::Vector3(), engine::Quaternion::identity(), grid->transform());
        copy->setActive(false);
    }
    // The copies are read back as the grid's first three children, which counts on no other child
    // standing before them. The time list then gets the same length, with 0 meaning that nothing
    // is running.
    Holder_mission_completedObjects.clear();
    for (int i = 0; i < 3; ++i)
        Holder_mission_completedObjects.emplace_back(childObject(grid->gameObject(), i));
    toastTimeLeft_.assign(Holder_mission_completedObjects.size(), 0.0f);
}

// Finds the holder's two indicators, child 0 for the bar and child 1 for the icon.
// UpdateHealthIndicator animates them, and both stay null, and are skipped there, if the holder is
// missing.
void MenuCanvas_game_characters::setUpVehicleIcon() {
    engine::GameObject* holder = Image_healthindicator_holder.get();
    const std::shared_ptr<CharacterData> vehicle = AppState::selectedVehicle();
    if (auto* icon = childComponent<engine::Image>(holder, 1); icon && vehicle) {
        // a saved vehicle kind that names no kind keeps the authored icon
        const Gval::GLOBALTYPE kind = vehicle->globalType;
        // The kind is checked before its name is used, because the name becomes part of the
        // resource path. A picture that cannot be loaded also leaves the icon unchanged.
        const auto& all = engine::enumValues<Gval::GLOBALTYPE>();
        if (std::find(all.begin(), all.end(), kind) != all.end())
            if (auto sprite = engine::Resources::load<engine::Sprite>("VehicleIcons/" + engine::enumName(kind)))
                icon->setSprite(sprite);
    }
    GamePlayScalingIndicationScript_Bar = childComponent<GamePlayScalingIndication>(holder, 0);
    GamePlayScalingIndicationScript_Icon = childComponent<GamePlayScalingIndication>(holder, 1);
}

// ---- per frame ----

void MenuCanvas_game_characters::update() {
    // Runs ahead of the check for a run, because toasts may also be shown when there is none and
    // would otherwise stay up.
    hideToastsThatEnded();
    if (!LevelController::instance) return;
    // the back key in a run pauses it, as the pause button does, unless an end-of-run panel is up
    if (engine::Input::getKeyDown(engine::KeyCode::Escape) && AppState::gameState == Gval::GAMESTATE::Game &&
        !GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_pause) &&
        !GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_continue) &&
        !GUIPanels::isPanelActive(Gval::GUIPANEL::MenuCanvas_end_score))
        GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_pause);
    // The bubble is hidden on the frame where the time crosses 0; on each earlier frame it is
    // moved again, since both the boss and the camera may have moved. Without a run controller
    // this is not reached and the time stands still.
    if (showBossBubbleTime > 0) {
        showBossBubbleTime -= engine::Time::deltaTime();
        if (showBossBubbleTime <= 0) {
            if (engine::GameObject* bubble = Boss_Bubble.get()) bubble->setActive(false);
        } else {
            placeBossBubble();
        }
    }
}

void MenuCanvas_game_characters::placeBossBubble() {
    LevelController* run = LevelController::instance.get();
    engine::GameObject* boss = run ? run->BossObject.get() : nullptr;
    engine::GameObject* bubble = Boss_Bubble.get();
    auto* canvas = getComponent<engine::Canvas>();
    if (!boss || !bubble || !canvas) return;
    // Aims 6 units above the boss's position, so that the bubble sits over the boss and not on it.
    const engine::Vector3 at = boss->transform()->position() + engine::Vector3::up() * 6;
    const engine::Vector2 p =
        Tools::WorldToCanvasPosition(canvas, dynamic_cast<engine::RectTransform*>(transform()), activeCamera(), at);
    // The projection gives x and y alone, so the bubble keeps its own depth.
    bubble->transform()->setPosition(engine::Vector3(p.x, p.y, bubble->transform()->position().z));
}

// Lowers each running time and hides its holder when it ends. Hiding is also what frees the
// holder, as showToast looks for an inactive one.
void MenuCanvas_game_characters::hideToastsThatEnded() {
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < Holder_mission_completedObjects.size() && i < toastTimeLeft_.size(); ++i) {
        // Idle slots are passed over, so a holder is switched off once, on the frame its time runs
        // out, and not again on later frames.
        if (toastTimeLeft_[i] <= 0) continue;
        toastTimeLeft_[i] -= dt;
        if (toastTimeLeft_[i] <= 0)
            if (engine::GameObject* h = Holder_mission_completedObjects[i].get()) h->setActive(false);
    }
}

// ---- score ----

void MenuCanvas_game_characters::UpdateScoreIndicator() {
    // Works out the score from the record's totals each time instead of adding to the old score,
    // so repeated calls with the same record give the same result. In a koin-only run the score
    // stays untouched and the tasks get no distance either.
    LevelController* run = LevelController::instance.get();
    GamePlayData* r = record();
    if (!r || (run && run->KoinCollectingOnly)) return;
    // Single precision throughout: the integer products become floats before the multiplier,
    // every term is truncated on its own and the terms add as 32-bit integers.
    const float k = 1 + r->Score_increase;
    // Example of the separate truncation with Score_increase 0.5, so k is 1.5: a distance of 15
    // gives 22.5, cut to 22, and 5 balloon points give 7.5, cut to 7. They add to 29, while
    // truncating the sum would give 30.
    auto T = [](float v) { return engine::toInt(v); };
    // The koins are truncated once here and again after the multiplier: 2.6 koins make 10.4, cut
    // to 10, and with k at 1.5 that counts as 15.
    const int koinTerm = T(4 * r->currency_reward);
    const int score = T(k * float(100 * r->objects_knockedout)) + T(k * float(80 * r->knockouts)) +
                      T(k * float(koinTerm)) + T(k * float(r->distance_travelled)) +
                      T(k * float(r->balloon_enemypoints)) + T(k * float(5000 * r->bosses_knockedout));
    // Stored before the distance check below, so the record and the text are current on each call
    // even when nothing is sent to the tasks.
    r->score = score;
    if (engine::Text* t = Text_score_count.get()) t->setText(std::to_string(score));

    // distance and score progress go to the tasks together, every 11 units or more
    const int d = r->distance_travelled - T(lastDistanceTravelled);
    // The distance left unsent is not lost: with 10 already sent, a total of 18 gives 8 and waits,
    // and a total of 25 then sends 15. The score gained in between waits with it.
    if (d < 11) return;
    lastDistanceTravelled = float(r->distance_travelled);
    if (TaskHandler* tasks = TaskHandler::instance.get()) {
        tasks->tryUpdateTaskProgress(Gval::TaskType::REACHDISTANCE, Gval::GLOBALTYPE::None, d);
        tasks->tryUpdateTaskProgress(Gval::TaskType::GETSCORE, Gval::GLOBALTYPE::None, score - lastScroreAchived);
    }
    // Set together with lastDistanceTravelled, so each report carries what was gained since the
    // one before and no gain is counted twice.
    lastScroreAchived = score;
}

// ---- start bonuses ----

void MenuCanvas_game_characters::SetStartBonuses() {
    // The removal of the list is scheduled ahead of the checks, so it goes after its delay of 3
    // even when no bonus applies. ShowStartBonuses has to fill it within that time.
    if (engine::LayoutGroup* list = grid_start_bonuses.get()) engine::destroy(list->gameObject(), 3);
    GamePlayData* r = record();
    // The amounts are added to what the record already holds, so a second call for the same run
    // would add them again for tasks that are not yet claimed.
    TaskHandler* tasks = TaskHandler::instance.get();
    ResLoad* res = ResLoad::instance.get();
    if (!r || !tasks || !res || !AppState::userData()) return;
    const Gval::THEME theme = selectedTheme();
    const std::shared_ptr<CharacterData> chosen = AppState::selectedVehicle();
    // With no vehicle chosen this is None, and then just the tasks whose target is None can match
    // below.
    const Gval::GLOBALTYPE vehicle = chosen ? chosen->globalType : Gval::GLOBALTYPE::None;

    if (tasks->dailyPlayerEventTasks)
        for (const auto& task : tasks->dailyPlayerEventTasks->tasks) {
            // Progress codes seen here: -2 is skipped, -1 gives its bonus and becomes -2, and 0 or
            // more gives its bonus and stays as it is.
            if (!task || task->progress < -1) continue;  // claimed
            std::shared_ptr<ItemAsset> asset = res->getBonusAsset(task->targetRewardType);
            if (!asset || task->targetGType != vehicle) continue;
            const float v = bonusValue(asset.get());
            switch (asset->globalType) {
            case Gval::GLOBALTYPE::Bonus_Score_Increase_01:
                // This continue leaves the switch and goes to the next task, so a score bonus that
                // is no use in the mine is neither added nor marked as claimed.
                if (theme == Gval::THEME::MINE) continue;
                // The score amount is a percentage turned into a fraction: 25 adds 0.25, which
                // UpdateScoreIndicator uses as a multiplier of 1.25. The two amounts below are
                // added as they stand.
                r->Score_increase += v / 100;
                break;
            case Gval::GLOBALTYPE::Bonus_Powerup_Increase_01: r->Boost_Time_increase += v; break;
            case Gval::GLOBALTYPE::Bonus_Koin_Increase_01: r->Koin_increase += v; break;
            // Bonus kinds not handled here skip the claim step too, so their tasks keep their
            // progress.
            default: continue;
            }
            if (task->progress == -1) {
                // completed and now used: claimed, and the events panel waits for the home view
                task->progress = -2;
                if (MenuController* hub = MenuController::instance.get())
                    hub->OpenThisGUIPanelNextTimePlayerGoesToHomeView(Gval::GUIPANEL::MenuCanvas_events);
            }
        }

    // The weekly part applies in the mine alone. It comes after the daily loop, so koin bonuses
    // from both add up in the same field.
    if (!tasks->weeklyPlayerEventTasks || theme != Gval::THEME::MINE) return;
    for (const auto& task : tasks->weeklyPlayerEventTasks->tasks) {
        if (!task || (task->taskType != Gval::TaskType::COLLECTMAPPEACES && task->taskType != Gval::TaskType::DEFEATBOSSES))
            continue;
        // the koin-only run: diamonds in place of letters, no score
        r->Koin_increase += bonusValue(res->getBonusAsset(Gval::GLOBALTYPE::Bonus_Koin_Increase_02).get());
        if (GamePlayScalingIndication* score = score_game_count.get()) score->gameObject()->setActive(false);
        if (LevelController* run = LevelController::instance.get()) {
            // From here on UpdateScoreIndicator returns early, which fits the score counter hidden
            // above.
            run->KoinCollectingOnly = true;
            run->Collectable_Diamond = ResLoad::loadPrefab("General/Collectable_Diamond");
            run->Flying_resource_gamePlay_Diamond = ResLoad::loadPrefab("Menu/flying_resource_gamePlay_Diamond");
        }
        // The koin counter moves to the place of the letters row and is drawn at 1.2 times its
        // normal size.
        if (GamePlayScalingIndication* koins = koin_game_count.get()) {
            if (GridLayout_Letters* letters = Letters.get())
                koins->transform()->setPosition(letters->transform()->position());
            koins->transform()->setLocalScale(engine::Vector3(1.2f, 1.2f, 1.2f));
            // the bump grows from the new size
            koins->originalScale = koins->transform()->localScale();
        }
    }
}

// Lists what SetStartBonuses left in the record, one row for each total above 0, so several tasks
// of one kind show as a single row with their sum.
void MenuCanvas_game_characters::ShowStartBonuses() {
    GamePlayData* r = record();
    engine::GameObject* row = Image_bonus.get();
    engine::LayoutGroup* list = grid_start_bonuses.get();
    if (!r || !row || !list) return;
    const bool mine = selectedTheme() == Gval::THEME::MINE;
    auto add = [&](Gval::GLOBALTYPE kind, float value) {
        // The template stays as it is; the copy gets its text in child 1 before it is switched on,
        // so it does not appear with the template's wording.
        engine::GameObject* copy = engine::instantiate(row, list->transform());
        setLocalisedText(childComponent<engine::Text>(copy, 1), Loc::GetStartBonusDescription(kind, value));
        copy->setActive(true);
    };
    // The record keeps one koin total, so the mine's Bonus_Koin_Increase_02 amount is shown under
    // this kind as well.
    if (r->Koin_increase > 0) add(Gval::GLOBALTYPE::Bonus_Koin_Increase_01, r->Koin_increase);
    if (r->Score_increase > 0 && !mine) add(Gval::GLOBALTYPE::Bonus_Score_Increase_01, r->Score_increase);
    if (r->Boost_Time_increase > 0) add(Gval::GLOBALTYPE::Bonus_Powerup_Increase_01, r->Boost_Time_increase);
}

// ---- counters ----

void MenuCanvas_game_characters::UpdateHealthIndicator(float value, float) {
    // The bar is full at a health of 5: a value of 3 fills 0.6 of it. The second argument plays no
    // part in the fill.
    healthBarFill = value / 5;
    if (engine::Image* bar = Image_healthbar.get()) bar->setFillAmount(healthBarFill);
    if (GamePlayScalingIndication* icon = GamePlayScalingIndicationScript_Icon.get()) icon->triggerEffect(true);
    if (GamePlayScalingIndication* bar = GamePlayScalingIndicationScript_Bar.get()) bar->triggerEffect(false);
}

// The tasks' toasts go to the HUD panel that is up, in a run or not.
namespace {
// Looked up at each call instead of being stored, so a closed panel is not reached through an old
// pointer. Null means that no HUD is up, and the toast is then dropped.
MenuCanvas_game_characters* shownHud() {
    return dynamic_cast<MenuCanvas_game_characters*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_game_characters));
}
// The hooks are installed while the program's static objects are initialised, before any panel
// exists. That works because each one searches for the panel when it is called and captures
// nothing.
[[maybe_unused]] const bool taskToastsInstalled = [] {
    TaskHandler::hudHooks.allMissionsCompleted = [] {
        if (MenuCanvas_game_characters* hud = shownHud()) hud->ShowAllMissionsCompleted();
    };
    TaskHandler::hudHooks.missionCompleted = [](Gval::TaskType kind) {
        if (MenuCanvas_game_characters* hud = shownHud()) hud->ShowMissionComplete(kind);
    };
    TaskHandler::hudHooks.eventCompleted = [](const std::shared_ptr<engine::Sprite>& picture) {
        if (MenuCanvas_game_characters* hud = shownHud()) hud->ShowEventCompleted(picture);
    };
    return true;
}();
}  // namespace

// Entry point for the run's notices. RunBegins has to come first, because the other notices go to
// the HUD it stores in the run controller; until then, or without a run, they are dropped.
void MenuCanvas_game_characters::hudNotice(HudNotice notice, const HudNoticeArgs& args) {
    LevelController* run = LevelController::instance.get();
    // a run that begins takes the HUD panel that is up as its display
    if (run && notice == HudNotice::RunBegins)
        if (GUIPanelBase* panel = GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_game_characters))
            run->MenuCanvas_game_charactersScript = dynamic_cast<MenuCanvas_game_characters*>(panel);
    MenuCanvas_game_characters* hud = run ? run->MenuCanvas_game_charactersScript.get() : nullptr;
    // Past this check run is not null either, since hud can only come from it. The cases below use
    // run without testing it again.
    if (!hud) return;
    switch (notice) {
    case HudNotice::StartBonuses: hud->ShowStartBonuses(); break;
    case HudNotice::FlashBrightness: hud->FlashBrighness(); break;
    // The work for this notice was done above, when the panel was stored.
    case HudNotice::RunBegins: break;
    case HudNotice::BossBubble: hud->ShowBossBubble(args.text); break;
    case HudNotice::DailyBonusesFound: hud->SetStartBonuses(); break;
    case HudNotice::StartCountdown: hud->countGetReadyDown(run->startDelay); break;
    case HudNotice::DistanceTravelled: hud->UpdateScoreIndicator(); break;
    case HudNotice::NewRecord: hud->ShowNewRecordEvent(); break;
    case HudNotice::CrashPicture: hud->disableUI_enableSnapshotUI(); break;
    case HudNotice::BossTreasure: hud->ShowBossDefeatedTreasure(); break;
    case HudNotice::DiamondTaken:
        // the diamond's icon flies from where it was taken to the koin counter
        if (MenuController* menu = MenuController::instance.get())
            if (engine::Text* counter = hud->Text_koin_count.get())
                menu->instantiateNotificationItem_GamePlay_Diamonds(run->Flying_resource_gamePlay_Diamond.get(), args.source,
                                                                    counter->transform());
        break;
    case HudNotice::ThemeOpened:
        // If no picture of that name is found, ShowEventCompleted puts the general event picture
        // in its place.
        hud->ShowEventCompleted(engine::Resources::load<engine::Sprite>("BG/map_" + args.text));
        break;
    }
}

void MenuCanvas_game_characters::countGetReadyDown(float startDelay) {
    // the get-ready group fades out between 1.5 s and 0.5 s before the start and goes at the start
    engine::GameObject* getReady = Image_get_ready.get();
    // Also covers calls made after the group has been destroyed, once the delay has gone below 0.
    if (!getReady) return;
    // A delay of 1.2 gives an alpha of 0.7, and 0.5 gives 0. The first child is tinted black and
    // the next three white, replacing the colours they had.
    const float alpha = startDelay - 0.5f;
    engine::Transform* g = getReady->transform();
    const engine::Color tints[4] = {{0, 0, 0, alpha}, {1, 1, 1, alpha}, {1, 1, 1, alpha}, {1, 1, 1, alpha}};
    for (int i = 0; i < 4 && i < g->childCount(); ++i)
        if (auto* graphic = g->getChild(i)->gameObject()->getComponent<engine::Graphic>()) graphic->setColor(tints[i]);
    if (startDelay < 0) engine::destroy(getReady);
}

void MenuCanvas_game_characters::recordChanged(const GamePlayData& record, GamePlayData::Change what) {
    using Change = GamePlayData::Change;
    // Handled before the run's HUD is looked up, since this notice must not depend on a run being
    // there.
    if (what == Change::FearMaxedOut) {
        // the HUD panel that is up, in a run or not
        if (auto* hud = dynamic_cast<MenuCanvas_game_characters*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_game_characters)))
            hud->ShowFearMaxedOut();
        return;
    }
    LevelController* run = LevelController::instance.get();
    MenuCanvas_game_characters* hud = run ? run->MenuCanvas_game_charactersScript.get() : nullptr;
    if (!hud) return;
    // The flag tells the two causes apart on screen: koins pass true and other score changes pass
    // false.
    auto bumpScore = [hud](bool secondColour) {
        if (GamePlayScalingIndication* score = hud->score_game_count.get()) score->triggerEffect(secondColour);
    };
    switch (what) {
        case Change::Koins:
            hud->UpdateKoinIndicatorImmediately();
            bumpScore(true);
            break;
        case Change::Score:
            bumpScore(false);
            break;
        case Change::Letters:
            if (GridLayout_Letters* row = hud->Letters.get()) row->ShowLettersWithProgress(true);
            break;
        case Change::Health:
            hud->UpdateHealthIndicator(record.vehicleHealth, record.vehicleMaxHealth);
            break;
        // Already dealt with above; it is listed so that the switch names the remaining value too.
        case Change::FearMaxedOut:
            break;
    }
}

void MenuCanvas_game_characters::UpdateKoinIndicatorImmediately() {
    // the run controller's HUD shows it, whichever panel is asked
    LevelController* run = LevelController::instance.get();
    MenuCanvas_game_characters* hud = run ? run->MenuCanvas_game_charactersScript.get() : nullptr;
    // Before a run has stored its HUD, or with no run, the panel that was asked updates its own
    // text.
    if (!hud) hud = this;
    GamePlayData* r = record();
    engine::Text* text = hud->Text_koin_count.get();
    if (!r || !text) return;
    // Collected koins can have a fraction, as bonuses may add part of one; the text shows whole
    // koins, so 12.7 reads as 12.
    text->setText(std::to_string(engine::toInt(r->currency_reward)));
}

// Takes one koin from the run's pool and places it over the given world position, projected onto
// the canvas it is drawn on. Without a pool nothing is shown.
void MenuCanvas_game_characters::ShowFlyingGamePlayKoin(engine::Vector3 position) {
    LevelController* run = LevelController::instance.get();
    PreloadedRuntimeResources* pool = run ? run->PreloadedRuntimeResourcesScript.get() : nullptr;
    if (!pool) return;
    engine::GameObject* koin = pool->GetAndActivatePooledKoin();
    MenuController* hub = MenuController::instance.get();
    if (!koin || !hub) return;
    // the menu hub's canvas; a hub without one lends the HUD's
    auto* canvas = hub->getComponentInParent<engine::Canvas>(true);
    if (!canvas) canvas = getComponent<engine::Canvas>();
    if (!canvas) return;
    const engine::Vector2 p = Tools::WorldToCanvasPosition(
        canvas, dynamic_cast<engine::RectTransform*>(canvas->transform()), activeCamera(), position);
    // As with the boss bubble, the depth is kept and just x and y change.
    koin->transform()->setPosition(engine::Vector3(p.x, p.y, koin->transform()->position().z));
}

void MenuCanvas_game_characters::ShowFlyingGamePlayKoinBurst(engine::Vector3 position) {
    startRoutine(flyingKoinBurst(position));
}

// Releases one koin a frame, so the twelve offsets take twelve frames. The position is passed by
// value because the routine goes on after the caller has returned, when a reference could be
// dangling.
engine::Routine MenuCanvas_game_characters::flyingKoinBurst(engine::Vector3 position) {
    for (int i = int(kBurstOffsets.size()) - 1; i >= 0; --i) {
        ShowFlyingGamePlayKoin(position + kBurstOffsets[size_t(i)]);
        // Fetched anew on each pass, as the run or the audio objects may go away between two
        // frames. The sound is then left out while the koins go on.
        LevelController* run = LevelController::instance.get();
        AudioLoading* audio = AudioLoading::instance.get();
        AudioResLoad* clips = AudioResLoad::instance.get();
        if (run && audio && clips) {
            // The volume falls as koin_volume_reduce_time grows but stays audible: 0.03 gives
            // 0.11, while 0.1 would give 0.04 and is raised to 0.085.
            const float volume = engine::Mathf::Clamp(0.14f - run->koin_volume_reduce_time, 0.085f, 0.16f);
            ResLoad* res = ResLoad::instance.get();
            const float pitch = res && res->generalConfigsAsset
                                    ? res->generalConfigsAsset->koinPitchCurve.evaluate(run->koin_pitch_animation_time)
                                    : 1.0f;
            audio->playAudioInSpot(playerPosition(), clips->returnAudioFile(AudioResLoad::SOUNDEFFCLIPS::game_effect_koinget),
                                   volume, pitch);
        }
        co_await engine::nextFrame();
    }
}

// ---- boss bubble ----

void MenuCanvas_game_characters::ShowBossBubble(const std::string& text) {
    setLocalisedText(Boss_Text.get(), text);
    if (engine::GameObject* bubble = Boss_Bubble.get()) bubble->setActive(true);
    // A second bubble during the first replaces its text and starts the 3 seconds again. update
    // does the placing and the hiding.
    showBossBubbleTime = 3;
}

// ---- toasts ----

engine::GameObject* MenuCanvas_game_characters::showToast(const std::shared_ptr<engine::Sprite>& sprite) {
    // Shows a picture in the first free holder, or in a new one if none is free, and starts its
    // time. Returns the icon so that the caller can adjust it, or null if there is no icon or no
    // holder could be made.
    engine::LayoutGroup* grid = grid_selection.get();
    engine::GameObject* holder = nullptr;
    size_t slot = 0;
    for (size_t i = 0; i < Holder_mission_completedObjects.size(); ++i) {
        engine::GameObject* h = Holder_mission_completedObjects[i].get();
        if (h && !h->activeSelf()) {
            holder = h;
            slot = i;
            break;
        }
    }
    if (holder) {
        holder->setActive(true);
        if (engine::GameObject* icon = childObject(holder, 0)) {
            if (auto* anim = icon->getComponent<engine::Animator>()) anim->setTrigger("start");
            // Undoes the doubled size that ShowFearMaxedOut gives an icon, which would otherwise
            // stay on the holder when it is used again.
            icon->transform()->setLocalScale(engine::Vector3(1, 1, 1));
        }
    } else {
        // every holder is busy: the pool grows by one for the rest of the run
        engine::GameObject* original = Holder_mission_completed.get();
        if (!original || !grid) return nullptr;
        holder = engine::instantiate(original, grid->transform());
        holder->setActive(true);
        // The list is rebuilt from the grid's children so that it follows their order, and the new
        // copy's index is noted on the way, because its time has to go into the slot of the same
        // number.
        Holder_mission_completedObjects.clear();
        for (engine::Transform* c : grid->transform()->children()) {
            if (c->gameObject() == holder) slot = Holder_mission_completedObjects.size();
            Holder_mission_completedObjects.emplace_back(c->gameObject());
        }
    }
    if (grid) holder->transform()->setParent(grid->transform(), false);
    // After growth the time list is one short. It is lengthened before the write below, and the
    // times already running keep their values.
    if (toastTimeLeft_.size() < Holder_mission_completedObjects.size())
        toastTimeLeft_.resize(Holder_mission_completedObjects.size(), 0.0f);
    toastTimeLeft_[slot] = kToastTime;
    engine::GameObject* icon = childObject(holder, 0);
    if (auto* image = icon ? icon->getComponent<engine::Image>() : nullptr) image->setSprite(sprite);
    return icon;
}

void MenuCanvas_game_characters::playToastSound() {
    AudioLoading* audio = AudioLoading::instance.get();
    AudioResLoad* clips = AudioResLoad::instance.get();
    if (!audio || !clips) return;
    audio->playAudioInSpot(playerPosition(),
                           clips->returnAudioFile(AudioResLoad::SOUNDEFFCLIPS::game_effect_challengecompleted), 0.5f);
}

namespace {
// Needs a run, as the pictures belong to its preloaded resources; without one the result is null.
std::shared_ptr<engine::Sprite> preloaded(RID id) {
    LevelController* run = LevelController::instance.get();
    PreloadedRuntimeResources* res = run ? run->PreloadedRuntimeResourcesScript.get() : nullptr;
    return res ? res->GetPreloadedSprite(id) : nullptr;
}
}  // namespace

void MenuCanvas_game_characters::ShowNewRecordEvent() {
    // Unlike the other toasts, this one plays no sound and is not added to the toasts list; the
    // flag is what remains of it.
    newRecordShown = true;
    showToast(preloaded(RID::Icon_NewRecord));
}

void MenuCanvas_game_characters::ShowEventCompleted(std::shared_ptr<engine::Sprite> picture) {
    // Replaced before it is recorded, so the list entry and the toast on screen show the same
    // picture.
    if (!picture) picture = preloaded(RID::Daily_Event_General);
    toasts.push_back({Toast::Kind::Event, Gval::TaskType::NONE, picture});
    showToast(picture);
    playToastSound();
}

void MenuCanvas_game_characters::ShowMissionComplete(Gval::TaskType taskType) {
    auto sprite = ResLoad::GetPreloadedMissionImage(taskType);
    toasts.push_back({Toast::Kind::Mission, taskType, sprite});
    showToast(sprite);
    playToastSound();
    GamePlayData* r = record();
    LevelController* run = LevelController::instance.get();
    // A completed mission adds 250 to the fear factor, but not after it has reached its maximum,
    // nor after ShowFearMaxedOut has cleared IncreaseFearFactorValue.
    if (r && run && !r->fearFactorMaxedOut && run->IncreaseFearFactorValue) r->setFearFactor(r->FearFactor() + 250);
}

void MenuCanvas_game_characters::ShowAllMissionsCompleted() {
    auto sprite = preloaded(RID::Mission_All_Completed);
    toasts.push_back({Toast::Kind::AllMissions, Gval::TaskType::NONE, sprite});
    showToast(sprite);
    playToastSound();
    // Besides the toast, an entry is left under button_menu in the notification list, as
    // ShowBossDefeatedTreasure does too.
    NotificationEventDispatcher::AddEventToNotificationEventList(Loc::ID::button_menu, nullptr, "");
}

void MenuCanvas_game_characters::ShowBossDefeatedTreasure() {
    auto sprite = engine::Resources::load<engine::Sprite>("GeneralImages/BossChest_Open");
    toasts.push_back({Toast::Kind::BossTreasure, Gval::TaskType::NONE, sprite});
    showToast(sprite);
    playToastSound();
    NotificationEventDispatcher::AddEventToNotificationEventList(Loc::ID::button_menu, nullptr, "");
}

void MenuCanvas_game_characters::ShowFearMaxedOut() {
    // Doubling is applied to the icon that showToast returns. A reused holder was reset to normal
    // size just before, so the size does not keep growing from use to use.
    if (engine::GameObject* icon = showToast(ResLoad::GetPreloadedFearFactorEnemyImage()))
        icon->transform()->setLocalScale(icon->transform()->localScale() * 2);
    playToastSound();
    if (MenuController* hub = MenuController::instance.get())
        hub->OpenThisGUIPanelNextTimePlayerGoesToHomeView(Gval::GUIPANEL::MenuCanvas_themeinfo);
    LevelController* run = LevelController::instance.get();
    PlayerProgress* progress = PlayerProgress::current();
    GamePlayData* r = record();
    // The product is truncated: a fear factor of 1010 with a value of 0.25 makes 252.5 and adds
    // 252 to the theme.
    if (run && progress && r && run->IncreaseFearFactorValue) {
        // the run's fear goes to the theme once; the continue panel adds nothing more
        if (AppState::userData())
            progress->IncreaseThemeFearFactor(LevelController::CurrentTheme,
                                              engine::toInt(float(r->FearFactor()) * r->FearFactorIncValue));
        // Cleared even when there was no user data to add to. It also ends the gain of 250 per
        // mission in ShowMissionComplete.
        run->IncreaseFearFactorValue = false;
    }
    // Asked last, when the theme's fear has already been raised, so the check can take the new
    // value into account.
    if (run) run->CheckBossAvailability();
}

// ---- photo mode and flashes ----

void MenuCanvas_game_characters::disableUI_enableSnapshotUI() {
    // The flash is switched on after this loop, so it appears even if it is among the listed
    // components.
    for (const auto& ref : UI_Components)
        if (engine::GameObject* go = ref.get()) go->setActive(false);
    snapshotFlashStarted = true;
    if (engine::GameObject* flash = Image_flash.get()) {
        flash->setActive(true);
        startRoutine("snapshotFlash", snapshotFlash());
    }
}

engine::Routine MenuCanvas_game_characters::snapshotFlash() {
    // real time: the picture routine stops the clock
    for (;;) {
        engine::GameObject* flash = Image_flash.get();
        auto* image = flash ? flash->getComponent<engine::Graphic>() : nullptr;
        if (!image) co_return;
        // Each frame removes a share of the alpha that is left, so it nears 0 without a fixed end;
        // the limit of 0.01 ends the loop. At 60 frames a second the share is 0.05, and a start
        // from 1 takes about 90 frames, or 1.5 s.
        engine::Color c = image->color();
        if (c.a <= 0.01f) break;
        engine::Color clear = c;
        // Only the alpha differs between the two colours, so the flash fades without changing its
        // tint.
        clear.a = 0;
        image->setColor(engine::Color::Lerp(c, clear, 3 * engine::Time::unscaledDeltaTime()));
        co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
}

void MenuCanvas_game_characters::FlashBrighness() {
    engine::Image* flash = BrightnessFlash.get();
    if (!flash) return;
    flash->gameObject()->setActive(true);
    flash->setColor(engine::Color(1, 1, 1, 0));
    // A flash that is still running is stopped first; otherwise two routines would change the same
    // alpha, one raising it while the other lowers it.
    stopRoutine("brightnessFlash");
    startRoutine("brightnessFlash", brightnessFlash());
}

// Rises by 5 a second and falls by 0.75, so the screen brightens in about 0.2 s and clears in
// about 1.3 s. It uses game time and so stands still while the clock is stopped, unlike
// snapshotFlash.
engine::Routine MenuCanvas_game_characters::brightnessFlash() {
    bool rising = true;
    for (;;) {
        engine::Image* flash = BrightnessFlash.get();
        // The image is fetched again each frame, so the routine ends quietly if it has been
        // destroyed meanwhile.
        if (!flash) co_return;
        const float dt = engine::Time::deltaTime();
        engine::Color c = flash->color();
        if (rising) {
            c.a += 5 * dt;
            if (c.a >= 0.99f) rising = false;
        } else {
            c.a -= 0.75f * dt;
        }
        flash->setColor(c);
        // The test for rising matters on the first frames, when the alpha may still be 0 and would
        // end the flash before it began.
        if (!rising && c.a <= 0) {
            flash->gameObject()->setActive(false);
            co_return;
        }
        co_await engine::nextFrame();
    }
}

// ---- debug texts ----

void MenuCanvas_game_characters::TestingValues(const std::string& s, bool clearString) {
    // Replaces the text on each call, whereas SetInputHandlerStateString adds a line to what is
    // there until it is told to clear. Both leave the two debug texts hidden.
    engine::Text* t = TESTING_SWIPEVALUES.get();
    if (t) {
        t->setText(clearString ? "RESET" : s);
        t->gameObject()->setActive(false);
    }
    if (engine::Text* other = TESTING_SWIPEVALUES_STATESINPUTHANDLER.get()) other->gameObject()->setActive(false);
}

void MenuCanvas_game_characters::SetInputHandlerStateString(const std::string& s, bool clearString) {
    engine::Text* t = TESTING_SWIPEVALUES_STATESINPUTHANDLER.get();
    if (t) {
        t->setText(clearString ? "CLEARED..." : t->text() + "\n" + s);
        t->gameObject()->setActive(false);
    }
    if (engine::Text* other = TESTING_SWIPEVALUES.get()) other->gameObject()->setActive(false);
}

// Registers the references by name. The toast holders, their times and the two health indicator
// scripts are not listed, because start fills them.
ENGINE_REGISTER(MenuCanvas_game_characters) {
    using M = MenuCanvas_game_characters;
    t.base<GUIPanelBase>();
    t.field("grid_selection", &M::grid_selection);
    t.field("Text_score_count", &M::Text_score_count);
    t.field("Text_koin_count", &M::Text_koin_count);
    t.field("Holder_mission_completed", &M::Holder_mission_completed);
    t.field("score_game_count", &M::score_game_count);
    t.field("koin_game_count", &M::koin_game_count);
    t.field("UI_Components", &M::UI_Components);
    t.field("Image_flash", &M::Image_flash);
    t.field("grid_start_bonuses", &M::grid_start_bonuses);
    t.field("Image_bonus", &M::Image_bonus);
    t.field("Image_get_ready", &M::Image_get_ready);
    t.field("Letters", &M::Letters);
    t.field("Text_SkipTutorial", &M::Text_SkipTutorial);
    t.field("TESTING_SWIPEVALUES", &M::TESTING_SWIPEVALUES);
    t.field("TESTING_SWIPEVALUES_STATESINPUTHANDLER", &M::TESTING_SWIPEVALUES_STATESINPUTHANDLER);
    t.field("TESTING_CHUNKID", &M::TESTING_CHUNKID);
    t.field("Boss_Bubble", &M::Boss_Bubble);
    t.field("Boss_Text", &M::Boss_Text);
    t.field("Image_healthindicator_holder", &M::Image_healthindicator_holder);
    t.field("Image_healthbar", &M::Image_healthbar);
    t.field("BrightnessFlash", &M::BrightnessFlash);
}
