/*
 * Runs the main menu hub: it enters and leaves the menu around a run, drives button layouts and
 * backgrounds, shows balances, sends reward icons flying and keeps the notice list. ShowMenu is
 * the gate between run and menu: it picks the results panel or the home view and hides or restores
 * the hub's children. The per-frame update does its work just in the main menu and carries the
 * daily reset through. Balance changes go to the player's progress first and to the counters
 * after. Tasks, notices and boss fights reach the hub through hooks installed by static
 * initialisers.
 */
#include "game/ui/framework/MenuController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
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
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/AppState.h"
#include "game/base/AudioLoading.h"
#include "game/base/AudioResLoad.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/base/ResLoad.h"
#include "game/base/Settings.h"
#include "game/base/Tools.h"
#include "game/base/UpgradeAsset.h"
#include "game/progression/NotificationLog.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/CharacterData.h"
#include "game/run/enemies/BossBaseBehaviour.h"
#include "game/progression/TaskHandler.h"
#include "game/run/world/CurveAsset.h"
#include "game/services/ADHandler.h"
#include "game/services/Analytics.h"
#include "game/services/Highscores.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/NotificationEventDispatcher.h"
#include "game/ui/framework/NotificationIndicator.h"
#include "game/ui/framework/NotificationItem.h"
#include "game/ui/framework/ProtoDev_Info.h"
#include "game/ui/framework/RigidbodyPositionSaver.h"
#include "game/ui/framework/RotatingObjectPlatform.h"
#include "game/ui/panels/IAPHandler.h"
#include "game/ui/panels/MenuCanvas_gatcha.h"

using IV = UserData::IntValues;
using Panel = Gval::GUIPANEL;

namespace {

constexpr float kDailyResetSeconds = 15;
// The requests go out once fewer than this many seconds of the reset are left, so about 12 s into
// its 15.
constexpr float kRequestsBelowSeconds = 3;

UserData* userData() { return AppState::userData(); }

// Null until both the loader and its asset exist, so callers must test the result before reading
// from it.
const GeneralConfigsAsset* generalConfigs() {
    return ResLoad::instance && ResLoad::instance->generalConfigsAsset ? ResLoad::instance->generalConfigsAsset.get()
                                                                        : nullptr;
}

const FeatureOnOff* features() {
    return Settings::instance && Settings::instance->features ? Settings::instance->features.get() : nullptr;
}

// A panel that getInstance does not find is skipped, and the word is not kept for later.
void tellPanel(Panel panel, const std::string& word) {
    if (GUIPanelBase* p = GUIPanels::getInstance(panel)) p->updateUI(word);
}

void bump(engine::GameObject* o) {
    if (!o) return;
    if (auto* indicator = o->getComponent<NotificationIndicator>())
        indicator->TriggerIndicationEffect("", "", NotificationIndicator::NOTIFICATION_INDICATION_TYPE::UI_BUMP_UP_DOWN_SCALE_CODE);
}

// A theme the player can select: WOODS to FILMSET.
bool isThemeValue(int v) { return v >= int(Gval::THEME::WOODS) && v <= int(Gval::THEME::FILMSET); }

}  // namespace

// ---- creation ----

void MenuController::awake() {
    // The base class has to run first, because the check below relies on the instance being
    // settled; a second hub must leave before it touches the shared objects.
    PersistentSingleton<MenuController>::awake();
    if (instance.get() != this) return;  // a second hub: its holder goes
    if (MenuCanvas_ProtoDevInfo_nodestroy) MenuCanvas_ProtoDevInfo_nodestroy->setActive(true);
    // An animator already set is kept; otherwise the hub's own is taken, which showOrHideButton
    // falls back on when it is given no canvas object.
    if (!anim) anim = getComponent<engine::Animator>();
    if (Canvas_TEMPLATE_UI) engine::destroy(Canvas_TEMPLATE_UI.get());
}

void MenuController::start() { newSessionStarted(); }

// Brings the menu into line with the saved data: colour mode, both counters, the selected button
// and the order of the two master lists. The parts have their own guards, so a missing Main or
// user data skips just what needs it.
void MenuController::newSessionStarted() {
    // the koin spin and the curved world's values, so the showroom looks like a run
    if (ResLoad::instance && ResLoad::instance->curve) {
        ResLoad::instance->curve->rotate(2);
        ResLoad::instance->curve->setShaderValues();
    }
    Main* m = Main::instance.get();
    UserData* ud = userData();
    if (m && ud) m->SetColorBlindMode(ud->getInt(IV::ColorBlindMode), true);
    // Both calls pass a change of 0: the point is the counter each one refreshes, not the balance.
    UpdateCurrencyMysteryBox_info(0, true);
    UpdateCurrency_info(0);
    const FeatureOnOff* f = features();
    if (m && f && f->development_phase_free_items) m->Forced_things_at_start();
    setActiveMainButton(Button_Home.get());
    if (ud && ud->getInt(IV::MissionIndex) == 0) ud->setInt(IV::MissionIndex, -1);
    if (m) {
        // Vehicles are ordered by category and then by parts needed, characters by category alone;
        // in both lists the unlocked ones come first.
        sortObjectsCharDataList(m->currentVehicles, true);
        sortObjectsCharDataList(m->currentCharacters, false);
    }
}

// ---- the menu's per-frame duties ----

void MenuController::update() {
    // Unscaled, so the menu's timers keep real time whatever the time scale is.
    const float dt = engine::Time::unscaledDeltaTime();
    if (AppState::gameState != Gval::GAMESTATE::MainMenu) {
        // A run of 90 s adds up to 90 here, and the first menu frame then passes on 90 plus its
        // own frame time.
        accumulatedTimeNonMenu += dt;
        return;
    }
    // the highscore cache's timers: the time outside the menu is handed over on the first menu frame
    if (Main::instance && Main::instance->highscores) Main::instance->highscores->Update(dt + accumulatedTimeNonMenu);
    // Cleared after the handover, or the same time would be counted again in the next frame.
    accumulatedTimeNonMenu = 0;
    dailyResetStep(dt);
    if (engine::Input::getKeyDown(engine::KeyCode::Escape)) backKey();
}

// The top panel may use the back key first (a view that goes back to the home view); otherwise
// the menu asks whether to quit.
void MenuController::backKey() {
    // A panel that is closing already is not asked, nor is a top object without a panel component;
    // in both cases the key falls through to the quit question.
    if (engine::Transform* top = GUIPanels::getLastPanel())
        if (auto* panel = top->gameObject()->getComponent<GUIPanelBase>(); panel && !panel->isClosing && panel->backKeyPressed())
            return;
    GUIPanels::showGUIPanel(Panel::MenuCanvas_confirm_quit);
}

