#pragma once
// The menu hub: one behaviour on the persistent menu canvas (a child of the panel holder). It owns
// the menu's fixed furniture (the five main buttons and their highlight, the koin and mystery-box
// counters, the backgrounds, the button groups each panel shows or hides, the flying-icon layer,
// the events list and tooltips) and the menu's per-frame duties (the highscore cache, the daily
// reset countdown, the quit confirmation on the back key). ShowMenu enters and leaves the menu.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/base/Loc.h"
#include "game/base/PersistentSingleton.h"
#include "game/progression/NotificationLog.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}
class CharacterData;
class RotatingObjectPlatform;

class MenuController : public PersistentSingleton<MenuController> {
public:
    // ---- authored references of the menu canvas ----
    // main buttons and the selection marker
    engine::Ref<engine::RectTransform> Button_Home, Button_Vehicles, Button_Gatcha, Button_Buddy, Button_Chest;
    engine::Ref<engine::RectTransform> Image_highlight;
    // home-view buttons
    engine::Ref<engine::GameObject> Button_highscores, Image_settings, Events, Missions_Holder, Button_login_calendar,
        button_achievements, button_playerachievements;
    engine::Ref<engine::GameObject> Button_select_Vehicle, Buttons_Buddy_Upgrade, Button_dailybonuscollect;
    // counters
    engine::Ref<engine::GameObject> Koins_Holder;
    engine::Ref<engine::Text> Text_koinValue_count, Text_mystery_box_count, Text_ad_count;
    engine::Ref<engine::Image> Image_koin_count, Image_Mystery_Box_Count, Image_ad_count;
    engine::Ref<engine::Transform> koins_positioning_object;  // where flying koins land
    // The koin number Text_koinValue_count shows, kept beside the text: counts read it from here.
    int shownKoins = 0;
    // press-button groups
    engine::Ref<engine::GameObject> press_buttons;
    engine::Ref<engine::Animator> anim_press_buttons;
    engine::Ref<engine::GameObject> Press_Button_Gatcha_by_Koins, Press_Button_Gatcha_by_Ad;
    // backgrounds
    engine::Ref<engine::Image> Image_background, Image_background_splitview, Image_background_splitview_shine,
        Image_background_themeviewpanels;
    engine::Ref<engine::GameObject> Canvas_Background_Darkening, Canvas_Vehicles_camera_overlay;
    // containers
    engine::Ref<engine::GameObject> menuEffects;  // parent of flying icons and effects; stays across scenes
    engine::Ref<engine::GameObject> events_grid_selection, ui_event, trash;
    engine::Ref<engine::GameObject> Image_map_icon_holder;
    std::vector<engine::Ref<engine::GameObject>> map_icons;
    engine::Ref<engine::GameObject> Image_treasure, Image_explorer, Image_theme, Unlocked_Theme_Holder, Image_fearbonus;
    engine::Ref<engine::Animator> Racoon_Holder;
    engine::Ref<engine::Text> Text_bubble;
    // canvases kept across scenes
    engine::Ref<engine::GameObject> MenuCanvas_resources_nodestroy, MenuCanvas_events_nodestroy,
        MenuCanvas_ProtoDevInfo_nodestroy, Canvas_TEMPLATE_UI;
    std::shared_ptr<engine::GameObject> flying_resource_Prefab, flying_multiple_resource_Prefab;
    engine::Ref<engine::GameObject> eventSystem, tempItemAssetHolder;
    // panel templates loaded in advance when the home view opens
    std::vector<Gval::GUIPANEL> ResourceLoadedGUIPanels;

    // ---- state ----
    bool ShowingKoinBursts = true;
    int TotemPieceReceivedIndex = -1;
    bool selectingCard = false;
    engine::Ref<engine::Transform> conceptImage;
    engine::Ref<engine::GameObject> highlight;
    std::string currentHighScorePanelSetting = "global";
    bool setShopLayoutToBottom = false;
    engine::Ref<RotatingObjectPlatform> RotatingObjectPlatformScript;
    float accumulatedTimeNonMenu = 0;  // unscaled seconds outside the menu, for the highscore cache
    // the home-view panel queue (None: empty)
    Gval::GUIPANEL OpenThisGUIPanelIfHomeViewIsOpened = Gval::GUIPANEL::None;
    Gval::GUIPANEL SecondaryOpenThisGUIPanelIfHomeViewIsOpened = Gval::GUIPANEL::None;
    engine::Ref<engine::RectTransform> currentActiveMainButton;
    engine::Ref<engine::Animator> anim, anim_racoon;
    bool menuShown = false;

    void awake() override;
    void start() override;
    void update() override;

    // ---- entry and exit ----
    void ShowMenu(bool enable);
    void newSessionStarted();

    // ---- layout and animation ----
    void showOrHideButton(engine::GameObject* canvasObject, Loc::ID id, bool show, int layer);
    void showOrHideButton(Loc::ID id, bool show, int layer);
    void showOrHideButtonMenuCanvas(Gval::GUIPANEL panel, bool show, int layer);
    void ChangeButtonLayout(Gval::GUIPANEL panel);
    void ChangeButtonLayoutPressButtons(Gval::GUIPANEL panel, bool show);
    void resetActiveMainButtons(bool show);
    void setActiveMainButton(engine::RectTransform* button);
    engine::GameObject* InstantiateHighLight(engine::RectTransform* parent);
    void updatePressButtons(const std::vector<std::shared_ptr<engine::GameObject>>& templates);
    void showPressButtons(bool show);

