#pragma once
// What every part of the game shares while it runs, apart from the frame controller itself: the
// application's state, the cameras in use, the signed-in account and the fixed direction vectors.
// Main names these as its own class-level members (they refer here), and its records are reached
// through the accessors below, so code that needs only these does not depend on the whole frame
// controller.

#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/base/Gval.h"

namespace engine {
class GameObject;
}
namespace Jobs {
struct AccountData;
}
class ADHandler;
class CharacterData;
class DummyEventSystem;
class GamePlayData;
class Highscores;
class OnlineSession;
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

    // What stays the frame controller's own, reached through the sources it fills in; each is null
    // (or nothing happens) while there is no frame controller.

    // Its records. The owner of the player's progress is PlayerProgress::current().
    static UserData* userData() { return from(userDataSource); }
    static PlayStateValues* playState() { return from(playStateSource); }
    static GamePlayData* run() { return from(runSource); }
    // A fresh record for the run that starts, in place of the last one.
    static GamePlayData* beginRun() { return from(runStarter); }
    // Its online session, ad handler and highscore lists.
    static OnlineSession* session() { return from(sessionSource); }
    static ADHandler* adHandler() { return from(adHandlerSource); }
    static Highscores* highscores() { return from(highscoresSource); }
    // The vehicle and the rider chosen for the next run (the slot, to change the vehicle).
    static std::shared_ptr<CharacterData>* selectedVehicleSlot() { return from(selectedVehicleSource); }
    static std::shared_ptr<CharacterData> selectedVehicle() {
        std::shared_ptr<CharacterData>* slot = selectedVehicleSlot();
        return slot ? *slot : nullptr;
    }
    static std::shared_ptr<CharacterData> selectedCharacter() {
        return selectedCharacterSource ? selectedCharacterSource() : nullptr;
    }
    // The authored road templates.
    static const std::vector<std::shared_ptr<engine::GameObject>>* levelBlocks() { return from(levelBlocksSource); }
    // Its run switches: the vehicle jumps on a swipe up (the first run's tutorial holds that back
    // until its jump zone); every gesture counts (the tutorial asks for one at a time); the hits a
    // buddy on the ride takes.
    static bool* jumpByInput() { return from(jumpByInputSource); }
    static bool* allowAllMovementInputs() { return from(allowAllMovementInputsSource); }
    static int* buddyHitCount() { return from(buddyHitCountSource); }
    // The menu hub exists: the start-up has reached the menu (it stays through the runs).
    static bool menuRunning() { return menuSource && menuSource(); }

    static inline UserData* (*userDataSource)() = nullptr;
    static inline PlayStateValues* (*playStateSource)() = nullptr;
    static inline GamePlayData* (*runSource)() = nullptr;
    static inline GamePlayData* (*runStarter)() = nullptr;
    static inline OnlineSession* (*sessionSource)() = nullptr;
    static inline ADHandler* (*adHandlerSource)() = nullptr;
    static inline Highscores* (*highscoresSource)() = nullptr;
    static inline std::shared_ptr<CharacterData>* (*selectedVehicleSource)() = nullptr;
    static inline std::shared_ptr<CharacterData> (*selectedCharacterSource)() = nullptr;
    static inline const std::vector<std::shared_ptr<engine::GameObject>>* (*levelBlocksSource)() = nullptr;
    static inline bool* (*jumpByInputSource)() = nullptr;
    static inline bool* (*allowAllMovementInputsSource)() = nullptr;
    static inline int* (*buddyHitCountSource)() = nullptr;
    static inline bool (*menuSource)() = nullptr;

private:
    template <class T>
    static T* from(T* (*source)()) {
        return source ? source() : nullptr;
    }
};