// The reset spreads over many frames: the day's remaining time reaching 0 starts it, the requests
// go out near its end, and the panels are refreshed when the count runs out. The state is kept in
// Main, and the count stands still outside the main menu, because update() returns before this
// call.
void MenuController::dailyResetStep(float dt) {
    Main* m = Main::instance.get();
    if (!m) return;
    // The flag limits the start to once per reset, even if the remaining time stays at 0 or below
    // for many frames.
    if (Analytics::DailyEventRemainingTime() <= 0 && !m->resetDailyEvents) {
        m->resetDailyEvents = true;
        m->DailyEventEngageRequestsSend = false;
        m->reset_daily_events_time = kDailyResetSeconds;
        tellPanel(Panel::MenuCanvas_events, "updating_wait");
        tellPanel(Panel::MenuCanvas_weekly_missions, "updating_wait");
        // Set whether or not a gacha panel is open, so the request for a new yard also stands when
        // nobody is looking at it.
        if (UserData* ud = userData()) ud->setInt(IV::Reset_Gacha_Yard, 1);
        // an open gacha panel lays out the new day's yard at once
        if (auto* gacha = dynamic_cast<MenuCanvas_gatcha*>(GUIPanels::getInstance(Panel::MenuCanvas_gatcha)))
            gacha->SetUpYard();
        return;
    }
    if (!m->resetDailyEvents) return;
    m->reset_daily_events_time -= dt;
    // Sent once per reset and ahead of its end, which leaves up to 3 s before the panels are told
    // to refresh.
    if (m->reset_daily_events_time < kRequestsBelowSeconds && !m->DailyEventEngageRequestsSend) {
        m->DailyEventEngageRequestsSend = true;
        m->CallDDNAEngagementRequests();
    }
    if (m->reset_daily_events_time <= 0) {
        m->reset_daily_events_time = -1;
        m->resetDailyEvents = false;
        tellPanel(Panel::MenuCanvas_game_targets, "com_upd_missions");
        tellPanel(Panel::MenuCanvas_events, "update_events");
        tellPanel(Panel::MenuCanvas_weekly_missions, "update_events");
    }
}

// ---- entry and exit ----

void MenuController::ShowMenu(bool enable) {
    // Entry and exit share this first part: slow motion is ended and time brought back to normal
    // speed before either branch, so neither the menu nor what follows it inherits a slowed clock.
    Main* m = Main::instance.get();
    if (m) {
        m->slowTimeDuration = 0;
        m->slowTime = false;
        m->setTimeScale(this, 1);
    } else {
        engine::Time::setTimeScale(1);
    }
    engine::Time::setFixedDeltaTime(0.02f);
    tryDestroyConceptImage();
    if (!AppState::playerCamera) AppState::playerCamera = engine::GameObject::find("Main Camera_player");
    // The darkened camera is switched off just when it is first found; later calls leave its state
    // alone.
    if (!AppState::darkenedCamera) {
        AppState::darkenedCamera = engine::GameObject::find("Main Camera_darkened");
        if (AppState::darkenedCamera) AppState::darkenedCamera->setActive(false);
    }

    if (!enable) {
        menuShown = false;
        // The list is emptied by hand along with stopping the routine, since a stopped routine
        // does not reach the clearing at its own end; without it the remaining bursts could play
        // on the next visit.
        if (ShowingKoinBursts) {
            if (m) m->PlayStateValuesInfo->ShowKoinsBurstThemesList.clear();
            stopRoutine("showKoinBursts");
            ShowingKoinBursts = false;
        }
        // Must come before the canvas is hidden: fireLayout skips an animator whose object is not
        // active in the scene.
        showOrHideButton(MenuCanvas_resources_nodestroy.get(), Loc::ID::resource_buttons, false, 0);
        // our animator keeps no pose: the furniture goes with the menu canvas itself
        setMenuCanvasVisible(false);
        return;
    }

    menuShown = true;
    setMenuCanvasVisible(true);
    // a second entry in the frame the results of the run came up (the menu set up twice in one
    // frame) leaves them there: they took the run's data already
    const bool runWaiting = m && m->GamePlayValues && m->GamePlayValues->runDataAvailable;
    const bool resultsJustOpened =
        resultsOpenedFrame_ == engine::Time::frameCount() && GUIPanels::isPanelActive(Panel::MenuCanvas_end_score);
    if (runWaiting || resultsJustOpened) {
        m->setGameState(Gval::GAMESTATE::MainMenu);
        GUIPanels::showGUIPanel(Panel::MenuCanvas_end_score);
        // Noted for the test above: a second call within this frame takes this branch again, as
        // long as the results panel is still active.
        resultsOpenedFrame_ = engine::Time::frameCount();
        if (AppState::playerCamera) AppState::playerCamera->setActive(true);
        changeBackgroundImage("Home_Page_BG_2");
    } else {
        // the home view; a mine run leaves the selection on the mine: back to the theme played
        // before it, or to the default theme
        if (m && m->userData) {
            const Gval::THEME fallback = generalConfigs() ? generalConfigs()->DefaultTheme : Gval::THEME::CITY;
            if (m->GetSelectedTheme() == Gval::THEME::MINE) {
                const Gval::THEME last = m->PlayStateValuesInfo->lastThemeUsed;
                // The theme played before counts just when it is selectable and not the mine
                // itself; otherwise the selection would lead straight back to the mine or name no
                // theme.
                const bool lastUsable = last != Gval::THEME::MINE && isThemeValue(int(last));
                m->userData->setInt(IV::Selected_THEME, int(lastUsable ? last : fallback));
            } else if (!isThemeValue(m->userData->getInt(IV::Selected_THEME))) {
                // a saved selection that names no theme would index the theme tables
                m->userData->setInt(IV::Selected_THEME, int(fallback));
            }
        }
        if (m) m->setGameState(Gval::GAMESTATE::MainMenu);
        if (engine::GameObject* overlay = Canvas_Vehicles_camera_overlay.get()) {
            overlay->setActive(true);
            if (auto* canvas = overlay->getComponent<engine::Canvas>())
                canvas->setWorldCamera(AppState::playerCamera ? AppState::playerCamera->getComponent<engine::Camera>() : nullptr);
        }
        if (MenuCanvas_resources_nodestroy) MenuCanvas_resources_nodestroy->setActive(true);
        if (auto* raycaster = getComponent<engine::GraphicRaycaster>()) raycaster->setEnabled(true);

        GUIPanels::showGUIPanel(Panel::MenuCanvas_game_targets);
        ChangeButtonLayout(Panel::MenuCanvas_nodestroy);
        showOrHideButton(MenuCanvas_resources_nodestroy.get(), Loc::ID::resource_buttons, true, 0);
        // The loaded prefabs are not kept here. Ids of 0 or less and from COUNT up are passed
        // over, so a bad entry in the list is not turned into a path.
        for (Panel p : ResourceLoadedGUIPanels)
            if (int(p) > 0 && int(p) < int(Panel::COUNT))
                (void)engine::Resources::load<engine::GameObject>("Prefabs/Menu/Menu_Panels/" + engine::enumName(p));
    }

    if (m && m->notificationLog) m->notificationLog->checkNotifications();
    // With no object tagged MainCamera, the active camera stays the one set before.
    if (engine::GameObject* cam = engine::GameObject::findWithTag("MainCamera")) AppState::activeCamera = cam;
    resetActiveMainButtons(true);
}

// Hiding and showing work as a pair: hiding lists what it switches off, and showing switches on
// what is listed and then empties the list. A second hide in a row adds no entry, because the
// children it would take are off already.
void MenuController::setMenuCanvasVisible(bool visible) {
    // The furniture goes; the effects layer (flying koins and diamonds land on the HUD) and the
    // info toast stay on screen during a run. What was already hidden stays hidden on the way back.
    if (!visible) {
        const ProtoDev_Info* toast = ProtoDev_Info::instance.get();
        for (engine::Transform* child : transform()->children()) {
            engine::GameObject* go = child->gameObject();
            // The toast may sit deeper in the tree, so the whole child that holds it is kept;
            // switching off a parent would hide the toast with it.
            const bool keep = go == menuEffects.get() || (toast && toast->transform()->isChildOf(child));
            if (keep || !go->activeSelf()) continue;
            go->setActive(false);
            hiddenFurniture_.push_back(go);
        }
    } else {
        // An object destroyed during the run reads as empty here and is passed over.
        for (const auto& go : hiddenFurniture_)
            if (go) go->setActive(true);
        hiddenFurniture_.clear();
    }
    // The effects layer and the toast may still be on screen after hiding, so presses are switched
    // off for the canvas as a whole.
    if (auto* raycaster = getComponent<engine::GraphicRaycaster>()) raycaster->setEnabled(visible);
}

