#include "game/run/actors/CharacterBase.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(CharacterBase) {
    t.base<engine::Behaviour>();
    t.field("characterRadious", &CharacterBase::characterRadious);
}
