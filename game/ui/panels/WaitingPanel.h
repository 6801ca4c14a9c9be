#pragma once
// The privacy canvas's waiting view: started with a request, it counts its authored seconds down
// in whole seconds of unscaled time and then closes, reporting a time-out when the reply is still
// missing. Hiding it ends the countdown.

#include "engine/loop/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/ui/panels/StandaloneCanvas_UserDataInfo.h"

namespace engine {
class Text;
}

class WaitingPanel : public engine::Behaviour {
public:
    engine::Ref<StandaloneCanvas_UserDataInfo> StandaloneCanvas_UserDataInfoScript;  // authored
    engine::Ref<engine::Text> WaitButtonText;                                         // authored
    int WaitButtonActivateTime = 5;                                                   // authored, seconds
    int WaitButtonTimer = 0;
    StandaloneCanvas_UserDataInfo::WAITREASON waitReason = StandaloneCanvas_UserDataInfo::WAITREASON::FETCHEMAIL;

    // 1 starts an erase, 0 an e-mail request; a request that fails at once shows its error
    // without a countdown.
    void CallWaitingDialog(int id);
    // One step of the countdown; false when it ended.
    bool activateWaitButton();

private:
    engine::Routine countdown();
};
