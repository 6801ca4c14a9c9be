// The menu's part of the project helpers: a button's availability look and arguments.
#include <string>

#include "engine/core/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/base/ProjectTools.h"
#include "game/ui/framework/MouseDownMethodCall.h"

void ProjectTools::setButtonAvailable(engine::Button* button, std::string_view argReason, Loc::ID idIfAvailable,
                                      bool available) {
    if (!button) return;
    MouseDownMethodCall* call = button->getComponent<MouseDownMethodCall>();
    // A button without this component is left as it is, colour included.
    if (!call) return;
    // The button is not disabled here: being unavailable is carried in arg2, which then holds
    // event_button_unavailable instead of the caller's id.
    call->arg2 = available ? idIfAvailable : Loc::ID::event_button_unavailable;
    call->arg1 = std::string(argReason);
    if (auto* image = dynamic_cast<engine::Image*>(button->targetGraphic()))
        image->setColor(available ? engine::Color::green() : engine::Color::white());
}

void ProjectTools::setButtonAvailable(engine::Button* button, std::string_view argReason, bool available) {
    // An available button gets loc_none in arg2, so an id set by an earlier call is replaced.
    setButtonAvailable(button, argReason, Loc::ID::loc_none, available);
}

void ProjectTools::setButtonAvailable(engine::Button* button, Loc::ID idIfAvailable, bool available) {
    // The empty view clears a reason that an earlier call left in arg1.
    setButtonAvailable(button, std::string_view(), idIfAvailable, available);
}

