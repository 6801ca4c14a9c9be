#include "game/ui/framework/GUIPanelActions.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/frame/Main.h"
#include "game/run/enemies/BossBaseBehaviour.h"
#include "game/run/enemies/BossController.h"
#include "engine/content/Resources.h"
#include "engine/loop/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/frame/GeneralConfigsAsset.h"
#include "game/frame/ResLoad.h"
#include "game/playerdata/Jobs.h"
#include "game/progression/TaskHandler.h"
#include "game/services/Highscores.h"
#include "game/services/Holder_record.h"
#include "game/services/SocialMediaFacebook.h"
#include "game/services/SocialMediaManager.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/panels/MenuCanvas_end_score.h"

// The menu hub's object survives scene loads and a second copy of it (the menu scene loaded again)
// goes away at once: the first one stays the instance.
void GUIPanelActions::awake() {
    if (!instance) instance = this;
}

void GUIPanelActions::onDestroy() {
    if (instance.get() == this) instance.reset();
}

int GUIPanelActions::ReturnLeague(int score) {
    Main::PlayStateValues defaults;
    const Main::PlayStateValues& v =
        Main::instance && Main::instance->PlayStateValuesInfo ? *Main::instance->PlayStateValuesInfo : defaults;
    if (score > v.LeagueDividerGOLD) return 3;
    if (score > v.LeagueDividerSILVER) return 2;
    if (score > v.LeagueDividerBRONZE) return 1;
    return 0;
}

void GUIPanelActions::InstantiateLetterToGridLayout(const std::string& letter, bool completedLetter,
                                                    const engine::GameObject* cellTemplate, engine::Transform* grid) {
    if (!cellTemplate || !grid) return;
    engine::GameObject* cell = engine::instantiate(cellTemplate, engine::Vector3(), engine::Quaternion::identity(), grid);
    if (auto* text = cell->getComponent<engine::Text>()) text->setText(letter);
    if (!cell->transform()->children().empty()) {
        engine::GameObject* copy = cell->transform()->children()[0]->gameObject();
        if (!completedLetter) {
            engine::destroy(copy);
        } else if (auto* text = copy->getComponent<engine::Text>()) {
            text->setText(letter);
        }
    }
    cell->setActive(true);
}

// ---- highscore lists ----

namespace {

const Highscores* cache() { return Main::instance && Main::instance->highscores ? Main::instance->highscores.get() : nullptr; }
int recordScore() {
    return Main::instance && Main::instance->userData ? Main::instance->userData->getInt(UserData::IntValues::RecordScore) : 0;
}
const GeneralConfigsAsset& configs() {
    static const GeneralConfigsAsset defaults;
    return ResLoad::instance && ResLoad::instance->generalConfigsAsset ? *ResLoad::instance->generalConfigsAsset : defaults;
}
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
Holder_record* addRow(engine::Transform* grid, const std::shared_ptr<engine::GameObject>& tmpl) {
    if (!tmpl || !grid) return nullptr;
    engine::GameObject* row = engine::instantiate(tmpl, grid, false);
    return row->getComponent<Holder_record>();
}
engine::Color lighter(engine::Color c) {
    c.r = std::min(1.0f, c.r + 0.05f);
    c.g = std::min(1.0f, c.g + 0.05f);
    c.b = std::min(1.0f, c.b + 0.05f);
    c.a = 1;
    return c;
}

}  // namespace