// ---- layout and animation ----

namespace {

// Fires show_/hide_ + name on the animator unless the layer already plays that state.
bool fireLayout(engine::Animator* a, const std::string& name, bool show, int layer) {
    // An animator that cannot play now gets no trigger, and the request is not remembered: the
    // caller has to ask again once the object is active.
    if (!a || !a->enabled() || !a->gameObject()->activeInHierarchy()) return false;
    const std::string trigger = (show ? "show_" : "hide_") + name;
    // State and trigger share one name, such as show_menu_buttons for the id menu_buttons. Being
    // in that state means there is nothing to do, so repeated layout calls do not fire it again.
    if (a->getCurrentAnimatorStateInfo(layer).isName(trigger)) return false;
    a->setTrigger(trigger);
    return true;
}

}  // namespace

// The id's enum name becomes part of the trigger, so renaming an id breaks its layout. Without a
// canvas object the hub's own animator is used; a canvas object that has no animator is left
// alone, with no fallback.
void MenuController::showOrHideButton(engine::GameObject* canvasObject, Loc::ID id, bool show, int layer) {
    engine::Animator* a = canvasObject ? canvasObject->getComponent<engine::Animator>() : anim.get();
    fireLayout(a, engine::enumName(id), show, layer);
}

void MenuController::showOrHideButton(Loc::ID id, bool show, int layer) { showOrHideButton(nullptr, id, show, layer); }

void MenuController::showOrHideButtonMenuCanvas(Gval::GUIPANEL panel, bool show, int layer) {
    engine::Animator* a = anim_press_buttons.get();
    // The animator is stepped by 0 s right after a trigger went out, so the change can be taken up
    // within this call without moving the animation on.
    if (fireLayout(a, engine::enumName(panel), show, layer)) a->update(0);
}

// Two ids have a layout here; others leave the buttons as they are. The hub's own id stands for
// the home view, which also brings the resource bar back.
void MenuController::ChangeButtonLayout(Gval::GUIPANEL panel) {
    if (panel == Panel::MenuCanvas_game_characters) {
        showOrHideButton(Loc::ID::menu_buttons, false, 0);
    } else if (panel == Panel::MenuCanvas_nodestroy) {
        showOrHideButton(Loc::ID::menu_buttons, true, 0);
        showOrHideButton(MenuCanvas_resources_nodestroy.get(), Loc::ID::resource_buttons, true, 0);
    }
}

// Swaps the buttons that belong to a panel: show is true when the panel comes up and false when it
// goes. Both directions run through the same switch, so a new case has to be right for both.
void MenuController::ChangeButtonLayoutPressButtons(Gval::GUIPANEL panel, bool show) {
    // The koin holder is touched just on the way in, so a panel that goes leaves it for the next
    // panel's call to decide.
    auto koins = [&](bool on) {
        if (show && Koins_Holder) Koins_Holder->setActive(on);
    };
    // The garage's select button and the rider view's upgrade button sit on the hub canvas, not on
    // their views: they go with their own view's buttons and whenever another view's buttons come,
    // the home view's included (its stand shows the vehicle already chosen). Showing them stays
    // with the views, which know the vehicle or rider shown.
    auto hideUnless = [&](const engine::Ref<engine::GameObject>& button, bool ownView) {
        // When the garage opens (show true, own view) its button is left alone; when the garage
        // goes, or the gacha view comes, the button is switched off.
        if (button && (show ? !ownView : ownView)) button->setActive(false);
    };
    hideUnless(Button_select_Vehicle, panel == Panel::MenuCanvas_vehicles);
    hideUnless(Buttons_Buddy_Upgrade, panel == Panel::MenuCanvas_characters);
    switch (panel) {
    case Panel::MenuCanvas_game_targets:
        for (const auto& b : {Button_highscores, Image_settings, Events, Missions_Holder, Button_login_calendar,
                              button_achievements, button_playerachievements})
            if (b) b->setActive(show);
        koins(true);
        // The views that use this animator have a layer each: 0 home, 1 gacha, 2 garage, 3 riders,
        // 4 completed missions. fireLayout looks for the playing state on that layer, so with a
        // wrong number it would not notice that the layout is up already.
        showOrHideButtonMenuCanvas(panel, show, 0);
        break;
    case Panel::MenuCanvas_vehicles:
        koins(true);
        showOrHideButtonMenuCanvas(panel, show, 2);
        break;
    case Panel::MenuCanvas_gatcha:
        showOrHideButtonMenuCanvas(panel, show, 1);
        // the layout's states carry no curves: the draw buttons come and go with it here
        for (const auto& b : {Press_Button_Gatcha_by_Koins, Press_Button_Gatcha_by_Ad})
            if (b) b->setActive(show);
        koins(true);
        break;
    case Panel::MenuCanvas_characters:
        koins(false);
        showOrHideButtonMenuCanvas(panel, show, 3);
        break;
    case Panel::MenuCanvas_shop: koins(true); break;
    case Panel::MenuCanvas_events:
    case Panel::MenuCanvas_weekly_missions:
    case Panel::MenuCanvas_dailytaskscompletedbonus_window: koins(false); break;
    case Panel::MenuCanvas_weekly_missions_completed: showOrHideButtonMenuCanvas(panel, show, 4); break;
    default: break;
    }
}

void MenuController::resetActiveMainButtons(bool show) {
    for (const auto& b : {Button_Home, Button_Vehicles, Button_Gatcha, Button_Buddy, Button_Chest})
        if (b) b->gameObject()->setActive(show);
}

// Moves the selected frame from the old button to the new one. With null the current button loses
// its frame but stays the current one, so the highlight is still placed on it.
void MenuController::setActiveMainButton(engine::RectTransform* button) {
    auto setFrame = [](engine::RectTransform* b, const char* path) {
        if (!b) return;
        auto* image = b->gameObject()->getComponent<engine::Image>();
        // A sprite that cannot be loaded leaves the old frame in place instead of blanking the
        // button.
        auto sprite = engine::Resources::load<engine::Sprite>(path);
        if (image && sprite) image->setSprite(sprite);
    };
    // The old button is reset before the new one is framed: when both are the same button, the
    // reverse order would leave it looking unselected.
    setFrame(currentActiveMainButton.get(), "GeneralImages/UI_Frame");
    if (button) {
        setFrame(button, "GeneralImages/UI_Frame_Selected");
        currentActiveMainButton = button;
    }
    if (Image_highlight && currentActiveMainButton) Image_highlight->setPosition(currentActiveMainButton->position());
}

// The highlight is created under the given button, then handed to the hub with its world position
// kept and made the first child, so its siblings are drawn over it.
engine::GameObject* MenuController::InstantiateHighLight(engine::RectTransform* parent) {
    auto tpl = engine::Resources::load<engine::GameObject>("Prefabs/Menu/highlight");
    if (!tpl || !parent) return nullptr;
    engine::GameObject* h = engine::instantiate(tpl, parent->position(), engine::Quaternion::identity(), parent);
    highlight = h;
    h->transform()->setParent(transform(), true);
    h->transform()->setAsFirstSibling();
    return h;
}

