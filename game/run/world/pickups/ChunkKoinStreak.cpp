/*
 * Rebuilds the stored node list from the object's children. The list is cleared first, so running
 * it again does not duplicate nodes.
 */
#include "game/run/world/pickups/ChunkKoinStreak.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(ChunkKoinStreak) {
    t.base<engine::Behaviour>();
    t.field("KoinStreakType", &ChunkKoinStreak::KoinStreakType);
    t.field("KoinNodePositions", &ChunkKoinStreak::KoinNodePositions);
}

void ChunkKoinStreak::UpdateKoinNodes_Editor() {
    engine::Log::debug("UpdateKoinNodes_Editor for ", gameObject()->name());
    KoinNodePositions.clear();
    for (engine::Transform* child : transform()->children()) {
        const std::string& name = child->gameObject()->name();
        // Compares the first nine characters, case included: "Koin_Node" and "Koin_Node (1)"
        // match, "Koin" does not.
        if (name.size() > 8 && name.compare(0, 9, "Koin_Node") == 0) {
            engine::Log::debug("yes koin node!!! ", name);
            // Kept local because the chunk adds the streak's world position when laying koins.
            KoinNodePositions.push_back(child->localPosition());
        } else {
            engine::Log::debug("no koin node!! ", name);
        }
    }
}
