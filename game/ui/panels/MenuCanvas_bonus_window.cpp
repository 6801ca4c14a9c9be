/*
 * Fills the login bonus window and plays its reveal. init picks an item type if the user data
 * holds none, then hands over to updateUI, which works out all amounts from the player's progress,
 * league and the configs, writes them into the texts and hangs the two totals on their buttons.
 * update runs two timers in turn: the first switches on the entries of ScriptsEnabledInSequence
 * one by one, and its end starts the second, which sets the last entry pulsing. When the window
 * goes, the panels are told to refresh.
 */
#include "game/ui/panels/MenuCanvas_bonus_window.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/base/AppState.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/base/Tools.h"
#include "game/playerdata/UserData.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/PlayerProgress.h"
#include "game/run/world/props/ScaleObject.h"
#include "game/ui/framework/ClaimAmount.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"

using IV = UserData::IntValues;

namespace {

// Looked up again on each call, so an asset that arrives later is picked up. Until then callers
// read a default-built asset and need no null check.
const GeneralConfigsAsset& configs() {
    static const GeneralConfigsAsset fallback;
    ResLoad* res = ResLoad::instance.get();
    return res && res->generalConfigsAsset ? *res->generalConfigsAsset : fallback;
}

// Gives null for a null parent or an index past the last child, so lookups can be chained without
// checks. Only the upper end is tested: i must not be negative.
engine::Transform* childOf(engine::Transform* t, int i) { return t && t->childCount() > i ? t->getChild(i) : nullptr; }
void showChild(engine::Transform* t, int i, bool on) {
    if (engine::Transform* c = childOf(t, i)) c->gameObject()->setActive(on);
}
void setText(engine::Text* text, const std::string& s) {
    if (text) text->setText(s);
}
void switchOn(const engine::Ref<ScaleObject>& scale) {
    if (ScaleObject* s = scale.get()) {
        // The script is enabled before its object goes active, so it is already on when the object
        // appears. An empty reference is skipped.
        s->setEnabled(true);
        s->gameObject()->setActive(true);
    }
}

// The pressed button carries what its command pays.
void carry(engine::GameObject* button, int amount) {
    if (!button) return;
    // An existing ClaimAmount is reused, so repeated refreshes overwrite the amount instead of
    // stacking components on the button.
    auto* carried = button->getComponent<ClaimAmount>();
    if (!carried) carried = button->addComponent<ClaimAmount>();
    carried->set(amount);
}

}  // namespace

// Works together with the 0.05 that ScriptEnableInterval starts from. Entry 1 comes after that
// first 0.05; the index is then 2, so entry 2 follows after another 0.05; the index is then 3, so
// entry 3 waits 0.8; entries from 4 on come 0.02 apart.
float MenuCanvas_bonus_window::revealIntervalAfter(int index) {
    if (index < 3) return 0.05f;
    if (index == 3) return 0.8f;
    return 0.02f;
}

// The list is built once and lives on, so the returned reference stays valid. Its order decides
// the order of the icons in the grid.
const std::vector<Gval::THEME>& MenuCanvas_bonus_window::bonusThemes() {
    static const std::vector<Gval::THEME> themes = {Gval::THEME::CITY, Gval::THEME::WOODS, Gval::THEME::PARK,
                                                    Gval::THEME::WASTELAND, Gval::THEME::FILMSET};
    return themes;
}

void MenuCanvas_bonus_window::init() {
    if (!ScriptsEnabledInSequence.empty()) switchOn(ScriptsEnabledInSequence[0]);
    // Entry 0 is already on, so update goes on with entry 1.
    ScriptsEnabledIndex = 1;
    UserData* ud = AppState::userData();
    const auto& types = configs().DailyLoginItemTypes;
    // Draws only while no positive type is stored, so opening the window again keeps the item
    // already drawn. It has to happen before updateUI, which loads the picture by this type.
    if (ud && ud->getInt(IV::DailyItemRewardType) <= 0 && !types.empty())
        ud->setInt(IV::DailyItemRewardType, int(types[size_t(engine::Random::range(0, int(types.size())))]));
    updateUI("com_upd_call");
}