// Replaces what is under the holder with copies of the templates. The old buttons go even when the
// list is empty, so an empty list clears the holder.
void MenuController::updatePressButtons(const std::vector<std::shared_ptr<engine::GameObject>>& templates) {
    engine::GameObject* holder = press_buttons.get();
    if (!holder) return;
    Tools::destroyChildren(holder->transform());
    for (const auto& t : templates)
        if (t) engine::instantiate(t, holder->transform());
}

void MenuController::showPressButtons(bool show) {
    engine::GameObject* holder = press_buttons.get();
    if (!holder) return;
    if (auto* a = holder->getComponent<engine::Animator>()) a->setTrigger(show ? "show_press_buttons" : "hide_press_buttons");
}

// ---- backgrounds ----

void MenuController::ShowPlayerCameraOverlay() {
    if (!AppState::playerCamera) AppState::playerCamera = engine::GameObject::find("Main Camera_player");
    if (AppState::playerCamera) AppState::playerCamera->setActive(true);
    if (engine::GameObject* overlay = Canvas_Vehicles_camera_overlay.get()) {
        overlay->setActive(true);
        if (auto* canvas = overlay->getComponent<engine::Canvas>())
            canvas->setWorldCamera(AppState::playerCamera ? AppState::playerCamera->getComponent<engine::Camera>() : nullptr);
    }
}

// A sprite that is not found leaves the picture as it is, yet the colour still goes back to opaque
// white, which undoes an earlier tint or fade.
void MenuController::changeBackgroundImage(const std::string& name) {
    engine::Image* bg = Image_background.get();
    if (!bg) return;
    if (auto sprite = engine::Resources::load<engine::Sprite>("BG/" + name)) bg->setSprite(sprite);
    bg->setColor(engine::Color(1, 1, 1, 1));
}

// Chooses between the split and the full background. In split view the colour tints the split
// image's first child, and the full image stays on just if keepImagebackground asks for it. In
// full view the split image goes off and the last two arguments have no effect.
void MenuController::changeBackgroundImage(const std::string& name, bool splitView, bool keepImagebackground,
                                           engine::Color color) {
    auto sprite = engine::Resources::load<engine::Sprite>("BG/" + name);
    engine::Image* split = Image_background_splitview.get();
    engine::Image* full = Image_background.get();
    if (splitView) {
        if (split) {
            if (sprite) split->setSprite(sprite);
            split->gameObject()->setActive(true);
            if (split->transform()->childCount() > 0)
                if (auto* first = split->transform()->getChild(0)->gameObject()->getComponent<engine::Image>())
                    first->setColor(color);
        }
        if (full) full->gameObject()->setActive(keepImagebackground);
    } else {
        if (full) {
            if (sprite) full->setSprite(sprite);
            full->gameObject()->setActive(true);
        }
        if (split) split->gameObject()->setActive(false);
    }
}

// The whole object goes, not just the picture on it; clearing the reference makes a second call do
// nothing.
void MenuController::tryDestroyConceptImage() {
    if (conceptImage) engine::destroy(conceptImage->gameObject());
    conceptImage = nullptr;
}

std::shared_ptr<engine::Sprite> MenuController::getPlaceHolderConceptImage(const std::string& name) {
    return engine::Resources::load<engine::Sprite>("ConceptImages/" + name);
}

// ---- currency ----

bool MenuController::UpdateCurrency_info(int value) {
    // Books the change first and then shows the balance that came out of it. On a refusal the
    // player gets a tooltip and the counter is written again from the stored balance, so the two
    // agree whichever way it ends.
    UserData* ud = userData();
    if (!ud) return false;
    // the balance is shown here, not by the owner's notification
    if (!Main::instance->progress().changeKoins(value, true)) {
        ShowToolTip("NOT ENOUGH KOINS!");
        UpdateCurrency_UI(ud->getInt(IV::Currency), false);
        return false;
    }
    UpdateCurrency_UI(ud->getInt(IV::Currency), value > 0);
    return true;
}

bool MenuController::UpdateCurrencyMysteryBox_info(int value, bool updateUI) {
    UserData* ud = userData();
    if (!ud) return false;
    if (!Main::instance->progress().changeMysteryBoxes(value)) {
        // The hint towards the ad button is given just while ads can be had; otherwise it would
        // point the player at a draw that is not on offer. The refusal itself is reported by the
        // result either way.
        const bool ads = Main::instance->ADHandler && Main::instance->ADHandler->adsCurrentlyAvailable;
        if (ads) {
            bump(Press_Button_Gatcha_by_Ad.get());
            ShowToolTip(Loc::ID::tutotooltip_no_more_prizes);
        }
        return false;
    }
    if (updateUI) UpdateCurrencyMysteryBox_UI(ud->getInt(IV::Currency_Mystery_Box), value > 0);
    return true;
}

// The sound needs a gain, the main menu and both audio singletons; the counter is written whether
// or not it plays.
void MenuController::UpdateCurrency_UI(int value, bool increased) {
    if (increased && AppState::gameState == Gval::GAMESTATE::MainMenu && AudioLoading::instance && AudioResLoad::instance) {
        auto clip = AudioResLoad::instance->returnAudioFile(AudioResLoad::SOUNDEFFCLIPS::menu_koinsreceiving);
        if (clip) AudioLoading::instance->playAudioIn_Menu(transform()->position(), clip, 0.5f, false);
    }
    setShownKoins(value);
}

void MenuController::setShownKoins(int value) {
    shownKoins = value;
    if (Text_koinValue_count) Text_koinValue_count->setText(std::to_string(value));
}

// The second argument is not used: the count is written and the button bumped whether the number
// rose or fell. The button's first child shows just while at least one box is owned.
void MenuController::UpdateCurrencyMysteryBox_UI(int value, bool) {
    if (Text_mystery_box_count) Text_mystery_box_count->setText(std::to_string(value));
    if (Button_Gatcha) {
        bump(Button_Gatcha->gameObject());
        if (Button_Gatcha->childCount() > 0) Button_Gatcha->getChild(0)->gameObject()->setActive(value > 0);
    }
}

void MenuController::UpdateCurrency_secondary_UI(int value) {
    if (Text_ad_count) Text_ad_count->setText(std::to_string(value));
    if (Image_ad_count && Image_ad_count->transform()->parent()) bump(Image_ad_count->transform()->parent()->gameObject());
}

bool MenuController::UpdateCurrency_info_secondary(int) { return true; }

