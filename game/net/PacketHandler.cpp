#include "game/net/PacketHandler.h"

#include "engine/scene/TypeRegistry.h"

void PacketHandler::awake() { instance = this; }

void PacketHandler::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void PacketHandler::resetStaticState() {
    userNick.reset();
    userId = 0;
    DDNAResponseReceived = false;
    saveDataReceived = false;
    clientConfigReceived = false;
    connected = false;
    isoCountryCode.clear();
}

ENGINE_REGISTER(PacketHandler) {
    t.base<engine::Behaviour>();
}
