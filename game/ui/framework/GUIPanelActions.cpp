/*
 * Fills the menu panels: high score lists with their leagues, vehicle and character information,
 * stat bars, display models stripped of gameplay parts, and rewards. Panels pass in their widgets,
 * and the methods write into them from shared state such as Main, ResLoad and
 * RotatingObjectPlatform, checking that it exists. Filling the global list also stores the league
 * dividers that ReturnLeague reads, so medals follow the last list filled. The upgrade question,
 * the bars and the vehicle panel work on one table of upgrade steps indexed by level. Delayed
 * scrolling runs as a routine on the live instance.
 */
#include "game/ui/framework/GUIPanelActions.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/Quaternion.h"
#include "engine/loop/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/base/AppState.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/playerdata/Jobs.h"
#include "game/progression/TaskHandler.h"
#include "game/run/enemies/BossBaseBehaviour.h"
#include "game/run/enemies/BossController.h"
#include "game/run/enemies/BossMenuRagdollEffects.h"
#include "game/services/Highscores.h"
#include "game/services/Holder_record.h"
#include "game/services/SocialMediaFacebook.h"
#include "game/services/SocialMediaManager.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/panels/MenuCanvas_end_score.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/LayerMask.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/Loc.h"
#include "game/base/ProjectTools.h"
#include "game/base/ResLoad.h"
#include "game/base/Tools.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/RewardClaimData.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/SecondaryCharacterController.h"
#include "game/run/actors/VehicleDestruction.h"
#include "game/run/world/VehicleItem.h"
#include "game/run/world/props/RotateObject.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/framework/TutorialSettings.h"
#include "game/ui/panels/MenuCanvas_characters.h"
#include "game/ui/panels/MenuCanvas_vehicles.h"

// The menu hub's object survives scene loads and a second copy of it (the menu scene loaded again)
// goes away at once: the first one stays the instance.
void GUIPanelActions::awake() {
    if (!instance) instance = this;
}

void GUIPanelActions::onDestroy() {
    // Only the registered object clears the pointer, so destroying a second copy leaves the first
    // one reachable.
    if (instance.get() == this) instance.reset();
}

// Maps a score to a league number: 3 gold, 2 silver, 1 bronze, 0 bamboo. The medal pictures and
// the league bonus use the same numbers. A score equal to a divider does not pass it: with
// dividers of 900 for gold and 600 for silver, 900 gives 2 and 901 gives 3.
int GUIPanelActions::ReturnLeague(int score) {
    // The fallback is a local declared before the reference, so it lives as long as v can refer to
    // it.
    PlayStateValues defaults;
    const PlayStateValues& v =
        AppState::playState() ? *Main::instance->PlayStateValuesInfo : defaults;
    if (score > v.LeagueDividerGOLD) return 3;
    if (score > v.LeagueDividerSILVER) return 2;
    if (score > v.LeagueDividerBRONZE) return 1;
    return 0;
}

// The characters of a word, a multi-byte character kept whole.
std::vector<std::string> GUIPanelActions::lettersOf(const std::string& word) {
    std::vector<std::string> out;
    for (size_t i = 0; i < word.size();) {
        // Read as unsigned, because a plain char may be negative for bytes from 0x80 up and would
        // then fail all the comparisons below.
        const auto lead = static_cast<unsigned char>(word[i]);
        // The first byte of a UTF-8 character tells its length. The bytes 61 C3 A9 are cut into
        // one byte and then two, which gives two letters. A stray continuation byte counts as a
        // character of its own, and substr simply returns less when the last character is cut
        // short.
        const size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        out.push_back(word.substr(i, n));
        i += n;
    }
    return out;
}

void GUIPanelActions::InstantiateLetterToGridLayout(const std::string& letter, bool completedLetter,
                                                    const engine::GameObject* cellTemplate, engine::Transform* grid) {
    if (!cellTemplate || !grid) return;
    engine::GameObject* cell = engine::instantiate(cellTemplate, engine::Vector3(), engine::Quaternion::identity(), grid);
    if (auto* text = cell->getComponent<engine::Text>()) text->setText(letter);
    // The template's first child is a second text for the completed state. It gets the same
    // letter, or is destroyed while the letter is not completed; a template without children shows
    // the letter alone.
    if (!cell->transform()->children().empty()) {
        engine::GameObject* copy = cell->transform()->children()[0]->gameObject();
        if (!completedLetter) {
            engine::destroy(copy);
        } else if (auto* text = copy->getComponent<engine::Text>()) {
            text->setText(letter);
        }
    }
    // Switched on explicitly, so the template itself may be kept inactive.
    cell->setActive(true);
}

// ---- highscore lists ----

namespace {

// Null while Main or its high scores do not exist; FillHighScoresData then works as if the lists
// were empty.
const Highscores* cache() { return Main::instance && Main::instance->highscores ? Main::instance->highscores.get() : nullptr; }
int recordScore() {
    return AppState::userData() ? AppState::userData()->getInt(UserData::IntValues::RecordScore) : 0;
}
// Callers hold on to the returned reference, so the fallback is a static that outlives the call
// and not a temporary.
const GeneralConfigsAsset& configs() {
    static const GeneralConfigsAsset defaults;
    return ResLoad::instance && ResLoad::instance->generalConfigsAsset ? *ResLoad::instance->generalConfigsAsset : defaults;
}
// A picture that cannot be loaded leaves the image showing what it had.
void setPicture(engine::Image* image, const std::string& path) {
    if (!image) return;
    if (auto sprite = engine::Resources::load<engine::Sprite>(path)) image->setSprite(sprite);
}
// Selects the list's tab button and sends its click.
void pressTab(engine::GameObject* button) {
    if (!button) return;
    if (auto* b = button->getComponent<engine::Button>()) {
        b->select();
        b->onClick().invoke();
    }
}
// Null means that no row can be filled: there is no template, no grid, or no Holder_record on the
// new object. Callers test the result before they set data.
Holder_record* addRow(engine::Transform* grid, const std::shared_ptr<engine::GameObject>& tmpl) {
    if (!tmpl || !grid) return nullptr;
    engine::GameObject* row = engine::instantiate(tmpl, grid, false);
    return row->getComponent<Holder_record>();
}
// Adds 0.05 to each colour channel with a cap at 1, so 0.5 becomes 0.55 and 0.98 becomes 1. The
// result is opaque whatever alpha came in.
engine::Color lighter(engine::Color c) {
    c.r = std::min(1.0f, c.r + 0.05f);
    c.g = std::min(1.0f, c.g + 0.05f);
    c.b = std::min(1.0f, c.b + 0.05f);
    c.a = 1;
    return c;
}

}  // namespace