// Works out an upgrade's price and, if asked, pays it. koinsNeededForUpgrade is set to 0 first and
// holds the real price even when the balance is too low, so a caller can still show it; after a
// refusal for missing data it stays 0.
bool MenuController::EnoughCurrencyForVehicleUpgrade(const std::shared_ptr<CharacterData>& vehicle, bool reduceKoinsIfTrue,
                                                     int& koinsNeededForUpgrade) {
    koinsNeededForUpgrade = 0;
    UserData* ud = userData();
    const GeneralConfigsAsset* g = generalConfigs();
    if (!ud || !vehicle || !vehicle->characterInfoAsset) return false;
    const CharacterInfoAsset& info = *vehicle->characterInfoAsset;
    int pointsToUpgrade = 0;
    if (info.UpgradeValues && !info.UpgradeValues->Stats.empty()) {
        const auto& rows = info.UpgradeValues->Stats;
        // The level is held within the table: with 5 rows, level 7 reads row 4, so a vehicle
        // beyond the end goes by the last row.
        const int row = std::clamp(vehicle->getCharacterLevel(), 0, int(rows.size()) - 1);
        pointsToUpgrade = rows[size_t(row)].PointsToUpgrade;
    }
    // a category outside the cost table has no price: the upgrade is refused, nothing is spent
    const int category = int(info.category);
    if (!g || category < 0 || category >= int(g->KoinsForLevelUpNeededPerMissingUpgradePart.size())) {
        engine::Log::warning("MenuController: no upgrade cost for vehicle category ", category);
        return false;
    }
    // With 20 points needed, 14 held and 50 koins per part, the price below is 50 * 6 = 300; with
    // 25 held the missing part is 0 and so is the price.
    const int perPart = g->KoinsForLevelUpNeededPerMissingUpgradePart[size_t(category)];
    // points beyond the need make the upgrade free, never a payout
    koinsNeededForUpgrade = perPart * std::max(0, pointsToUpgrade - vehicle->getUpradePoints());
    // The balance is tested here because the result of the payment below is not looked at.
    if (ud->getInt(IV::Currency) < koinsNeededForUpgrade) return false;
    if (reduceKoinsIfTrue) UpdateCurrency_info(-koinsNeededForUpgrade);
    return true;
}

bool MenuController::EnoughCurrencyForVehicleUpgrade(const std::shared_ptr<CharacterData>& v, bool reduce) {
    int needed = 0;
    return EnoughCurrencyForVehicleUpgrade(v, reduce, needed);
}

void MenuController::IncreaseRunCount() {
    if (userData()) Main::instance->progress().IncreaseRunCount();
}

// ---- tooltips ----

void MenuController::ShowToolTip(const std::string& text) { ShowToolTip(Loc::ID::loc_none, text); }

void MenuController::ShowToolTip(Loc::ID textId) { ShowToolTip(textId, ""); }

// The id wins over the text. Plain text goes out just when it is longer than one character, so an
// empty string shows nothing.
void MenuController::ShowToolTip(Loc::ID textId, const std::string& text) {
    if (textId != Loc::ID::loc_none) EventHandler::eventReceived(Loc::ID::tuto_showtooltip, Loc::getString(textId));
    else if (text.size() > 1) EventHandler::eventReceived(Loc::ID::tuto_showtooltip, text);
}

// ---- flying icons and bursts ----

void MenuController::KoinRewardEffect(const engine::Transform* start, float destroyAfter) {
    // without a start the koins leave from the origin of the hub's canvas, the middle of the screen
    const engine::Canvas* canvas = getComponentInParent<engine::Canvas>(true);
    const engine::Vector3 origin = start ? start->position() : canvas ? canvas->transform()->position() : engine::Vector3();
    // Two effects belong together: one appears at the start and is given destroyAfter, and a small
    // koin flies from it to the koin counter. The koin takes its start from the first effect, so
    // without that one it does not fly.
    engine::GameObject* from = ResLoad::instantiateEffectCallDestroy(ResLoad::EffectPrefabs::UI_Koin_Reward, origin,
                                                                      destroyAfter);
    if (!from) return;
    auto effect = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Particle_CoinsGained_Small);
    if (engine::GameObject* icon = instantiateNotificationItem_Canvas(effect, from->transform(), koins_positioning_object.get(),
                                                                      ResLoad::loadMenuIcon(ResLoad::EMenuImages::CURRENCY_Koin),
                                                                      0.015f))
        if (auto* item = icon->getComponent<NotificationItem>())
            item->myNotificationWhenDestroy = NotificationItem::NOTIFICATIONITEMSHOWTYPE::RESOURCEINCREASE_KOINS;
}

// Creates an icon on the effects layer and sends it to end; without a start it begins at the
// origin. The prefab need not carry a NotificationItem, as one is added when missing, and its
// picture is replaced just when a sprite is given. No prefab gives null.
engine::GameObject* MenuController::instantiateNotificationItem_Canvas(const std::shared_ptr<engine::GameObject>& item,
                                                                     const engine::Transform* start, engine::Transform* end,
                                                                     std::shared_ptr<engine::Sprite> sprite, float speed) {
    if (!item) return nullptr;
    engine::Transform* layer = menuEffects ? menuEffects->transform() : nullptr;
    const engine::Vector3 at = start ? start->position() : engine::Vector3();
    engine::GameObject* icon = engine::instantiate(item, at, engine::Quaternion::identity(), layer);
    if (auto* image = icon->getComponent<engine::Image>(); image && sprite) image->setSprite(sprite);
    auto* flight = icon->getComponent<NotificationItem>();
    if (!flight) flight = icon->addComponent<NotificationItem>();
    flight->show(NotificationItem::NOTIFICATIONITEMSHOWTYPE::MOVEITEM, end, speed);
    return icon;
}

// Sends the object itself instead of a copy, so it leaves its old parent for the effects layer.
// Without a start it flies from where it stands, since the change of parent keeps its world
// position.
void MenuController::instantiateNotificationItemFromReadyInstance_Canvas(engine::GameObject* item,
                                                                         const engine::Transform* start,
                                                                         engine::Transform* end, float speed) {
    if (!item) return;
    if (menuEffects) item->transform()->setParent(menuEffects->transform(), true);
    if (start) item->transform()->setPosition(start->position());
    auto* flight = item->addComponent<NotificationItem>();
    flight->show(NotificationItem::NOTIFICATIONITEMSHOWTYPE::MOVEITEM, end, speed);
}

// Differs from the menu flight in its start, an object of the run's scene whose place must first
// be turned into the layer's coordinates. Without a start or a main camera the icon begins at the
// origin.
engine::GameObject* MenuController::instantiateNotificationItem_GamePlay_Diamonds(const engine::GameObject* item,
                                                                                const engine::GameObject* start,
                                                                                engine::Transform* end) {
    if (!item) return nullptr;
    engine::Transform* layer = menuEffects ? menuEffects->transform() : nullptr;
    // the start object's place on the effects layer's canvas, as the active camera sees it; on
    // a layer without a canvas, its screen point
    engine::Vector3 at;
    const engine::Camera* camera = engine::Camera::main();
    if (start && camera) {
        const engine::Vector3 world = start->transform()->position();
        engine::Canvas* canvas = layer ? layer->gameObject()->getComponentInParent<engine::Canvas>() : nullptr;
        if (canvas) {
            const engine::Vector2 p = Tools::WorldToCanvasPosition(
                canvas, dynamic_cast<const engine::RectTransform*>(canvas->transform()), camera, world);
            at = engine::Vector3(p.x, p.y, 0);
        } else {
            const engine::Vector3 screen = camera->worldToScreenPoint(world);
            at = engine::Vector3(screen.x, screen.y, 0);
        }
    }
    engine::GameObject* icon = engine::instantiate(item, at, engine::Quaternion::identity(), layer);
    auto* flight = icon->getComponent<NotificationItem>();
    if (!flight) flight = icon->addComponent<NotificationItem>();
    flight->show(NotificationItem::NOTIFICATIONITEMSHOWTYPE::MOVEITEM, end, 0.04f);
    return icon;
}

