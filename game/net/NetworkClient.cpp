#include "game/net/NetworkClient.h"

#include "engine/scene/TypeRegistry.h"

void NetworkClient::awake() { instance = this; }

void NetworkClient::onDestroy() {
    if (instance.get() == this) instance.reset();
    ++managerGeneration;
}

void NetworkClient::safetyCheck() { ++safetyChecks_; }

ENGINE_REGISTER(NetworkClient) {
    t.base<engine::Behaviour>();
}
