/*
 * Registers StateMachineBehaviour as a type with no fields of its own.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER(StateMachineBehaviour) {}

} // namespace engine
