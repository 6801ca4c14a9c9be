#include "game/progression/ItemData.h"

#include "engine/scene/TypeRegistry.h"
#include "game/progression/ItemAsset.h"

ENGINE_REGISTER(ItemData) {
    t.base<engine::Behaviour>();
    t.field("itemAsset", &ItemData::itemAsset);
    t.field("GlobalType", &ItemData::GlobalType);
    t.field("id", &ItemData::id);
    t.field("id2", &ItemData::id2);
}
