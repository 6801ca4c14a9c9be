/*
 * Makes the component known to the type registry under its behaviour base.
 */
#include "game/ui/framework/Button_dailybonuscollect.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(Button_dailybonuscollect) {
    t.base<engine::Behaviour>();
}