// Rebuilds one list, chosen by arg, from the cached scores and returns the event that
// highScoresFillResult turns into pictures. The player's own row is not taken from the entries: it
// is inserted before the first lower score, or added last when no entry is lower. ownPlaced makes
// sure it is added only once and shifts the numbers shown after it by one; ownIndex keeps its
// place in the list for the scrolling at the end.
Gval::HIGHSCOREEVENTS GUIPanelActions::FillHighScoresData(engine::ScrollRect* scrollRect, engine::Transform* gridLayout,
                                                          const std::string& arg, engine::GameObject* buttonFriend,
                                                          engine::GameObject* buttonGlobal,
                                                          Gval::HIGHSCOREEVENTS highscoreEvent, engine::GameObject* Image_Medal) {
    using E = Gval::HIGHSCOREEVENTS;
    if (gridLayout) {
        // detached at once, so that the row count below sees only the new rows
        std::vector<engine::Transform*> old(gridLayout->children().begin(), gridLayout->children().end());
        // The loop walks a copy, because taking a child off its parent changes the parent's own
        // list of children.
        for (engine::Transform* child : old) {
            child->setParent(nullptr);
            engine::destroy(child->gameObject());
        }
    }
    auto showList = [scrollRect](bool show) {
        if (scrollRect) scrollRect->gameObject()->setActive(show);
    };
    showList(false);
    const Highscores* hs = cache();
    const int R = recordScore();
    E result = highscoreEvent;
    bool ownPlaced = false, facebookMissing = false;
    int ownIndex = 0;
    std::shared_ptr<engine::GameObject> rowTemplate;

    if (arg == "friends") {
        rowTemplate = engine::Resources::load<engine::GameObject>("Prefabs/Menu/Holder_record_friends");
        const SocialMediaFacebook* fb = SocialMediaManager::instance ? SocialMediaManager::instance->facebook.get() : nullptr;
        // Without a login the list stays hidden and facebookMissing skips the own row and the
        // scrolling further down. The tab is still pressed and the medal part still runs.
        if (!fb || !fb->loggedIn()) {
            result = E::Not_connected_to_facebook;
            facebookMissing = true;
        } else {
            showList(true);
            const auto& list = hs ? hs->friendHighScores : std::nullopt;
            if (!list || list->empty()) {
                // The event that says the data was checked and holds no records is kept, because
                // it later gives the player a row of their own with rank 1. Otherwise the result
                // is the no-data event, for which the loading picture is shown.
                result = highscoreEvent == E::Data_Loaded_But_No_Records_Checked ? highscoreEvent : E::No_Data_HighScoreList_Friends;
            } else {
                const GeneralConfigsAsset::LeagueColors& colours = configs().friendHighScoreColors;
                int emptyCount = 0;
                bool dark = true;
                for (int i = 0; i < int(list->size()); ++i) {
                    const auto& e = (*list)[std::size_t(i)];
                    if (!e) {
                        // Empty entries must not leave gaps in the numbers, so each one takes 1
                        // off. With a hole at index 1, the entry at index 2 shows 2 + 1 - 1 = 2,
                        // or 3 once the own row stands above it.
                        emptyCount -= 1;
                        continue;
                    }
                    // The comparison is strict, so a friend with the same score as the player
                    // stays above the own row. The row must be added before this friend's row,
                    // since rows are appended in order.
                    if (!ownPlaced && e->score < R) {
                        setPlayerRecordData(gridLayout, rowTemplate, e->rank);
                        ownPlaced = true;
                        ownIndex = i;
                    }
                    if (Holder_record* row = addRow(gridLayout, rowTemplate))
                        row->setData(engine::Resources::load<engine::Sprite>("GeneralImages/UI_default_facebook_profile"),
                                     std::to_string(i + 1 + emptyCount + (ownPlaced ? 1 : 0)), e->name,
                                     std::to_string(e->score), dark ? colours.dark_color : colours.bright_color);
                    dark = !dark;
                }
                result = E::HighScoreList_Friends_Done;
            }
        }
        pressTab(buttonFriend);
    } else if (arg == "global") {
        rowTemplate = engine::Resources::load<engine::GameObject>("Prefabs/Menu/Holder_record_global");
        auto header = engine::Resources::load<engine::GameObject>("Prefabs/Menu/Holder_record_leagues");
        static const Highscores::List none;
        const Highscores::List& list = hs ? hs->globalHighScores : none;
        const int n = int(list.size());
        // Gives 0 for an index outside the list and for an empty entry, so the divider lookups
        // below need no length checks of their own.
        auto scoreAt = [&list, n](int i) { return i >= 0 && i < n && list[std::size_t(i)] ? list[std::size_t(i)]->score : 0; };
        // Rank 0 stands for an unknown rank and is drawn as dashes by setPlayerRecordData.
        const int ownRank = hs && hs->myHighscore ? hs->myHighscore->rank : 0;
        // the window: the player's league and the 15 places above its end
        int windowEnd = 39;
        // Indexes 40 to 42 hold the scores that close the gold, silver and bronze leagues. The
        // first of them below the player's record sets the window: a record above index 41 but not
        // above index 40 gives the end 20 and so the entries 5 to 20. A record above none of them,
        // or a list too short to hold them, keeps 39 and shows 24 to 39.
        if (n >= 41) {
            for (int b = 0; b < 3; ++b)
                if (scoreAt(40 + b) < R) {
                    windowEnd = 10 * (b + 1);
                    break;
                }
        }
        const int windowStart = std::max(0, windowEnd - 15);
        // The last four slots are not listed as players, here or in the loop below, so a list of
        // four or fewer has no rows to show.
        if (n - 4 < 1) {
            result = E::No_Data_HighScoreList_Global;
        } else {
            const auto& leagues = configs().leagueColors;
            PlayStateValues* psv = Main::instance ? Main::instance->PlayStateValuesInfo.get() : nullptr;
            const Loc::ID names[] = {Loc::ID::text_league_gold, Loc::ID::text_league_silver, Loc::ID::text_league_bronze,
                                     Loc::ID::text_league_bambu};
            // countdown counts the entries left in the current block of ten, and L is the league
            // whose header comes next. Once a header is added L is already one ahead, which is why
            // the rows under it take their colours from L - 1.
            int countdown = 0, L = 0;
            bool dark = true;
            for (int i = 0; i <= n - 5; ++i) {
                if (countdown == 0) {
                    // A list with more than ten entries for each configured league repeats the
                    // last league, so the colour table is not read past its end.
                    if (!leagues.empty()) L = std::min(L, int(leagues.size()) - 1);
                    // At the end of a block, a record above that league's divider belongs before
                    // the next header even if all ten entries score higher. With a gold divider of
                    // 900, a tenth entry of 960 and a record of 950, the own row closes the gold
                    // block and does not open the silver one.
                    if (L >= 1 && !ownPlaced && scoreAt(39 + L) < R) {
                        setPlayerRecordData(gridLayout, rowTemplate, ownRank);
                        ownPlaced = true;
                        ownIndex = i;
                    }
                    if (Holder_record* row = addRow(gridLayout, header)) {
                        const engine::Color bg = leagues.empty() ? engine::Color(1, 1, 1, 1) : lighter(leagues[std::size_t(L)].bright_color);
                        // The number on a header is the divider of the league above it, the score
                        // to beat to move up. Gold has no league above and shows an empty field.
                        row->setData(nullptr, "", Loc::getString(names[std::min(L, 3)]),
                                     L == 0 ? std::string() : std::to_string(scoreAt(39 + L)), bg);
                    }
                    // The dividers are stored as the headers go by. ReturnLeague reads the same
                    // object at the end of this method, so the medal and the check for a new
                    // league already use the values of this list.
                    if (psv && L == 1) psv->LeagueDividerGOLD = scoreAt(40);
                    if (psv && L == 2) psv->LeagueDividerSILVER = scoreAt(41);
                    if (psv && L == 3) psv->LeagueDividerBRONZE = scoreAt(42);
                    L += 1;
                    countdown = 10;
                }
                const auto& e = list[std::size_t(i)];
                // An empty entry or one without a positive score draws nothing, yet it still uses
                // up a place in its block of ten through the countdown below.
                if (e && e->score > 0) {
                    // This test comes before the window test, so the own row is also placed when
                    // the entries around it are not drawn, and ownPlaced is right for the ranks
                    // that follow.
                    if (!ownPlaced && e->score < R) {
                        setPlayerRecordData(gridLayout, rowTemplate, ownRank);
                        ownPlaced = true;
                        ownIndex = i;
                    }
                    // The player's own entry is the empty slot the packet layer leaves: another
                    // player with the same nick is listed like any other.
                    if (i >= windowStart && i <= windowEnd) {
                        if (Holder_record* row = addRow(gridLayout, rowTemplate)) {
                            engine::Color bg(1, 1, 1, 1);
                            if (!leagues.empty()) {
                                const auto& c = leagues[std::size_t(std::clamp(L - 1, 0, int(leagues.size()) - 1))];
                                bg = dark ? c.dark_color : c.bright_color;
                            }
                            // The inserted own row pushes the later entries down by one: an entry
                            // of rank 12 is shown as 13 once the own row stands above it.
                            row->setData(e->icon, std::to_string(e->rank + (ownPlaced ? 1 : 0)), e->name,
                                         std::to_string(e->score), bg);
                        }
                        // The shade changes only for entries inside the window, so the first row
                        // drawn is dark and the stripes start there.
                        dark = !dark;
                    }
                }
                // Counts skipped entries as well, which keeps the headers at the indexes 0, 10, 20
                // and 30.
                countdown -= 1;
            }
            result = E::HighScoreList_Global_Done;
        }
        pressTab(buttonGlobal);
        showList(true);
    } else {
        // Any other arg gives back the event it came with. The grid has been emptied and the list
        // hidden by then, and neither the own row nor the medals are touched.
        return highscoreEvent;
    }

    if (!facebookMissing) {
        showList(true);
        // Nobody listed scored below the player, so the own row goes last, with a rank that
        // depends on the result. A friends list counts its rows before the new one is added: 7
        // rows give rank 8. The global list takes the stored rank, or 0 when there is none. The
        // two no-data results add no row.
        if (!ownPlaced) {
            if (result == E::Data_Loaded_But_No_Records_Checked) setPlayerRecordData(gridLayout, rowTemplate, 1);
            else if (result == E::HighScoreList_Friends_Done)
                setPlayerRecordData(gridLayout, rowTemplate, gridLayout ? gridLayout->childCount() + 1 : 1);
            else if (result == E::HighScoreList_Global_Done)
                setPlayerRecordData(gridLayout, rowTemplate, hs && hs->myHighscore ? hs->myHighscore->rank : 0);
            // Position 0 is the bottom of the list, where the own row has just been added. It is
            // set at once and then again after a short wait.
            if (scrollRect) scrollRect->setVerticalNormalizedPosition(0);
            SetVerticalScrollrectPosition(scrollRect, 0);
        } else {
            // At least 1, so that the division below holds for an empty or missing grid. Position
            // 1 is the top of the list: index 3 with 12 rows scrolls to 0.75.
            const int rows = gridLayout ? std::max(1, gridLayout->childCount()) : 1;
            SetVerticalScrollrectPosition(scrollRect, 1 - float(ownIndex) / float(rows));
        }
    }

    // the medal of the player's league, and a new league once per record
    if (buttonGlobal && buttonGlobal->transform()->childCount() > 1 && Image_Medal)
        SetCorrectGlobalListMedal(Image_Medal->getComponent<engine::Image>(), ReturnLeague(R));
    GamePlayData* run = AppState::run();
    // The league check is called only for a run that set a new record, as && stops at the first
    // false. It has to come after the list was filled, since that is where the dividers change.
    if (run && run->new_highscore && run->CheckIfNewLeagueIsAchieved()) {
        const int league = ReturnLeague(R);
        if (buttonGlobal && buttonGlobal->transform()->childCount() > 1)
            if (auto* indicator = buttonGlobal->transform()->getChild(1)->gameObject()->getComponent<NotificationIndicator>())
                indicator->TriggerIndicationEffect("", "");
        if (auto* end = dynamic_cast<MenuCanvas_end_score*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_end_score));
            end && end->Image_new_record && end->Image_new_record->transform()->childCount() > 1) {
            // The medal is the second child of the new-record picture, hence the test for more
            // than one child. It is switched on and given its picture before its effect is
            // triggered.
            engine::GameObject* medal = end->Image_new_record->transform()->getChild(1)->gameObject();
            medal->setActive(true);
            SetCorrectGlobalListMedal(medal->getComponent<engine::Image>(), league);
            if (auto* indicator = medal->getComponent<NotificationIndicator>()) indicator->TriggerIndicationEffect("", "");
        }
        if (league == 3)
            if (TaskHandler* tasks = TaskHandler::instance.get())
                tasks->TryUpdateProgressPlayerAchievementToSocialPlatform(Loc::ID::achi_achievegoldenleague, 100);
    }
    return result;
}

