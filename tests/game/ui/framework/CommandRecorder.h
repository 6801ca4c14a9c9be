#pragma once
// Records the commands the dispatcher lets through to their slots, for the life of the recorder.
// Every slot gets a recording handler that then calls the slot's own handler (when passThrough).
// Without a dispatcher in the scene, one is made with its table filled at once.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/ui/framework/EventHandler.h"

namespace testsupport {

class CommandRecorder {
public:
    struct Command {
        Loc::ID id;
        std::string arg;
        engine::Transform* sender;
    };

    explicit CommandRecorder(bool passThrough = true) {
        EventHandler* dispatcher = EventHandler::instance.get();
        if (!dispatcher) dispatcher = engine::GameObject::create("EventHandler")->addComponent<EventHandler>();
        dispatcher->start();
        saved_ = dispatcher->handlers;
        for (size_t i = 0; i < dispatcher->handlers.size(); ++i) {
            EventHandler::DBehaviour own = passThrough ? saved_[i] : EventHandler::DBehaviour();
            dispatcher->handlers[i] = [this, own](Loc::ID id, const std::string& arg, engine::Transform* sender) {
                seen.push_back({id, arg, sender});
                if (onCommand) onCommand(seen.back());
                if (own) own(id, arg, sender);
            };
        }
    }
    ~CommandRecorder() {
        if (EventHandler* dispatcher = EventHandler::instance.get()) dispatcher->handlers = saved_;
    }
    CommandRecorder(const CommandRecorder&) = delete;
    CommandRecorder& operator=(const CommandRecorder&) = delete;

    Loc::ID last() const { return seen.empty() ? Loc::ID::loc_none : seen.back().id; }
    std::vector<Command> seen;
    std::function<void(const Command&)> onCommand;  // told of each command as it comes

private:
    std::vector<EventHandler::DBehaviour> saved_;
};

}  // namespace testsupport
