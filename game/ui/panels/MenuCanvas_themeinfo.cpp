/*
 * Fills the page of the selected theme: fear meter, boss, current treasure step with its missions,
 * and power totem. init() dresses the hub, show() sets up the stage, and updateUI() rebuilds the
 * sections from the player's progress. update() drives the boss bubble's timer and asks for a
 * rebuild when the time of a waiting treasure is reached. The boss and treasure models hang on
 * anchors of the shared stage and not under the panel, so closing() has to clear them.
 */
#include "game/ui/panels/MenuCanvas_themeinfo.h"

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/base/DataUtils.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/LocalizationUIElement.h"
#include "game/base/ResLoad.h"
#include "game/base/ThemeAssetObjects.h"
#include "game/progression/PlayerProgress.h"
#include "game/base/Tools.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/SliderDataFiller.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/world/props/RotateObject.h"
#include "game/ui/framework/FearMeter.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/framework/TutorialSettings.h"
#include "game/ui/panels/MenuCanvas_game_targets.h"

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;

namespace {

// A null parent or an index out of range gives null, so lookups can be nested, as in
// setBubbleText(), and tested once at the end.
engine::Transform* childOf(engine::Transform* t, int i) {
    return t && i >= 0 && i < t->childCount() ? t->getChild(i) : nullptr;
}

engine::Transform* childOf(engine::GameObject* go, int i) { return go ? childOf(go->transform(), i) : nullptr; }

void setActive(engine::Transform* t, bool on) {
    if (t) t->gameObject()->setActive(on);
}

void setActive(engine::GameObject* go, bool on) {
    if (go) go->setActive(on);
}

engine::Text* textOf(engine::Transform* t) { return t ? t->gameObject()->getComponent<engine::Text>() : nullptr; }

void clearAnchor(const engine::Ref<engine::GameObject>& anchor) {
    if (anchor) Tools::destroyChildren(anchor->transform());
}

int serverNow() { return NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch(); }

// The composed slot of a theme ("Next_TreasureAvailable_" + theme); None when there is none.
IV themeSlot(const std::string& prefix, Gval::THEME theme) {
    // For MINE the first prefix gives "Next_TreasureAvailable_MINE". A name that the enum lacks
    // becomes None instead of an error, and fillTreasure() then takes the time as 0.
    return engine::enumTryParse<IV>(prefix + engine::enumName(theme)).value_or(IV::None);
}

const GeneralConfigsAsset* configs() {
    return ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
}

// White stands in when there is no config or the theme lies outside the colour table, so callers
// can use the result without a check.
engine::Color themeColor(Gval::THEME theme) {
    const GeneralConfigsAsset* g = configs();
    if (!g || int(theme) < 0 || size_t(theme) >= g->themeColors.size()) return engine::Color(1, 1, 1, 1);
    return g->themeColors[size_t(theme)];
}

// The boss kind of a theme: the boss slot of its object definitions.
Gval::GLOBALTYPE bossKind(Gval::THEME theme) {
    // Each gap on the way, from the missing asset to a theme without a boss slot, ends in None, on
    // which fillBoss() leaves the stage alone.
    ResLoad* res = ResLoad::instance.get();
    if (!res || !res->themeAssetObjects) return Gval::GLOBALTYPE::None;
    const auto& defs = res->themeAssetObjects->themeObjectDefinitions;
    if (int(theme) < 0 || size_t(theme) >= defs.size()) return Gval::GLOBALTYPE::None;
    const auto& objects = defs[size_t(theme)].objectDefinitions;
    const auto slot = size_t(Gval::BLOCKERTYPE::Boss_Object);
    return slot < objects.size() ? objects[slot].globalType : Gval::GLOBALTYPE::None;
}

}  // namespace

