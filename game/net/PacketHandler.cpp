#include "game/net/PacketHandler.h"

#include "engine/scene/TypeRegistry.h"
#include "game/playerdata/LocalSave.h"

void PacketHandler::awake() {
    NetworkPacketHandler::awake();
    instance = this;
}

void PacketHandler::onDestroy() {
    if (instance.get() == this) instance.reset();
    NetworkPacketHandler::onDestroy();
}

void PacketHandler::update() { _update(); }

void PacketHandler::resetStaticState() {
    userNick.reset();
    userId = 0;
    DDNAResponseReceived = false;
    saveDataReceived = false;
    clientConfigReceived = false;
    connected = false;
    isoCountryCode.clear();
}

bool PacketHandler::storeLocalSaveData() { return localProgress && LocalSave::storeNow(); }

void PacketHandler::flushLocalSaveData() { LocalSave::storeNow(); }

ENGINE_REGISTER(PacketHandler) {
    t.base<NetworkPacketHandler>();
}