// Appends the player's row to the grid as it stands at the time of the call, so callers choose its
// place by when they call. A positive adjustSiblingIndex then moves it up by that many places and
// stops at the top: from index 4, a value of 6 gives 0 and not -2. Without an account the name is
// empty.
void GUIPanelActions::setPlayerRecordData(engine::Transform* gridLayout, const std::shared_ptr<engine::GameObject>& row,
                                          int rank, int adjustSiblingIndex) {
    if (!gridLayout || !row) return;
    engine::GameObject* own = engine::instantiate(row, gridLayout, false);
    auto* record = own->getComponent<Holder_record>();
    if (!record) return;
    const std::string name = AppState::account ? AppState::account->name : std::string();
    record->setData(engine::Resources::load<engine::Sprite>("GeneralImages/UI_highscore_face1"),
                    rank == 0 ? std::string(" --") : std::to_string(rank), name, std::to_string(recordScore()),
                    engine::Color(1, 1, 1, 1));
    // Tinted after setData, which is handed plain white, so that the own row stands out from the
    // others.
    if (engine::Image* bg = record->background()) bg->setColor(engine::Color(0.6f, 0.6f, 1, 1));
    if (adjustSiblingIndex != 0) own->transform()->setSiblingIndex(std::max(0, own->transform()->getSiblingIndex() - adjustSiblingIndex));
}

void GUIPanelActions::SetCorrectGlobalListMedal(engine::Image* medalImage, int league) {
    static const char* const medals[] = {"GeneralImages/UI_Medal_BAMBOO", "GeneralImages/UI_Medal_BRONZE",
                                         "GeneralImages/UI_Medal_SILVER", "GeneralImages/UI_Medal_GOLD"};
    // Checked before the table is read, since the league is used directly as its index. The
    // pictures stand in the order of the numbers from ReturnLeague.
    if (league < 0 || league > 3) return;
    setPicture(medalImage, medals[league]);
}

// Takes the league numbers of ReturnLeague; a number outside 0 to 3 earns no bonus.
int GUIPanelActions::GetLeagueBonus(int league) {
    const GeneralConfigsAsset& g = configs();
    switch (league) {
    case 0: return g.LeagueBonus_BAMBOO;
    case 1: return g.LeagueBonus_BRONZE;
    case 2: return g.LeagueBonus_SILVER;
    case 3: return g.LeagueBonus_GOLD;
    default: return 0;
    }
}

void GUIPanelActions::highscoresReceivedFromServer() { GUIPanels::updateAllPanelsData("highscores_data_received"); }

// The reference comes in by value, so the coroutine keeps its own copy through the wait. It is
// asked again afterwards because the panel may have been destroyed in the meantime. The delay
// gives newly added rows time to be laid out before the position is applied.
engine::Routine GUIPanelActions::scrollLater(engine::Ref<engine::ScrollRect> scrollRect, float value) {
    co_await engine::waitSeconds(0.1f);
    if (engine::ScrollRect* s = scrollRect.get()) s->setVerticalNormalizedPosition(value);
}

void GUIPanelActions::SetVerticalScrollrectPosition(engine::ScrollRect* scrollRect, float value) {
    // The routine runs on the instance, so without one nothing is scheduled and the list keeps its
    // position.
    if (!scrollRect || !instance) return;
    instance->startRoutine(instance->scrollLater(engine::Ref<engine::ScrollRect>(scrollRect), value));
}

// Turns the event from FillHighScoresData into two pictures: the Facebook button for a missing
// login and the loading holder for a list without data. None leaves both as they are; the
// remaining events, a filled list among them, hide both.
void GUIPanelActions::highScoresFillResult(Gval::HIGHSCOREEVENTS highScoreEvent, engine::GameObject* ButtonFacebook,
                                           engine::GameObject* Image_Loading_Holder) {
    using E = Gval::HIGHSCOREEVENTS;
    bool facebook = false, loading = false;
    switch (highScoreEvent) {
    case E::None:
        return;
    case E::Not_connected_to_facebook:
        facebook = true;
        break;
    case E::No_Data_HighScoreList_Global:
    case E::No_Data_HighScoreList_Friends:
        loading = true;
        break;
    default:
        break;
    }
    if (ButtonFacebook) ButtonFacebook->setActive(facebook);
    if (Image_Loading_Holder) Image_Loading_Holder->setActive(loading);
}

ENGINE_REGISTER(GUIPanelActions) {
    t.base<engine::Behaviour>();
}

namespace {

template <class T>
void destroyComponent(engine::GameObject* go) {
    if (T* c = go->getComponent<T>()) engine::destroy(c);
}

}  // namespace

// Makes a display model out of a boss instance. The order matters: the controller leads to the
// model's body and the fight component knows its effects, so both are used before the behaviours
// on the boss are destroyed. A boss without one of them skips that part and is still stripped of
// the rest.
void GUIPanelActions::StripScriptsAndComponents_Boss(engine::Transform* inst) {
    if (!inst) return;
    engine::GameObject* boss = inst->gameObject();
    BossController* controller = boss->getComponent<BossController>();
    // the body of the model group, turned towards the showroom's camera
    if (engine::Rigidbody* body = controller ? controller->BossObjectRigidbody.get() : nullptr) {
        engine::GameObject* models = body->gameObject();
        models->transform()->setLocalRotation(engine::Quaternion::Euler(27, 150, -15));
        models->transform()->setLocalScale(engine::Vector3(0.65f, 0.65f, 0.65f));
        for (engine::Behaviour* b : models->getComponents<engine::Behaviour>()) engine::destroy(b);
        destroyComponent<engine::SphereCollider>(models);
        destroyComponent<engine::Rigidbody>(models);
        destroyComponent<engine::AudioSource>(models);
    }
    if (BossBaseBehaviour* fight = boss->getComponent<BossBaseBehaviour>()) {
        fight->StripForMenu();
        // The test comes before the decrement, so the unsigned index runs from the last effect
        // down to 0 and an empty list does nothing. The effects are objects of their own and would
        // not go away with the component.
        for (size_t i = fight->Effects.size(); i-- > 0;)
            if (engine::Transform* effect = fight->Effects[i].get()) engine::destroy(effect->gameObject());
    }
    for (engine::Behaviour* b : boss->getComponents<engine::Behaviour>()) engine::destroy(b);
    destroyComponent<engine::BoxCollider>(boss);
    destroyComponent<engine::Rigidbody>(boss);
    destroyComponent<engine::AudioSource>(boss);
    // Moves along the boss's own axes, 4.8 up and 40 back, and not along those of the scene.
    inst->translate(engine::Vector3(0, 4.8f, -40), engine::Space::Self);
}

// ---------------------------------------------------------------------------------------------
// display models, information areas, upgrade questions, items and rewards

