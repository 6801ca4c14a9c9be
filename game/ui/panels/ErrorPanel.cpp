/*
 * Shows the message that fits a reason code and lets the view be closed. ErrorReason does not
 * activate the panel's own object; that is up to the caller.
 */
#include "game/ui/panels/ErrorPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/ui/panels/StandaloneCanvas_UserDataInfo.h"

void ErrorPanel::ErrorReason(int reason) {
    // Both go off first, so a message from an earlier error cannot stay beside the new one.
    if (ErrorPanel_INCORRECTEMAIL) ErrorPanel_INCORRECTEMAIL->setActive(false);
    if (ErrorPanel_DATANOTERASED) ErrorPanel_DATANOTERASED->setActive(false);
    using R = StandaloneCanvas_UserDataInfo::ERRORREASON;
    // The range test below needs the reasons from DATANOTERASED to Timeout to stay consecutive. A
    // reason outside both branches leaves both messages hidden.
    if (reason == int(R::INCORRECTEMAIL)) {
        if (ErrorPanel_INCORRECTEMAIL) ErrorPanel_INCORRECTEMAIL->setActive(true);
    } else if (reason >= int(R::DATANOTERASED) && reason <= int(R::Timeout)) {
        if (ErrorPanel_DATANOTERASED) ErrorPanel_DATANOTERASED->setActive(true);
    }
}

void ErrorPanel::Dismiss() { gameObject()->setActive(false); }

ENGINE_REGISTER(ErrorPanel) {
    t.base<engine::Behaviour>();
    t.field("ErrorPanel_INCORRECTEMAIL", &ErrorPanel::ErrorPanel_INCORRECTEMAIL);
    t.field("ErrorPanel_DATANOTERASED", &ErrorPanel::ErrorPanel_DATANOTERASED);
    t.method("ErrorReason", &ErrorPanel::ErrorReason);
    t.method("Dismiss", &ErrorPanel::Dismiss);
}
