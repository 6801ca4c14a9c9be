#pragma once
// The shape of one kind of koin streak, stored on its template under "Prefabs/Level/KoinStreaks/":
// a polyline of node positions that a chunk walks to lay koins.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "game/base/Gval.h"

class ChunkKoinStreak : public engine::Behaviour {
public:
    Gval::KOINSTREAKTYPES KoinStreakType = Gval::KOINSTREAKTYPES::StraightThreeRow;
    std::vector<engine::Vector3> KoinNodePositions;  // local positions of the node children, in child order

    // Authoring: rebuilds the polyline from the children named "Koin_Node...".
    void UpdateKoinNodes_Editor();
};