// Turns fear into the meter's fill and its text. With fear 1500 of 3000 the fill is 0.5 and the
// text "2 / 4", as 1500 / 250 / 3 is 2 and 3000 / 250 / 3 is 4. A maximum of 0 or less returns
// before the division.
MenuCanvas_themeinfo::FearView MenuCanvas_themeinfo::fearView(float fear, int maximum) {
    FearView v;
    if (maximum <= 0) return v;
    v.fill = fear / float(maximum);
    // A full meter returns before the count is made. The fill is not clamped here: fear 4000 of
    // 3000 passes on about 1.33.
    if (fear >= float(maximum)) return v;
    // a mission adds 250 fear and a step has three: the numbers count treasure steps
    v.showCount = true;
    v.count = DataUtils::floatToString(fear / 250.f / 3.f, 0) + " / " + DataUtils::floatToString(float(maximum) / 250.f / 3.f, 0);
    return v;
}

void MenuCanvas_themeinfo::init() {
    PlayerProgress* main = PlayerProgress::current();
    const Gval::THEME theme = main ? main->GetSelectedTheme() : Gval::THEME::NONE;
    const engine::Color c = themeColor(theme);
    MenuController* hub = MenuController::instance.get();
    if (hub) hub->changeBackgroundImage("MISSIONS_BG_" + engine::enumName(theme), true, false, c);
    if (Text_theme_name) {
        Text_theme_name->setText(Loc::getThemeName(theme));
        Text_theme_name->setColor(c);
    }
    // The theme's name is already set by now, so the page keeps its title even without a hub; all
    // that follows needs one.
    if (!hub) return;
    hub->ShowPlayerCameraOverlay();
    if (hub->Image_background_themeviewpanels) hub->Image_background_themeviewpanels->gameObject()->setActive(true);
    // The home panel may still be up under this page; its bubble is closed at once so that it does
    // not hang over the theme view.
    if (GUIPanels::isPanelActive(Panel::MenuCanvas_game_targets))
        if (auto* home = dynamic_cast<MenuCanvas_game_targets*>(GUIPanels::getInstance(Panel::MenuCanvas_game_targets)))
            home->CloseBubbleImmediately();
}

void MenuCanvas_themeinfo::show() {
    if (MenuController* hub = MenuController::instance.get()) {
        for (Panel p : {Panel::MenuCanvas_game_targets, Panel::MenuCanvas_gatcha, Panel::MenuCanvas_vehicles,
                        Panel::MenuCanvas_characters})
            hub->ChangeButtonLayoutPressButtons(p, false);
        if (hub->Image_map_icon_holder) hub->Image_map_icon_holder->setActive(false);
    }
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) stage->ChangeModelsInMenu(panelType);
    // Uses the same message as later refreshes, so the first fill and a rebuild in place take one
    // path.
    updateUI("com_upd_call");
    if (!TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainBossAppear)) {
        // Has to follow updateUI(), where fillBoss() may just have started the bubble's timer. At
        // -1 tickBubble() no longer counts it down, so the bubble does not open over the tutorial.
        ShowBossBubbleTime = -1;
        TutorialSettings::ShowMenuTutorial(Loc::ID::Tuto_ExplainBossAppear);
    }
}

void MenuCanvas_themeinfo::updateUI(const std::string& arg) {
    if (arg != "com_upd_call") return;
    PlayerProgress* main = PlayerProgress::current();
    // The one check for the whole rebuild: the fill methods below use the progress and the user
    // data without testing them again, so call them only from here or after the same test.
    if (!main || !PlayerProgress::currentUserData()) return;
    const Gval::THEME theme = main->GetSelectedTheme();

    // Forgets the treasure that was being waited for; fillTreasure() sets it again if the wait
    // goes on. Left in place, a time already reached would make tickBubble() rebuild the page
    // every frame.
    TreasureNotAvailableUserDataType = IV::None;
    if (gridlayout_Treasures) {
        // fillTreasure() can hide this grid at the end of a rebuild, so each new one starts by
        // showing it again.
        gridlayout_Treasures->gameObject()->setActive(true);
        if (auto* layout = gridlayout_Treasures->gameObject()->getComponent<engine::LayoutGroup>()) {
            engine::RectOffset pad = layout->padding();
            pad.bottom = 0;
            layout->setPadding(pad);
        }
    }
    if (grid_selection) Tools::destroyChildren(grid_selection.get());
    setActive(Description.get(), false);

    fillFearMeter(theme);
    fillBoss(theme);
    fillTreasure(theme);
    fillTotem(theme);
}

