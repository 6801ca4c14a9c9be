/*
 * Reaches the player data, play state and run values through Main's instance; each getter returns
 * null while Main or that part is absent.
 */
#include "game/frame/AppState.h"

#include "game/frame/Main.h"

UserData* AppState::userData() {
    Main* m = Main::instance.get();
    return m ? m->userData.get() : nullptr;
}

PlayStateValues* AppState::playState() {
    Main* m = Main::instance.get();
    return m ? m->PlayStateValuesInfo.get() : nullptr;
}

GamePlayData* AppState::run() {
    Main* m = Main::instance.get();
    return m ? m->GamePlayValues.get() : nullptr;
}
