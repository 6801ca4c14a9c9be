#pragma once
// The menu's 3D stage, on the menu's player camera: the anchors where models stand for each menu
// view (the home view's vehicle with its seated rider, the vehicles and riders carousel, the gacha
// yard, the reward, mission, boss, shop and achievement stages), switched per panel, and the
// carousel itself: five holders that slide under the finger, come back at either end with the
// neighbouring record and snap the nearest model to the middle, where it becomes the selected
// vehicle or rider and tints the menu background in its rarity colour.
//
// The holders stand 10 apart along the carousel's local x, holder 0 at +20 and holder 4 at -20; the
// list runs towards -x. The carousel anchor is turned half round, so its local -x is the screen's
// right: a finger moving left gives a positive rate, the holders move left on the screen and the
// next record comes in from the right.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/base/ResLoad.h"

namespace engine {
class GameObject;
class Transform;
}
class CharacterData;
class ItemAsset;

class RotatingObjectPlatform : public engine::Behaviour {
public:
    static inline engine::Ref<RotatingObjectPlatform> instance;
    // The player's chosen vehicle (false) or rider (true), installed by the frame controller; the
    // home view shows them and the carousel marks them with the glow.
    static inline std::shared_ptr<CharacterData> (*chosenRecord)(bool rider) = nullptr;
    static std::shared_ptr<CharacterData> chosen(bool rider) { return chosenRecord ? chosenRecord(rider) : nullptr; }

    struct DefaultPositions {
        engine::Vector3 localPosition;
        int id = 0;  // the holder's object id
    };

    // ---- authored anchors ----
    engine::Ref<engine::GameObject> Vehicle_Position_Home, Vehicle_Positions, Gatcha_Positions, Vehicle_Position_Gatcha,
        Vehicle_Position_Reward, Vehicle_Position_Missions, Vehicle_Position_Boss, Vehicle_Positions_ShopVehiclesPurchase,
        Object_Positions_Achievement, Reward_Claim_Position, light_beam, Character_Position_Current,
        Character_Position_Upgraded, Treasure_Position_Home;
    ResLoad::EffectPrefabs selectionEffectType = ResLoad::EffectPrefabs::Glow_Vehicle_Selected;

    // tuning of the menu's scrapping ragdoll
    float testing_explode_outwards_value = 20;
    float testing_explode_up_value = 200;
    float testing_drag = 1;
    float testing_angular_drag = 1;

    // ---- state ----
    std::vector<DefaultPositions> defaultObjectPositions;
    engine::Vector3 middleObjectPosition;
    float overallrotationAmount = 0;  // the carousel's rate: local x units per second
    engine::Ref<engine::Transform> targetRotationStopObject;
    float centeringDistance = 0;
    engine::Vector3 lastCenteringPos;
    float centeringDelay = 0.25f;
    bool pressing = true;
    std::shared_ptr<CharacterData> selectedVehicle, selectedCharacter;
    Gval::GLOBALTYPE currentSelectedObjectId = Gval::GLOBALTYPE::None;
    // the list the carousel shows: Main's current vehicles or riders (shared, not copied)
    const std::vector<std::shared_ptr<CharacterData>>* Used_CharData_List = nullptr;
    bool Use_Vehicle_Data = true;
    engine::Ref<engine::GameObject> CharacterModelOnHomeView;
    float HomeViewVehicleAndCharacterOffset = -2;
    engine::Ref<engine::GameObject> selectionEffect;
    std::shared_ptr<engine::GameObject> selectionEffectTemplate;
    engine::Ref<engine::GameObject> scrappingModel;
    engine::Color targetLightColor = engine::Color::white();
    engine::Color originalLightColor = engine::Color::white();
    float targetLightColorDelta = 0;
    bool workaround_for_bug_set_Characters_Idle = false;
    Gval::GLOBALTYPE itemRecentlyAdded = Gval::GLOBALTYPE::None;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Switches the anchors for the panel that opens.
    void ChangeModelsInMenu(Gval::GUIPANEL panel);
    // Fills the carousel around the selected record (vehicles or riders, by the panel).
    void instantiateModels(const std::shared_ptr<CharacterData>& selected, bool resetModels, Gval::GUIPANEL panel);
    // Empties the holder and places the record's display model in it; none when its template is
    // missing (logged once by path).
    engine::GameObject* instantiateModel(const std::shared_ptr<CharacterData>& record, engine::Transform* holder,
                                         bool checkSelection, const std::string& layer = "",
                                         bool leaveExtraEffects = false);
    // A drag: the rate is the last screen x minus the current one.
    void rotateDisplayFingerPosition(engine::Vector2 position, engine::Vector2 lastPosition);
    void rotateDisplay(float amount);
    void pressedRotationPlatform(bool pressed);
    void setClosestVehicleMiddle();
    void setLightingColor();
    // The carousel model of that type (the last match), or none.
    engine::GameObject* getObjectInstanceOnPlatform(Gval::GLOBALTYPE type) const;
    void selectObject(engine::GameObject* target);
    void selectObject(engine::GameObject* target, Gval::GLOBALTYPE type);
    void selectObject(Gval::GLOBALTYPE type);
    void setVehicleItemModels(engine::GameObject* model, const std::shared_ptr<CharacterData>& record,
                              const std::shared_ptr<ItemAsset>& item, bool playEffect);
    void clearPreviousGatcha();
    void explodeScrappedVehicleModel(engine::GameObject* model);
    void TurnCharacterHeadTowardsSelectedTheme(Gval::THEME theme);

    // The record a holder was given, by kind, whether or not its model could be made; None for none.
    Gval::GLOBALTYPE recordOn(const engine::Transform* holder) const;
    // The carousel's holders in sibling order.
    std::vector<engine::Transform*> holders() const;
    // Moves the holders by rate × frame time, wrapping those past either end.
    void rotateVehicleObjectPositions(float deltaTime);
    // The colour of a rarity: entry category - 1 of the configured colours; outside 1..4 (or no
    // such entry) a default grey, logged once.
    static engine::Color categoryColor(Gval::MYSTERYBOXTYPES category);

private:
    void showHomeView();
    // The middle check, free sliding and centring of one frame; false when the frame's step ends
    // at the middle check.
    bool carouselStep(float dt);
    void resetCameraRotation();
    // The holder nearest to the middle, or none.
    engine::Transform* nearestHolder(float* distance = nullptr) const;
    // The position of the holder's record in the carousel's list, -1 when it shows none.
    int recordIndexOf(engine::Transform* holder) const;
    const std::vector<std::shared_ptr<CharacterData>>* currentList() const;
    engine::Routine scrapping(engine::Ref<engine::GameObject> model);
    std::unordered_map<int, Gval::GLOBALTYPE> holderRecords_;  // by holder object id
};