// Sets the meter and its text. The text hides when fearView() gives no count, and fillBoss(),
// which runs next, hides the whole meter when it puts a boss on the stage.
void MenuCanvas_themeinfo::fillFearMeter(Gval::THEME theme) {
    PlayerProgress* main = PlayerProgress::current();
    const FearView v = fearView(main->GetThemeFearFactor(theme), main->GetThemeFearFactorMaxValue(theme));
    if (Image_FearMeter)
        if (auto* meter = Image_FearMeter->getComponent<FearMeter>()) meter->SetFearMeterImageFillAndColor(v.fill, theme);
    if (!Text_fearvalue) return;
    Text_fearvalue->gameObject()->setActive(v.showCount);
    if (v.showCount) Text_fearvalue->setText(Loc::getString(Loc::ID::text_collecttreasures) + "\n" + v.count);
}

// Shows the boss in two cases: it is up for unlocking the next theme, or the theme it opens
// already has a progress value of 0 or more. In both the boss takes the place of the fear meter.
// In any other case the meter stays and no model is made.
void MenuCanvas_themeinfo::fillBoss(Gval::THEME theme) {
    PlayerProgress* main = PlayerProgress::current();
    const Gval::GLOBALTYPE kind = bossKind(theme);
    if (kind == Gval::GLOBALTYPE::None) return;
    auto boss = engine::Resources::load<CharacterInfoAsset>("XFiles/Bosses/" + engine::enumName(kind));
    if (!boss) return;
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    if (main->IsBossAvailableOnThemeForNextThemeUnlock(theme)) {
        if (stage) clearAnchor(stage->Vehicle_Position_Boss);
        makeBossModel(theme, *boss, kind);
        setActive(Image_FearMeter.get(), false);
    } else if (main->GetThemeProgressDataValue(boss->SpecialThemeBonus) >= 0) {
        if (!TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_ExplainThemeTreasures))
            TutorialSettings::ShowMenuTutorial(Loc::ID::Tuto_ExplainThemeTreasures);
        setActive(Image_FearMeter.get(), false);
        makeBossModel(theme, *boss, kind);
    }
}

void MenuCanvas_themeinfo::makeBossModel(Gval::THEME theme, const CharacterInfoAsset& boss, Gval::GLOBALTYPE kind) {
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    engine::GameObject* anchor = stage ? stage->Vehicle_Position_Boss.get() : nullptr;
    if (!anchor) return;
    // The old model must be gone before the new one is added: tickBubble() rattles the anchor's
    // first child, which has to be the boss made here.
    Tools::destroyChildrenImmediate(anchor->transform());
    engine::Transform* at = anchor->transform();
    const std::string name = engine::enumName(kind);
    if (!PlayerProgress::current()->IsBossUnBroken(theme)) {
        // still repairing: the broken boss lies on the stage and complains
        if (auto t = engine::Resources::load<engine::GameObject>("Prefabs/Ragdolls/" + name + "_Ragdoll")) {
            engine::GameObject* model = engine::instantiate(t, at->position(), engine::Quaternion::Euler(23.2f, 132, -15), at);
            model->transform()->setLocalScale(engine::Vector3(0.6f, 0.6f, 0.6f));
        }
        anchor->setActive(true);
        // Only starts the countdown; tickBubble() opens the bubble once the time has fallen from
        // BubbleTime to BubbleShownFrom.
        ShowBossBubbleTime = BubbleTime;
        // The complaint is the second dialog, so a boss with one line or none gets loc_none
        // instead of a read past the end.
        setBubbleText(boss.dialogs.size() > 1 ? boss.dialogs[1] : Loc::ID::loc_none);
        return;
    }
    if (auto t = engine::Resources::load<engine::GameObject>("Prefabs/Characters/" + name)) {
        engine::GameObject* model = engine::instantiate(t, at->position(), at->rotation(), at);
        anchor->setActive(true);
        GUIPanelActions::StripScriptsAndComponents_Boss(model->transform());
    }
    // A whole boss speaks only on some rebuilds, when the draw is 1. On the others the timer is
    // left as it is, so a bubble already counting down goes on.
    if (engine::Random::range(0, 3) == 1) {
        ShowBossBubbleTime = BubbleTime;
        setBubbleText(Loc::ID::text_readyforarematch);
    }
}

