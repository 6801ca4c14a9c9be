#include "game/run/actors/CharacterBase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/actors/CharacterData.h"

ENGINE_REGISTER(CharacterBase) {
    t.base<engine::Behaviour>();
    t.field("health", &CharacterBase::health);
    t.field("characterRadious", &CharacterBase::characterRadious);
}

void CharacterBase::awake() { myTransform = gameObject(); }

bool CharacterBase::moveFlagCheck(Gval::MovementMode flag) const {
    return (uint8_t(moveMode) & uint8_t(flag)) != 0;
}
