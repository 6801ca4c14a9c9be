#pragma once
// The upgrade-part view of a vehicle in the reward panels: the panels fill its bars and picture.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class RectTransform;
}

class VehicleGachaPartsView : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> Stat_Bar_Prefab, ExtraPartPrefab, Stat_Bar_LevelProgress;
    engine::Ref<engine::Image> VehicleImage;
};
