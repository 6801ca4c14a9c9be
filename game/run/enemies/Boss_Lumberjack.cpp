#include "game/run/enemies/Boss_Lumberjack.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(Boss_Lumberjack) { t.base<CharacterBase>(); }

void Boss_Lumberjack::awake() { setCommonAwakeSettings(Gval::GLOBALTYPE_FLAG::Nothing); }

bool Boss_Lumberjack::UpdateHealth(float, engine::GameObject*, engine::Vector3, float) { return true; }

void Boss_Lumberjack::killCharacter(engine::Vector3, engine::GameObject*) {}

void Boss_Lumberjack::AnimatorEventCall() {}