namespace {

using Panel = Gval::GUIPANEL;
using Kind = Gval::GLOBALTYPE;

// A template by path; a missing one is said once by path and gives none.
std::shared_ptr<engine::GameObject> menuTemplate(const std::string& path) {
    auto t = engine::Resources::load<engine::GameObject>(path);
    if (!t) engine::Log::once(engine::LogLevel::Warning, "GUIPanelActions: no template " + path + "; nothing shown");
    return t;
}

// Our vehicles colour each part with a material of its own, where one display material over a
// shared texture would keep them: a part takes the display material in its own colour and texture,
// one copy per display and part material, kept for the next model.
std::shared_ptr<engine::Material> displayMaterialFor(const std::shared_ptr<engine::Material>& display,
                                                     const std::shared_ptr<engine::Material>& own) {
    // A part without a material has no colour or texture to keep, so it uses the display material
    // itself and no copy is made.
    if (!own) return display;
    // The keys own their materials. A material seen here stays alive as long as the map, so its
    // address cannot pass to a new material that would then find the wrong copy.
    static std::map<std::pair<std::shared_ptr<engine::Material>, std::shared_ptr<engine::Material>>,
                    std::shared_ptr<engine::Material>>
        made;
    // The lookup makes an empty slot for a new pair, and m refers to that slot, so the assignment
    // below is what stores the copy for the next call.
    std::shared_ptr<engine::Material>& m = made[{display, own}];
    if (!m) {
        m = std::make_shared<engine::Material>(*display);
        const engine::Color d = display->color(), o = own->color();
        // The channels are multiplied. A white display material leaves the part's colour
        // unchanged, while 0.4 in the display material over 0.5 in the part gives 0.2, which is
        // how a dark material darkens a coloured part.
        m->setColor(engine::Color(d.r * o.r, d.g * o.g, d.b * o.b, d.a * o.a));
        // A texture on the display material wins; the part's own is taken only where the copy has
        // none.
        if (!m->mainTexture() && own->mainTexture()) m->setMainTexture(own->mainTexture());
    }
    return m;
}

void setActive(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
template <class T>
void setActive(const engine::Ref<T>& r, bool on) {
    // For references to components, which are switched through the object they sit on.
    if (r) r->gameObject()->setActive(on);
}
// This plain overload is preferred to the template for a reference to a game object, which is
// switched directly.
void setActive(const engine::Ref<engine::GameObject>& r, bool on) {
    if (r) r->setActive(on);
}

void setText(engine::Text* t, const std::string& text) {
    if (t) t->setText(text);
}

// Null for a missing object and for an index outside its children. Calls can therefore be nested
// and their result handed straight to setActive, which ignores null.
engine::GameObject* childObject(engine::GameObject* o, int index) {
    if (!o || index < 0 || index >= o->transform()->childCount()) return nullptr;
    return o->transform()->getChild(index)->gameObject();
}

void bumpWithCircle(engine::RectTransform* button) { GUIPanelActions::bumpWithHighlightCircle(button); }

void startDefaultIndicator(engine::GameObject* o) {
    if (!o) return;
    if (auto* indicator = o->getComponent<NotificationIndicator>()) indicator->TriggerIndicationEffect("", "");
}

// A cell of a stat bar: a copy of the template under the bar with the named sprite.
engine::GameObject* addCell(const engine::GameObject* barTemplate, engine::Transform* bar,
                            const std::shared_ptr<engine::Sprite>& sprite, engine::Color color) {
    engine::GameObject* cell = engine::instantiate(barTemplate, bar, false);
    cell->setActive(true);
    if (auto* image = cell->getComponent<engine::Image>()) {
        // Without a sprite the cell keeps the template's picture and only the colour is applied.
        if (sprite) image->setSprite(sprite);
        image->setColor(color);
    }
    return cell;
}

std::shared_ptr<engine::Sprite> sprite(const std::string& path) { return engine::Resources::load<engine::Sprite>(path); }

// Gives the vehicle's table of upgrade steps, or null. The methods below share one rule for it:
// row level - 1 holds the values in force and row level the next step. At level 3 the current
// health is in row 2 and the next price in row 3. A level equal to the number of rows is the
// highest, with no next step.
const std::vector<UpgradeAsset::UpgradeStats>* upgradeSteps(const CharacterData& c) {
    return c.characterInfoAsset && c.characterInfoAsset->UpgradeValues ? &c.characterInfoAsset->UpgradeValues->Stats
                                                                       : nullptr;
}

Gval::MYSTERYBOXTYPES categoryOf(const CharacterData& c) {
    return c.characterInfoAsset ? c.characterInfoAsset->category : Gval::MYSTERYBOXTYPES::NONE;
}

// Without a task handler there are no bonus runs, so a locked vehicle is treated as plainly
// locked.
Gval::BONUSRUNSTATUS bonusRunStatus(Kind kind) {
    return TaskHandler::instance ? TaskHandler::instance->GetBonusRunStatus(kind) : Gval::BONUSRUNSTATUS::NONE;
}

}  // namespace

// Makes a slowly turning display model out of a vehicle instance. Trails, wheels, the collider and
// the rigidbody are removed, the model gets a display material, and the controller is switched
// off. For an unlocked vehicle in the open garage the ability slots are then filled on the new
// model. Without a controller there are no known slots for model and shadow, so the steps that
// work on those are skipped.
void GUIPanelActions::StripScriptsAndComponents_Vehicle(engine::Transform* inst, const std::string& changeModelLayer,
                                                        Gval::GLOBALTYPE globalType, bool leaveExtraEffects,
                                                        bool dontDarken) {
    if (!inst) return;
    engine::GameObject* go = inst->gameObject();
    // The controller is fetched once at the start, because its lists lead to the parts to remove
    // and to the model and the shadow.
    auto* controller = go->getComponent<MainCharacterController>();
    std::shared_ptr<CharacterData> record = ResLoad::getVehicleData(globalType);
    // A vehicle type without a record counts as locked, so below this point unlocked also means
    // that record is not null.
    const bool unlocked = record && record->isUnlocked();
    destroyComponent<engine::BoxCollider>(go);
    engine::GameObject* modelHolder = nullptr;
    engine::GameObject* shadow = nullptr;
    if (controller) {
        for (const auto& trail : controller->trailParticleSystems)
            if (trail) engine::destroy(trail.get());
        for (const auto& extra : controller->extraParticleSystems) {
            if (!extra) continue;
            // Extra effects are removed unless the caller wants them kept, as when the display
            // should still show them.
            if (!leaveExtraEffects) {
                engine::destroy(extra.get());
                continue;
            }
            // kept effects draw over the model
            if (auto* r = extra->getComponent<engine::Renderer>()) r->sortingOrder = 12;
            for (engine::Transform* c : extra->transform()->children())
                if (auto* r = c->gameObject()->getComponent<engine::Renderer>()) r->sortingOrder = 12;
        }
        for (const auto* wheels : {&controller->leftSideWheels, &controller->rightSideWheels})
            for (const auto& wheel : *wheels)
                if (wheel) engine::destroy(wheel.get());
        const auto& slots = controller->extraTransforms;
        // Slot 2 holds the model and slot 4 the shadow. The sizes are checked first, so a shorter
        // list leaves them null and the later steps pass over them.
        modelHolder = slots.size() > 2 ? slots[2].get() : nullptr;
        shadow = slots.size() > 4 ? slots[4].get() : nullptr;
    }
    engine::GameObject* model = childObject(modelHolder, 0);
    if (!dontDarken && model) {
        const GeneralConfigsAsset& c = configs();
        // A locked vehicle with any bonus run status is shown lit like an unlocked one; the others
        // get the darkened material. dontDarken skips the whole exchange, so a lit vehicle then
        // keeps its own materials too.
        const bool lit = unlocked || bonusRunStatus(globalType) != Gval::BONUSRUNSTATUS::NONE;
        std::shared_ptr<engine::Material> material = lit ? c.Vehicle_Display_VertexLit : c.Vehicle_DisplayMaterial_Darkened;
        if (material)
            for (engine::Renderer* r : model->getComponentsInChildren<engine::Renderer>(true))
                r->setSharedMaterial(displayMaterialFor(material, r->sharedMaterial()));
    }
    if (modelHolder) destroyComponent<VehicleDestruction>(modelHolder);
    if (engine::GameObject* shadowSprite = childObject(shadow, 0))
        if (auto* sr = shadowSprite->getComponent<engine::SpriteRenderer>()) sr->sortingOrder = 12;
    destroyComponent<engine::Rigidbody>(go);
    if (!changeModelLayer.empty()) {
        // With a layer name given, only the direct children of the model are assigned to the layer
        // here, and the shadow is dropped from the display.
        const int layer = engine::LayerMask::nameToLayer(changeModelLayer);
        if (model)
            for (engine::Transform* c : model->transform()->children()) c->gameObject()->setLayer(layer);
        if (shadow) engine::destroy(shadow);
    }
    // Switched off and not destroyed, so the component stays on the model that
    // FillItemsAndSlotsForVehicle receives below.
    if (controller) controller->setEnabled(false);
    auto* spin = go->addComponent<RotateObject>();
    spin->axis = engine::Vector3(0, 1, 0);
    spin->continuousRotation = true;
    spin->speed = 50;
    // the garage's ability slots follow the model that stands in the carousel
    if (unlocked && GUIPanels::isPanelActive(Panel::MenuCanvas_vehicles)) {
        auto* garage = dynamic_cast<MenuCanvas_vehicles*>(GUIPanels::getInstance(Panel::MenuCanvas_vehicles));
        if (garage) {
            std::optional<UpgradeAsset::UpgradeStats> next;
            // next can be filled even when the answer is no, because the points may be missing
            // while a next step exists. That is why the slot difference below asks for both.
            const bool levelUp = IsVehicleLevelUpAvailable(*record, next);
            const auto* steps = upgradeSteps(*record);
            const int level = record->getCharacterLevel();
            // Level 0 has no row in force and counts as 0 slots. At level 2, with 1 slot in row 1
            // and 2 slots in row 2, an available level-up announces 2 - 1 = 1 new slot.
            const int current = steps && level >= 1 && size_t(level) <= steps->size() ? (*steps)[size_t(level - 1)].SlotCount : 0;
            garage->FillItemsAndSlotsForVehicle(go, record, levelUp && next ? next->SlotCount - current : 0);
        }
    }
}

// Sets a character up for the menu in one of two ways. Without an instance it creates a seated
// rider for the home view, places it at a fixed position and returns how far that moved it. A
// given instance is shifted, turned and enlarged, and the returned vector stays zero. Both ways
// end with the controller switched off, the character under positionObj and the body coloured by
// its lock state.
engine::Vector3 GUIPanelActions::stripCharacterAndSetForMenu(engine::Transform* instance, const std::string& changeModelLayer,
                                                             Gval::GLOBALTYPE globalType, engine::Transform* positionObj,
                                                             engine::Vector3 localSpaceoffsetValues, float startRotation) {
    if (!positionObj) return engine::Vector3();
    engine::Vector3 moved;
    if (!instance) {
        auto t = menuTemplate("Prefabs/Characters/" + engine::enumName(globalType));
        if (!t) return engine::Vector3();
        engine::GameObject* rider = engine::instantiate(t, positionObj->position(), positionObj->rotation());
        instance = rider->transform();
        if (auto* anim = rider->getComponent<engine::Animator>()) anim->setTrigger("idle_sit");
        if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) {
            // The stage is given the new rider before the head turn is asked for, since that call
            // passes only the theme and no character.
            stage->CharacterModelOnHomeView = rider;
            if (Main::instance) stage->TurnCharacterHeadTowardsSelectedTheme(Main::instance->GetSelectedTheme());
        }
        // Remembered before the fixed position is set, so that the caller gets the difference
        // between the two places.
        const engine::Vector3 from = instance->position();
        instance->setPosition(engine::Vector3(-0.86f, -5.87f, 23.48f));
        moved = instance->position() - from;
    } else {
        // The offset is laid along the character's own axes as they stand before the turn below.
        // Turning first would send the same offset in another direction.
        instance->translate(instance->right() * localSpaceoffsetValues.x + instance->up() * localSpaceoffsetValues.y +
                                instance->forward() * localSpaceoffsetValues.z,
                            engine::Space::World);
        instance->rotate(instance->up(), startRotation, engine::Space::World);
        instance->setLocalScale(engine::Vector3(1.5f, 1.5f, 1.5f));
        auto* controller = instance->gameObject()->getComponent<SecondaryCharacterController>();
        if (controller && controller->extraTransforms.size() > 5 && controller->extraTransforms[5])
            if (auto shadow = menuTemplate("Prefabs/General/character_shadow"))
                engine::instantiate(shadow, controller->extraTransforms[5]->transform(), false);
    }
    if (auto* controller = instance->gameObject()->getComponent<SecondaryCharacterController>()) controller->setEnabled(false);
    instance->setParent(positionObj, true);
    std::shared_ptr<CharacterData> record = ResLoad::getCharacterData(globalType);
    const bool unlocked = record && record->isUnlocked();
    // The body is the second child. An unlocked character is shown lit in its normal colours, a
    // locked one as a flat black silhouette, and a character type without a record counts as
    // locked.
    if (engine::GameObject* body = childObject(instance->gameObject(), 1)) {
        if (!changeModelLayer.empty()) body->setLayer(engine::LayerMask::nameToLayer(changeModelLayer));
        ProjectTools::changeObjectShader(body, unlocked ? "Mobile/VertexLit" : "Unlit/Color",
                                         unlocked ? engine::Color::white() : engine::Color::black());
    }
    return moved;
}