Gval::HIGHSCOREEVENTS GUIPanelActions::FillHighScoresData(engine::ScrollRect* scrollRect, engine::Transform* gridLayout,
                                                          const std::string& arg, engine::GameObject* buttonFriend,
                                                          engine::GameObject* buttonGlobal,
                                                          Gval::HIGHSCOREEVENTS highscoreEvent, engine::GameObject* Image_Medal) {
    using E = Gval::HIGHSCOREEVENTS;
    if (gridLayout) {
        // detached at once, so that the row count below sees only the new rows
        std::vector<engine::Transform*> old(gridLayout->children().begin(), gridLayout->children().end());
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
        if (!fb || !fb->loggedIn()) {
            result = E::Not_connected_to_facebook;
            facebookMissing = true;
        } else {
            showList(true);
            const auto& list = hs ? hs->friendHighScores : std::nullopt;
            if (!list || list->empty()) {
                result = highscoreEvent == E::Data_Loaded_But_No_Records_Checked ? highscoreEvent : E::No_Data_HighScoreList_Friends;
            } else {
                const GeneralConfigsAsset::LeagueColors& colours = configs().friendHighScoreColors;
                int emptyCount = 0;
                bool dark = true;
                for (int i = 0; i < int(list->size()); ++i) {
                    const auto& e = (*list)[std::size_t(i)];
                    if (!e) {
                        emptyCount -= 1;
                        continue;
                    }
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
        auto scoreAt = [&list, n](int i) { return i >= 0 && i < n && list[std::size_t(i)] ? list[std::size_t(i)]->score : 0; };
        const int ownRank = hs && hs->myHighscore ? hs->myHighscore->rank : 0;
        // the window: the player's league and the 15 places above its end
        int windowEnd = 39;
        if (n >= 41) {
            for (int b = 0; b < 3; ++b)
                if (scoreAt(40 + b) < R) {
                    windowEnd = 10 * (b + 1);
                    break;
                }
        }
        const int windowStart = std::max(0, windowEnd - 15);
        if (n - 4 < 1) {
            result = E::No_Data_HighScoreList_Global;
        } else {
            const auto& leagues = configs().leagueColors;
            Main::PlayStateValues* psv = Main::instance ? Main::instance->PlayStateValuesInfo.get() : nullptr;
            const Loc::ID names[] = {Loc::ID::text_league_gold, Loc::ID::text_league_silver, Loc::ID::text_league_bronze,
                                     Loc::ID::text_league_bambu};
            int countdown = 0, L = 0;
            bool dark = true;
            for (int i = 0; i <= n - 5; ++i) {
                if (countdown == 0) {
                    if (!leagues.empty()) L = std::min(L, int(leagues.size()) - 1);
                    if (L >= 1 && !ownPlaced && scoreAt(39 + L) < R) {
                        setPlayerRecordData(gridLayout, rowTemplate, ownRank);
                        ownPlaced = true;
                        ownIndex = i;
                    }
                    if (Holder_record* row = addRow(gridLayout, header)) {
                        const engine::Color bg = leagues.empty() ? engine::Color(1, 1, 1, 1) : lighter(leagues[std::size_t(L)].bright_color);
                        row->setData(nullptr, "", Loc::getString(names[std::min(L, 3)]),
                                     L == 0 ? std::string() : std::to_string(scoreAt(39 + L)), bg);
                    }
                    if (psv && L == 1) psv->LeagueDividerGOLD = scoreAt(40);
                    if (psv && L == 2) psv->LeagueDividerSILVER = scoreAt(41);
                    if (psv && L == 3) psv->LeagueDividerBRONZE = scoreAt(42);
                    L += 1;
                    countdown = 10;
                }
                const auto& e = list[std::size_t(i)];
                if (e && e->score > 0) {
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
                            row->setData(e->icon, std::to_string(e->rank + (ownPlaced ? 1 : 0)), e->name,
                                         std::to_string(e->score), bg);
                        }
                        dark = !dark;
                    }
                }
                countdown -= 1;
            }
            result = E::HighScoreList_Global_Done;
        }
        pressTab(buttonGlobal);
        showList(true);
    } else {
        return highscoreEvent;
    }

    if (!facebookMissing) {
        showList(true);
        if (!ownPlaced) {
            if (result == E::Data_Loaded_But_No_Records_Checked) setPlayerRecordData(gridLayout, rowTemplate, 1);
            else if (result == E::HighScoreList_Friends_Done)
                setPlayerRecordData(gridLayout, rowTemplate, gridLayout ? gridLayout->childCount() + 1 : 1);
            else if (result == E::HighScoreList_Global_Done)
                setPlayerRecordData(gridLayout, rowTemplate, hs && hs->myHighscore ? hs->myHighscore->rank : 0);
            if (scrollRect) scrollRect->setVerticalNormalizedPosition(0);
            SetVerticalScrollrectPosition(scrollRect, 0);
        } else {
            const int rows = gridLayout ? std::max(1, gridLayout->childCount()) : 1;
            SetVerticalScrollrectPosition(scrollRect, 1 - float(ownIndex) / float(rows));
        }
    }

    // the medal of the player's league, and a new league once per record
    if (buttonGlobal && buttonGlobal->transform()->childCount() > 1 && Image_Medal)
        SetCorrectGlobalListMedal(Image_Medal->getComponent<engine::Image>(), ReturnLeague(R));
    Main::GamePlayData* run = Main::instance ? Main::instance->GamePlayValues.get() : nullptr;
    if (run && run->new_highscore && run->CheckIfNewLeagueIsAchieved()) {
        const int league = ReturnLeague(R);
        if (buttonGlobal && buttonGlobal->transform()->childCount() > 1)
            if (auto* indicator = buttonGlobal->transform()->getChild(1)->gameObject()->getComponent<NotificationIndicator>())
                indicator->TriggerIndicationEffect("", "");
        if (auto* end = dynamic_cast<MenuCanvas_end_score*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_end_score));
            end && end->Image_new_record && end->Image_new_record->transform()->childCount() > 1) {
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

void GUIPanelActions::setPlayerRecordData(engine::Transform* gridLayout, const std::shared_ptr<engine::GameObject>& row,
                                          int rank, int adjustSiblingIndex) {
    if (!gridLayout || !row) return;
    engine::GameObject* own = engine::instantiate(row, gridLayout, false);
    auto* record = own->getComponent<Holder_record>();
    if (!record) return;
    const std::string name = Main::account ? Main::account->name : std::string();
    record->setData(engine::Resources::load<engine::Sprite>("GeneralImages/UI_highscore_face1"),
                    rank == 0 ? std::string(" --") : std::to_string(rank), name, std::to_string(recordScore()),
                    engine::Color(1, 1, 1, 1));
    if (engine::Image* bg = record->background()) bg->setColor(engine::Color(0.6f, 0.6f, 1, 1));
    if (adjustSiblingIndex != 0) own->transform()->setSiblingIndex(std::max(0, own->transform()->getSiblingIndex() - adjustSiblingIndex));
}

void GUIPanelActions::SetCorrectGlobalListMedal(engine::Image* medalImage, int league) {
    static const char* const medals[] = {"GeneralImages/UI_Medal_BAMBOO", "GeneralImages/UI_Medal_BRONZE",
                                         "GeneralImages/UI_Medal_SILVER", "GeneralImages/UI_Medal_GOLD"};
    if (league < 0 || league > 3) return;
    setPicture(medalImage, medals[league]);
}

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

namespace {
engine::Routine scrollLater(engine::Ref<engine::ScrollRect> scrollRect, float value) {
    co_await engine::waitSeconds(0.1f);
    if (engine::ScrollRect* s = scrollRect.get()) s->setVerticalNormalizedPosition(value);
}
}  // namespace

void GUIPanelActions::SetVerticalScrollrectPosition(engine::ScrollRect* scrollRect, float value) {
    if (!scrollRect || !instance) return;
    instance->startRoutine(scrollLater(engine::Ref<engine::ScrollRect>(scrollRect), value));
}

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
        for (size_t i = fight->Effects.size(); i-- > 0;)
            if (engine::Transform* effect = fight->Effects[i].get()) engine::destroy(effect->gameObject());
    }
    for (engine::Behaviour* b : boss->getComponents<engine::Behaviour>()) engine::destroy(b);
    destroyComponent<engine::BoxCollider>(boss);
    destroyComponent<engine::Rigidbody>(boss);
    destroyComponent<engine::AudioSource>(boss);
    inst->translate(engine::Vector3(0, 4.8f, -40), engine::Space::Self);
}