// The label sits two levels down, as first child of the bubble's first child. With a localization
// element the id is changed and refreshed, so that element keeps matching what is shown; a plain
// text gets the string directly.
void MenuCanvas_themeinfo::setBubbleText(Loc::ID id) {
    engine::Transform* label = childOf(childOf(Boss_Bubble.get(), 0), 0);
    if (!label) return;
    if (auto* loc = label->gameObject()->getComponent<LocalizationUIElement>()) {
        loc->id = id;
        loc->refresh(true);
    } else if (engine::Text* t = textOf(label)) {
        t->setText(Loc::getString(id));
    }
}

void MenuCanvas_themeinfo::setDescription(Loc::ID id) {
    if (!Description) return;
    Description->setActive(true);
    if (engine::Text* t = textOf(childOf(Description.get(), 0))) t->setText(Loc::getString(id));
}

// Finds the theme's current step and shows one of three states: a treasure on offer with its
// missions, a treasure still to wait for, or the closing text when no step is left. The grid is
// emptied first, as it is filled again on each rebuild.
void MenuCanvas_themeinfo::fillTreasure(Gval::THEME theme) {
    PlayerProgress* main = PlayerProgress::current();
    ResLoad* res = ResLoad::instance.get();
    if (gridlayout_Treasures) Tools::destroyChildren(gridlayout_Treasures.get());
    if (grid_selection) grid_selection->gameObject()->setActive(true);

    const int p = main->GetThemeProgressDataValue(theme);
    const IV slot = themeSlot("Next_TreasureAvailable_", theme);
    const int w = slot != IV::None ? PlayerProgress::currentUserData()->getInt(slot) : 0;
    // The slot holds the time from which the treasure may be had. A theme without a slot reads 0,
    // which any later server time has passed, so its treasure is on offer.
    const bool available = w < serverNow();

    Gval::Treasure_Types current = Gval::Treasure_Types::None;
    int currentStep = -1;
    if (res && res->progressAsset) {
        const auto& steps = res->progressAsset->progressTargets;
        // Two counters run here: j walks the whole list, while i counts only this theme's steps
        // and is what p is compared with. If the theme's steps sit at j 4, 5 and 6 and p is 1, the
        // match comes at j 5; the entries made for 4 and 6 are destroyed again.
        int i = 0;
        for (size_t j = 0; j < steps.size(); ++j) {
            const auto& step = steps[j];
            // A step belongs to the first theme of its flow alone; further themes in the flow are
            // not looked at.
            if (step.themeFlow.empty() || step.themeFlow[0].theme != theme) continue;
            engine::GameObject* entry = nullptr;
            if (Holder_treasure && gridlayout_Treasures) {
                entry = engine::instantiate(Holder_treasure.get(), gridlayout_Treasures.get(), false);
                if (engine::Text* koins = textOf(childOf(entry, 2)))
                    koins->setText("+" + std::to_string(step.reward.ReturnMultiplied_KoinValue()));
                entry->setActive(true);
            }
            if (i == p) {
                current = step.reward.treasureType;
                setActive(childOf(entry, 1), false);
                setActive(childOf(entry, 2), false);
                if (available)
                    if (engine::Transform* pic = childOf(entry, 0))
                        if (auto* img = pic->gameObject()->getComponent<engine::Image>())
                            img->setSprite(engine::Resources::load<engine::Sprite>("GeneralImages/" + engine::enumName(current)));
                // Keeps j and not i, because listMissions() looks the step up in the whole list.
                currentStep = int(j);
            } else {
                // opened steps and those ahead are not shown
                if (i > p) {
                    setActive(childOf(entry, 1), false);
                    setActive(childOf(entry, 2), false);
                }
                if (entry) engine::destroy(entry);
            }
            ++i;
        }
    }

    // Positions 0 to 5 can offer a treasure. A higher one, a theme with no step at p, or a step
    // whose treasure type is None goes on to the closing text below.
    if (p <= 5 && current != Gval::Treasure_Types::None) {
        if (available) {
            // The model comes before the missions: listMissions() moves it to its opening place
            // when all are done, and needs the new treasureModel_ for that.
            showTreasureModel(current);
            listMissions(theme, currentStep);
            if (gridlayout_Treasures) gridlayout_Treasures->gameObject()->setActive(false);
        } else {
            // Hands the slot to tickBubble(), which compares it with the server time every frame
            // and rebuilds the page when the time is reached.
            TreasureNotAvailableUserDataType = slot;
            if (grid_selection) grid_selection->gameObject()->setActive(false);
            setDescription(Loc::ID::text_newmissionsareavailabletomorrow);
            // a page rebuilt in place after its treasure was opened neither offers it again nor shows it
            setActive(Button_ExplodeForReward.get(), false);
            clearTreasureModel();
        }
        return;
    }
    // every step done: the description keeps its authored text, at the top
    setActive(Button_ExplodeForReward.get(), false);
    clearTreasureModel();
    if (Description) {
        Description->setActive(true);
        if (engine::Text* t = textOf(childOf(Description.get(), 0))) t->setAlignment(engine::TextAnchor::UpperCenter);
    }
    if (gridlayout_Treasures) gridlayout_Treasures->gameObject()->setActive(false);
}