// Large is the default and the limits are exclusive: 299 gives small, 300 and 599 give medium, 600
// gives large. Zero and negative amounts count as small.
std::shared_ptr<engine::GameObject> MenuController::returnKoinBurstBasedOnAmount(int amount) {
    ResLoad::EffectPrefabs effect = ResLoad::EffectPrefabs::Particle_CoinsGained_Large;
    if (amount < 300) effect = ResLoad::EffectPrefabs::Particle_CoinsGained_Small;
    else if (amount < 600) effect = ResLoad::EffectPrefabs::Particle_CoinsGained_Medium;
    return ResLoad::loadEffectPrefab(effect);
}

void MenuController::ShowKoinBurstsFromThemes() {
    Main* m = Main::instance.get();
    if (!m || m->PlayStateValuesInfo->ShowKoinsBurstThemesList.empty()) return;
    // Started under a name, because ShowMenu stops it by that name when the menu is left.
    startRoutine("showKoinBursts", showKoinBursts());
}

// Plays the bursts of the listed themes 0.2 s apart for as long as the home view exists. Themes
// come off the back of the list, so the last one added is shown first. Once the home view is gone
// the loop ends and the rest of the list is thrown away.
engine::Routine MenuController::showKoinBursts() {
    ShowingKoinBursts = true;
    auto homeView = [] { return GUIPanels::getInstance(Panel::MenuCanvas_game_targets); };
    // Main, the list and the view are looked up anew on each turn, because they can change or go
    // away during the wait.
    while (Main::instance && !AppState::playState()->ShowKoinsBurstThemesList.empty() && homeView()) {
        auto& list = AppState::playState()->ShowKoinsBurstThemesList;
        const Gval::THEME theme = list.back();
        // Taken off before the effect is tried, so a theme without an icon or a prefab cannot keep
        // the loop going for ever.
        list.pop_back();
        engine::Transform* view = homeView()->transform();
        const engine::Transform* from = nullptr;
        if (view->childCount() > 0) {
            engine::Transform* icons = view->getChild(0);
            // Theme 1 sits at child 0, theme 2 at child 1; a value of 0 or less is held at child
            // 0. An index past the last icon gives no start, and that theme passes without a
            // burst.
            const int index = std::max(0, int(theme) - 1);
            if (index < icons->childCount()) from = icons->getChild(index);
        }
        auto effect = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Particle_CoinsGained_Theme);
        if (from && effect)
            instantiateNotificationItem_Canvas(effect, from, koins_positioning_object.get(),
                                               ResLoad::loadMenuIcon(ResLoad::EMenuImages::CURRENCY_Koin), 0.015f);
        co_await engine::waitSeconds(0.2f);
    }
    ShowingKoinBursts = false;
    if (Main::instance) AppState::playState()->ShowKoinsBurstThemesList.clear();
}

// The logo moves to the effects layer, which setMenuCanvasVisible leaves on, and the fade then
// takes charge of it: fadeOutLogo destroys it at the end.
void MenuController::takeHoldOfLoadingSceneLogo(engine::GameObject* logo) {
    if (!logo) return;
    if (menuEffects) logo->transform()->setParent(menuEffects->transform(), true);
    startRoutine("fadeOutLogo", fadeOutLogo(logo));
}

// Holds Refs and not raw pointers, since the logo or its images can be destroyed while the routine
// waits; they are tested again in each frame.
engine::Routine MenuController::fadeOutLogo(engine::Ref<engine::GameObject> logo) {
    engine::Ref<engine::Image> image(logo ? logo->getComponent<engine::Image>() : nullptr);
    engine::Ref<engine::Image> inner;
    if (logo && logo->transform()->childCount() > 0) inner = logo->transform()->getChild(0)->gameObject()->getComponent<engine::Image>();
    if (image) {
        engine::Color c = image->color();
        c.a = 1;
        image->setColor(c);
    }
    float timer = 6;  // a logo that never fades still goes
    while (image && image->color().a > 0.01f && timer > 0) {
        // Alpha falls by 4 a second, so a full fade takes about a quarter of a second. The outer
        // image alone decides when it is over; the inner one is lowered at the same rate.
        const float step = engine::Time::unscaledDeltaTime() * 4;
        for (engine::Image* i : {image.get(), inner.get()}) {
            if (!i) continue;
            engine::Color c = i->color();
            c.a -= step;
            i->setColor(c);
        }
        timer -= engine::Time::unscaledDeltaTime();
        co_await engine::nextFrame();
    }
    if (logo) engine::destroy(logo.get());
    // Reached even when the logo had no image or is gone already: the call held back for the home
    // view still has to go out, and clearing the flag keeps it to one.
    if (AppState::playState()->startUpMissionTargetsRacoonPrevent) {
        AppState::playState()->startUpMissionTargetsRacoonPrevent = false;
        tellPanel(Panel::MenuCanvas_game_targets, "com_upd_call");
    }
}

void MenuController::clearMenuEffects() {
    engine::GameObject* fx = menuEffects.get();
    if (!fx) return;
    // Counts down from the last child, so a removal cannot shift the index of a child still to
    // come.
    for (int i = fx->transform()->childCount() - 1; i >= 0; --i)
        engine::destroy(fx->transform()->getChild(i)->gameObject());
}

// ---- events list ----

void MenuController::UI_updateNotificationsList() {
    // Adds a row for each logged notice that has none yet. Rows are matched by id, and a row
    // already listed is not written again when its notice changes.
    Main* m = Main::instance.get();
    if (!m || !m->notificationLog) return;
    const auto& log = m->notificationLog->listNotifications;
    // Rows destroyed elsewhere leave empty references behind; they are dropped first so that the
    // list does not keep growing.
    std::erase_if(eventRows_, [](const auto& r) { return !r; });
    for (const NotificationLog::Notification& n : log) {
        if (checkIfEventIsAlreadyOnlist(n) || !ui_event || !events_grid_selection) continue;
        engine::GameObject* row = engine::instantiate(ui_event.get(), events_grid_selection->transform());
        row->setActive(true);
        auto* item = row->getComponent<NotificationItem>();
        if (!item) item = row->addComponent<NotificationItem>();
        item->myNotification = n;
        // The first child is the mark: red for a negative val1, green for 0 and above.
        if (row->transform()->childCount() > 0)
            if (auto* mark = row->transform()->getChild(0)->gameObject()->getComponent<engine::Image>())
                mark->setColor(n.val1 < 0 ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1));
        if (auto* title = row->getComponentInChildren<engine::Text>(true)) title->setText(n.title);
        eventRows_.push_back(row);
    }
    // The events button follows the log and not the rows: it is shown while there is a notice,
    // even one that got no row.
    if (!log.empty())
        NotificationEventDispatcher::AddEventToNotificationEventList(Loc::ID::button_events_list, nullptr, "show");
    else
        NotificationEventDispatcher::AddEventToNotificationEventList(Loc::ID::button_events_list, nullptr, "clear", "", true);
}

// A row already waiting to be destroyed does not count as listed, so its notice can get a fresh
// one.
bool MenuController::checkIfEventIsAlreadyOnlist(const NotificationLog::Notification& notification) const {
    for (const auto& r : eventRows_) {
        const engine::GameObject* row = r.get();
        const NotificationItem* item = row ? row->getComponent<NotificationItem>() : nullptr;
        if (item && !row->destroyPending() && item->myNotification.id == notification.id) return true;
    }
    return false;
}

