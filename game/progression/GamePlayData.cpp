#include "game/progression/GamePlayData.h"

void GamePlayData::setFearFactor(int value) {
    fearfactor = value;
    if (fearFactorMaxedOut || !fearReachesMax) return;
    if (fearReachesMax(*this, value)) {
        changed(Change::FearMaxedOut);
        fearFactorMaxedOut = true;
    }
}

bool GamePlayData::CheckIfNewLeagueIsAchieved() {
    const int record = recordScore ? recordScore() : 0;
    const int before = leagueOf ? leagueOf(previousHighScore) : 0;
    const int now = leagueOf ? leagueOf(record) : 0;
    previousHighScore = record;
    return before < now;
}