// Empties the anchor and drops the reference with it, so that listMissions() cannot go on to move
// a model that is being destroyed.
void MenuCanvas_themeinfo::clearTreasureModel() {
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) clearAnchor(stage->Vehicle_Position_Missions);
    treasureModel_ = {};
}

void MenuCanvas_themeinfo::showTreasureModel(Gval::Treasure_Types treasure) {
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    engine::GameObject* anchor = stage ? stage->Vehicle_Position_Missions.get() : nullptr;
    if (!anchor) return;
    Tools::destroyChildrenImmediate(anchor->transform());
    // Cleared before the load, so a treasure without a prefab leaves both the stage and the
    // reference empty.
    treasureModel_ = {};
    auto t = engine::Resources::load<engine::GameObject>("Prefabs/General/" + engine::enumName(treasure));
    if (!t) return;
    engine::Transform* at = anchor->transform();
    engine::GameObject* model = engine::instantiate(t, at->position(), at->rotation(), at);
    engine::Transform* mt = model->transform();
    mt->setLocalRotation(engine::Quaternion::Euler(21.126f, -164, 4.3f));
    // Reuses a spinner the prefab brings along, so the model never gets a second one from here;
    // either way its axis, mode and speed are set below.
    auto* spin = model->getComponent<RotateObject>();
    if (!spin) spin = model->addComponent<RotateObject>();
    spin->axis = engine::Vector3(0, 1, 0);
    spin->continuousRotation = true;
    spin->speed = 50;
    mt->setLocalScale(engine::Vector3(0.75f, 0.75f, 0.75f));
    treasureModel_ = engine::Ref<engine::GameObject>(model);
}

// Lists the missions of one step and offers the opening button when enough are done. stepIndex
// counts through the whole target list, and -1, meaning that no step was found, ends the method
// with the button hidden.
void MenuCanvas_themeinfo::listMissions(Gval::THEME theme, int stepIndex) {
    setActive(Button_ExplodeForReward.get(), false);
    ResLoad* res = ResLoad::instance.get();
    if (!res || !res->progressAsset || stepIndex < 0 || size_t(stepIndex) >= res->progressAsset->progressTargets.size())
        return;
    auto row = engine::Resources::load<engine::GameObject>("Prefabs/Menu/Slider_completion");
    const auto& tasks = res->progressAsset->progressTargets[size_t(stepIndex)].tasks;
    int done = 0;
    for (size_t k = 0; k < tasks.size(); ++k) {
        const auto& task = tasks[k];
        if (!task) continue;
        // The progress goes into the task before its row is filled, since fillData() is handed
        // only the task. k counts null tasks too, so a gap in the list does not shift the stored
        // position of the missions after it.
        task->setCurrentProgress(int(PlayerProgress::current()->GetProgressForThemeTaskFromDatabase(theme, int(k))));
        // Without the row prefab or the grid nothing is added to done, so the button stays hidden.
        if (!row || !grid_selection) continue;
        engine::GameObject* entry = engine::instantiate(row, grid_selection.get(), false);
        if (auto* filler = entry->getComponent<SliderDataFiller>()) done += filler->fillData(task, panelType, nullptr);
    }
    // done is the sum of what the rows returned. Rows giving 1, 1 and 0 make 2 and the list stays;
    // 1, 1 and 1 make 3 and the page turns to opening the treasure.
    if (done < 3) return;
    if (grid_selection) grid_selection->gameObject()->setActive(false);
    // The totem and its header make room for the treasure, which moves to a fixed place on its
    // anchor before the button appears.
    setActive(TotemHolder.get(), false);
    setActive(Text_header_powertotem.get(), false);
    if (treasureModel_) treasureModel_->transform()->setLocalPosition(engine::Vector3(4.2f, -5.18f, -18.79f));
    setActive(Button_ExplodeForReward.get(), true);
    if (!TutorialSettings::IsTutorialCompleted(Loc::ID::Tuto_CompletedFirstTreasureTasks))
        TutorialSettings::ShowMenuTutorial(Loc::ID::Tuto_CompletedFirstTreasureTasks);
}

