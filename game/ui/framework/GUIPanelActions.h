#pragma once
// The menu's panel toolbox: display models made from run templates, the vehicles' and riders'
// information areas with their stat and upgrade bars, the upgrade questions, item removal and the
// reward carriers. It keeps no state: each operation works on what it is handed.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/base/UpgradeAsset.h"
#include "game/progression/RewardsAsset.h"
#include "game/services/ADHandler.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Transform;
}
class CharacterData;
class ItemAsset;
class MenuCanvas_characters;
class MenuCanvas_vehicles;

class GUIPanelActions : public engine::Behaviour {
public:
    // None before the menu scene has loaded.
    static inline engine::Ref<GUIPanelActions> instance;

    void awake() override;
    void onDestroy() override;

    // The league of a score: 3 gold, 2 silver, 1 bronze, 0 below (every divider strictly passed).
    static int ReturnLeague(int score);
    // One letter cell in the grid: the template's copy shows the letter; a collected letter also
    // shows it on the cell's first child, an open one loses that child.
    // The characters of a word, a multi-byte character kept whole.
    static std::vector<std::string> lettersOf(const std::string& word);
    static void InstantiateLetterToGridLayout(const std::string& letter, bool completedLetter,
                                              const engine::GameObject* cellTemplate, engine::Transform* grid);

    // Builds the highscore list ("friends" or "global") from the highscore cache into gridLayout:
    // the player's own row at its place, league headers in the global list, the medal of the
    // player's league on Image_Medal; says what it showed.
    static Gval::HIGHSCOREEVENTS FillHighScoresData(engine::ScrollRect* scrollRect, engine::Transform* gridLayout,
                                                    const std::string& arg, engine::GameObject* buttonFriend,
                                                    engine::GameObject* buttonGlobal,
                                                    Gval::HIGHSCOREEVENTS highscoreEvent, engine::GameObject* Image_Medal);
    // The player's own row from the row template, moved adjustSiblingIndex places up.
    static void setPlayerRecordData(engine::Transform* gridLayout, const std::shared_ptr<engine::GameObject>& row,
                                    int rank, int adjustSiblingIndex = 0);
    // The medal picture of league 0 (bamboo) to 3 (gold); other values leave the picture.
    static void SetCorrectGlobalListMedal(engine::Image* medalImage, int league);
    // The authored login bonus of league 0 to 3; 0 otherwise.
    static int GetLeagueBonus(int league);
    // A list reply arrived: every open panel is told "highscores_data_received".
    static void highscoresReceivedFromServer();
    // After 0.1 s, when the scroll view still exists, sets its vertical normalised position.
    static void SetVerticalScrollrectPosition(engine::ScrollRect* scrollRect, float value);
    // The scroll position set a moment later, once the list's layout has settled.
    engine::Routine scrollLater(engine::Ref<engine::ScrollRect> scrollRect, float value);
    // Readies a boss for the menu's showroom: its body turned and scaled down for the view, the
    // fight's components and effects removed, the wheels stopped, and the model lifted into place.
    static void StripScriptsAndComponents_Boss(engine::Transform* inst);
    // Shakes the parts of a broken boss shown in the menu; nothing for a model without them.
    static void RattleBossParts(engine::Transform* model);
    // Shows the Facebook button or the loading picture for a fill result; None changes nothing.
    static void highScoresFillResult(Gval::HIGHSCOREEVENTS highScoreEvent, engine::GameObject* ButtonFacebook,
                                     engine::GameObject* Image_Loading_Holder);

    // ---- display models ----
    // Readies a vehicle made from its run template for the menu: collider, trails, wheel spin,
    // breakage and body gone, the body in the display material (darkened while locked without a
    // bonus run, unless dontDarken), turning about its up axis; extra effects kept on top when
    // asked. With a layer, the model moves to it and loses its shadow.
    static void StripScriptsAndComponents_Vehicle(engine::Transform* inst, const std::string& changeModelLayer,
                                                  Gval::GLOBALTYPE globalType, bool leaveExtraEffects, bool dontDarken);
    // Readies a rider for the menu. Without an instance, the selected rider is made sitting on
    // positionObj (the home view's seat) and moved to its fixed home place: the result is how far it
    // moved. With one (a carousel model), it is offset, turned, scaled and shadowed; the result is
    // zero. Either way it ends below positionObj, its controller off, its body coloured by whether
    // it is unlocked.
    static engine::Vector3 stripCharacterAndSetForMenu(engine::Transform* instance, const std::string& changeModelLayer,
                                                       Gval::GLOBALTYPE globalType, engine::Transform* positionObj,
                                                       engine::Vector3 localSpaceoffsetValues, float startRotation);
    // A treasure on the missions stage.
    static engine::GameObject* InstantiateTreasure(Gval::GLOBALTYPE globalType, float scaleInc, engine::Vector3 offset);
    // A turning shine behind target.
    static engine::GameObject* SetShineBehindObject(engine::Transform* target, engine::Vector3 localOffset);
    // Moves the pivot of the canvas's first child onto the caller's position, so that the dialog
    // opens at the button that asked for it; nothing without a caller or a sized canvas.
    static void effect_ChangePivotPointToCaller(engine::Transform* linkedItem, engine::RectTransform* canvasRect);
    // The highlight-circle bump of a hub button (its NotificationIndicator), when it has one.
    static void bumpWithHighlightCircle(engine::Transform* button);
    // A dialog over the menu: every other dialog closes and the button groups of the home view,
    // the gacha yard and both carousels go.
    static void openDialogOverMenu(Gval::GUIPANEL dialog);

