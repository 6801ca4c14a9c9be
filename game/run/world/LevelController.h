#pragma once
// The run controller: one per run scene, reached by other run code through its instance.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/frame/Gval.h"
#include "game/run/actors/ObjectGlobalInfo.h"

class PreloadedRuntimeResources;

class LevelController : public engine::Behaviour {
public:
    static inline engine::Ref<LevelController> instance;
    static inline Gval::THEME CurrentTheme = Gval::THEME::WOODS;  // the theme of this run

    // The run's preloaded caches, a component on this object.
    engine::Ref<PreloadedRuntimeResources> PreloadedRuntimeResourcesScript;

    // The characters of the run that can be hit (hunters and the like).
    std::vector<engine::Ref<ObjectGlobalInfo>> activeCharacters;

    void awake() override;
    void onDestroy() override;
};
