#pragma once
// Small lookups the run's pickups share: the run record, the player's place and the pickup sound.

#include "engine/core/Vector3.h"
#include "game/frame/Main.h"

namespace pickupcredit {

// The record of the running run, or null outside a run.
Main::GamePlayData* runRecord();
// Where the player vehicle is; the origin without one.
engine::Vector3 playerPosition();
// The pickup sound at the player.
void playKoinGet(float volume, float pitch);

}  // namespace pickupcredit
