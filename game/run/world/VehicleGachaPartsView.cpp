/*
 * Registers the view's three rectangle references and its image reference by name; it holds no
 * logic, so whoever uses the view does the filling.
 */
#include "game/run/world/VehicleGachaPartsView.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER(VehicleGachaPartsView) {
    t.base<engine::Behaviour>();
    t.field("Stat_Bar_Prefab", &VehicleGachaPartsView::Stat_Bar_Prefab);
    t.field("ExtraPartPrefab", &VehicleGachaPartsView::ExtraPartPrefab);
    t.field("Stat_Bar_LevelProgress", &VehicleGachaPartsView::Stat_Bar_LevelProgress);
    t.field("VehicleImage", &VehicleGachaPartsView::VehicleImage);
}
