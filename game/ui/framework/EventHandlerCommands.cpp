// The command table: every row the dispatcher serves, with its handler. Navigation, runs, panels,
// tooltips, the tutorial and a few object commands are handled here; the economy rows are set up in
// EventHandlerEconomy.cpp and the settings, social and sharing rows in SettingsCommands.cpp.

#include "game/ui/framework/EventHandler.h"

#include <array>
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Utf16.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/base/AppState.h"
#include "game/base/AudioLoading.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/base/Tools.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/LevelController.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/CharacterStatList.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuCanvas_tutorial.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"
#include "game/ui/framework/NotificationEventDispatcher.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/framework/ProtoDev_Info.h"
#include "game/ui/framework/SettingsCommands.h"
#include "game/ui/framework/TutorialSettings.h"
#include "game/ui/panels/MenuCanvas_achievements.h"
#include "game/ui/panels/MenuCanvas_themeinfo.h"

namespace {

using ID = Loc::ID;
using Panel = Gval::GUIPANEL;
using Handler = EventHandler::DBehaviour;

MenuController* hub() { return MenuController::instance.get(); }

void setActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (obj) obj->setActive(active);
}

// The menu takes touches again (true) or not while a run loads (false). The garage's select button
// and the rider view's upgrade button are shown by their own views, which know the vehicle or rider
// on the stand; neither view is open when the menu comes back, so they stay off until one shows them.
void menuTakesTouches(bool enable) {
    MenuController* h = hub();
    if (!h) return;
    if (!enable) {
        setActive(h->Button_select_Vehicle, false);
        setActive(h->Buttons_Buddy_Upgrade, false);
    }
    setActive(h->MenuCanvas_resources_nodestroy, enable);
    if (auto* raycaster = h->gameObject()->getComponent<engine::GraphicRaycaster>()) raycaster->setEnabled(enable);
}

void tooltip(const std::string& text) {
    if (MenuController* h = hub()) h->ShowToolTip(text);
}
void tooltip(ID textId) {
    if (MenuController* h = hub()) h->ShowToolTip(textId);
}
void infoToast(const std::string& text) {
    if (ProtoDev_Info* toast = ProtoDev_Info::instance.get()) toast->showProtoDev_Info(text);
}

// The theme's missions keep the progress the run gave them.
void saveThemeTasks(Main& m) {
    TaskHandler* tasks = TaskHandler::instance.get();
    if (tasks && tasks->ThemeBasedTasks) m.SaveThemeBasedTaskValuesToDataBase(m.GetSelectedTheme(), tasks->ThemeBasedTasks->tasks);
}

// Back to the menu scene from a run; the menu effects of the run go.
void loadMenuScene(Main& m) {
    m.setTimeScale(EventHandler::instance.get(), 1);
    if (MenuController* h = hub()) h->clearMenuEffects();
    m.loadMenu("");
}

// A panel id given as text: a number inside the id range, else None.
Panel panelFromArg(const std::string& arg) {
    const int value = EventHandler::parseArgToInt(arg);
    if (value <= int(Panel::None) || value >= int(Panel::COUNT)) return Panel::None;
    return Panel(value);
}

engine::Transform* findChild(engine::Transform* parent, const std::string& name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->getChild(i);
        if (child->gameObject()->name() == name) return child;
        if (engine::Transform* found = findChild(child, name)) return found;
    }
    return nullptr;
}

// The start of a run counts for the day's vehicle event: only the first daily task that targets
// the selected vehicle is asked, and only while it is running (not completed, not claimed).
void countDailyVehicleEvent(Main& m) {
    TaskHandler* tasks = TaskHandler::instance.get();
    if (!tasks || !tasks->dailyPlayerEventTasks || !m.selectedVehicle) return;
    for (const auto& task : tasks->dailyPlayerEventTasks->tasks) {
        if (!task || task->targetGType != m.selectedVehicle->globalType) continue;
        if (task->progress >= 0 && task->progress <= task->completionMax)
            tasks->tryUpdateEventProgress(task->taskType, task->targetGType, 1, -1);
        return;
    }
}

void startRun(const std::string& arg) {
    Main* m = Main::instance.get();
    if (!m) return;
    if (arg == "weeklymine") m->userData->setInt(UserData::IntValues::Selected_THEME, int(Gval::THEME::MINE));
    // a run the content cannot drive is refused with its line before anything is counted; the menu stays
    if (std::string why = LevelController::CannotDriveRun(); !why.empty()) {
        engine::Log::error(why);
        return;
    }
    countDailyVehicleEvent(*m);
    GUIPanels::closePanel(Panel::MenuCanvas_game_targets);
    if (MenuController* h = hub()) setActive(h->Canvas_Vehicles_camera_overlay, false);
    m->loadLevel();
    menuTakesTouches(false);
    if (MenuController* h = hub()) {
        h->UpdateCurrencyMysteryBox_info(0, true);
        h->UpdateCurrency_info(0);
    }
}

