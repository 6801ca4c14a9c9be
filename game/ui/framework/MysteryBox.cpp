#include "game/ui/framework/MysteryBox.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

void MysteryBox::awake() { myTransform = transform(); }

void MysteryBox::lateUpdate() {
    engine::GameObject* s = shadow.get();
    if (!s) return;
    const engine::Vector3 p = transform()->position();
    s->transform()->setPosition(engine::Vector3(p.x, shadowHeight, p.z));
    s->transform()->setRotation(engine::Quaternion::Euler(0, transform()->rotation().eulerAngles().y, 0));
}

ENGINE_REGISTER(MysteryBox) {
    t.base<engine::Behaviour>();
    t.field("shadow", &MysteryBox::shadow);
    t.field("mysteryBoxType", &MysteryBox::mysteryBoxType);
    t.field("shadowHeight", &MysteryBox::shadowHeight);
}
