#pragma once
// What every part of the game shares while it runs, apart from the frame controller itself: the
// application's state, the cameras in use, the signed-in account and the fixed direction vectors.
// Main names these as its own class-level members (they refer here), and its records are reached
// through the accessors below, so code that needs only these does not depend on the whole frame
// controller.

#include <memory>

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"

namespace engine {
class GameObject;
}
namespace Jobs {
struct AccountData;
}
class DummyEventSystem;
class GamePlayData;
class PlayStateValues;
class UserData;

struct AppState {
    static inline Gval::GAMESTATE gameState = Gval::GAMESTATE::DatabaseLoad;
    static inline engine::Ref<engine::GameObject> activeCamera;
    static inline engine::Ref<engine::GameObject> playerCamera;
    static inline engine::Ref<engine::GameObject> darkenedCamera;
    static inline engine::Ref<DummyEventSystem> DummyEventSystemInstance;
    static inline engine::Vector3 ZeroVector{0, 0, 0};
    static inline engine::Vector3 UpVector{0, 1, 0};
    static inline engine::Vector3 DownVector{0, -1, 0};
    static inline engine::Vector3 ForwardVector{0, 0, 1};
    static inline engine::Vector3 RightVector{1, 0, 0};
    static inline engine::Vector3 OneVector{1, 1, 1};
    // The start-up waits for the weekly reply while this is set.
    static inline bool WaitingDDNARequest = false;
    static inline std::shared_ptr<Jobs::AccountData> account;

    // The frame controller's records, or null while there is no frame controller (or no record yet).
    // The owner of the player's progress is PlayerProgress::current().
    static UserData* userData() { return userDataSource ? userDataSource() : nullptr; }
    static PlayStateValues* playState() { return playStateSource ? playStateSource() : nullptr; }
    static GamePlayData* run() { return runSource ? runSource() : nullptr; }
    // The menu hub exists: the start-up has reached the menu (it stays through the runs).
    static bool menuRunning() { return menuSource && menuSource(); }

    // Where the records are found; the frame controller fills these in.
    static inline UserData* (*userDataSource)() = nullptr;
    static inline PlayStateValues* (*playStateSource)() = nullptr;
    static inline GamePlayData* (*runSource)() = nullptr;
    static inline bool (*menuSource)() = nullptr;
};