void MenuCanvas_themeinfo::fillTotem(Gval::THEME theme) {
    PlayerProgress* main = PlayerProgress::current();
    // Set ahead of the holder check, so the type is right even on a page without a totem display.
    TotemType = main->GetThemeTotemGlobalType(theme);
    if (!TotemHolder) return;
    MenuController* hub = MenuController::instance.get();
    if (hub && hub->TotemPieceReceivedIndex >= 0) {
        // The index is used up here: back at -1 it keeps later rebuilds from playing the effect
        // again for the same piece.
        hub->TotemPieceReceivedIndex = -1;
        if (auto* indicator = TotemHolder->getComponent<NotificationIndicator>()) indicator->TriggerIndicationEffect("", "");
    }
    engine::Transform* holder = TotemHolder->transform();
    Tools::destroyChildrenImmediate(holder);
    auto t = engine::Resources::load<engine::GameObject>("Prefabs/General/UI_PowerTotem_" + engine::enumName(theme));
    if (!t) return;
    engine::GameObject* totem = engine::instantiate(t, holder->position(), holder->rotation(), holder);
    const int n = main->GetThemeTotemProgress(theme);
    engine::Transform* tt = totem->transform();
    // Child 0 is left as authored and pieces start at child 1. With five children and a progress
    // of 2, children 1 and 2 show while 3 and 4 are hidden.
    for (int i = 1; i < tt->childCount(); ++i) tt->getChild(i)->gameObject()->setActive(i <= n);
}

// Adds two entries to the treasure grid, the theme the boss unlocks and the koins it gives, and
// puts the text in the description. It does not empty the grid first; the next fillTreasure()
// clears these entries with the rest.
void MenuCanvas_themeinfo::FillBossData(const std::shared_ptr<CharacterInfoAsset>& boss, const std::string& text) {
    if (!boss || !Holder_treasure || !gridlayout_Treasures) return;
    const auto entry = [this](const std::string& picture, const std::string& label) {
        engine::GameObject* e = engine::instantiate(Holder_treasure.get(), gridlayout_Treasures.get(), false);
        e->setActive(true);
        if (engine::Transform* pic = childOf(e, 0))
            if (auto* img = pic->gameObject()->getComponent<engine::Image>())
                img->setSprite(engine::Resources::load<engine::Sprite>(picture));
        if (engine::Text* t = textOf(childOf(e, 1))) t->setText(label);
    };
    const Gval::THEME opens = boss->SpecialThemeBonus;
    entry("BG/map_" + engine::enumName(opens), Loc::getString(Loc::ID::text_unlocks) + "\n" + Loc::getThemeName(opens));
    float koins = 0;
    // The koins are the flat value of the boss's first base stat, so the order of that list
    // matters. Without stats the entry reads +0.
    if (boss->myBaseStats && !boss->myBaseStats->stats.empty()) koins = boss->myBaseStats->stats[0].flatValue;
    entry("GeneralImages/CURRENCY_Koin", Loc::getString(Loc::ID::text_get) + "\n+" + DataUtils::floatToString(koins, 0));
    if (Description) {
        Description->setActive(true);
        if (engine::Text* t = textOf(childOf(Description.get(), 0))) t->setText(text);
    }
}

