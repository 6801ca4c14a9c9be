#pragma once
// The identity of every spawned actor and many level objects for the run: its kind, a run-wide
// id, whether it is knocked out, and the bone list that copies an actor's pose onto its ragdoll.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/base/Gval.h"

class ObjectGlobalInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> myTransform;            // the object it sits on
    bool killed = false;                                    // knocked out, smashed or dead
    Gval::GLOBALTYPE globalType = Gval::GLOBALTYPE::None;   // names the object's templates
    engine::Ref<engine::GameObject> spine;                  // the bone a ragdoll is kicked by
    // Bones in a fixed order that an actor and its ragdoll share.
    std::vector<engine::Ref<engine::GameObject>> generalObjects;
    float ragdollMass = 100;
    int id = 0;                                             // 0 once the identity is gone

    // The last id given out; ids only grow for the life of the application.
    static inline int _idCounter = 0;

    void awake() override;
    void onDestroy() override;
    // A new id from the counter (the first object gets 1).
    void setId();
    // The identity is gone: killed, id 0. A second call changes nothing.
    void deactivate();
    // Template preparation: every object below the first child becomes a bone, their bodies'
    // masses the ragdoll's mass.
    void fillBones();
    // Template preparation: the object keeps only its identity and transform and becomes a
    // plain ragdoll.
    void updateRagdollComponents();
};
