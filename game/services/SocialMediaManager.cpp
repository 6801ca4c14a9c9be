#include "game/services/SocialMediaManager.h"

#include "engine/scene/TypeRegistry.h"
#include "game/services/SocialMediaFacebook.h"
#include "game/services/SocialMediaGooglePlay.h"

ENGINE_REGISTER(SocialMediaManager) {
    t.base<engine::Behaviour>();
    t.field("facebook", &SocialMediaManager::facebook);
    t.field("gplay", &SocialMediaManager::gplay);
}
