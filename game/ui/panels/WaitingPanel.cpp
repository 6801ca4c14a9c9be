/*
 * Sends an erase or e-mail request through the canvas and, while that request is still under way,
 * shows a countdown. CallWaitingDialog runs the first step itself, and the countdown routine runs
 * the later ones until activateWaitButton returns false. At the end the canvas is told the stored
 * waitReason and the view hides itself.
 */
#include "game/ui/panels/WaitingPanel.h"

#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/base/Tools.h"

void WaitingPanel::CallWaitingDialog(int id) {
    StandaloneCanvas_UserDataInfo* canvas = StandaloneCanvas_UserDataInfoScript.get();
    if (!canvas) return;
    if (id == 1) {
        waitReason = StandaloneCanvas_UserDataInfo::WAITREASON::ERASEDATA;
        canvas->EraseUserData();
    } else if (id == 0) {
        waitReason = StandaloneCanvas_UserDataInfo::WAITREASON::FETCHEMAIL;
        canvas->SendDataToEmail();
    }
    // a request that ended at once (a rejected address, a failed send) has its error shown
    // already: no countdown follows
    if (!canvas->requestUnderWay()) return;
    WaitButtonTimer = WaitButtonActivateTime;
    // The view must be active before the first step, because activateWaitButton gives up on an
    // inactive object. Stopping the routines first keeps an earlier countdown from also
    // decrementing the shared timer.
    gameObject()->setActive(true);
    stopAllRoutines();
    if (activateWaitButton()) startRoutine(countdown());
}

bool WaitingPanel::activateWaitButton() {
    if (!gameObject()->activeInHierarchy()) return false;
    if (engine::Text* label = WaitButtonText.get()) {
        const std::array<std::string, 1> args{std::to_string(WaitButtonTimer)};
        label->setText(Tools::stringFormat("{0}", args));
    }
    // The label is set before the decrement, so 5 shows 5, 4, 3, 2, 1, 0 and closes on the step
    // that showed 0, five seconds after the start.
    --WaitButtonTimer;
    if (WaitButtonTimer >= 0) return true;
    if (StandaloneCanvas_UserDataInfo* canvas = StandaloneCanvas_UserDataInfoScript.get()) canvas->waitEnded(waitReason);
    gameObject()->setActive(false);
    return false;
}

// The later steps, one each second of unscaled time; hiding the view ends them.
engine::Routine WaitingPanel::countdown() {
    for (;;) {
        co_await engine::waitRealtime(1.0f);
        if (!activateWaitButton()) co_return;
    }
}

ENGINE_REGISTER(WaitingPanel) {
    using C = WaitingPanel;
    t.base<engine::Behaviour>();
    t.field("StandaloneCanvas_UserDataInfoScript", &C::StandaloneCanvas_UserDataInfoScript);
    t.field("WaitButtonText", &C::WaitButtonText);
    t.field("WaitButtonActivateTime", &C::WaitButtonActivateTime);
    t.method("CallWaitingDialog", &C::CallWaitingDialog);
}