void GUIPanelActions::RattleBossParts(engine::Transform* model) {
    if (!model) return;
    if (auto* rattle = model->gameObject()->getComponent<BossMenuRagdollEffects>()) rattle->RattleParts();
}

// Places a treasure on the stage's mission anchor and returns it, or null when the stage, the
// anchor or the template is missing.
engine::GameObject* GUIPanelActions::InstantiateTreasure(Gval::GLOBALTYPE globalType, float scaleInc, engine::Vector3 offset) {
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    engine::GameObject* anchor = stage ? stage->Vehicle_Position_Missions.get() : nullptr;
    auto t = anchor ? menuTemplate("Prefabs/General/" + engine::enumName(globalType)) : nullptr;
    if (!t) return nullptr;
    engine::GameObject* treasure =
        engine::instantiate(t, anchor->transform()->position(), anchor->transform()->rotation(), anchor->transform());
    engine::Transform* tt = treasure->transform();
    // The tilt is multiplied onto the template's own rotation, and the scale below onto its own
    // scale: a template of scale 2 with scaleInc 1.5 ends up at 3.
    tt->setLocalRotation(tt->localRotation() * engine::Quaternion::Euler(-25, 0, 0));
    tt->translate(offset, engine::Space::World);
    tt->setLocalScale(tt->localScale() * scaleInc);
    return treasure;
}

engine::GameObject* GUIPanelActions::SetShineBehindObject(engine::Transform* target, engine::Vector3 localOffset) {
    auto t = target ? menuTemplate("Prefabs/General/Reward_Mission_Shine") : nullptr;
    if (!t) return nullptr;
    // Created as a child of the target, so the shine follows it and is destroyed together with it.
    engine::GameObject* shine = engine::instantiate(t, target, false);
    shine->transform()->setLocalPosition(localOffset);
    auto* spin = shine->getComponent<RotateObject>();
    // A spinner already on the template is reused and set up anew, because a second one would turn
    // the shine twice.
    if (!spin) spin = shine->addComponent<RotateObject>();
    spin->axis = engine::Vector3(0, 0, 1);
    spin->continuousRotation = true;
    spin->speed = 10;
    return shine;
}

// ---- upgrade questions ----

bool GUIPanelActions::IsVehicleLevelUpAvailable(const CharacterData& charData, std::optional<UpgradeAsset::UpgradeStats>& next) {
    // next is emptied first and stays empty for a locked vehicle, a vehicle without a table and
    // one at the highest level. It is filled as soon as a next step exists, even if the points do
    // not suffice: at level 2 with 30 points and a price of 50 in row 2, the answer is false and
    // next still holds row 2.
    next.reset();
    const auto* steps = upgradeSteps(charData);
    const int level = charData.getCharacterLevel();
    if (!steps || !charData.isUnlocked() || level < 0 || size_t(level) >= steps->size()) return false;
    next = (*steps)[size_t(level)];
    return charData.getUpradePoints() >= next->PointsToUpgrade;
}

bool GUIPanelActions::IsVehicleLevelUpAvailable(const CharacterData& charData) {
    std::optional<UpgradeAsset::UpgradeStats> next;
    return IsVehicleLevelUpAvailable(charData, next);
}

bool GUIPanelActions::AreUpgradePointsAtMax(const CharacterData& charData) {
    return PlayerProgress::upgradePointsAtMax(charData);
}

int GUIPanelActions::getUnlockedCharacterDataObjectCount(const std::vector<std::shared_ptr<CharacterData>>& list) {
    int n = 0;
    for (const auto& c : list)
        if (c && c->isUnlocked()) ++n;
    return n;
}

// No item counts as available; an item counts only if it has databaseValues.
bool GUIPanelActions::isItemAvailable(const std::shared_ptr<ItemAsset>& item) { return !item || item->databaseValues; }

// ---- stat and upgrade bars ----

bool GUIPanelActions::FillUpgradePartValues(const std::shared_ptr<CharacterData>& charData, engine::RectTransform* statBar,
                                            const engine::GameObject* barTemplate,
                                            std::optional<UpgradeAsset::UpgradeStats>& next, bool forceShowUpgradeBonuses) {
    // Clears next and the bar before anything else, so that an early return leaves neither an old
    // step nor old cells behind. The result tells whether the upgrade should be previewed: the
    // points suffice, or the caller forces it. Locked vehicles and those at the highest level
    // always give false, forced or not.
    next.reset();
    if (!charData || !statBar) return false;
    Tools::destroyChildren(statBar);
    const auto* steps = upgradeSteps(*charData);
    const int level = charData->getCharacterLevel();
    if (!charData->isUnlocked() || !steps || level < 0 || size_t(level) >= steps->size()) return false;
    const bool available = IsVehicleLevelUpAvailable(*charData, next);
    statBar->gameObject()->setActive(true);
    const int need = next ? next->PointsToUpgrade : 0;
    // Surplus points are cut to the price, and a negative price is treated as 0, which keeps the
    // range given to clamp in order.
    const int have = std::clamp(charData->getUpradePoints(), 0, std::max(need, 0));
    if (auto* grid = statBar->gameObject()->getComponent<engine::GridLayoutGroup>()) {
        // The vertical spacing comes from a curve over the number of cells, while the horizontal
        // spacing stays as it is set in the grid.
        grid->setSpacing(engine::Vector2(grid->spacing().x, configs().VehicleUpgradeBarScalingValues.evaluate(float(need))));
    }
    if (need <= 0 || !barTemplate) return forceShowUpgradeBonuses || available;
    const auto icon = sprite("VehicleIcons/" + engine::enumName(charData->globalType));
    // The counter falls with each cell, and a cell is lit while it is above 0. With a price of 5
    // and 2 points, two lit cells are made and then three dark ones; as each goes to the front,
    // the bar reads dark, dark, dark, lit, lit. A forced preview lights all five.
    int lit = forceShowUpgradeBonuses ? need : have;
    for (int i = 0; i < need; ++i, --lit) {
        engine::GameObject* cell = addCell(barTemplate, statBar, icon,
                                           lit > 0 ? engine::Color::white() : engine::Color(0.25f, 0.25f, 0.25f, 1));
        cell->transform()->setAsFirstSibling();  // the lit cells end up last
    }
    return forceShowUpgradeBonuses || available;
}

