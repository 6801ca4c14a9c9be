#pragma once
// Small lookups the run's pickups share: the run record, the player's place, the pickup sound and
// the smash of an obstacle a pickup is pushed into.

#include "engine/core/Vector3.h"
#include "game/progression/GamePlayData.h"

namespace engine {
class GameObject;
}

namespace pickupcredit {

// The record of the running run, or null outside a run.
GamePlayData* runRecord();
// Where the player vehicle is; the origin without one.
engine::Vector3 playerPosition();
// The pickup sound at the player.
void playKoinGet(float volume, float pitch);
// Tells the running run's record's watcher (the HUD) what changed; nothing outside a run.
void tell(GamePlayData::Change what);
// When other is on the obstacles' layer, its obstacle (a part standing for its whole) is smashed.
void smashBlocker(engine::GameObject* other);

}  // namespace pickupcredit
