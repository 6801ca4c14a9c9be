// The player's spending checks of the project helpers: they read the balances of the player's record.
#include "game/base/AppState.h"
#include "game/base/ProjectTools.h"
#include "game/playerdata/UserData.h"

namespace {

int currencyOf(UserData::IntValues slot, bool& known) {
    UserData* data = AppState::userData();
    known = data != nullptr;
    return known ? data->getInt(slot) : 0;
}

}  // namespace

bool ProjectTools::EnoughCurrencyToBuy(int amount) {
    bool known = false;
    const int have = currencyOf(UserData::IntValues::Currency, known);
    return known && have >= amount;
}

bool ProjectTools::EnoughBuildingResourcesToBuy(int amount) {
    bool known = false;
    const int have = currencyOf(UserData::IntValues::Currency2, known);
    return known && have >= amount;
}

