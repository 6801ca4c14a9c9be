#pragma once
// The privacy canvas's error view: one of its two messages, the wrong e-mail address or the
// request that was not carried out.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class ErrorPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ErrorPanel_INCORRECTEMAIL;  // authored
    engine::Ref<engine::GameObject> ErrorPanel_DATANOTERASED;   // authored

    // INCORRECTEMAIL (0) shows the e-mail message, the other reasons the data-not-erased one.
    void ErrorReason(int reason);
    // The view's button: hides it again.
    void Dismiss();
};
