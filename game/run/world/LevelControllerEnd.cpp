// The end of a run: the crash view, the continue and the crash snapshot.

#include <algorithm>
#include <string>

#include "engine/core/Convert.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Rect.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/base/AudioLoading.h"
#include "game/base/AudioResLoad.h"
#include "game/base/AppState.h"
#include "game/base/GameClock.h"
#include "game/base/RenderTimeCollector.h"
#include "game/playerdata/UserData.h"
#include "game/progression/GamePlayData.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/TaskHandler.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/progression/CharacterData.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/world/HudNotice.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/cameras/SnapshotSquare.h"
#include "game/services/Analytics.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanelBase.h"
#include "game/ui/framework/GUIPanels.h"

namespace {

// The gameplay camera: the run camera's first child.
engine::GameObject* gameplayCamera(const engine::GameObject* holder) {
    if (!holder || holder->transform()->childCount() == 0) return nullptr;
    return holder->transform()->getChild(0)->gameObject();
}

} // namespace

// The wreck and the rider were thrown by the vehicle's own crash; the end of the run adds no force.
void LevelController::EndLevel(engine::GameObject*) {
    Camera_GameMode* cam = Camera_GameModeScript.get();
    if (cam && cam->Panorama) cam->Panorama->setActive(false);
    if (EndCrashSkybox) engine::RenderSettings::setSkybox(EndCrashSkybox);

    // the first crash camera after a fall, else any of them
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    const bool fell = vehicle && vehicle->DeathByFalling;
    const int cameras = int(CineMachineObjects.size());
    CinemachineObjectIndex = fell || cameras == 0 ? 0 : engine::Random::range(0, cameras);
    Main_Camera_Snapshot.reset();
    if (CinemachineObjectIndex < cameras)
        if (engine::GameObject* c = CineMachineObjects[size_t(CinemachineObjectIndex)].get())
            if (c->transform()->childCount() > 1) Main_Camera_Snapshot = c->transform()->getChild(1)->gameObject();

    gameEnded = true;
    dropSpareChunks();
    GameClock::slowDownTime(0.05f, 8, 3);

    // the vehicle stops steering and the run camera stops following; the crash camera films
    if (vehicle) vehicle->setEnabled(false);
    if (cam) cam->setEnabled(false);
    ShowGUIPanelContinueAfterFrames = 3;

    // the run's frame-rate figures, when they were measured
    if (RenderTimeCollector* frames = RenderTimeCollector::instance.get())
        if (Analytics::Analytics_Session_RunEnd) {
            Analytics::Analytics_Session_RunEnd->average_fps = frames->getAvgFps();
            Analytics::Analytics_Session_RunEnd->average_rendertime = frames->getAvgRenderTime();
        }
    // after a skipped tutorial anti-aliasing was forced on: this run's frame rate decides it now, once
    if (PlayStateValues* play = AppState::playState(); play && play->MeasureAntiAliasingSettingIfTutorialIsSkipped) {
        if (decideAntiAliasing) decideAntiAliasing();
        play->MeasureAntiAliasingSettingIfTutorialIsSkipped = false;
    }

    if (cam)
        if (engine::GameObject* light = cam->DirectionalLight_ragdolls.get()) light->setActive(true);
}

namespace {

// After a fall the vehicle lies in the gap: it goes on from the first solid road ahead of it, on
// the middle lane at the road's height, so that it does not fall again at once.
void putBackOnTheRoad(MainCharacterController& vehicle, engine::GameObject* follow) {
    const engine::Vector3 at = vehicle.transform()->position();
    constexpr float kStep = 2, kAhead = 200;
    for (float dz = 0; dz <= kAhead; dz += kStep) {
        engine::RaycastHit hit;
        const engine::Vector3 from(0, at.y + 40, at.z + dz);
        if (!engine::Physics::raycast(from, engine::Vector3::down(), hit, 120, Gval::layer_Blocker_Terrain) ||
            !hit.collider || hit.collider->gameObject()->compareTag("bc") || hit.point.y < -0.5f)
            continue;
        vehicle.transform()->setPosition(engine::Vector3(0, hit.point.y, hit.point.z));
        // the vehicle keeps to the run camera's follow point along the road: it moves on with it
        if (follow) {
            const engine::Vector3 f = follow->transform()->position();
            follow->transform()->setPosition(engine::Vector3(f.x, f.y, hit.point.z));
        }
        vehicle.currentGroundLevel = hit.point.y;
        vehicle.groundLevelTarget = hit.collider->gameObject();
        return;
    }
}

}  // namespace

