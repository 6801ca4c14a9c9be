#include "game/ui/framework/MouseDownMethodCall.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(MouseDownMethodCall) {
    t.base<engine::Behaviour>();
    t.field("arg1", &MouseDownMethodCall::arg1);
    t.field("arg2", &MouseDownMethodCall::arg2);
}
