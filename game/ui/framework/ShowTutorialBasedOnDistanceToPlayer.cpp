#include "game/ui/framework/ShowTutorialBasedOnDistanceToPlayer.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(ShowTutorialBasedOnDistanceToPlayer) { t.base<engine::Behaviour>(); }

void ShowTutorialBasedOnDistanceToPlayer::update() {}

void ShowTutorialBasedOnDistanceToPlayer::lateUpdate() {}