// The argument is ignored: any refresh rebuilds the whole window. Without user data or progress it
// leaves texts and amounts as they were.
void MenuCanvas_bonus_window::updateUI(const std::string&) {
    UserData* userData = AppState::userData();
    PlayerProgress* progress = PlayerProgress::current();
    if (!userData || !progress) return;
    const GeneralConfigsAsset& g = configs();
    UserData& ud = *userData;

    // The sprite is found by the enum's name, so the pictures under GeneralImages must be named
    // exactly like the GLOBALTYPE entries.
    if (engine::Image* item = Image_reward_item.get())
        item->setSprite(engine::Resources::load<engine::Sprite>(
            "GeneralImages/" + std::string(engine::enumName(Gval::GLOBALTYPE(ud.getInt(IV::DailyItemRewardType))))));
    setText(Text_bonusvalue.get(), std::to_string(g.DailyLoginBonus));

    int themeSum = 0;
    if (engine::Transform* grid = Gridlayout_ThemeOpened.get(); grid && Image_mapiconbonusPrefab) {
        // The icons of the last refresh go first, otherwise each refresh would add another row.
        Tools::destroyChildren(grid);
        MenuController* hub = MenuController::instance.get();
        for (Gval::THEME theme : bonusThemes()) {
            engine::GameObject* icon = engine::instantiate(Image_mapiconbonusPrefab.get(), grid);
            icon->setActive(true);
            auto* image = icon->getComponent<engine::Image>();
            const size_t at = size_t(theme);
            // The theme's enum value is the index into the hub's map_icons, and the picture is
            // taken from the first child of that entry. If a link in this chain is absent, the
            // icon keeps the prefab's sprite.
            if (hub && image && at < hub->map_icons.size() && hub->map_icons[at])
                if (engine::Transform* first = childOf(hub->map_icons[at]->transform(), 0))
                    if (auto* mapImage = first->gameObject()->getComponent<engine::Image>())
                        image->setSprite(mapImage->sprite());
            // A negative value marks a theme that is not opened, while 0 already counts as opened.
            // A closed theme stays in the grid in grey with its first three children hidden, and
            // adds nothing to the sum.
            if (progress->GetThemeProgressDataValue(theme) < 0) {
                if (image) image->setColor(engine::Color::grey());
                for (int c = 0; c < 3; ++c) showChild(icon->transform(), c, false);
                continue;
            }
            // an opened theme bursts koins once per window, whatever number of refreshes it gets
            if (std::find(burstThemesAdded_.begin(), burstThemesAdded_.end(), theme) == burstThemesAdded_.end()) {
                // The window checks its own list rather than ShowKoinsBurstThemesList, so the rule
                // holds whatever happens to the shared list meanwhile.
                burstThemesAdded_.push_back(theme);
                if (PlayStateValues* state = AppState::playState()) state->ShowKoinsBurstThemesList.push_back(theme);
            }
            // Each opened theme pays the same. With a factor of 2 and three opened themes, each
            // label reads 2000 and themeSum ends at 6000.
            const int bonus = g.MultiplierThemeFearFactor * 1000;
            if (engine::Transform* label = childOf(icon->transform(), 0))
                setText(label->gameObject()->getComponent<engine::Text>(), std::to_string(bonus));
            themeSum += bonus;
        }
    }
    setText(Text_themebonus.get(), "= " + std::to_string(themeSum));

    const int league = GUIPanelActions::ReturnLeague(ud.getInt(IV::RecordScore));
    SetLeagueBonus(CurrentLeague.get(), league);
    if (league < 3) {
        SetLeagueBonus(NextLeague.get(), league + 1);
    } else {
        // From league 3 on there is no next league to show: the first four children of the block
        // are hidden and child 4 takes their place.
        for (int c = 0; c < 4; ++c) showChild(NextLeague.get(), c, false);
        showChild(NextLeague.get(), 4, true);
    }

    // Only the current league pays; the bonus shown for the next one is not part of the total.
    // With 6000 for themes, a login bonus of 500 and a league bonus of 1000, the claim is 7500 and
    // the double 15000.
    claimAmount = themeSum + g.DailyLoginBonus + GUIPanelActions::GetLeagueBonus(league);
    doubledClaimAmount = 2 * claimAmount;
    setText(Text_totalbonus.get(), std::to_string(claimAmount));
    setText(Text_totalbonus_doubled.get(), std::to_string(doubledClaimAmount));
    carry(Button_claim_reward.get(), claimAmount);
    // the doubled total is written on the double button
    if (engine::Text* doubled = Text_totalbonus_doubled.get(); doubled && doubled->transform()->parent())
        carry(doubled->transform()->parent()->gameObject(), doubledClaimAmount);
}