void MenuCanvas_themeinfo::update() { tickBubble(engine::Time::deltaTime()); }

// Counts the bubble's time down in scaled time. It stays hidden above BubbleShownFrom, opens with
// one rattle of the boss at or below it, and an open bubble is hidden by the frame that takes the
// time to 0 or less. After that the first test skips the block until the timer is set again.
void MenuCanvas_themeinfo::tickBubble(float dt) {
    if (ShowBossBubbleTime > 0) {
        ShowBossBubbleTime -= dt;
        if (ShowBossBubbleTime <= BubbleShownFrom && Boss_Bubble) {
            if (!Boss_Bubble->activeSelf()) {
                Boss_Bubble->setActive(true);
                RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
                GUIPanelActions::RattleBossParts(stage ? childOf(stage->Vehicle_Position_Boss.get(), 0) : nullptr);
            } else if (ShowBossBubbleTime <= 0) {
                Boss_Bubble->setActive(false);
            }
        }
    }
    // With a stored time of 1000 and a server time of 990 the difference is 10 and the page waits;
    // at 1000 it is 0 and the page is rebuilt. None means nothing is being waited for.
    if (TreasureNotAvailableUserDataType != IV::None && PlayerProgress::currentUserData() &&
        PlayerProgress::currentUserData()->getInt(TreasureNotAvailableUserDataType) - serverNow() <= 0)
        updateUI("com_upd_call");
}

void MenuCanvas_themeinfo::closing() {
    // Hub and stage belong to no single panel, so what this page switched on or placed there has
    // to be undone by hand.
    if (MenuController* hub = MenuController::instance.get()) {
        if (hub->Image_background_themeviewpanels) hub->Image_background_themeviewpanels->gameObject()->setActive(false);
        if (hub->Image_background_splitview_shine) hub->Image_background_splitview_shine->gameObject()->setActive(false);
        hub->ChangeButtonLayoutPressButtons(panelType, false);
        // the split view this view showed goes with it: the hub draws it over the next view
        if (hub->Image_background_splitview) hub->Image_background_splitview->gameObject()->setActive(false);
    }
    if (RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get()) {
        clearAnchor(stage->Vehicle_Position_Missions);
        clearAnchor(stage->Vehicle_Position_Boss);
    }
}

bool MenuCanvas_themeinfo::backKeyPressed() {
    // The back key sends the event of the menu button, so both ways out of the page are handled in
    // one place.
    EventHandler::eventReceived(Loc::ID::button_menu, "");
    return true;
}

// Sent when the panel is destroyed and not in closing(), so the others refresh after this page is
// done with the stage and the hub.
void MenuCanvas_themeinfo::destroyed() { GUIPanels::updateAllPanelsData("com_upd_call"); }

// treasureModel_ and TreasureNotAvailableUserDataType are not registered: they are working state
// that each rebuild sets anew.
ENGINE_REGISTER(MenuCanvas_themeinfo) {
    using P = MenuCanvas_themeinfo;
    t.base<GUIPanelBase>();
    t.field("grid_selection", &P::grid_selection);
    t.field("Text_theme_name", &P::Text_theme_name);
    t.field("Holder_treasure", &P::Holder_treasure);
    t.field("gridlayout_Treasures", &P::gridlayout_Treasures);
    t.field("Text_No_Treasures", &P::Text_No_Treasures);
    t.field("Description", &P::Description);
    t.field("Button_ExplodeForReward", &P::Button_ExplodeForReward);
    t.field("Image_FearMeter", &P::Image_FearMeter);
    t.field("Text_fearvalue", &P::Text_fearvalue);
    t.field("Boss_Bubble", &P::Boss_Bubble);
    t.field("TotemHolder", &P::TotemHolder);
    t.field("Text_header_powertotem", &P::Text_header_powertotem);
    t.field("TotemType", &P::TotemType);
    t.field("ShowBossBubbleTime", &P::ShowBossBubbleTime);
}
