/*
 * Makes the marker known to the type registry under its behaviour base.
 */
#include "game/ui/framework/Ability_Randomizer_GridLayout.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(Ability_Randomizer_GridLayout) {
    t.base<engine::Behaviour>();
}
