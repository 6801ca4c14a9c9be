/*
 * Gives each object an id when it wakes and takes it away, marking the object killed, when it is
 * deactivated or destroyed. The other two methods prepare ragdoll templates: fillBones lists the
 * bones and sums their mass, and updateRagdollComponents strips the object and adds a
 * RagdollController. That controller pairs two bone lists by index, so the walk order matters.
 */
#include "game/run/actors/ObjectGlobalInfo.h"

#include <functional>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/actors/RagdollController.h"

ENGINE_REGISTER(ObjectGlobalInfo) {
    t.base<engine::Behaviour>();
    t.field("globalType", &ObjectGlobalInfo::globalType);
    t.field("spine", &ObjectGlobalInfo::spine);
    t.field("generalObjects", &ObjectGlobalInfo::generalObjects);
    t.field("ragdollMass", &ObjectGlobalInfo::ragdollMass);
}

void ObjectGlobalInfo::awake() {
    myTransform = transform();
    setId();
}

void ObjectGlobalInfo::onDestroy() { deactivate(); }

// Incrementing first keeps 0 free to mean a lost identity.
void ObjectGlobalInfo::setId() { id = ++_idCounter; }

void ObjectGlobalInfo::deactivate() {
    if (id == 0) return;
    killed = true;
    id = 0;
}

void ObjectGlobalInfo::fillBones() {
    // The sum replaces the default of 100, so bones without bodies leave a mass of 0.
    ragdollMass = 0;
    generalObjects.clear();
    if (transform()->childCount() == 0) return;
    // Depth first, parent before children: A with child A1, then B, gives A, A1, B. The first
    // child itself is not listed.
    std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
        for (int i = 0; i < t->childCount(); ++i) {
            engine::Transform* c = t->getChild(i);
            generalObjects.push_back(c->gameObject());
            if (auto* body = c->gameObject()->getComponent<engine::Rigidbody>()) ragdollMass += body->mass();
            walk(c);
        }
    };
    walk(transform()->getChild(0));
}

void ObjectGlobalInfo::updateRagdollComponents() {
    engine::GameObject* obj = gameObject();
    auto comps = obj->getComponents<engine::Component>();
    for (size_t i = comps.size(); i-- > 0;) {
        engine::Component* c = comps[i];
        if (c == this || c == obj->transform()) continue;
        engine::destroyImmediate(c);
    }
    // Added after the loop, which would otherwise remove it too.
    obj->addComponent<RagdollController>();
    globalType = Gval::GLOBALTYPE::None;
    obj->setTag("Untagged");
    obj->setLayer(0);
}
