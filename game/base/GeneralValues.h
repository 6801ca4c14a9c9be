#pragma once
// Scene-wide values: where the touch-input effect is parked, how many characters a run takes and
// the chance of a loot card.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class GeneralValues : public engine::Behaviour {
public:
    // The live component; a later one replaces an earlier one.
    static inline engine::Ref<GeneralValues> instance;
    static inline int maxCharactersForPlay = 3;
    // Percent chance of the next loot draw; spent by the first draw.
    static inline float cardRandomChance = 25;

    // Where the touch-input effect is sent when it is reset.
    engine::Vector3 offCameraPoint = engine::Vector3(0, 300, 0);

    void awake() override;

    // Draws r from 0 to 100 (both included) and succeeds when the current chance reaches it; the
    // chance then drops to 0, so later draws succeed only on r = 0.
    static bool randomLootChance();

    // The chance back to its first value, for the next account. Run by the application reload.
    static void resetStaticState();
};
