#include "game/frame/Main.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

// Partial while the frame controller is being written: the data records and the selected theme.

void Main::awake() {
    ZeroVector = engine::Vector3(0, 0, 0);
    UpVector = engine::Vector3(0, 1, 0);
    DownVector = engine::Vector3(0, -1, 0);
    ForwardVector = engine::Vector3(0, 0, 1);
    RightVector = engine::Vector3(1, 0, 0);
    OneVector = engine::Vector3(1, 1, 1);
    gameState = Gval::GAMESTATE::Init;
    instance = this;
    engine::dontDestroyOnLoad(gameObject());
    PlayStateValuesInfo = std::make_shared<PlayStateValues>();
    GamePlayValues = std::make_shared<GamePlayData>();
    userData = std::make_shared<UserData>();
}

void Main::onDestroy() {}
void Main::update() {}
void Main::onApplicationPause(bool) {}


Gval::THEME Main::GetSelectedTheme() { return Gval::THEME(userData->getInt(UserData::IntValues::Selected_THEME)); }
int Main::GetPlayerLevel() const { return userData->getInt(UserData::IntValues::PlayerLevel); }

ENGINE_REGISTER(Main) {
    t.base<engine::Behaviour>();
}
