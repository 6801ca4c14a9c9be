/*
 * Handles a card's selection and its skill button. The highlight is one object shared through the
 * hub and moved to whichever card was selected last, while the skill button is created for each
 * card and tracked in skillActivationInstance, which is also what isSkillActive reads.
 */
#include "game/ui/framework/CardPrefab.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/CharacterStatList.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"

void CardPrefab::awake() {
    myTransform = transform();
    // Gives the card its own holder, so cardAsset can be filled in without creating it first; the
    // two pointers inside are still null.
    cardAsset = std::make_shared<CardAsset>();
}

// The highlight moves to this card whatever enable says: enable only sets the selected flag, and
// highlightHidden alone decides whether the highlight shows. Without a hub the flag and the info
// button are still handled.
void CardPrefab::selectCard(bool enable, bool highlightHidden, bool setInfo) {
    if (MenuController* hub = MenuController::instance.get()) {
        engine::GameObject* highlight = hub->highlight.get();
        if (!highlight) highlight = hub->InstantiateHighLight(dynamic_cast<engine::RectTransform*>(transform()));
        if (highlight) {
            highlight->transform()->setParent(transform(), false);
            // Back to the card's local origin, because the highlight may still hold an offset from
            // the card it was on before.
            highlight->transform()->setLocalPosition(engine::Vector3());
            highlight->transform()->setAsFirstSibling();
            highlight->setActive(!highlightHidden);
        }
    }
    selected = enable;
    if (setInfo)
        if (MouseDownMethodCall* info = Button_info.get()) info->OnClickEventAnimationPlayCall(true);
}

void CardPrefab::enableSkillActivation() {
    // Repeated calls keep the button that is already there instead of stacking a second one on the
    // card.
    if (skillActivationInstance) return;
    auto tmpl = engine::Resources::load<engine::GameObject>("Prefabs/Menu/Button_activate_skill");
    if (!tmpl) return;
    engine::GameObject* button = engine::instantiate(tmpl, transform()->position(), engine::Quaternion::identity(), transform());
    if (auto* press = button->getComponent<MouseDownMethodCall>()) press->replaceTarget = gameObject();
    skillActivationInstance = button;
}

void CardPrefab::disableSkillActivation() {
    if (engine::GameObject* button = skillActivationInstance.get()) engine::destroy(button);
    // Emptied at once, so isSkillActive turns false and a later enableSkillActivation can create a
    // new button.
    skillActivationInstance.reset();
}

void CardPrefab::debugCall() { engine::Log::info("debugCall!!! " + gameObject()->name()); }

ENGINE_REGISTER(CardPrefab) {
    t.base<engine::Behaviour>();
    t.field("Text_description", &CardPrefab::Text_description);
    t.field("StatList", &CardPrefab::StatList);
    t.field("Text_upgrade_points", &CardPrefab::Text_upgrade_points);
    t.field("Text_level", &CardPrefab::Text_level);
    t.field("Image_item_sprite", &CardPrefab::Image_item_sprite);
    t.field("Text_itemName", &CardPrefab::Text_itemName);
    t.field("Text_upgrade", &CardPrefab::Text_upgrade);
    t.field("Button_info", &CardPrefab::Button_info);
    t.field("Text_count", &CardPrefab::Text_count);
    t.field("background", &CardPrefab::background);
    t.field("grid_selection", &CardPrefab::grid_selection);
    t.field("fill_item", &CardPrefab::fill_item);
    t.method("debugCall", &CardPrefab::debugCall);
}
