#pragma once
// The amount a claim or an ad request pays, carried as data by the row or window that shows it.
// The panel that writes the number on screen sets the same number here; the claim commands read
// it from the pressed button or the nearest object above it, never back from the shown text (a
// shown number can carry digit-group spacing).

#include <optional>

#include "engine/scene/Behaviour.h"

namespace engine {
class Transform;
}

class ClaimAmount : public engine::Behaviour {
public:
    int amount = 0;
    bool carried = false;  // set by the panel together with the shown number

    void set(int value) {
        amount = value;
        carried = true;
    }
    void clear() {
        amount = 0;
        carried = false;
    }

    // The amount carried by `from` or the nearest object above it that carries one; none when no
    // object on the way carries an amount.
    static std::optional<int> find(const engine::Transform* from);
};
