#pragma once
// One row of the events panels: the variants of the row, which the panels switch between.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/playerdata/UserData.h"

namespace engine {
class RectTransform;
}

class UI_Event_Holder : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> Vehicle_Event_UI, Letters_Event_UI, Daily_Theme_UI, CollectAllTreasures_UI;
    UserData::IntValues userDataType = UserData::IntValues::None;
};
