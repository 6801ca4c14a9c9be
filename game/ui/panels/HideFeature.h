#pragma once
// Keeps a part of the menu hidden or dimmed until the menu tutorial that opens it is done (and,
// when a slot is named, that slot of the player data holds 1). It decides once, when it starts.

#include <vector>

#include "engine/core/Color.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/Loc.h"
#include "game/playerdata/UserData.h"

namespace engine {
class GameObject;
}

class HideFeature : public engine::Behaviour {
public:
    Loc::ID RequiredTutorialStepToOpenFeature = Loc::ID::loc_none;
    UserData::IntValues RequiredUserDatavalueToOpenFeature = UserData::IntValues::None;
    std::vector<engine::Ref<engine::GameObject>> HideElements;
    std::vector<engine::Ref<engine::GameObject>> DimmedUIElements;
    std::vector<engine::Ref<engine::GameObject>> ShowElements;
    engine::Color dimmedColor{0.5f, 0.5f, 0.5f, 0.5f};

    // Whether the feature is open for this player.
    bool featureOpen() const;
    void start() override;

private:
    engine::Routine keepClosed();
};
