#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectLifecycle.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER(Behaviour) { t.base<Component>(); }

Behaviour::Behaviour() : seq_(ObjectLifecycle::nextSequence()) { addKindTag(kKindTag); }
Behaviour::~Behaviour() {
    // routines that outlive their owner (started during its destruction, or an owner freed
    // without being destroyed first) end when the scheduler next looks at them
    if (routineCount_ && Engine::exists()) Engine::instance().scheduler().ownerGone(this);
}

// The empty base versions mark themselves idle so the loop stops calling them.
void Behaviour::fixedUpdate() {
    idleCallbacks_ |= 1;
    ++idleMarks_;
}
void Behaviour::update() {
    idleCallbacks_ |= 2;
    ++idleMarks_;
}
void Behaviour::lateUpdate() {
    idleCallbacks_ |= 4;
    ++idleMarks_;
}

RoutineHandle Behaviour::startRoutine(Routine routine) { return startRoutine(std::string(), std::move(routine)); }

RoutineHandle Behaviour::startRoutine(std::string name, Routine routine) {
    if (!routine.valid()) return {};
    if (!gameObject() || !gameObject()->activeInHierarchy() || gameObject()->isTemplateObject()) {
        Log::error("cannot start routine '" + name + "' on '" + (gameObject() ? gameObject()->name() : std::string()) +
                   "': the object is inactive");
        return {};
    }
    return RoutineHandle(Engine::instance().scheduler().start(routine.release(), this, std::move(name)));
}

void Behaviour::stopRoutine(std::string_view name) {
    if (Engine::exists()) Engine::instance().scheduler().stopNamed(this, name);
}
void Behaviour::stopRoutine(RoutineHandle handle) {
    if (Engine::exists() && handle.id()) Engine::instance().scheduler().stop(handle.id());
}
void Behaviour::stopAllRoutines() {
    if (Engine::exists()) Engine::instance().scheduler().stopAll(this);
}
bool Behaviour::isRoutineRunning(std::string_view name) const {
    return Engine::exists() && Engine::instance().scheduler().runningNamed(this, name);
}

} // namespace engine