// Plays the hide animation on the rows with this id and destroys them 2 s later. The refresh at
// the end lists whatever the log still holds, so the notice has to be out of the log before this
// call or it comes straight back as a new row.
void MenuController::UI_RemoveNotificationFromList(const NotificationLog::Notification& notification) {
    for (auto& r : eventRows_) {
        engine::GameObject* row = r.get();
        const NotificationItem* item = row ? row->getComponent<NotificationItem>() : nullptr;
        if (!item || item->myNotification.id != notification.id) continue;
        if (auto* a = row->getComponent<engine::Animator>()) a->setTrigger("hide");
        engine::destroy(row, 2.0f);
        r.reset();  // leaving now: a notice of that id may be listed again
    }
    UI_updateNotificationsList();
}

// ---- home-view panel queue ----

void MenuController::OpenThisGUIPanelNextTimePlayerGoesToHomeView(Gval::GUIPANEL panel) {
    // There are two places and no more: with both taken, a further panel replaces the second. A
    // panel already in first place is not queued twice.
    if (OpenThisGUIPanelIfHomeViewIsOpened == Panel::None || OpenThisGUIPanelIfHomeViewIsOpened == panel)
        OpenThisGUIPanelIfHomeViewIsOpened = panel;
    else SecondaryOpenThisGUIPanelIfHomeViewIsOpened = panel;
}

// Moves the second panel up and empties its place. The first one is overwritten, so it has to be
// read before this call.
void MenuController::ShowAndResetSavedViewOpening() {
    OpenThisGUIPanelIfHomeViewIsOpened = SecondaryOpenThisGUIPanelIfHomeViewIsOpened;
    SecondaryOpenThisGUIPanelIfHomeViewIsOpened = Panel::None;
}

// ---- what the tasks and the notification log tell the menu ----

namespace {
void queueHomeViewPanel(Gval::GUIPANEL panel) {
    if (MenuController* menu = MenuController::instance.get()) menu->OpenThisGUIPanelNextTimePlayerGoesToHomeView(panel);
}
void updateShownPanel(Gval::GUIPANEL panel, const std::string& word) {
    if (GUIPanelBase* shown = GUIPanels::getInstance(panel)) shown->updateUI(word);
}
// Behind a reward being claimed the calendar waits for the home view; otherwise it is shown, or
// told of the new day when it is up already, and says whether the day opened a new week.
void showLoginCalendar(bool newWeekStarted) {
    if (GUIPanels::isPanelActive(Panel::MenuCanvas_reward_claim)) {
        queueHomeViewPanel(Panel::MenuCanvas_login_calendar);
        return;
    }
    if (GUIPanels::isPanelActive(Panel::MenuCanvas_login_calendar)) updateShownPanel(Panel::MenuCanvas_login_calendar, "logincal_upd_call");
    else GUIPanels::showGUIPanel(Panel::MenuCanvas_login_calendar);
    if (GUIPanelBase* calendar = GUIPanels::getInstance(Panel::MenuCanvas_login_calendar)) {
        engine::MethodArg started;
        started.kind = engine::MethodArg::Kind::Bool;
        started.boolValue = newWeekStarted;
        // Called by name, so renaming ShowNewWeek on the calendar would break this without a
        // compile error.
        engine::callMethod(*calendar->gameObject(), "ShowNewWeek", started);
    }
}
// The constant exists for its initialiser, which runs the lambda once while the program loads;
// nothing reads the value. No hub needs to exist at that point, so the hooks that use one look it
// up when they are called and do nothing without it.
[[maybe_unused]] const bool taskHooksInstalled = [] {
    TaskMenuHooks& hooks = TaskHandler::menuHooks;
    hooks.queueHomeViewPanel = queueHomeViewPanel;
    hooks.updateShownPanel = updateShownPanel;
    hooks.badgeMenuButton = [] { NotificationEventDispatcher::AddEventToNotificationEventList(Loc::ID::button_menu, nullptr, ""); };
    hooks.huntEnemyWithdrawn = [] {
        if (MenuController* menu = MenuController::instance.get())
            if (menu->Image_explorer) menu->Image_explorer->setActive(false);
    };
    hooks.showLoginCalendar = showLoginCalendar;
    hooks.offerDailyEventShopItem = IAPHandler::TryAddDailyEventShopItem;
    NotificationLog::removeFromHubList = [](const NotificationLog::Notification& notification) {
        if (MenuController* hub = MenuController::instance.get()) hub->UI_RemoveNotificationFromList(notification);
    };
    return true;
}();
}  // namespace

// ---- sorting ----

void MenuController::SetNextWeeklyAvailableAndTheme() {
    if (PlayerProgress* progress = PlayerProgress::current()) progress->SetNextWeeklyAvailableAndTheme();
}

// Sorts in place: by category, then by parts if asked, then unlocked ahead of locked. Records
// without info, with a category outside 1 to 4 or, when sorting by parts, with parts outside 0 to
// 20 go to the end in their old order, unlocked or not.
void MenuController::sortObjectsCharDataList(std::vector<std::shared_ptr<CharacterData>>& list, bool sortByPartstNeeded) {
    auto categoryOf = [](const std::shared_ptr<CharacterData>& c) {
        return c && c->characterInfoAsset ? int(c->characterInfoAsset->category) : 0;
    };
    // A record without info gives -1, which lies outside the accepted range, so it is not placed
    // when sorting by parts.
    auto partsOf = [](const std::shared_ptr<CharacterData>& c) {
        return c && c->characterInfoAsset ? c->characterInfoAsset->PartsRequiredToBuild : -1;
    };
    auto placed = [&](const std::shared_ptr<CharacterData>& c) {
        const int cat = categoryOf(c);
        if (cat < 1 || cat > 4) return false;
        if (!sortByPartstNeeded) return true;
        const int parts = partsOf(c);
        return parts >= 0 && parts <= 20;
    };
    // these lists are the game's master lists: a record that cannot be placed is kept, at the end
    std::vector<std::shared_ptr<CharacterData>> sorted, rest;
    for (const auto& c : list) (placed(c) ? sorted : rest).push_back(c);
    // Stable, so records that agree in category and parts keep the order the list had before.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
        if (categoryOf(a) != categoryOf(b)) return categoryOf(a) < categoryOf(b);
        return sortByPartstNeeded && partsOf(a) < partsOf(b);
    });
    // Keeps the sorted order within both groups: of A, B, C, D with B and D unlocked, the result
    // is B, D, A, C. A plain partition could shuffle them.
    std::stable_partition(sorted.begin(), sorted.end(), [](const auto& c) { return c && c->isUnlocked(); });
    sorted.insert(sorted.end(), rest.begin(), rest.end());
    list = std::move(sorted);
}