void LevelController::ContinueRun() {
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    if (vehicle && vehicle->DeathByFalling) {
        Camera_GameMode* cam = Camera_GameModeScript.get();
        putBackOnTheRoad(*vehicle, cam ? cam->Camera_follow_object.get() : nullptr);
        vehicle->DeathByFalling = false;
    }
    if (vehicle) {
        vehicle->setEnabled(true);
        const auto& extra = vehicle->extraTransforms;
        if (extra.size() > 4 && extra[4]) extra[4]->setActive(true);
        if (extra.size() > 2 && extra[2] && extra[2]->transform()->childCount() > 0)
            extra[2]->transform()->getChild(0)->gameObject()->setActive(true);
        if (ObjectGlobalInfo* info = vehicle->myObjectGlobalInfo.get()) {
            info->killed = false;
            info->setId();
        }
        // full base health; a vehicle's health comes from its upgrade table, not its base stats,
        // so a stat of none gives back the health the run started it with
        if (vehicle->myData) vehicle->health = vehicle->myData->getBaseStatFlatValue(Gval::STATTYPE::Health);
        if (vehicle->health <= 0) vehicle->health = vehicle->maxHealth;
    }
    for (const auto& b : buddiesOnRideList)
        if (ObjectGlobalInfo* buddy = b.get()) buddy->gameObject()->setActive(true);
    Camera_GameMode* cam = Camera_GameModeScript.get();
    if (cam) cam->setEnabled(true);

    gameEnded = false;
    GameClock::slowTime = false;
    GameClock::setTimeScale(this, 1);
    engine::Time::setFixedDeltaTime(0.02f);
    GUIPanels::closePanel(Gval::GUIPANEL::MenuCanvas_continue);

    // the thrown ragdolls go
    for (const auto& focus : endCameraFocusObjects)
        if (engine::GameObject* o = focus.get()) engine::destroy(o->transform()->root()->gameObject());
    endCameraFocusObjects.clear();

    // the view goes back to the run camera: crash cameras off, the gameplay camera and backdrop on
    for (const auto& c : CineMachineObjects)
        if (c) c->setActive(false);
    if (CineMachineObjects_EndLookAt) CineMachineObjects_EndLookAt->setActive(false);
    if (engine::GameObject* view = gameplayCamera(Main_Camera_Holder.get())) view->setActive(true);
    if (cam) {
        if (cam->Panorama) cam->Panorama->setActive(true);
        if (cam->DirectionalLight_ragdolls) cam->DirectionalLight_ragdolls->setActive(false);
    }

    endDelay = originalEndDelay;
    if (vehicle) {
        vehicle->finishJump();
        vehicle->setSpeedBuffValue(-20, 2);
        vehicle->ForceVehiclePositionToMiddleLane();
    }
}

void LevelController::stepEndOfRun() {
    // the end command, once the delay has run out in real time, on every frame until the menu loads
    endDelay -= engine::Time::unscaledDeltaTime();
    if (endDelay < 0) {
        if (EventHandler::currentTutorialAsset) EventHandler::eventReceivedTarget(Loc::ID::button_menu, "skip_end", transform());
        else EventHandler::eventReceivedTarget(Loc::ID::event_end_level, "", transform());
    }

    // the middle of the thrown ragdolls; destroyed parts still count in the divisor
    engine::Vector3 sum;
    for (const auto& focus : endCameraFocusObjects)
        if (engine::GameObject* o = focus.get()) sum = sum + o->transform()->position();
    const float focusZ = endCameraFocusObjects.empty() ? vehicleZ() : sum.z / float(endCameraFocusObjects.size());

    if (!endCameraFocusObjects.empty()) {
        EnableCinemachineAfterTime -= engine::Time::deltaTime();
        engine::GameObject* crashCamera = CinemachineObjectIndex >= 0 && size_t(CinemachineObjectIndex) < CineMachineObjects.size()
                                              ? CineMachineObjects[size_t(CinemachineObjectIndex)].get()
                                              : nullptr;
        if (EnableCinemachineAfterTime < 0 && crashCamera && !crashCamera->activeSelf()) {
            crashCamera->setActive(true);
            if (engine::GameObject* view = gameplayCamera(Main_Camera_Holder.get())) view->setActive(false);
        }
        // its aim follows the middle of the wreck's parts that are still there: a single part
        // flung away would take the picture off the wreck
        engine::Vector3 middle;
        int parts = 0;
        for (const auto& focus : endCameraFocusObjects)
            if (engine::GameObject* o = focus.get()) {
                middle = middle + o->transform()->position();
                ++parts;
            }
        if (crashCamera && parts > 0 && crashCamera->transform()->childCount() > 0)
            crashCamera->transform()->getChild(0)->setPosition(middle / float(parts));
    }

    // a rider thrown forward still adds distance
    if (GamePlayData* run = AppState::run()) run->distance_travelled = std::max(run->distance_travelled, engine::toInt(focusZ));
}

