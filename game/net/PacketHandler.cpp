#include "game/net/PacketHandler.h"

#include "engine/scene/TypeRegistry.h"

void PacketHandler::awake() { instance = this; }

void PacketHandler::onDestroy() {
    if (instance.get() == this) instance.reset();
}

ENGINE_REGISTER(PacketHandler) {
    t.base<engine::Behaviour>();
}
