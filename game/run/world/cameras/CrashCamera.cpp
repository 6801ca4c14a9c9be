/*
 * Frames the crash: enabling it copies the gameplay camera's background colour, and each late
 * update places the picture camera beside the aim point and turns it there. With fewer than two
 * children it does nothing.
 */
#include "game/run/world/cameras/CrashCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/run/world/LevelController.h"

void CrashCamera::onEnable() {
    engine::Transform* t = transform();
    engine::GameObject* gameplay = AppState::activeCamera.get();
    if (t->childCount() < 2 || !gameplay) return;
    auto* picture = t->getChild(1)->gameObject()->getComponent<engine::Camera>();
    auto* view = gameplay->getComponent<engine::Camera>();
    if (picture && view && picture != view) picture->backgroundColor = view->backgroundColor;
}

void CrashCamera::lateUpdate() {
    engine::Transform* t = transform();
    if (t->childCount() < 2) return;
    engine::Transform* aim = t->getChild(0);
    engine::Transform* picture = t->getChild(1);
    const LevelController* run = LevelController::instance.get();
    const float side = run ? run->endCameraSidePosition : 1.0f;
    // The offset runs along world axes, so a turning aim point does not swing the camera. With
    // side -1 the default offset becomes (-8, 5, -14). The position must be set before lookAt,
    // which turns the camera from where it stands.
    picture->setPosition(aim->position() + engine::Vector3(offset.x * side, offset.y, offset.z));
    picture->lookAt(aim->position());
}

ENGINE_REGISTER(CrashCamera) {
    t.base<engine::Behaviour>();
    t.field("offset", &CrashCamera::offset);
}