void backToMenu(const std::string& arg) {
    Main* m = Main::instance.get();
    if (!m) return;
    m->PlayStateValuesInfo->GamePlayType = Gval::GAMEPLAYTYPE::NORMAL;
    menuTakesTouches(true);
    if (arg == "stut" || arg == "skip_end") {
        // a tutorial run is left: it ends here, and no results panel follows
        if (EventHandler::firstRunTutorialActive()) {
            TutorialSettings::tutorialEndSettings(Gval::TUTORIALTYPE::TUTORIAL_FIRST_GAMEPLAY, arg == "stut");
        } else {
            saveThemeTasks(*m);
            NotificationEventDispatcher::RemoveNotificationEventFromList(ID::button_menu);
            // whatever tutorial drove the run ends with it
            EventHandler::currentTutorialAsset.reset();
        }
        m->GamePlayValues = std::make_shared<GamePlayData>();
        loadMenuScene(*m);
        return;
    }
    // the menu's own back button: the top-most panel goes, unless it is the home view itself
    if (GUIPanels::isPanelActive(Panel::MenuCanvas_game_targets))
        if (engine::Transform* top = GUIPanels::getLastPanel())
            if (auto* panel = top->gameObject()->getComponent<GUIPanelBase>();
                panel && panel->panelType != Panel::MenuCanvas_game_targets)
                GUIPanels::closePanel(panel->panelType);
    if (MenuController* h = hub()) h->ShowMenu(true);
}

// The end of a normal run: the run record stays for the results panel.
void endLevel() {
    Main* m = Main::instance.get();
    if (!m) return;
    if (EventHandler::firstRunTutorialActive())
        TutorialSettings::tutorialEndSettings(Gval::TUTORIALTYPE::TUTORIAL_FIRST_GAMEPLAY, false);
    if (m->GetSelectedTheme() != Gval::THEME::MINE) saveThemeTasks(*m);
    m->PlayStateValuesInfo->GamePlayType = Gval::GAMEPLAYTYPE::NORMAL;
    loadMenuScene(*m);
}

void closePanelAndSender(const std::string& arg, engine::Transform* sender) {
    // the sender is the panel itself, or a closer or close button that names it by number
    const GUIPanelBase* own = sender ? sender->gameObject()->getComponent<GUIPanelBase>() : nullptr;
    const Panel panel = own ? own->panelType : panelFromArg(arg);
    if (panel == Panel::None) return;
    GUIPanels::closePanel(panel);
    if (arg == "reopen") GUIPanels::showGUIPanel(panel);
}

void skipTutorial(const std::string& arg) {
    if (arg == "GAMEPLAY" || arg == "MENU") {
        GUIPanels::showGUIPanel(Panel::MenuCanvas_skip_tutorial);
        return;
    }
    if (arg != "CONFIRMSKIP") return;
    Main* m = Main::instance.get();
    if (!m) return;
    // the skipped tutorial would have paid for one gacha draw
    if (!TutorialSettings::IsTutorialCompleted(ID::Tuto_NewMysteryBox)) {
        const int koins = ResLoad::instance && ResLoad::instance->generalConfigsAsset
                              ? ResLoad::instance->generalConfigsAsset->Cost_TryGatcha_Value
                              : 0;
        m->progress().changeKoins(koins);
        if (MenuController* h = hub()) h->UpdateCurrency_UI(koins, true);
    }
    m->userData->setInt(UserData::IntValues::TutorialSkipped, 1);
    if (TutorialSettings* ts = TutorialSettings::instance.get()) ts->AllMenututorialsCompleted = true;

    if (AppState::gameState == Gval::GAMESTATE::Game) {
        // every stage the player did not reach is reported as skipped
        if (auto& stats = Analytics::Analytics_TutorialRunStatistics; stats && stats->stage_count <= 4) {
            while (stats->stage_count < 6) {
                ++stats->stage_count;
                stats->skippedTutorial = 1;
                Analytics::sendTutorialRunStatistics(*stats);
            }
        }
        EventHandler* self = EventHandler::instance.get();
        EventHandler::eventReceivedTarget(ID::button_menu, "stut", self ? self->transform() : nullptr);
        return;
    }
    if (GUIPanels::isPanelActive(Panel::MenuCanvas_login_calendar)) {
        GUIPanels::closePanel(Panel::MenuCanvas_skip_tutorial);
        GUIPanels::closePanel(Panel::MenuCanvas_tutorial_menu);
    } else {
        GUIPanels::closeAllDialogPanels(Panel::None);
    }
}