// Expects the medal image as child 0 of the block and the amount as child 1. A null block or an
// absent child is passed over.
void MenuCanvas_bonus_window::SetLeagueBonus(engine::Transform* league, int index) {
    if (engine::Transform* medal = childOf(league, 0))
        GUIPanelActions::SetCorrectGlobalListMedal(medal->gameObject()->getComponent<engine::Image>(), index);
    if (engine::Transform* label = childOf(league, 1))
        setText(label->gameObject()->getComponent<engine::Text>(), "= " + std::to_string(GUIPanelActions::GetLeagueBonus(index)));
}

void MenuCanvas_bonus_window::update() {
    const float dt = engine::Time::deltaTime();
    if (ScriptEnableInterval > 0) {
        // One frame switches on one entry at most: however long the frame, the next interval
        // starts afresh and the overshoot is dropped.
        ScriptEnableInterval -= dt;
        if (ScriptEnableInterval <= 0) {
            // With one entry or none the index is already past the end here, so nothing is
            // switched on and the step below ends the sequence.
            if (size_t(ScriptsEnabledIndex) < ScriptsEnabledInSequence.size())
                switchOn(ScriptsEnabledInSequence[size_t(ScriptsEnabledIndex)]);
            ++ScriptsEnabledIndex;
            if (size_t(ScriptsEnabledIndex) >= ScriptsEnabledInSequence.size()) {
                // An interval of 0 keeps this block from running again, and the pulse timer takes
                // over. With five entries this happens when the index reaches 5.
                ScriptEnableInterval = 0;
                BumpUpDoubleButtonTime = 0.2f;
            } else {
                ScriptEnableInterval = revealIntervalAfter(ScriptsEnabledIndex);
            }
        }
    }
    if (BumpUpDoubleButtonTime > 0) {
        BumpUpDoubleButtonTime -= dt;
        // The timer is set once and crosses zero once, so the last entry is reconfigured a single
        // time, 0.2 after it came on.
        if (BumpUpDoubleButtonTime <= 0 && !ScriptsEnabledInSequence.empty())
            if (ScaleObject* last = ScriptsEnabledInSequence.back().get()) {
                // the double button keeps pulsing
                last->transform()->setLocalScale(engine::Vector3(1, 1, 1));
                last->scaleValues = {engine::Vector3(1, 1, 1), engine::Vector3(1.08f, 1.08f, 1.08f)};
                // Has to match the number of entries in scaleValues, here full size and 8 percent
                // above it.
                last->ScaleValuesLength = 2;
                last->Continuous = true;
                last->RemoveScriptAfter = false;
                last->speed = 0.08f;
                last->SetAwakeValues();
            }
    }
}

void MenuCanvas_bonus_window::destroyed() { GUIPanels::updateAllPanelsData("com_upd_call"); }

// Only the authored references are registered. The index, the timers and the amounts are not, and
// start from their defaults in the header.
ENGINE_REGISTER(MenuCanvas_bonus_window) {
    using P = MenuCanvas_bonus_window;
    t.base<GUIPanelBase>();
    t.field("KoinHolder", &P::KoinHolder);
    t.field("Text_welcome", &P::Text_welcome);
    t.field("Button_claim_reward", &P::Button_claim_reward);
    t.field("Text_bonusvalue", &P::Text_bonusvalue);
    t.field("Image_mapiconbonusPrefab", &P::Image_mapiconbonusPrefab);
    t.field("Gridlayout_ThemeOpened", &P::Gridlayout_ThemeOpened);
    t.field("Text_themebonus", &P::Text_themebonus);
    t.field("CurrentLeague", &P::CurrentLeague);
    t.field("NextLeague", &P::NextLeague);
    t.field("Text_totalbonus", &P::Text_totalbonus);
    t.field("Text_totalbonus_doubled", &P::Text_totalbonus_doubled);
    t.field("Image_reward_item", &P::Image_reward_item);
    t.field("Text_itemcount", &P::Text_itemcount);
    t.field("ScriptsEnabledInSequence", &P::ScriptsEnabledInSequence);
}