    // ---- information areas ----
    // The garage's information area for a vehicle; nothing unless the garage is open. Stores the
    // vehicle shown, when unlocked, as the saved selected vehicle (slot 2).
    static void SetVehicleInfo(const std::shared_ptr<CharacterData>& charData, MenuCanvas_vehicles* panel,
                               bool forceShowUpgradeBonuses);
    static void SetCharacterInfo(const std::shared_ptr<CharacterData>& charData, MenuCanvas_characters* panel);
    // Health cells (orange, then green for what the previewed level adds, then grey), speed cells and
    // the upgrade-part bar; true when the level-up preview is shown. False without an upgrade table.
    static bool FillAllBarValues(float health, int maxValue, const std::shared_ptr<CharacterData>& charData,
                                 const engine::GameObject* barTemplate, engine::RectTransform* Stat_Bar_LevelProgress,
                                 engine::RectTransform* Stat_Bar_Panel_health, engine::RectTransform* Stat_Bar_Panel_speed,
                                 bool forceShowUpgradeBonuses);
    // The upgrade-part bar: one cell per point the next level costs, the points held lit (all of
    // them when forced). True when a level-up is available or forced.
    static bool FillUpgradePartValues(const std::shared_ptr<CharacterData>& charData, engine::RectTransform* statBar,
                                      const engine::GameObject* barTemplate,
                                      std::optional<UpgradeAsset::UpgradeStats>& next, bool forceShowUpgradeBonuses);
    static bool FillUpgradePartValues(const std::shared_ptr<CharacterData>& charData, engine::RectTransform* statBar,
                                      const engine::GameObject* barTemplate);

    // ---- upgrade questions ----
    // True when the unlocked vehicle below its top level holds the points its next level costs;
    // next is that level's entry whenever the vehicle has one.
    static bool IsVehicleLevelUpAvailable(const CharacterData& charData, std::optional<UpgradeAsset::UpgradeStats>& next);
    static bool IsVehicleLevelUpAvailable(const CharacterData& charData);
    // True when the points cover every level still to gain (more would be unusable).
    static bool AreUpgradePointsAtMax(const CharacterData& charData);
    static int getUnlockedCharacterDataObjectCount(const std::vector<std::shared_ptr<CharacterData>>& list);
    static bool isItemAvailable(const std::shared_ptr<ItemAsset>& item);

    // ---- items and rewards ----
    // Unequips the item from the selected vehicle (ad purpose REMOVE_ITEM_BY_AD) or the ability from
    // the selected rider (REMOVE_ABILITY_BY_AD); other purposes change nothing. The hub's held item
    // is cleared whenever an asset is given.
    static void RemoveItemOrAbility(const std::shared_ptr<ItemAsset>& itemAsset, ADHandler::AD_TYPE ad_type,
                                    bool onlyBackToStock);
    // A reward carrier for the reward panels, or none when its template is missing.
    static engine::Transform* GetRewardInstance(const std::shared_ptr<RewardsAsset::Reward>& reward,
                                                const std::string& reward_arg);
    static engine::Transform* GetRewardInstanceNoValuesSet(const std::string& reward_arg);
    // The reward of a login calendar day of that kind and amount.
    static std::shared_ptr<RewardsAsset::Reward> calendarDayReward(Gval::GLOBALTYPE kind, int amount);
    // Shows a won item in the row's cell itemNumber, its model on the gacha stage, and books it.
    static void InstantiateItemRewardAndSetData(engine::Transform* ItemInstanceObject,
                                                const std::shared_ptr<ItemAsset>& itemAsset, int amount,
                                                engine::Vector3 offsetFromPreviousItem, int itemNumber);
};
