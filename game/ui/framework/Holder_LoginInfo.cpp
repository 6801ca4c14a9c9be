/*
 * Fills one calendar cell from a login reward: the kind is turned into a sprite path, and picture
 * and amount are written to the cell's first two children, found by position.
 */
#include "game/ui/framework/Holder_LoginInfo.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void Holder_LoginInfo::awake() { MyTransform = transform(); }

// Two kinds have pictures of their own; for the others the enum name is the file name, so renaming
// an enumerator changes the path looked up.
std::string Holder_LoginInfo::dailyLoginBonusImagePath(Gval::GLOBALTYPE type) {
    if (type == Gval::GLOBALTYPE::Mystery_Box) return "GeneralImages/Button_Gatcha";
    if (type == Gval::GLOBALTYPE::Koin) return "GeneralImages/IAP_Item_85";
    return "GeneralImages/" + engine::enumName(type);
}

void Holder_LoginInfo::SetData(const LoginRewardAsset::LoginReward& reward) {
    GlobalType = reward.GlobalType;
    GainAmount = reward.GainAmount;
    engine::Transform* t = transform();
    // Children are found by index, so their order in the cell matters; a missing child or
    // component skips just that part.
    if (t->childCount() > 0)
        if (auto* image = t->getChild(0)->gameObject()->getComponent<engine::Image>())
            image->setSprite(engine::Resources::load<engine::Sprite>(dailyLoginBonusImagePath(GlobalType)));
    if (t->childCount() > 1)
        if (auto* text = t->getChild(1)->gameObject()->getComponent<engine::Text>())
            text->setText(GainAmount > 0 ? std::to_string(GainAmount) : std::string());
}

ENGINE_REGISTER(Holder_LoginInfo) {
    t.base<engine::Behaviour>();
    t.field("Image_icon", &Holder_LoginInfo::Image_icon);
    t.field("Text_Amount", &Holder_LoginInfo::Text_Amount);
    t.field("Text_Day", &Holder_LoginInfo::Text_Day);
    t.field("CrossedOverOrCompletedIcon", &Holder_LoginInfo::CrossedOverOrCompletedIcon);
}