void replayTutorial() {
    Main* m = Main::instance.get();
    TutorialSettings* ts = TutorialSettings::instance.get();
    if (!m || !ts || ts->tutorialAssets.size() < 2 || !ts->tutorialAssets[1]) return;
    m->userData->setInt(UserData::IntValues::RunCount, 0);
    EventHandler::currentTutorialAsset = ts->tutorialAssets[1];
    EventHandler::eventReceived(ID::button_start, "");
}

// The tutorial presses the first item slot of the garage for the player.
void pressFirstItemSlot() {
    GUIPanelBase* garage = GUIPanels::getInstance(Panel::MenuCanvas_vehicles);
    engine::Transform* grid = garage ? findChild(garage->transform(), "grid_selection_items") : nullptr;
    if (!grid || grid->childCount() == 0 || grid->getChild(0)->childCount() == 0) return;
    if (auto* button = grid->getChild(0)->getChild(0)->gameObject()->getComponent<MouseDownMethodCall>()) {
        engine::PointerEventData none;
        button->onPointerClick(none);
    }
}

void unlockThemeTooltip(const std::string& arg) {
    const int theme = EventHandler::parseArgToInt(arg);
    Main* m = Main::instance.get();
    if (!m || theme < int(Gval::THEME::WOODS) || theme > int(Gval::THEME::FILMSET)) return;
    const Gval::THEME opener = m->GetBossAssetWhichOpensThisTheme(Gval::THEME(theme));
    if (opener == Gval::THEME::NONE) return;
    const std::array<std::string, 1> name{Loc::getThemeName(opener)};
    tooltip(Tools::stringFormat(Loc::getString(ID::tutotooltip_defeat_boss_first), name));
}

void getVehicleFromEvents() {
    MenuController* h = hub();
    if (!h) return;
    h->setShopLayoutToBottom = true;
    engine::RectTransform* chest = h->Button_Chest.get();
    if (!chest) return;
    if (auto* button = chest->gameObject()->getComponent<engine::Button>()) button->onClick().invoke();
    if (auto* press = chest->gameObject()->getComponent<MouseDownMethodCall>())
        EventHandler::eventReceivedTarget(press->arg2, "", chest);
}

}  // namespace