bool GUIPanelActions::FillUpgradePartValues(const std::shared_ptr<CharacterData>& charData, engine::RectTransform* statBar,
                                            const engine::GameObject* barTemplate) {
    std::optional<UpgradeAsset::UpgradeStats> next;
    return FillUpgradePartValues(charData, statBar, barTemplate, next, false);
}

// Fills up to three bars and returns whether the upgrade is being previewed. Bars passed as null
// are skipped. The progress bar comes first, because it decides on the preview and so on the green
// cells of the health bar. New cells are added to what the health and speed bars already hold, so
// the caller empties those two beforehand.
bool GUIPanelActions::FillAllBarValues(float health, int maxValue, const std::shared_ptr<CharacterData>& charData,
                                       const engine::GameObject* barTemplate, engine::RectTransform* Stat_Bar_LevelProgress,
                                       engine::RectTransform* Stat_Bar_Panel_health,
                                       engine::RectTransform* Stat_Bar_Panel_speed, bool forceShowUpgradeBonuses) {
    if (!charData || !upgradeSteps(*charData)) return false;
    const auto& steps = *upgradeSteps(*charData);
    bool preview = false;
    float green = 0;
    if (Stat_Bar_LevelProgress) {
        std::optional<UpgradeAsset::UpgradeStats> next;
        preview = FillUpgradePartValues(charData, Stat_Bar_LevelProgress, barTemplate, next, forceShowUpgradeBonuses);
        const int level = charData->getCharacterLevel();
        // From level 1 on, the table's health replaces the value passed in, which serves only for
        // level 0 or when no progress bar is given.
        if (level >= 1 && size_t(level) <= steps.size()) {
            const int current = steps[size_t(level - 1)].Health;
            health = float(current);
            // The green part is just the gain of the next step, so it can follow directly after
            // the orange cells.
            if (preview && next) green = float(next->Health - current);
        }
    }
    if (!barTemplate) return preview;
    if (Stat_Bar_Panel_health) {
        const auto orange = sprite("GeneralImages/Stat_Bar_Orange"), greenCell = sprite("GeneralImages/Stat_Bar_Green"),
                   gray = sprite("GeneralImages/Stat_Bar_Gray");
        // Health runs down cell by cell, and once it is used up the gain does. With health 3, a
        // next step of 4 and maxValue 5, the bar shows three orange cells, one green and one gray.
        for (int i = 0; i < maxValue; ++i, health -= 1) {
            const bool isGreen = !(health > 0) && green > 0;
            engine::GameObject* cell =
                addCell(barTemplate, Stat_Bar_Panel_health, health > 0 ? orange : isGreen ? greenCell : gray,
                        engine::Color::white());
            cell->transform()->setAsLastSibling();
            if (isGreen) {
                green -= 1;
                auto* bump = cell->getComponent<NotificationIndicator>();
                if (!bump) bump = cell->addComponent<NotificationIndicator>();
                // The effect is fully set up and the original scales are saved before it is
                // triggered, so that the bump has the cell's normal size to refer to.
                bump->objects = {cell->transform()};
                bump->waitingDelay = 0.5f;
                bump->myNotificationType = NotificationIndicator::NOTIFICATION_INDICATION_TYPE::UI_BUMP_UP_DOWN_SCALE_CODE;
                bump->effectVectorValue = engine::Vector3(1.2f, 1.2f, 1.2f);
                bump->SaveOriginalLocalScales();
                bump->TriggerIndicationEffect("", "");
            }
        }
    }
    if (Stat_Bar_Panel_speed) {
        // A configured divider of 0 would make the division below invalid, so 7 is used in its
        // place.
        const float divider = configs().VehicleSpeedDivider != 0 ? configs().VehicleSpeedDivider : 7;
        // Speeds up to 45 fill no cell, and each started unit of the divider fills one. A speed of
        // 60 with the divider 7 gives about 2.14, so three cells are orange and two gray.
        float s = charData->characterInfoAsset ? (charData->characterInfoAsset->characterLevelValues.speed - 45) / divider : 0;
        const auto orange = sprite("GeneralImages/Stat_Bar_Orange"), gray = sprite("GeneralImages/Stat_Bar_Gray");
        for (int i = 0; i < 5; ++i, s -= 1)
            addCell(barTemplate, Stat_Bar_Panel_speed, s > 0 ? orange : gray, engine::Color::white())
                ->transform()
                ->setAsLastSibling();
    }
    return preview;
}

void GUIPanelActions::effect_ChangePivotPointToCaller(engine::Transform* linkedItem, engine::RectTransform* canvasRect) {
    // Works on the first child of the canvas, so a canvas without children is left alone.
    if (!linkedItem || !canvasRect || canvasRect->childCount() == 0) return;
    auto* target = dynamic_cast<engine::RectTransform*>(canvasRect->getChild(0));
    const engine::Rect r = canvasRect->rect();
    const engine::Vector3 scale = canvasRect->localScale();
    // A canvas without width or height would cause a division by zero below, so the pivot then
    // stays as it was.
    if (!target || r.width * scale.x == 0 || r.height * scale.y == 0) return;
    const engine::Vector3 d = linkedItem->position() - canvasRect->position();
    // The distance from the canvas to the item is given as a share of the scaled canvas size: an
    // item 200 to the right on a canvas 1000 wide at scale 1 gives a pivot x of 0.2.
    target->setPivot(engine::Vector2(d.x / (r.width * scale.x), d.y / (r.height * scale.y)));
}

// A button without a NotificationIndicator is left alone, so callers can pass whatever button they
// have.
void GUIPanelActions::bumpWithHighlightCircle(engine::Transform* button) {
    if (!button) return;
    if (auto* indicator = button->gameObject()->getComponent<NotificationIndicator>())
        indicator->TriggerIndicationEffect(
            "", "", NotificationIndicator::NOTIFICATION_INDICATION_TYPE::UI_BUMP_UP_DOWN_SCALE_CODE_SHOW_HIGHLIGHT_CIRCLE);
}

void GUIPanelActions::openDialogOverMenu(Gval::GUIPANEL dialog) {
    GUIPanels::closeAllDialogPanels(dialog);
    if (MenuController* hub = MenuController::instance.get())
        for (Panel p : {Panel::MenuCanvas_game_targets, Panel::MenuCanvas_gatcha, Panel::MenuCanvas_vehicles,
                        Panel::MenuCanvas_characters})
            hub->ChangeButtonLayoutPressButtons(p, false);
}

// ---- information areas ----

