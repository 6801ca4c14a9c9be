/*
 * On awake it builds a model path from the theme's enum name, loads that prefab and makes it a
 * child of the chest. A missing prefab leaves a warning in the log and no model.
 */
#include "game/run/world/pickups/Boost_Underground_Chest.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/progression/PlayerProgress.h"
#include "game/base/ResLoad.h"

ENGINE_REGISTER(Boost_Underground_Chest) {
    t.base<engine::Behaviour>();
    t.field("EntranceObject", &Boost_Underground_Chest::EntranceObject);
}

void Boost_Underground_Chest::awake() { LoadCorretModel(); }

// Each call adds another model and removes none, so call it once per chest.
void Boost_Underground_Chest::LoadCorretModel() {
    // Without player progress the theme falls back to WOODS.
    const Gval::THEME theme = PlayerProgress::current() ? PlayerProgress::current()->GetSelectedTheme() : Gval::THEME::WOODS;
    const std::string path = "Models/Object_Underground_Entrance_" + engine::enumName(theme);
    auto model = ResLoad::loadPrefab(path);
    if (!model) {
        engine::Log::warning("No tunnel entrance Prefabs/", path, ": the underground chest shows none");
        return;
    }
    // If EntranceObject is not set, the model goes to the chest's own position.
    engine::GameObject* at = EntranceObject.get();
    const engine::Vector3 p = at ? at->transform()->position() : transform()->position();
    engine::instantiate(model, p, engine::Quaternion::Euler(0, 180, 0), transform());
}
