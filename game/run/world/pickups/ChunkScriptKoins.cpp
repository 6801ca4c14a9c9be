// The chunk's koin streaks: laying koins along the streak shapes once the vehicle is near, the
// older laying over node children, and the authoring operations that find the streaks and preview
// their koins.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/ResLoad.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/world/pickups/ChunkKoinStreak.h"
#include "game/run/world/road/ChunkScript.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/pickups/SingleKoinStreak.h"

namespace {

constexpr int walkStepBudget = 101;

// Walks a polyline of world points from start, a koin every spacing units: each step goes one
// spacing along the current segment, and a step that ends within a spacing of the segment's end
// node continues from exactly that node. Long polylines are cut after the budget of steps.
template <class Place>
void walkPolyline(const std::vector<engine::Vector3>& nodes, engine::Vector3 start, float spacing, Place place) {
    engine::Vector3 c = start;
    place(c);
    int steps = 0;
    for (size_t j = 1; j < nodes.size();) {
        const engine::Vector3 d = (nodes[j] - nodes[j - 1]).normalized();
        c = c + d * spacing;
        place(c);
        if (engine::Vector3::Distance(nodes[j], c) < spacing) {
            c = nodes[j];
            ++j;
        }
        if (++steps >= walkStepBudget) {
            engine::Log::warning("FIXME: Something wen't wrong on koin streak updating!!!");
            return;
        }
    }
}

}  // namespace

void ChunkScript::InstantiateKoinsToKoinStreak_BasedOnType() {
    // no koins under the jetpack's flight: the chunk stays empty
    if (MainCharacterController* vehicle = Gval::mainCharacterController.get())
        if (vehicle->moveFlagCheck(Gval::MovementMode::JetPack)) return;
    if (KoinStreaks.empty() || Amount_Of_Koin_Streaks < 1) return;

    // from a random streak onward, wrapping, each at most once; an empty entry uses up its turn too
    const int count = int(KoinStreaks.size());
    int i = engine::Random::range(0, count);
    for (int visited = 0; visited < count && Amount_Of_Koin_Streaks >= 1; ++visited, i = (i + 1) % count) {
        --Amount_Of_Koin_Streaks;
        engine::GameObject* streak = KoinStreaks[size_t(i)].get();
        if (!streak) continue;
        activeKoinStreak = streak;
        auto* single = streak->getComponent<SingleKoinStreak>();
        if (!single) {
            engine::Log::error("The koin streak ", streak->name(), " of chunk ", gameObject()->name(),
                               " has no SingleKoinStreak");
            continue;
        }
        single->Mirroring = mirrorObjectsValue;
        single->CheckIsObjectOnTopOfAnotherObject();
        auto shapeTemplate = GetKoinStreakResourcePrefabBasedOnType(single->KoinStreakType);
        auto* shape = shapeTemplate ? shapeTemplate->getComponent<ChunkKoinStreak>() : nullptr;
        if (!shape) {
            engine::Log::error("The koin streak shape Prefabs/Level/KoinStreaks/", engine::enumName(single->KoinStreakType),
                               " is missing or has no ChunkKoinStreak");
            continue;
        }
        if (shape->KoinNodePositions.empty()) continue;
        // the walk runs unmirrored; each koin's x is mirrored as it is placed
        const engine::Vector3 s = streak->transform()->position();
        std::vector<engine::Vector3> nodes;
        nodes.reserve(shape->KoinNodePositions.size());
        for (const engine::Vector3& p : shape->KoinNodePositions) nodes.push_back(s + p);
        walkPolyline(nodes, nodes[0] + engine::Vector3(0, 1, 0), koin_frequency_dist,
                     [&](engine::Vector3 at) { instantiateKoin_gameplay(at, streak); });
    }
}

