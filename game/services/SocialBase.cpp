#include "game/services/SocialBase.h"

#include "engine/scene/TypeRegistry.h"
#include "game/frame/FeatureOnOff.h"
#include "game/frame/Settings.h"

void SocialBase::authenticate(std::function<void()> /*callback*/) {
    if (!Settings::instance || !Settings::instance->features || !Settings::instance->features->networking) return;
    if (loggedIn()) {
        logOut();
        return;
    }
    // The sign-in starts only while the client is logged in to the game server, which the online
    // connection reports; this build has no such connection yet.
}

ENGINE_REGISTER(SocialBase) {
    t.base<engine::Behaviour>();
}