    // ---- backgrounds ----
    void changeBackgroundImage(const std::string& name);
    // The player camera (found by name when not yet known) on, and the vehicles overlay canvas
    // shown over it: the theme and achievement views draw their stage through it.
    void ShowPlayerCameraOverlay();
    void changeBackgroundImage(const std::string& name, bool splitView, bool keepImagebackground, engine::Color color);
    void tryDestroyConceptImage();
    std::shared_ptr<engine::Sprite> getPlaceHolderConceptImage(const std::string& name);

    // ---- currency ----
    // Adds koins (negative: spends them); a spend above the balance is refused and changes nothing.
    bool UpdateCurrency_info(int value);
    bool UpdateCurrencyMysteryBox_info(int value, bool updateUI);
    void UpdateCurrency_UI(int value, bool increased);
    // Writes the koin number to the counter and keeps it as the shown number.
    void setShownKoins(int value);
    void UpdateCurrencyMysteryBox_UI(int value, bool increased);
    void UpdateCurrency_secondary_UI(int value);
    bool UpdateCurrency_info_secondary(int value);
    bool EnoughCurrencyForVehicleUpgrade(const std::shared_ptr<CharacterData>& vehicle, bool reduceKoinsIfTrue,
                                         int& koinsNeededForUpgrade);
    bool EnoughCurrencyForVehicleUpgrade(const std::shared_ptr<CharacterData>& vehicle, bool reduceKoinsIfTrue);
    void IncreaseRunCount();

    // ---- the gacha yard ----
    // Reloads the saved yard, or lays out a new one from the layout at that index (its vehicle box
    // of the given rarity, COMMON by default) and saves it.
    void loadMysteryBoxesOnGatcha(int layoutIndex);
    // The stage's start: the saved yard, or a new one from the next layout.
    void loadYardOnStage();
    void loadMysteryBoxesOnGatcha(int layoutIndex, Gval::MYSTERYBOXTYPES vehicleBoxYardLocation);
    // Fills every entry with a new slot record.
    template <class Slot>
    static std::vector<std::shared_ptr<Slot>>& returnNewSlots(std::vector<std::shared_ptr<Slot>>& slots) {
        for (auto& s : slots) s = std::make_shared<Slot>();
        return slots;
    }

    // ---- tooltips: sent through the command tuto_showtooltip ----
    void ShowToolTip(const std::string& text);
    void ShowToolTip(Loc::ID textId);
    void ShowToolTip(Loc::ID textId, const std::string& text);

    // ---- flying icons and bursts ----
    engine::GameObject* instantiateNotificationItem_Canvas(const std::shared_ptr<engine::GameObject>& item,
                                                           const engine::Transform* start, engine::Transform* end,
                                                           std::shared_ptr<engine::Sprite> sprite, float speed = 0.04f);
    void instantiateNotificationItemFromReadyInstance_Canvas(engine::GameObject* item, const engine::Transform* start,
                                                             engine::Transform* end, float speed);
    engine::GameObject* instantiateNotificationItem_GamePlay_Diamonds(const engine::GameObject* item,
                                                                      const engine::GameObject* start,
                                                                      engine::Transform* end);
    std::shared_ptr<engine::GameObject> returnKoinBurstBasedOnAmount(int amount);
    void ShowKoinBurstsFromThemes();
    // The koin reward: the reward effect at start (the origin without one), and a koin flying from
    // it to the koin counter that counts the koins up on arrival; the effect goes after destroyAfter s.
    void KoinRewardEffect(const engine::Transform* start, float destroyAfter);
    engine::Routine showKoinBursts();
    void takeHoldOfLoadingSceneLogo(engine::GameObject* logo);
    engine::Routine fadeOutLogo(engine::Ref<engine::GameObject> logo);
    // Removes the flying items and effects of the effects layer.
    void clearMenuEffects();

    // ---- events list ----
    void UI_updateNotificationsList();
    // Hides the notification's rows, drops them 2 s later and updates the list.
    void UI_RemoveNotificationFromList(const NotificationLog::Notification& notification);
    bool checkIfEventIsAlreadyOnlist(const NotificationLog::Notification& notification) const;

    // ---- home-view panel queue ----
    void OpenThisGUIPanelNextTimePlayerGoesToHomeView(Gval::GUIPANEL panel);
    void ShowAndResetSavedViewOpening();

    // ---- the weekly hunt enemy ----
    // Moves it to the next open theme (not the mine) and makes it available; also without a hub.
    static void SetNextWeeklyAvailableAndTheme();

    // ---- sorting: records that cannot be placed are kept, at the end ----
    static void sortObjectsCharDataList(std::vector<std::shared_ptr<CharacterData>>& list, bool sortByPartstNeeded = false);

private:
    // The midnight reset: starts when the day ends, sends the requests near its end, then tells
    // the panels.
    void dailyResetStep(float unscaledDeltaTime);
    // The back key in the menu: the top panel first, else the quit question.
    void backKey();
    // The menu canvas and the resource bar drawn and taking presses, or not (during a run).
    void setMenuCanvasVisible(bool visible);
    std::vector<engine::Ref<engine::GameObject>> eventRows_;  // the events list's rows, in log order
    std::vector<engine::Ref<engine::GameObject>> hiddenFurniture_;  // what leaving the menu hid
    int resultsOpenedFrame_ = -1;  // the frame the results panel opened in
};
