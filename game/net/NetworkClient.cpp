#include "game/net/NetworkClient.h"

#include "engine/scene/TypeRegistry.h"

void NetworkClient::awake() { instance = this; }

void NetworkClient::onDestroy() {
    if (instance.get() == this) instance.reset();
    ++managerGeneration;
}

bool NetworkClient::sendData(const std::uint8_t* data, std::int32_t offset, std::int32_t len) {
    return conThreaded && conThreaded->sendData(data, offset, len);
}

void NetworkClient::shutdownSocket() {
    if (conThreaded) conThreaded->close();
}

void NetworkClient::safetyCheck() { ++safetyChecks_; }

ENGINE_REGISTER(NetworkClient) {
    t.base<engine::Behaviour>();
}
