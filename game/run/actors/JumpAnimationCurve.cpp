/*
 * Computes the height of a jump from distance travelled instead of from time. setValues stores the
 * arc's length, height and callback, and each physics step then adds the player's forward
 * movement, evaluates the curve and leaves the result in yPosition for others to read. When the
 * arc is over, the callback tells the starter.
 */
#include "game/run/actors/JumpAnimationCurve.h"

#include "engine/core/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/run/actors/MainCharacterController.h"

// The arc advances after the follow body and before the vehicle reads it in the same step.
ENGINE_REGISTER(JumpAnimationCurve) {
    t.base<engine::Behaviour>();
    t.order(-10);
    t.field("animationCurve", &JumpAnimationCurve::animationCurve);
    t.field("useGeneralCurveAsset", &JumpAnimationCurve::useGeneralCurveAsset);
    t.field("jumpHeight", &JumpAnimationCurve::jumpHeight);
}

namespace {
const GeneralConfigsAsset* configs() {
    ResLoad* r = ResLoad::instance.get();
    return r ? r->generalConfigsAsset.get() : nullptr;
}

// The player vehicle's forward position: the body's, else its transform's.
float playerZ() {
    MainCharacterController* v = Gval::mainCharacterController.get();
    if (!v) return 0;
    if (engine::Rigidbody* rb = v->myRigidbody.get()) return rb->position().z;
    return v->transform()->position().z;
}

bool playerInJetPack() {
    MainCharacterController* v = Gval::mainCharacterController.get();
    return v && v->moveFlagCheck(Gval::MovementMode::JetPack);
}
}  // namespace

void JumpAnimationCurve::awake() {
    const GeneralConfigsAsset* g = configs();
    myAnimationCurve = useGeneralCurveAsset && g ? g->generalJumpCurve : animationCurve;
    originalJumpHeight = jumpHeight;
}

void JumpAnimationCurve::setValues(float jumpDistance, JumpDoneDel jumpDoneDel, float height) {
    // short jumps (the swipe's) have their own shape
    if (const GeneralConfigsAsset* g = configs())
        myAnimationCurve = jumpDistance <= 40 ? g->generalInputJumpCurve : g->generalJumpCurve;
    // The height is held between 0 and 55, so a request for 60 gives 55.
    jumpHeight = engine::Mathf::Clamp(height, 0.0f, 55.0f);
    callBackDel = std::move(jumpDoneDel);
    journeyLength = 0;
    currentTime = 0;
    distance = jumpDistance;
    jumping = true;
    lastZPos = playerZ();
}

void JumpAnimationCurve::fixedUpdate() {
    if (!jumping) return;
    const float z = playerZ();
    journeyLength += z - lastZPos;
    // After 10 units of a 40 unit jump the progress is 0.25. A distance of zero or less counts as
    // finished and ends on the first step.
    currentTime = distance > 0 ? journeyLength / distance : 1;
    yPosition = myAnimationCurve.evaluate(currentTime) * jumpHeight;
    // the done callback may start the next arc at once: it runs last
    bool done = false, playEffect = false;
    // Under a jetpack the arc ends just past its middle and the callback is told to play no
    // effect.
    if (playerInJetPack() && currentTime > 0.5f) {
        done = true;
    } else if (currentTime > 0.99f) {
        done = true;
        playEffect = true;
    }
    lastZPos = z;
    if (done) {
        jumping = false;
        jumpHeight = originalJumpHeight;
        // The callback is copied before the call, because a new setValues from inside it replaces
        // callBackDel while it is still running.
        if (JumpDoneDel cb = callBackDel) cb(playEffect);
    }
}
