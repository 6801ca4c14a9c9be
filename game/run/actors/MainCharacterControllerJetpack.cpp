// The vehicle's trails, the flight of an ability item's model off the vehicle when its skill ends,
// the running boost's blink, and the jetpack flight.

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/AppState.h"
#include "game/base/AudioLoading.h"
#include "game/base/ProjectTools.h"
#include "game/base/ResLoad.h"
#include "game/playerdata/UserData.h"
#include "game/run/actors/BlinkBoost.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/SecondaryCharacterController.h"
#include "game/run/actors/SkillActivation.h"
#include "game/run/actors/SkillExecuter.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuCanvas_tutorial.h"
#include "game/ui/framework/TutorialSettings.h"

using engine::GameObject;
using engine::Vector3;

namespace {

LevelController* run() { return LevelController::instance.get(); }

// The rider's animator: the vehicle's own rider, else the run's buddy.
engine::Animator* riderAnimator(const MainCharacterController& v) {
    // A rider that exists but has no animator still wins over the buddy, so the result can be null
    // even with a buddy in the run.
    SecondaryCharacterController* s = v.SecondaryCharacterControllerScript.get();
    if (!s && run()) s = run()->SecondaryCharacterConrollerScript.get();
    return s ? s->anim.get() : nullptr;
}

}  // namespace

// The request is stored in trailOn before the early return, so it is kept on a vehicle without
// trails too. Playing also needs the vehicle not to be killed: setTrail(true) on a killed one
// leaves trailOn true but stops the particle systems.
void MainCharacterController::setTrail(bool on) {
    trailOn = on;
    if (!trailIsAvailable) return;
    const bool play = on && !(myObjectGlobalInfo && myObjectGlobalInfo->killed);
    for (const auto& t : trailParticleSystems)
        if (GameObject* g = t.get())
            if (auto* ps = g->getComponent<engine::ParticleSystem>()) {
                if (play) ps->play();
                else ps->stop();
            }
}

void MainCharacterController::item_skillCallBackDel(GameObject* t) {
    if (!t) return;
    // the spent item flies off the vehicle
    t->transform()->setParent(nullptr, true);
    // A body already on the model is reused; one is added only when there is none, since the throw
    // below needs something to push.
    auto* body = t->getComponent<engine::Rigidbody>();
    if (!body) body = t->addComponent<engine::Rigidbody>();
    // The executer comes off because the model lives on for three more seconds and its skill is
    // already over.
    if (auto* executer = t->getComponent<SkillExecuter>()) engine::destroy(executer);
    // The forward part grows with the camera speed, so at a speed of 20 it is 800 beside the fixed
    // 1000 upward and 300 to the right. The random 200 varies the path from one item to the next.
    body->addForce(Vector3::right() * 300 + ProjectTools::returnRandomDir() * 200 + Vector3::up() * 1000 +
                   Vector3::forward() * (40 * currentCameraSpeed));
    body->addTorque(Vector3::right() * 1000);
    engine::destroy(t, 3);
}

// The blink is switched on only while currentDuration lies strictly between 0 and 4: 3.9 enables
// it, 4 and 0 do not. The flag is only ever set here, so calling this again during the same boost
// just sets it once more.
void MainCharacterController::checkBoostBlink() {
    SkillActivation* boost = activeSkillActivation.get();
    if (!boost || boost->currentDuration <= 0 || boost->currentDuration >= 4) return;
    if (GameObject* instance = boost->instance.get())
        if (auto* blink = instance->getComponent<BlinkBoost>()) blink->blinkBoostEnabled = true;
}

