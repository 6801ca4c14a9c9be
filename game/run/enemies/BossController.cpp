#include "game/run/enemies/BossController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/frame/Main.h"
#include "game/run/actors/CharacterInfoAsset.h"
#include "game/run/world/ChunkScript.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(BossController) { t.base<engine::Behaviour>(); }

void BossController::awake() {
    if (LevelController* run = LevelController::instance.get()) run->BossObject = gameObject();
}

void BossController::onDestroy() {
    LevelController* run = LevelController::instance.get();
    if (run && run->BossObject.get() == gameObject()) run->BossObject.reset();
}

void BossController::onTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* touched = other->gameObject();
    if ((1 << touched->layer()) & Gval::layer_Jumppoint) engine::destroy(touched);
}

void BossController::BossDefeated() {
    LevelController* run = LevelController::instance.get();
    if (!run) return;
    if (firstDefeat && myInfo) run->DynamiCallyChangeLevelGraphicsToDifferentTheme(myInfo->SpecialThemeBonus);
    // the chunks close ahead stay empty: the player is already on them
    float vehicleZ = run->vehicleZ();
    if (engine::GameObject* road = run->TEMP_LevelPeaces.get())
        for (engine::Transform* c : road->transform()->children())
            if (ChunkScript* chunk = c->gameObject()->getComponent<ChunkScript>())
                if (c->position().z - vehicleZ < 150) chunk->PreventAllSpawnings();
    if (Main::instance && Main::instance->PlayStateValuesInfo)
        Main::instance->PlayStateValuesInfo->GamePlayType = Gval::GAMEPLAYTYPE::NORMAL;
}