void EventHandler::setHandlers() {
    auto set = [this](ID id, Handler h) { handlers[size_t(id)] = std::move(h); };
    auto nothing = [](ID, const std::string&, engine::Transform*) {};
    auto opens = [&set](ID id, Panel panel) {
        set(id, [panel](ID, const std::string&, engine::Transform*) { GUIPanels::showGUIPanel(panel); });
    };
    auto opensForSender = [&set](ID id, Panel panel) {
        set(id, [panel](ID, const std::string&, engine::Transform* sender) { GUIPanels::showGUIPanel(panel, sender); });
    };
    // tooltips and toasts that show the text of their own command
    auto ownTooltip = [&set](ID id) {
        set(id, [](ID command, const std::string&, engine::Transform*) { tooltip(command); });
    };
    auto ownToast = [&set](ID id) {
        set(id, [](ID command, const std::string&, engine::Transform*) { infoToast(Loc::getString(command)); });
    };

    // ---- rows that do nothing: the command is accepted and the press used ----
    for (ID id : {ID::button_example, ID::event_character_died, ID::button_auto_equip, ID::button_activate_skill,
                  ID::button_community, ID::show_chest_rewards, ID::tuto_event_controlcharacter})
        set(id, nothing);

    // ---- panels ----
    opens(ID::button_pause, Panel::MenuCanvas_pause);
    opens(ID::button_vehicles_view, Panel::MenuCanvas_vehicles);
    opens(ID::button_missions_view, Panel::MenuCanvas_themeinfo);
    opens(ID::button_character_view, Panel::MenuCanvas_characters);
    opens(ID::button_show_MenuCanvas_events, Panel::MenuCanvas_events);
    opens(ID::button_show_MenuCanvas_weekly_missions, Panel::MenuCanvas_weekly_missions);
    opens(ID::button_dailybonuscollect, Panel::MenuCanvas_dailytaskscompletedbonus_window);
    opens(ID::button_login_calendar, Panel::MenuCanvas_login_calendar);
    opensForSender(ID::button_open_ability_dialog, Panel::MenuCanvas_ability_dialog);
    opensForSender(ID::button_open_MenuCanvas_ability_selection, Panel::MenuCanvas_ability_selection);
    opensForSender(ID::button_openvehiclepurchaseview, Panel::MenuCanvas_shop_vehicle_purchase);
    set(ID::button_continue_run_after_pause,
        [](ID, const std::string&, engine::Transform*) { GUIPanels::closePanel(Panel::MenuCanvas_pause); });
    set(ID::button_close_panel_and_sender,
        [](ID, const std::string& arg, engine::Transform* sender) { closePanelAndSender(arg, sender); });
    // from the theme page ("ti") the list centres on that theme's totem; with the page closed, on
    // no totem
    set(ID::button_achievements, [](ID, const std::string& arg, engine::Transform*) {
        // the page's totem is read before the list opens over it
        Gval::GLOBALTYPE totem = Gval::GLOBALTYPE::None;
        if (GUIPanels::isPanelActive(Panel::MenuCanvas_themeinfo))
            if (auto* page = dynamic_cast<MenuCanvas_themeinfo*>(GUIPanels::getInstance(Panel::MenuCanvas_themeinfo)))
                totem = page->TotemType;
        GUIPanels::showGUIPanel(Panel::MenuCanvas_achievements);
        if (arg != "ti") return;
        if (auto* list = dynamic_cast<MenuCanvas_achievements*>(GUIPanels::getInstance(Panel::MenuCanvas_achievements)))
            list->CenterLayoutToTotem(totem);
    });

    // ---- shop and gacha ----
    set(ID::button_shop_view, [](ID, const std::string& arg, engine::Transform*) {
        if (MenuController* h = hub(); h && (arg == "es" || arg == "vs")) {
            h->setShopLayoutToBottom = true;
            h->setActiveMainButton(h->Button_Chest.get());
        }
        GUIPanels::showGUIPanel(Panel::MenuCanvas_shop);
    });
    set(ID::button_gacha_view, [](ID, const std::string& arg, engine::Transform*) {
        if (arg == "koinbar") {
            GUIPanels::showGUIPanel(Panel::MenuCanvas_shop);
            tooltip(ID::tutotooltip_collectkoinstogetprize);
        } else {
            GUIPanels::showGUIPanel(Panel::MenuCanvas_gatcha);
        }
    });
    set(ID::button_get_vehicle_from_events, [](ID, const std::string&, engine::Transform*) { getVehicleFromEvents(); });

    // ---- runs ----
    set(ID::button_start, [](ID, const std::string& arg, engine::Transform*) { startRun(arg); });
    set(ID::button_menu, [](ID, const std::string& arg, engine::Transform*) { backToMenu(arg); });
    set(ID::event_end_level, [](ID, const std::string&, engine::Transform*) { endLevel(); });
    set(ID::button_confirmLoot, [](ID, const std::string&, engine::Transform*) {
        if (MenuController* h = hub()) h->selectingCard = false;
        if (Main* m = Main::instance.get()) m->loadMenu("WON");
    });
    // The continue offer after a crash: the run goes on. Outside the crash view there is nothing
    // to continue.
    set(ID::button_continue, [](ID, const std::string&, engine::Transform*) {
        LevelController* run = LevelController::instance.get();
        if (run && run->gameEnded) run->ContinueRun();
    });
    set(ID::button_turn_left, [](ID, const std::string&, engine::Transform*) {
        if (MainCharacterController* v = Gval::mainCharacterController.get()) v->controlCharacter(Gval::MovementMode::Left);
    });
    set(ID::button_turn_right, [](ID, const std::string&, engine::Transform*) {
        if (MainCharacterController* v = Gval::mainCharacterController.get()) v->controlCharacter(Gval::MovementMode::Right);
    });
    // The crash picture; a run that pays for pictures credits its koins first. Only the crash view
    // is pictured: the picture stops the clock until the run ends.
    set(ID::button_take_picture, [](ID, const std::string&, engine::Transform*) {
        LevelController* run = LevelController::instance.get();
        if (!run || !run->gameEnded) return;
        Main* m = Main::instance.get();
        if (m && m->GamePlayValues && m->GamePlayValues->PictureTakenGivesExtraKoinsValue > 0) {
            m->GamePlayValues->currency_reward += float(m->GamePlayValues->PictureTakenGivesExtraKoinsValue);
            if (AudioLoading* audio = AudioLoading::instance.get())
                if (engine::GameObject* v = Gval::transform_player.get())
                    audio->playAudioInSpot(v->transform()->position(), AudioResLoad::SOUNDEFFCLIPS::game_effect_koinget, 1, false);
            if (m->userData) {
                using IV = UserData::IntValues;
                m->userData->setInt(IV::PowerTotem_FILMSET_SkillUseCount, m->userData->getInt(IV::PowerTotem_FILMSET_SkillUseCount) + 1);
            }
        }
        run->startRoutine(run->TakeRenderTexturePicture());
    });

    // ---- tooltips and info toasts ----
    set(ID::tuto_showtooltip, [](ID, const std::string& arg, engine::Transform*) {
        if (engine::utf16Length(arg) > 1) infoToast(arg);
    });
    for (ID id : {ID::button_clans, ID::button_guide})
        set(id, [](ID, const std::string&, engine::Transform*) { tooltip("TO BE IMPLEMENTED..."); });
    set(ID::event_button_unavailable, [](ID, const std::string& arg, engine::Transform*) {
        if (arg == "item_unavailable_equipped") tooltip("ALREADY EQUIPPED!");
        else if (arg == "item_unavailable_nocount") tooltip("STOCK EMPTY!");
    });
    for (ID id : {ID::text_partscanbegotfrom, ID::text_tuto_openworldtounlockfearfactor, ID::text_maxlevelofvehicles,
                  ID::tuto_tooltip_powertotem, ID::tuto_tooltip_minereward})
        ownTooltip(id);
    set(ID::button_noitemscanbeequipped, [](ID, const std::string&, engine::Transform*) {
        infoToast("YOU NEED TO UNLOCK VEHICLE TO EQUIP ITEMS!");
    });
    for (ID id : {ID::text_tuto_fearmeter, ID::text_tuto_fearmetermultiplier, ID::text_tuto_fearcharacterstat})
        ownToast(id);
    set(ID::text_tuto_huntweeklyenemy, [](ID id, const std::string&, engine::Transform*) {
        if (MenuController* h = hub(); h && h->Missions_Holder)
            if (auto* indicator = h->Missions_Holder->getComponent<NotificationIndicator>())
                indicator->TriggerIndicationEffect("", "");
        infoToast(Loc::getString(id));
    });
    set(ID::text_completed_more_missions_to_unlock,
        [](ID, const std::string& arg, engine::Transform*) { unlockThemeTooltip(arg); });

    // ---- tutorial ----
    set(ID::button_skiptutorial, [](ID, const std::string& arg, engine::Transform*) { skipTutorial(arg); });
    set(ID::button_activate_tutorial, [](ID, const std::string&, engine::Transform*) { replayTutorial(); });
    set(ID::Tuto_CloseDuringRealGameplay, [](ID, const std::string&, engine::Transform*) {
        auto* panel = dynamic_cast<MenuCanvas_tutorial*>(GUIPanels::getInstance(Panel::MenuCanvas_tutorial));
        if (!panel || panel->canCloseTutorialTime > 0) return;
        TutorialTimeScaleChange(TutorialSettings::TimeScaleSlowDown::NORMAL);
        GUIPanels::closePanel(Panel::MenuCanvas_tutorial);
    });
    set(ID::tuto_pressitemequip, [](ID, const std::string&, engine::Transform*) { pressFirstItemSlot(); });

    // ---- objects ----
    set(ID::button_closeStatView, [](ID, const std::string&, engine::Transform*) {
        if (CharacterStatList* list = CharacterStatList::instance.get()) {
            engine::destroy(list->gameObject());
            CharacterStatList::instance.reset();
        }
    });
    // a developer's chunk choice: the pressed entry's place in its list
    set(ID::button_debug, [](ID, const std::string&, engine::Transform* sender) {
        if (Main* m = Main::instance.get(); m && sender) m->chunkIndex_debug = sender->getSiblingIndex();
    });
    set(ID::button_select_level, [](ID, const std::string&, engine::Transform* sender) {
        if (sender) sender->setLocalScale(engine::Vector3(1.2f, 1.2f, 1.2f));
    });
    set(ID::ui_clear_ui_Item, [](ID, const std::string&, engine::Transform* sender) {
        if (sender) engine::destroy(sender->gameObject());
    });

    // ---- economy rows (button_take_picture is served above) ----
    setEconomyHandlers();
    // ---- settings, social and sharing rows (the player name row among them) ----
    setSettingsAndSocialRows(*this);
}