void ChunkScript::InstantiateKoinsToKoinStreak() {
    if (Koin_Streaks.empty()) return;
    // these streaks carry their nodes as children: a mirrored chunk mirrors the nodes themselves,
    // so the koins go where the walk puts them
    if (mirrorObjectsValue < 0)
        for (const auto& entry : Koin_Streaks)
            if (engine::GameObject* streak = entry.get())
                for (engine::GameObject* node : getKoinNodesOnly(streak)) {
                    engine::Vector3 p = node->transform()->localPosition();
                    node->transform()->setLocalPosition(engine::Vector3(-p.x, p.y, p.z));
                }
    const int count = int(Koin_Streaks.size());
    int i = engine::Random::range(0, count);
    for (int visited = 0; visited < count && Amount_Of_Koin_Streaks >= 1; ++visited, i = (i + 1) % count) {
        --Amount_Of_Koin_Streaks;
        engine::GameObject* streak = Koin_Streaks[size_t(i)].get();
        if (!streak) continue;
        activeKoinStreak = streak;
        std::vector<engine::Vector3> nodes;
        for (engine::GameObject* node : getKoinNodesOnly(streak)) nodes.push_back(node->transform()->position());
        if (nodes.empty()) continue;
        auto koin = LevelController::instance ? LevelController::instance->koin_prefab : nullptr;
        if (!koin) return;
        walkPolyline(nodes, nodes[0], koin_frequency_dist, [&](engine::Vector3 at) {
            engine::instantiate(koin, at, engine::Quaternion::identity(), streak->transform());
        });
    }
}

std::shared_ptr<engine::GameObject> ChunkScript::GetKoinStreakResourcePrefabBasedOnType(Gval::KOINSTREAKTYPES type) {
    return ResLoad::loadPrefab("Level/KoinStreaks/" + engine::enumName(type));
}

void ChunkScript::instantiateKoin_gameplay(engine::Vector3 position, engine::GameObject* parent) {
    LevelController* run = LevelController::instance.get();
    if (!run || !run->koin_prefab || !parent) return;
    if (mirrorObjectsValue < 0) position.x *= mirrorObjectsValue;
    engine::instantiate(run->koin_prefab, position, engine::Quaternion::identity(), parent->transform());
}

// ---- authoring ----

void ChunkScript::FindAndSetAllKoinStreaks() {
    KoinStreaks.clear();
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->compareTag("KoinStreak")) KoinStreaks.push_back(child->gameObject());
}

void ChunkScript::deleteKoinObjects(const std::vector<engine::Ref<engine::GameObject>>& streaks) {
    for (const auto& entry : streaks) {
        engine::GameObject* streak = entry.get();
        if (!streak) {
            engine::Log::debug("FIXME: Koin streak was NULL on ", gameObject()->name());
            continue;
        }
        std::vector<engine::GameObject*> koins;
        for (engine::Transform* child : streak->transform()->children())
            if (child->gameObject()->name() == "Koin") koins.push_back(child->gameObject());
        for (engine::GameObject* k : koins) engine::destroyImmediate(k);
    }
}

void ChunkScript::UpdateKoinStreaks_Editor_BasedOnType() {
    FindAndSetAllKoinStreaks();
    deleteKoinObjects(KoinStreaks);
    for (const auto& entry : KoinStreaks) {
        engine::GameObject* streak = entry.get();
        if (!streak) {
            engine::Log::debug("FIXME: Koin streak was NULL on chunk: ", gameObject()->name());
            continue;
        }
        if (auto* own = streak->getComponent<ChunkKoinStreak>()) own->UpdateKoinNodes_Editor();
        auto* single = streak->getComponent<SingleKoinStreak>();
        if (!single) continue;
        streak->setName(engine::enumName(single->KoinStreakType));
        auto shapeTemplate = GetKoinStreakResourcePrefabBasedOnType(single->KoinStreakType);
        auto* shape = shapeTemplate ? shapeTemplate->getComponent<ChunkKoinStreak>() : nullptr;
        if (!shape || shape->KoinNodePositions.size() <= 1) continue;
        const engine::Vector3 s = streak->transform()->position();
        std::vector<engine::Vector3> nodes;
        for (const engine::Vector3& p : shape->KoinNodePositions) nodes.push_back(s + p);
        walkPolyline(nodes, nodes[0], koin_frequency_dist, [&](engine::Vector3 at) { instantiateKoin(at, streak); });
    }
}

void ChunkScript::instantiateKoin(engine::Vector3 position, engine::GameObject* parent) {
    auto koin = ResLoad::loadPrefab("General/Koin");
    if (!koin || !parent) return;
    engine::GameObject* k = engine::instantiate(koin, position, engine::Quaternion::identity(), parent->transform());
    k->setName(koin->name());  // a preview koin is found again by its template's name
}

std::vector<engine::GameObject*> ChunkScript::getKoinNodesOnly(engine::GameObject* streak) {
    std::vector<engine::GameObject*> nodes;
    if (!streak) return nodes;
    const int collec = engine::LayerMask::nameToLayer("Collec");
    for (engine::Transform* child : streak->transform()->children())
        if (child->gameObject()->layer() != collec) nodes.push_back(child->gameObject());
    return nodes;
}
