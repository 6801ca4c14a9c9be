#pragma once
// The start scene's holder of the outside-service components; the start-up copies them into
// the frame controller.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class ADHandler;
class AppsflyerInit;
class SocialMediaManager;

class ProjectPlugins : public engine::Behaviour {
public:
    static inline engine::Ref<ProjectPlugins> instance;

    engine::Ref<SocialMediaManager> socialMedia;
    engine::Ref<::ADHandler> ADHandler;
    engine::Ref<::AppsflyerInit> AppsFlyerInit;

    void awake() override;
};
