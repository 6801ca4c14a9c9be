#pragma once
// The command table: buttons and game code send commands (Loc::ID values with a text argument)
// here, and each command's handler runs on the main thread.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/frame/Loc.h"
#include "game/ui/framework/TutorialAsset.h"

namespace engine {
class GameObject;
}

class EventHandler {
public:
    using Handler = std::function<void(const std::string& arg, engine::GameObject* target)>;

    // The tutorial that drives the game now, or none; a tutorial is active while it is set.
    static inline std::shared_ptr<TutorialAsset> currentTutorialAsset;
    // The tutorial step that is current; its tuto_id is loc_none when there is none.
    static inline TutorialAsset::TutorialEvent currentTutorialEvent;
    // The command that ran last.
    static inline Loc::ID currentEvent = Loc::ID::loc_none;
    static inline bool eventsBlocked = false;
    static inline bool inputBlocked = false;

    // Delivers a command through the table.
    static void eventReceived(Loc::ID command, const std::string& arg);
    // Drops the command while events or input are blocked; otherwise records it and runs its
    // handler. A command that is not dropped, with or without a handler, marks the touch input as
    // used for the rest of the frame.
    static void eventReceivedTarget(Loc::ID command, const std::string& arg, engine::GameObject* target);

    // The table: the frame's own commands are there from the start; other subsystems add theirs.
    static void setHandler(Loc::ID command, Handler handler);
    static bool hasHandler(Loc::ID command);

    static bool firstRunTutorialActive();

    // Starts a tutorial step: the current tutorial's step with that id becomes the current step (a
    // step of its own when the tutorial has none). The in-run tutorial panel comes with the
    // tutorial's own code; updatePreviousTutorialPanel says whether it is reused.
    static void SetNewTutorialEvent(Loc::ID tutorialId, bool updatePreviousTutorialPanel);

    // Back to no tutorial, no last command and nothing blocked, for the next account; the table of
    // handlers stays. Run by the application reload.
    static void resetStaticState();

private:
    static std::map<Loc::ID, Handler>& table();
};
