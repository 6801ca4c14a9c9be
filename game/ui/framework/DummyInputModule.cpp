/*
 * Forwards pointer exit and enter to the engine's helper with the arguments unchanged, and keeps
 * no state of its own.
 */
#include "game/ui/framework/DummyInputModule.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerInputHelper.h"

void DummyInputModule::pHandlePointerExitAndEnter(engine::PointerEventData& data, engine::GameObject* newEnter) {
    engine::PointerInputHelper::handlePointerExitAndEnter(data, newEnter);
}

ENGINE_REGISTER(DummyInputModule) {
    t.base<engine::Behaviour>();
}
