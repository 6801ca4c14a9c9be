/*
 * Small static helpers for gameplay code. The camera, direction and aiming calls forward to Tools,
 * while the others work on the shared static data, an object's material or the resource registry.
 * No instance is needed.
 */
#include "game/base/ProjectTools.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/ResLoad.h"

void ProjectTools::init() {
    // Only the capacity is touched, so entries already in the list stay.
    if (objectList.capacity() < 10) objectList.reserve(10);
}

void ProjectTools::reseedForceValues() {
    for (engine::Vector3& v : bunchForceValues) {
        // Drawn into locals first because C++ leaves the order of argument evaluation open; this
        // fixes x, y, z as the order in which the random sequence is used.
        const float x = engine::Random::range(-4.0f, 4.0f);
        const float y = engine::Random::range(2.0f, 4.0f);
        const float z = engine::Random::range(-4.0f, 4.0f);
        v = engine::Vector3(x, y, z);
    }
}

engine::Vector3 ProjectTools::canvasObjectToOtherCamera(const engine::Transform* canvasObject,
                                                        const engine::RectTransform* canvasRect,
                                                        const engine::Camera* cam, float zOffset) {
    return Tools::canvasObjectToCamera(canvasObject, canvasRect, cam, zOffset);
}

void ProjectTools::changeObjectShader(engine::GameObject* obj, std::string_view shaderName, engine::Color color) {
    // A null object leaves by the same exit as one without a renderer.
    engine::Renderer* renderer = obj ? obj->getComponent<engine::Renderer>() : nullptr;
    if (!renderer) return;
    std::shared_ptr<engine::Material> material = renderer->material();
    if (!material) return;
    // The shader goes in before the colour, so "_Color" is set on the material with its new
    // shader.
    material->setShader(engine::Shader::find(shaderName));
    material->setColor("_Color", color);
}

engine::Vector3 ProjectTools::returnRandomDir() { return Tools::returnRandomDir(); }

engine::Vector3 ProjectTools::autoAimToTarget(engine::Vector3 targetVelocity, std::string_view targetTag,
                                              float autoAimMaxAngle, const engine::Transform* myTransform) {
    // The empty list means there are no candidates to aim at, whatever tag and angle are passed.
    return Tools::autoAimToTarget(Tools::TargetList(), targetVelocity, targetTag, autoAimMaxAngle, myTransform);
}

bool ProjectTools::enoughPointsToUpgradeItem(const ItemAsset* /*itemAsset*/) { return true; }

// ResLoad::awake fills this reference, so the answer is false until a registry has awakened.
bool ProjectTools::gamePlayModeEnabled() { return static_cast<bool>(ResLoad::instance); }