void GUIPanelActions::SetVehicleInfo(const std::shared_ptr<CharacterData>& charData, MenuCanvas_vehicles* panel,
                                     bool forceShowUpgradeBonuses) {
    // Does nothing while the garage is not the active panel. Otherwise the panel, which is reused
    // for one vehicle after another, is first put back to a neutral state, then filled by lock
    // state, level and bonus runs. Each later branch relies on that reset and mainly switches on
    // what its own case needs.
    if (!charData || !panel || !GUIPanels::isPanelActive(Panel::MenuCanvas_vehicles)) return;
    MenuController* hub = MenuController::instance.get();
    const Gval::MYSTERYBOXTYPES category = categoryOf(*charData);
    const engine::Color colour = RotatingObjectPlatform::categoryColor(category);
    engine::GameObject* levelBadge =
        panel->Text_level && panel->Text_level->transform()->parent() ? panel->Text_level->transform()->parent()->gameObject()
                                                                        : nullptr;
    auto tint = [&](engine::GameObject* o) {
        if (auto* image = o ? o->getComponent<engine::Image>() : nullptr) image->setColor(colour);
    };

    // 1. reset
    setText(panel->Text_name.get(), Loc::GetDescriptionBasedOnGlobaltype(charData->globalType));
    for (auto* bar : {panel->Stat_Bar_Panel_health.get(), panel->Stat_Bar_Panel_speed.get(), panel->Stat_Bar_LevelProgress.get()})
        if (bar) Tools::destroyChildren(bar);
    setActive(panel->Stat_Bar_LevelProgress, false);
    setActive(panel->Button_Upgrade, false);
    setActive(panel->Text_levelprogress, false);
    setActive(panel->Image_shine_maxlevel, false);
    if (levelBadge) {
        // The highest level switches this image off further down, so it has to come back on before
        // another vehicle is shown.
        if (auto* image = levelBadge->getComponent<engine::Image>()) image->setEnabled(true);
        levelBadge->setActive(false);
    }
    setActive(panel->Text_try_your_luck, true);
    if (panel->Text_category) {
        panel->Text_category->setText(Loc::getRarityName(category));
        panel->Text_category->setColor(colour);
    }
    tint(levelBadge);
    tint(panel->Image_shine_maxlevel.get());
    tint(panel->Stat_Bar_LevelProgress ? panel->Stat_Bar_LevelProgress->gameObject() : nullptr);
    const Gval::VehicleSize size = charData->characterInfoAsset ? charData->characterInfoAsset->vehicleSize : Gval::VehicleSize::SMALL;
    setText(panel->Text_Size.get(), "SIZE: " + engine::enumName(size));
    setActive(panel->Text_bonusruninfo, false);
    // A confirm question still open from the vehicle shown before is closed, and the hub's buttons
    // are told about it only in that case.
    if (panel->Buttons_ConfirmUpgrade && panel->Buttons_ConfirmUpgrade->activeSelf()) {
        panel->Buttons_ConfirmUpgrade->setActive(false);
        if (hub) hub->ChangeButtonLayoutPressButtons(Panel::MenuCanvas_vehicles, true);
    }
    setActive(panel->grid_selection_items, true);

    const auto& base = charData->characterInfoAsset ? charData->characterInfoAsset->myBaseStats : nullptr;
    // The base health is used by FillAllBarValues where the upgrade table has no row for the
    // level.
    const float baseHealth = base && !base->stats.empty() ? base->stats[0].flatValue : 0;
    const Gval::BONUSRUNSTATUS status = bonusRunStatus(charData->globalType);
    TaskHandler* tasks = TaskHandler::instance.get();
    auto runsLeftText = [&]() {
        auto task = tasks ? tasks->GetDailyVehicleTask() : nullptr;
        // Runs left are the goal minus the progress, so 5 with 2 done gives 3; without a daily
        // task the text says 0.
        const std::array<std::string, 1> left{std::to_string(task ? task->completionMax - task->progress : 0)};
        return Tools::stringFormat(Loc::getString(Loc::ID::text_bonusrunsleft), left);
    };
    Main* main = Main::instance.get();
    // Compared by type against Main's selected vehicle, which can differ from the saved selection
    // written at the end of this method.
    const bool isSelected = main && main->selectedVehicle && main->selectedVehicle->globalType == charData->globalType;

    // 2. a locked vehicle
    if (!charData->isUnlocked()) {
        // A locked vehicle with a bonus run, open or completed, shows its bars like an owned one.
        // Other locked vehicles have the panel's details hidden.
        if (status == Gval::BONUSRUNSTATUS::BONUSRUNSLEFT || status == Gval::BONUSRUNSTATUS::BONUSRUNSCOMPLETED) {
            panel->hideOrShowObjects(true);
            FillAllBarValues(baseHealth, 5, charData, panel->Stat_Bar_Prefab.get(), panel->Stat_Bar_LevelProgress.get(),
                             panel->Stat_Bar_Panel_health.get(), panel->Stat_Bar_Panel_speed.get(), false);
            if (panel->Text_bonusruninfo) {
                panel->Text_bonusruninfo->gameObject()->setActive(true);
                engine::GameObject* first = childObject(panel->Text_bonusruninfo->gameObject(), 0);
                if (status == Gval::BONUSRUNSTATUS::BONUSRUNSCOMPLETED) {
                    setActive(first, false);
                    panel->Text_bonusruninfo->setText(Loc::getString(Loc::ID::text_bonusrunscompleted));
                } else {
                    // While runs are left, the first child of the bonus text is shown only if this
                    // vehicle is not already the selected one.
                    setActive(first, !isSelected);
                    panel->Text_bonusruninfo->setText(runsLeftText());
                }
            }
            TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_BonusRunVehicle, true);
        } else {
            panel->hideOrShowObjects(false);
            setActive(panel->Text_bonusruninfo, false);
        }
        if (hub) {
            setActive(hub->Button_select_Vehicle, false);
            bumpWithCircle(hub->Button_Gatcha.get());
            bumpWithCircle(hub->Button_Chest.get());
        }
        setActive(panel->grid_selection_items, false);
        // Leaves before the saved selection is written, so a locked vehicle is never stored as the
        // selection here.
        return;
    }

    // 3. an unlocked vehicle
    if (panel->Text_bonusruninfo && status == Gval::BONUSRUNSTATUS::BONUSRUNSLEFT) {
        panel->Text_bonusruninfo->gameObject()->setActive(true);
        // An owned vehicle shows only the number of runs left, without the two child objects of
        // the text.
        setActive(childObject(panel->Text_bonusruninfo->gameObject(), 0), false);
        setActive(childObject(panel->Text_bonusruninfo->gameObject(), 1), false);
        panel->Text_bonusruninfo->setText(runsLeftText());
    }
    setActive(levelBadge, true);
    setActive(panel->Text_levelprogress, true);
    panel->hideOrShowObjects(true);
    const auto* steps = upgradeSteps(*charData);
    const int level = charData->getCharacterLevel();
    // Fills the bars and decides on the button in one go: a preview means that the upgrade can be
    // offered straight away, by points or by force.
    const bool preview = FillAllBarValues(baseHealth, 5, charData, panel->Stat_Bar_Prefab.get(),
                                          panel->Stat_Bar_LevelProgress.get(), panel->Stat_Bar_Panel_health.get(),
                                          panel->Stat_Bar_Panel_speed.get(), forceShowUpgradeBonuses);
    engine::GameObject* upgrade = panel->Button_Upgrade.get();
    // The upgrade button has three faces as children: 0 and 1 belong to the ready upgrade, 2 to
    // buying it with koins. Each branch sets all three, because the reset above switches only the
    // button itself.
    if (preview) {
        setActive(upgrade, true);
        setActive(childObject(upgrade, 0), true);
        setActive(childObject(upgrade, 1), true);
        setActive(childObject(upgrade, 2), false);
        setActive(panel->Text_levelprogress, true);
        startDefaultIndicator(panel->Stat_Bar_LevelProgress ? panel->Stat_Bar_LevelProgress->gameObject() : nullptr);
        startDefaultIndicator(childObject(upgrade, 1));
    } else if (steps) {
        if (level >= 0 && size_t(level) < steps->size()) {
            setActive(upgrade, true);
            setActive(childObject(upgrade, 0), false);
            setActive(childObject(upgrade, 1), false);
            engine::GameObject* buy = childObject(upgrade, 2);
            setActive(buy, true);
            // Starts at 0 because the hub call is skipped without a hub, and the price text is
            // written either way.
            int koinsNeeded = 0;
            const bool affordable = hub && hub->EnoughCurrencyForVehicleUpgrade(charData, false, koinsNeeded);
            if (auto* price = childObject(buy, 2) ? childObject(buy, 2)->getComponent<engine::Text>() : nullptr) {
                price->setText(std::to_string(koinsNeeded));
                price->setColor(affordable ? engine::Color::white() : engine::Color(1, 0.15f, 0, 1));
            }
        } else {
            // At the highest level there is no next step: the shine takes the place of the badge
            // picture, and the progress text and the button disappear.
            setActive(panel->Image_shine_maxlevel, true);
            if (auto* image = levelBadge ? levelBadge->getComponent<engine::Image>() : nullptr) image->setEnabled(false);
            setActive(panel->Text_levelprogress, false);
            setActive(upgrade, false);
        }
    }

    // 4. level texts and the select button
    if (hub) setActive(hub->Button_select_Vehicle, !isSelected);
    setText(panel->Text_level.get(), std::to_string(level));
    // Level against the number of steps, for example 3/5; a vehicle without a table shows 0 as its
    // maximum.
    setText(panel->Text_levelprogress.get(), std::to_string(level) + "/" + std::to_string(steps ? steps->size() : 0));
    setActive(panel->Text_try_your_luck, false);

    // 5. the ability slots of the model on the stage
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) {
        int newSlots = 0;
        // Only a preview between two existing rows announces slots. At level 2, 1 slot in row 1
        // and 3 in row 2 give 2 new ones; a next row with fewer slots is held at 0.
        if (preview && steps && level >= 1 && size_t(level) < steps->size())
            newSlots = std::clamp((*steps)[size_t(level)].SlotCount - (*steps)[size_t(level - 1)].SlotCount, 0, 10);
        panel->FillItemsAndSlotsForVehicle(stage->getObjectInstanceOnPlatform(charData->globalType), charData, newSlots);
    }

    // 6. the vehicle shown is kept as the saved selection; Main's selected vehicle changes only
    // through the select command
    if (PlayerProgress* progress = PlayerProgress::current()) progress->storeSelectedVehicle(charData->globalType);
    TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainVehicle, true);
}

