/*
 * Registers the row's variants and its userDataType with the type registry under their field
 * names; the component only holds these values and runs no logic.
 */
#include "game/ui/framework/UI_Event_Holder.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER(UI_Event_Holder) {
    t.base<engine::Behaviour>();
    t.field("Vehicle_Event_UI", &UI_Event_Holder::Vehicle_Event_UI);
    t.field("Letters_Event_UI", &UI_Event_Holder::Letters_Event_UI);
    t.field("Daily_Theme_UI", &UI_Event_Holder::Daily_Theme_UI);
    t.field("CollectAllTreasures_UI", &UI_Event_Holder::CollectAllTreasures_UI);
    t.field("userDataType", &UI_Event_Holder::userDataType);
}
