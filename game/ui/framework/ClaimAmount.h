#pragma once
// The amount a claim or an ad request pays, carried as data by the row or window that shows it.
// The panel that writes the number on screen sets the same number here; the claim commands read
// it from the pressed button or the nearest object above it, never back from the shown text (a
// shown number can carry digit-group spacing).

#include <optional>

#include "engine/scene/Behaviour.h"
#include "game/base/Gval.h"

namespace engine {
class Transform;
}

class ClaimAmount : public engine::Behaviour {
public:
    int amount = 0;
    bool carried = false;  // set by the panel together with the shown number
    // what the amount is of, where the window offers a choice of kinds (the login calendar's day)
    Gval::GLOBALTYPE kind = Gval::GLOBALTYPE::None;

    void set(int value) {
        amount = value;
        carried = true;
    }
    void set(Gval::GLOBALTYPE of, int value) {
        kind = of;
        set(value);
    }
    void clear() {
        amount = 0;
        carried = false;
        kind = Gval::GLOBALTYPE::None;
    }

    // The amount carried by `from` or the nearest object above it that carries one; none when no
    // object on the way carries an amount.
    static std::optional<int> find(const engine::Transform* from);
    // The carrier itself, found the same way; none when no object on the way carries an amount.
    static const ClaimAmount* findCarrier(const engine::Transform* from);
};