// Fills the character panel in one pass. Without an info asset the name is empty, but category,
// lock state and buttons are still set. A locked character hides the buddy upgrade buttons and
// bumps the gatcha button instead.
void GUIPanelActions::SetCharacterInfo(const std::shared_ptr<CharacterData>& charData, MenuCanvas_characters* panel) {
    if (!charData || !panel) return;
    MenuController* hub = MenuController::instance.get();
    const bool unlocked = charData->isUnlocked();
    setActive(panel->Text_try_your_luck, !unlocked);
    if (hub) {
        setActive(hub->Buttons_Buddy_Upgrade, unlocked);
        if (!unlocked) bumpWithCircle(hub->Button_Gatcha.get());
    }
    const auto& info = charData->characterInfoAsset;
    const std::string name = info ? Loc::getString(info->charNameId) : std::string();
    setText(panel->Text_name.get(), name);
    const Gval::MYSTERYBOXTYPES category = categoryOf(*charData);
    if (panel->Text_category) {
        panel->Text_category->setText(Loc::getRarityName(category));
        panel->Text_category->setColor(RotatingObjectPlatform::categoryColor(category));
    }
    std::string lore = name + " " + (info ? Loc::getString(info->description) : std::string());
    if (charData->globalType == Kind::Character_Snow_Monkey) lore += " (a.k.a. Snowball)";
    setText(panel->Text_lore.get(), lore);
}

// ---- items and rewards ----

void GUIPanelActions::RemoveItemOrAbility(const std::shared_ptr<ItemAsset>& itemAsset, ADHandler::AD_TYPE ad_type,
                                          bool onlyBackToStock) {
    if (!itemAsset) return;
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    if (ad_type == ADHandler::AD_TYPE::REMOVE_ABILITY_BY_AD) {
        if (stage && stage->selectedCharacter && stage->selectedCharacter->inventory)
            stage->selectedCharacter->inventory->unequip(itemAsset->globalType);
    } else if (ad_type == ADHandler::AD_TYPE::REMOVE_ITEM_BY_AD) {
        const std::shared_ptr<CharacterData> vehicle = stage ? stage->selectedVehicle : nullptr;
        // Remembers whether the item was really in use, since only then do the slots on the model
        // need to be filled again.
        const bool wasEquipped = vehicle && vehicle->inventory && vehicle->inventory->unequip(itemAsset->globalType);
        // The item also leaves the player's saved progress for this vehicle, even if it was not
        // equipped at the moment.
        if (vehicle)
            if (PlayerProgress* progress = PlayerProgress::current())
                progress->removeVehicleItem(vehicle->globalType, itemAsset->globalType);
        // onlyBackToStock affects nothing here but this refill. The stage needs no check of its
        // own, because wasEquipped can be true only if the vehicle came from it.
        if (wasEquipped && !onlyBackToStock && GUIPanels::isPanelActive(Panel::MenuCanvas_vehicles))
            if (auto* garage = dynamic_cast<MenuCanvas_vehicles*>(GUIPanels::getInstance(Panel::MenuCanvas_vehicles)))
                garage->FillItemsAndSlotsForVehicle(stage->getObjectInstanceOnPlatform(vehicle->globalType), vehicle);
    }
    if (MenuController* hub = MenuController::instance.get()) {
        if (hub->tempItemAssetHolder) engine::destroy(hub->tempItemAssetHolder.get());
        // The reference is cleared right after the object is destroyed, so the hub does not keep
        // pointing at it.
        hub->tempItemAssetHolder.reset();
    }
}

// Creates an object that carries a reward and its argument to whoever claims it, and returns its
// transform, or null without the template.
engine::Transform* GUIPanelActions::GetRewardInstance(const std::shared_ptr<RewardsAsset::Reward>& reward,
                                                      const std::string& reward_arg) {
    auto t = menuTemplate("Prefabs/General/RewardClaimData");
    if (!t) return nullptr;
    engine::GameObject* carrier = engine::instantiate(t, engine::Vector3(), engine::Quaternion::identity());
    auto* data = carrier->getComponent<RewardClaimData>();
    if (!data) data = carrier->addComponent<RewardClaimData>();
    // A null reward is replaced with an empty one, so currentReward is never null on a carrier
    // made here.
    data->currentReward = reward ? reward : std::make_shared<RewardsAsset::Reward>();
    data->reward_arg = reward_arg;
    return carrier->transform();
}

engine::Transform* GUIPanelActions::GetRewardInstanceNoValuesSet(const std::string& reward_arg) {
    return GetRewardInstance(std::make_shared<RewardsAsset::Reward>(), reward_arg);
}

// Shows one won item in the cell chosen by itemNumber, sets its effect on the gatcha stage and
// adds the amount to the player's stock. Inside the cell, child 0 is the icon and child 1 the
// amount. A missing cell, picture, stage or effect template only leaves out its own part.
void GUIPanelActions::InstantiateItemRewardAndSetData(engine::Transform* ItemInstanceObject,
                                                      const std::shared_ptr<ItemAsset>& itemAsset, int amount,
                                                      engine::Vector3 offsetFromPreviousItem, int itemNumber) {
    if (!ItemInstanceObject || !itemAsset) return;
    const std::string kind = engine::enumName(itemAsset->globalType);
    engine::GameObject* cell = childObject(ItemInstanceObject->gameObject(), itemNumber);
    if (engine::GameObject* icon = childObject(cell, 0)) {
        icon->setActive(true);
        if (auto* image = icon->getComponent<engine::Image>())
            if (auto s = sprite("GeneralImages/" + kind)) image->setSprite(s);
    }
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    engine::GameObject* anchor = stage ? stage->Vehicle_Position_Gatcha.get() : nullptr;
    if (auto t = anchor ? menuTemplate("Prefabs/Effects/" + kind) : nullptr) {
        engine::GameObject* effect = engine::instantiate(t, anchor->transform(), false);
        // The offset separates several items shown together: an offset of (3, 0, 0) puts the
        // effect at (3, 3.4, -9) relative to the anchor.
        effect->transform()->setLocalPosition(engine::Vector3(0, 3.4f, -9) + offsetFromPreviousItem);
        if (auto* item = effect->getComponent<VehicleItem>()) {
            if (engine::GameObject* model = item->model.get()) {
                auto* spin = model->addComponent<RotateObject>();
                spin->axis = engine::Vector3(0, 1, 0);
                spin->continuousRotation = true;
                spin->speed = 50;
                model->setLayer(Gval::layer_UI);
            }
            effect->transform()->setLocalRotation(engine::Quaternion::Euler(25, 0, 0));
            // Applied along the scene's axes, so the tilt of 25 degrees set just before does not
            // bend the item's menu offset.
            effect->transform()->translate(item->menu_offset, engine::Space::World);
        } else {
            effect->transform()->setLocalRotation(engine::Quaternion::Euler(25, 0, 0));
        }
    }
    // Stock is added whether or not anything could be shown, so each call counts: calling twice
    // for the same reward adds the amount twice.
    if (Main::instance) Main::instance->AddAmountOfItemsInStock(itemAsset->globalType, amount);
    if (engine::GameObject* label = childObject(cell, 1))
        if (auto* text = label->getComponent<engine::Text>()) text->setText("+" + std::to_string(amount));
}

// The login calendar day's reward: koins or mystery boxes by amount, a locked vehicle of the
// rarity for a vehicle day, an item day's item with its amount; any other day 2500 koins.
std::shared_ptr<RewardsAsset::Reward> GUIPanelActions::calendarDayReward(Gval::GLOBALTYPE kind, int amount) {
    using G = Gval::GLOBALTYPE;
    using R = Gval::MYSTERYBOXTYPES;
    auto reward = std::make_shared<RewardsAsset::Reward>();
    // The koins set here for other days are also the fallback of a vehicle day when no locked
    // vehicle can be found.
    if (kind == G::Koin) reward->KoinValue = amount;
    else if (kind == G::Mystery_Box) reward->MysteryBoxCount = amount;
    else reward->KoinValue = 2500;
    R rarity = R::NONE;
    if (kind == G::Vehicle_COMMON) rarity = R::Mystery_Box_COMMON;
    else if (kind == G::Vehicle_RARE) rarity = R::Mystery_Box_RARE;
    else if (kind == G::Vehicle_EPIC || kind == G::VehiclePart_EPIC) rarity = R::Mystery_Box_EPIC;
    else if (kind == G::Vehicle_LEGENDARY) rarity = R::Mystery_Box_LEGENDARY;
    if (rarity != R::NONE) {
        const RewardsAsset* gacha = ResLoad::instance ? ResLoad::instance->rewardsAsset_Gatcha.get() : nullptr;
        // A vehicle that was found replaces the whole reward, including the koins set above.
        // Without the asset, or without a locked vehicle of that rarity, the reward stays as it
        // is.
        if (auto locked = gacha ? gacha->getRandomLockedVehicle(rarity) : nullptr) reward = locked;
    }
    // rfind with position 0 looks only at the start of the name, so this holds for types whose
    // name begins with Item. A reward that already has a vehicle is left unchanged.
    if (!reward->reward_Vehicle && engine::enumName(kind).rfind("Item", 0) == 0 && ResLoad::instance)
        if (auto item = ResLoad::instance->getItemAsset(kind)) {
            // The two lists go together by index, so the amount at 0 belongs to the item at 0.
            reward->reward_Items = {item};
            reward->rewardItemsCount = {amount};
        }
    return reward;
}