// Changes go to the vehicle in Gval::mainCharacterController; without one, the given instance
// comes back untouched. The caller should keep the returned object, because enabling may have
// created it. Disabling neither destroys nor unparents the model, it just hands it back.
GameObject* MainCharacterController::ActivateJetpack(GameObject* rocketInstance, bool enableJetPack) {
    MainCharacterController* v = Gval::mainCharacterController.get();
    if (!v) return rocketInstance;
    Camera_GameMode* cam = run() ? run()->Camera_GameModeScript.get() : nullptr;
    if (!enableJetPack) {
        // These values undo what the enabling path sets, so the two have to be changed together.
        // In flight the turn multiplier is 0.0016, two fifths of this one, and the vertical move
        // speed is 4 instead of 7.
        v->turnSpeedMultiplyer = 0.004f;
        v->YPositionMoveSpeed = 7;
        v->moveFlagClear(Gval::MovementMode::JetPack);
        if (cam) cam->setCameraSetting(Camera_GameMode::kNormal);
        v->setTrail(true);
        CharacterBase::setRiderAnimations(riderAnimator(*v), Gval::MovementMode::Air, 0);
        return rocketInstance;
    }

    if (AudioLoading* audio = AudioLoading::instance.get())
        audio->playAudioInSpot(v->transform()->position(), AudioResLoad::SOUNDEFFCLIPS::game_effect_jetpackstart, 0.35f,
                               false);
    // A model handed in is reused; the prefab is loaded only when the caller has none.
    GameObject* jetpack = rocketInstance;
    if (!jetpack)
        if (auto t = ResLoad::loadPrefab("Effects/Boost_Jetpack"))
            jetpack = engine::instantiate(t, Vector3(), engine::Quaternion::identity());
    // the first jetpack ever stops the run and explains the flight over the vehicle
    if (UserData* ud = AppState::userData(); ud && ud->getInt(UserData::IntValues::Tuto_JetPack) == 0) {
        EventHandler::TutorialTimeScaleChange(TutorialSettings::TimeScaleSlowDown::PAUSED);
        GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_tutorial);
        if (auto* panel = dynamic_cast<MenuCanvas_tutorial*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_tutorial)))
            panel->showTutorial(Loc::ID::Tuto_ExplainJetPack, false, v->transform(), false, true);
        // Written even if the panel could not be found, so the pause and the explanation are not
        // repeated on the next flight. Without user data the whole step is skipped.
        ud->setInt(UserData::IntValues::Tuto_JetPack, 1);
    }
    // A jump still under way is ended before the jetpack flag goes up, so the flight does not
    // begin in the middle of one.
    v->finishJump();
    v->moveFlagSet(Gval::MovementMode::JetPack);
    v->YPositionMoveSpeed = 4;
    v->turnSpeedMultiplyer = 0.0016f;
    v->setTrail(false);
    if (cam) cam->setCameraSetting(Camera_GameMode::kJetPackHigh);
    // The flight itself is already on at this point; a missing model only skips the scaling, the
    // mounting and the rider's duck.
    if (!jetpack) return nullptr;

    // The factor multiplies the scale the model already has: one at 2 ends at 1.32 on a small
    // vehicle and 1.72 on a medium one. Other sizes, or a vehicle without character data, leave it
    // as it is.
    float scale = 1;
    const CharacterInfoAsset* info = v->myData ? v->myData->characterInfoAsset.get() : nullptr;
    if (info && info->vehicleSize == Gval::VehicleSize::SMALL) scale = 0.66f;
    if (info && info->vehicleSize == Gval::VehicleSize::MEDIUM) scale = 0.86f;
    jetpack->transform()->setLocalScale(jetpack->transform()->localScale() * scale);
    if (GameObject* mount = v->JetPackPosition.get()) {
        // Only the position is taken from the mount; its rotation is not copied.
        jetpack->transform()->setPosition(mount->transform()->position());
        jetpack->transform()->setParent(mount->transform(), true);
    } else if (jetpack->transform()->childCount() > 0) {
        // With no mount the model is neither moved nor parented, and its first child is hidden.
        jetpack->transform()->getChild(0)->gameObject()->setActive(false);
    }
    if (engine::Animator* a = riderAnimator(*v)) a->setTrigger("duck");
    return jetpack;
}