ENGINE_REGISTER(MenuController) {
    t.base<engine::Behaviour>();
    t.field("Button_Home", &MenuController::Button_Home);
    t.field("Button_Vehicles", &MenuController::Button_Vehicles);
    t.field("Button_Gatcha", &MenuController::Button_Gatcha);
    t.field("Button_Buddy", &MenuController::Button_Buddy);
    t.field("Button_Chest", &MenuController::Button_Chest);
    t.field("Image_highlight", &MenuController::Image_highlight);
    t.field("Button_highscores", &MenuController::Button_highscores);
    t.field("Image_settings", &MenuController::Image_settings);
    t.field("Events", &MenuController::Events);
    t.field("Missions_Holder", &MenuController::Missions_Holder);
    t.field("Button_login_calendar", &MenuController::Button_login_calendar);
    t.field("button_achievements", &MenuController::button_achievements);
    t.field("button_playerachievements", &MenuController::button_playerachievements);
    t.field("Button_select_Vehicle", &MenuController::Button_select_Vehicle);
    t.field("Buttons_Buddy_Upgrade", &MenuController::Buttons_Buddy_Upgrade);
    t.field("Button_dailybonuscollect", &MenuController::Button_dailybonuscollect);
    t.field("Koins_Holder", &MenuController::Koins_Holder);
    t.field("Text_koinValue_count", &MenuController::Text_koinValue_count);
    t.field("Text_mystery_box_count", &MenuController::Text_mystery_box_count);
    t.field("Text_ad_count", &MenuController::Text_ad_count);
    t.field("Image_koin_count", &MenuController::Image_koin_count);
    t.field("Image_Mystery_Box_Count", &MenuController::Image_Mystery_Box_Count);
    t.field("Image_ad_count", &MenuController::Image_ad_count);
    t.field("koins_positioning_object", &MenuController::koins_positioning_object);
    t.field("press_buttons", &MenuController::press_buttons);
    t.field("anim_press_buttons", &MenuController::anim_press_buttons);
    t.field("Press_Button_Gatcha_by_Koins", &MenuController::Press_Button_Gatcha_by_Koins);
    t.field("Press_Button_Gatcha_by_Ad", &MenuController::Press_Button_Gatcha_by_Ad);
    t.field("Image_background", &MenuController::Image_background);
    t.field("Image_background_splitview", &MenuController::Image_background_splitview);
    t.field("Image_background_splitview_shine", &MenuController::Image_background_splitview_shine);
    t.field("Image_background_themeviewpanels", &MenuController::Image_background_themeviewpanels);
    t.field("Canvas_Background_Darkening", &MenuController::Canvas_Background_Darkening);
    t.field("Canvas_Vehicles_camera_overlay", &MenuController::Canvas_Vehicles_camera_overlay);
    t.field("menuEffects", &MenuController::menuEffects);
    t.field("Image_map_icon_holder", &MenuController::Image_map_icon_holder);
    t.field("map_icons", &MenuController::map_icons);
    t.field("Image_treasure", &MenuController::Image_treasure);
    t.field("Image_explorer", &MenuController::Image_explorer);
    t.field("Unlocked_Theme_Holder", &MenuController::Unlocked_Theme_Holder);
    t.field("events_grid_selection", &MenuController::events_grid_selection);
    t.field("ui_event", &MenuController::ui_event);
    t.field("trash", &MenuController::trash);
    t.field("MenuCanvas_resources_nodestroy", &MenuController::MenuCanvas_resources_nodestroy);
    t.field("MenuCanvas_events_nodestroy", &MenuController::MenuCanvas_events_nodestroy);
    t.field("MenuCanvas_ProtoDevInfo_nodestroy", &MenuController::MenuCanvas_ProtoDevInfo_nodestroy);
    t.field("Canvas_TEMPLATE_UI", &MenuController::Canvas_TEMPLATE_UI);
    t.field("ResourceLoadedGUIPanels", &MenuController::ResourceLoadedGUIPanels);
}

// ---- the gacha yard ----

void MenuController::loadYardOnStage() {
    if (Main::instance) loadMysteryBoxesOnGatcha(Main::instance->setNewtGachaYardUsed());
}

// The vehicle box is asked for among the COMMON boxes unless the caller names another rarity.
void MenuController::loadMysteryBoxesOnGatcha(int layoutIndex) {
    loadMysteryBoxesOnGatcha(layoutIndex, Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON);
}

// Fills the yard from the save or from a layout. A nonzero MysteryBoxYardRotation means a yard is
// stored, and that one wins over layoutIndex; otherwise groups are built from the layout, given
// their positions on the stage and saved for the next call.
void MenuController::loadMysteryBoxesOnGatcha(int layoutIndex, Gval::MYSTERYBOXTYPES vehicleBoxYardLocation) {
    using Slot = PlayStateValues::MysteryBoxGatchaSlots;
    Main* m = Main::instance.get();
    UserData* ud = userData();
    if (!m || !ud) return;
    if (!m->PlayStateValuesInfo) m->PlayStateValuesInfo = std::make_shared<PlayStateValues>();
    auto& yard = m->PlayStateValuesInfo->mysteryBoxSlots;
    if (ud->getInt(IV::MysteryBoxYardRotation) != 0) {
        ud->loadMysteryBoxes(yard);
        return;
    }
    const GeneralConfigsAsset* configs = generalConfigs();
    // An index outside the layouts empties the yard but saves nothing and leaves the rotation
    // value at 0, so a later call tries again.
    if (!configs || layoutIndex < 0 || layoutIndex >= int(configs->mysteryBoxChances.size())) {
        engine::Log::error("MenuController::loadMysteryBoxesOnGatcha: no yard layout ", layoutIndex, "; the yard stays empty");
        yard.clear();
        return;
    }
    const auto& layout = configs->mysteryBoxChances[std::size_t(layoutIndex)];
    std::vector<std::shared_ptr<Slot>> groups;
    auto group = [&](Gval::MYSTERYBOXTYPES rarity, int count) {
        auto s = std::make_shared<Slot>();
        s->mysteryBoxType = rarity;
        s->count = count;
        groups.push_back(s);
    };
    // Pushed from COMMON up to LEGENDARY, each with the count its layout names; the positions come
    // from the yard root below.
    group(Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON, layout.MysteryBoxChance_COMMON);
    group(Gval::MYSTERYBOXTYPES::Mystery_Box_RARE, layout.MysteryBoxChance_RARE);
    group(Gval::MYSTERYBOXTYPES::Mystery_Box_EPIC, layout.MysteryBoxChance_EPIC);
    group(Gval::MYSTERYBOXTYPES::Mystery_Box_LEGENDARY, layout.MysteryBoxChance_LEGENDARY);
    // Stays at -1 unless the yard root sets it, and is saved in that form when no vehicle box was
    // placed.
    int32_t vehicleIndex = -1;
    RigidbodyPositionSaver* root = RigidbodyPositionSaver::onStage();
    if (root) {
        root->setGatchaObjectPositions(groups, vehicleBoxYardLocation, vehicleIndex);
    } else {
        engine::Log::error("MenuController::loadMysteryBoxesOnGatcha: the stage has no yard root; the yard stays empty");
        groups.clear();
    }
    yard = groups;
    RigidbodyPositionSaver::saveYard(*ud, yard);
    // Set after the yard is stored, because from here on a call reads the saved yard instead of
    // building one.
    ud->setInt(IV::MysteryBoxYardRotation, 1);
    ud->setInt(IV::MysteryBoxVehicle_Index, vehicleIndex);
}

// ---- what a boss fight has the menu do ----

namespace {

void menuButtonNews() { NotificationEventDispatcher::AddEventToNotificationEventList(Loc::ID::button_menu, nullptr, ""); }

// Installed once at load like the task hooks. An opened theme queues its info panel for the next
// visit to the home view and badges the menu button as well; other boss news just badges the
// button.
[[maybe_unused]] const bool bossHooksInstalled = [] {
    BossBaseBehaviour::themeOpened = [](Gval::THEME) {
        if (MenuController* menu = MenuController::instance.get())
            menu->OpenThisGUIPanelNextTimePlayerGoesToHomeView(Gval::GUIPANEL::MenuCanvas_themeinfo);
        menuButtonNews();
    };
    BossBaseBehaviour::menuNews = menuButtonNews;
    return true;
}();

}  // namespace
