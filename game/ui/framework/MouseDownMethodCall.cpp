#include "game/ui/framework/MouseDownMethodCall.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "game/run/actors/InputHandler.h"
#include "game/ui/framework/EventHandler.h"

void MouseDownMethodCall::onPointerDown(engine::PointerEventData&) { buttonIsPressed = true; }

void MouseDownMethodCall::onPointerUp(engine::PointerEventData&) { buttonIsPressed = false; }

void MouseDownMethodCall::onPointerClick(engine::PointerEventData& data) {
    InputHandler* input = InputHandler::instance.get();
    if (input && input->inputUsedForFrame) return;
    engine::Transform* sender = replaceTarget ? replaceTarget->transform() : transform();
    EventHandler::eventReceivedTarget(arg2, arg1, sender);
    data.use();
    if ((input = InputHandler::instance.get())) input->inputUsedForFrame = true;
}

ENGINE_REGISTER(MouseDownMethodCall) {
    t.base<engine::Behaviour>();
    t.field("arg1", &MouseDownMethodCall::arg1);
    t.field("arg2", &MouseDownMethodCall::arg2);
    t.field("replaceTarget", &MouseDownMethodCall::replaceTarget);
}
