#pragma once
// Sends a command as game code does, through the dispatcher (the harness itself knows no game
// types).

#include <string>

#include "game/ui/framework/EventHandler.h"

namespace testsupport {

inline void command(Loc::ID id, const std::string& arg = "") { EventHandler::eventReceived(id, arg); }

}  // namespace testsupport