void LevelController::EnableEndLookAtCinemachineCameraAndDisableOthers() {
    for (const auto& c : CineMachineObjects)
        if (c) c->setActive(false);
    if (engine::GameObject* lookAt = CineMachineObjects_EndLookAt.get()) {
        lookAt->setActive(true);
        if (lookAt->transform()->childCount() > 0 && !buddiesOnRideList.empty())
            if (ObjectGlobalInfo* rider = buddiesOnRideList[0].get())
                lookAt->transform()->getChild(0)->setPosition(rider->transform()->position());
    }
    EnableCinemachineAfterTime = 555;
}

engine::Routine LevelController::spreadOverFrames(std::function<bool()> step) {
    for (;;) {
        co_await engine::nextFrame();
        if (!step || !step()) co_return;
    }
}

engine::Routine LevelController::TakeRenderTexturePicture() {
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    const engine::Vector3 at = vehicle ? vehicle->transform()->position() : engine::Vector3();

    // the shutter, the HUD out of the way and the clock stopped
    if (AudioLoading* audio = AudioLoading::instance.get())
        if (AudioResLoad* sounds = AudioResLoad::instance.get())
            audio->playAudioIn_Menu(at, sounds->returnAudioFile(AudioResLoad::SOUNDEFFCLIPS::game_effect_polaroidclick), 1, false);
    HudNotices::post(HudNotice::CrashPicture);
    if (pictureStarts) pictureStarts();
    GameClock::setTimeScale(this, 0);

    // the overlay (it shows its logo), drawn by the crash camera's picture camera
    GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_snap_shot);
    GUIPanelBase* overlay = GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_snap_shot);
    snapShotCanvas = overlay ? overlay->gameObject() : nullptr;
    engine::Camera* camera = Main_Camera_Snapshot ? Main_Camera_Snapshot->getComponent<engine::Camera>() : nullptr;
    if (!camera) engine::Log::warning("LevelController: the crash camera has no picture camera; the picture stays blank");
    if (overlay && camera)
        if (auto* canvas = overlay->getComponent<engine::Canvas>()) canvas->setWorldCamera(camera);

    // a new record shows the score on the overlay; texts worded "NEW..." or "SCO..." keep their words
    const int score = AppState::run() ? AppState::run()->score : 0;
    const int record = AppState::userData() ? AppState::userData()->getInt(UserData::IntValues::RecordScore) : 0;
    if (overlay)
        for (engine::Text* text : overlay->gameObject()->getComponentsInChildren<engine::Text>(true)) {
            if (record < score) {
                text->setEnabled(true);
                if (text->text().rfind("NEW", 0) != 0 && text->text().rfind("SCO", 0) != 0) text->setText(std::to_string(score));
            } else {
                text->setEnabled(false);
            }
        }

    // one frame of the whole screen off-screen, then its middle square: the shorter side of the
    // screen, centred on both axes, so a portrait or a landscape window reads inside the picture
    const int width = engine::Screen::width(), height = engine::Screen::height();
    auto target = std::make_shared<engine::RenderTexture>(width, height, 16);
    engine::RenderTexture::setActive(target.get());
    if (camera) {
        camera->targetTexture = target;
        camera->render();
    }
    const engine::Rect square = SnapshotSquare(width, height);
    auto picture = std::make_shared<engine::Texture2D>(int(square.width), int(square.height), engine::TextureFormat::RGB24, false);
    picture->readPixels(square, 0, 0);
    picture->apply();
    if (GamePlayData* run = AppState::run()) run->picture_tex = picture;
    endDelay = 0.5f;

    if (camera) camera->targetTexture.reset();
    engine::RenderTexture::setActive(nullptr);
    target->discardContents();
    target->release();
    GUIPanels::closePanel(Gval::GUIPANEL::MenuCanvas_snap_shot);
    target.reset();
    co_await engine::nextFrame();

    // the count of pictures and its achievement
    UserData* ud = AppState::userData();
    if (!ud) co_return;
    const int taken = ud->getInt(UserData::IntValues::Stats_PicturesTaken) + 1;
    ud->setInt(UserData::IntValues::Stats_PicturesTaken, taken);
    if (TaskHandler* tasks = TaskHandler::instance.get())
        tasks->TryUpdateProgressPlayerAchievementToSocialPlatform(Loc::ID::achi_takepictures, double(float(taken) / 100.0f * 100.0f));
}
