/*
 * Publishes the live component through instance and keeps a static loot chance that one draw
 * spends and resetStaticState restores.
 */
#include "game/base/GeneralValues.h"

#include "engine/core/Random.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(GeneralValues) {
    t.base<engine::Behaviour>();
    t.field("offCameraPoint", &GeneralValues::offCameraPoint);
}

void GeneralValues::awake() { instance = this; }

bool GeneralValues::randomLootChance() {
    int r = engine::Random::range(0, 101);
    float c = cardRandomChance;
    cardRandomChance = 0;
    // At a chance of 25, r from 0 to 25 succeeds: 26 of 101 values.
    return c >= float(r);
}

void GeneralValues::resetStaticState() {
    maxCharactersForPlay = 3;
    cardRandomChance = 25;
}
