#pragma once
// An item card of a selection list: its texts and picture, the hub's selection highlight while it
// is selected, and the skill-activation button while a skill can be used.

#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}
class CharacterInfoAsset;
class CharacterStatList;
class ItemAsset;
class MouseDownMethodCall;

class CardPrefab : public engine::Behaviour {
public:
    struct CardAsset {
        std::shared_ptr<ItemAsset> itemAsset;
        std::shared_ptr<CharacterInfoAsset> characterInfoAsset;
    };

    engine::Ref<engine::Text> Text_description;
    engine::Ref<CharacterStatList> StatList;
    engine::Ref<engine::Text> Text_upgrade_points, Text_level;
    engine::Ref<engine::Image> Image_item_sprite;
    engine::Ref<engine::Text> Text_itemName, Text_upgrade;
    std::shared_ptr<CardAsset> cardAsset;  // an empty one from creation
    engine::Ref<MouseDownMethodCall> Button_info;
    engine::Ref<engine::Text> Text_count;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::GameObject> grid_selection;
    bool selected = false;
    engine::Ref<engine::GameObject> skillActivationInstance;
    engine::Ref<engine::Image> fill_item;
    engine::Ref<engine::Transform> myTransform;

    void awake() override;
    // Puts the hub's highlight on the card (shown unless hidden); with setInfo the info button
    // plays its press animation.
    void selectCard(bool enable, bool highlightHidden, bool setInfo = false);
    void enableSkillActivation();
    void disableSkillActivation();
    bool isSkillActive() const { return bool(skillActivationInstance); }
    void debugCall();
    void setCardAvailability() {}
};
