// The end of a run: the crash view, the continue and the crash snapshot.

#include "engine/loop/Time.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "game/run/actors/Camera_GameMode.h"
#include "game/run/actors/CharacterData.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/world/LevelController.h"
#include "game/ui/framework/GUIPanels.h"

void LevelController::EndLevel(engine::GameObject*) {
    if (EndCrashSkybox) engine::RenderSettings::setSkybox(EndCrashSkybox);
    // the first crash camera after a fall, else any of them
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    const bool fell = vehicle && vehicle->DeathByFalling;
    if (!CineMachineObjects.empty()) {
        const size_t i = fell ? 0 : size_t(engine::Random::range(0, int(CineMachineObjects.size())));
        if (engine::GameObject* c = CineMachineObjects[i].get()) c->setActive(true);
    }
    gameEnded = true;
    if (vehicle) vehicle->setEnabled(false);
    if (Camera_GameMode* cam = Camera_GameModeScript.get()) {
        cam->setEnabled(false);
        if (engine::GameObject* light = cam->DirectionalLight_ragdolls.get()) light->setActive(true);
    }
    ShowGUIPanelContinueAfterFrames = 3;
}

void LevelController::ContinueRun() {
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    if (vehicle) {
        vehicle->setEnabled(true);
        if (vehicle->extraTransforms.size() > 4 && vehicle->extraTransforms[4]) vehicle->extraTransforms[4]->setActive(true);
        if (ObjectGlobalInfo* info = vehicle->myObjectGlobalInfo.get()) {
            info->killed = false;
            info->setId();
        }
        if (vehicle->myData) vehicle->health = vehicle->myData->getBaseStatFlatValue(Gval::STATTYPE::Health);
    }
    for (const auto& b : buddiesOnRideList)
        if (ObjectGlobalInfo* buddy = b.get()) buddy->gameObject()->setActive(true);
    if (Camera_GameMode* cam = Camera_GameModeScript.get()) cam->setEnabled(true);
    gameEnded = false;
    engine::Time::setTimeScale(1);
    engine::Time::setFixedDeltaTime(0.02f);
    GUIPanels::closePanel(Gval::GUIPANEL::MenuCanvas_continue);
    if (vehicle) {
        vehicle->finishJump();
        vehicle->setSpeedBuffValue(-20, 2);
        vehicle->ForceVehiclePositionToMiddleLane();
    }
}

void LevelController::stepEndOfRun() {}

void LevelController::EnableEndLookAtCinemachineCameraAndDisableOthers() {}

engine::Routine LevelController::TakeRenderTexturePicture() { co_return; }
