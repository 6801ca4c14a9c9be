#pragma once
// The identity of every spawned actor and object: its kind, its id and whether it is knocked out.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/frame/Gval.h"

class ObjectGlobalInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> myTransform;         // the object it sits on
    bool killed = false;                                 // smashed or dead
    Gval::GLOBALTYPE globalType = Gval::GLOBALTYPE::None;  // names the object's template
    int id = 0;

    void awake() override;
    // A new id from the class-wide counter.
    void setId();

private:
    static inline int idCounter = 0;
};
