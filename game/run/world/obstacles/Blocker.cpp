#include "game/run/world/obstacles/Blocker.h"

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AudioLoading.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/run/world/pickups/PickupCredit.h"
#include "game/base/ProjectTools.h"
#include "game/progression/TaskHandler.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/props/MoveRigidBody.h"
#include "game/run/world/PreloadedRuntimeResources.h"

ENGINE_REGISTER(Blocker) {
    t.base<engine::Behaviour>();
    t.field("explosionEffect", &Blocker::explosionEffect);
    t.field("soundEffect", &Blocker::soundEffect);
    t.field("generalBlockerType", &Blocker::generalBlockerType);
    t.field("solidBlocker", &Blocker::solidBlocker);
    t.field("extraValues", &Blocker::extraValues);
    t.field("blockerExtents", &Blocker::blockerExtents);
}

namespace {

void collidersOff(engine::GameObject* go) {
    for (auto& c : go->components())
        if (auto* col = dynamic_cast<engine::Collider*>(c.get())) col->setEnabled(false);
    for (engine::Transform* child : go->transform()->children()) collidersOff(child->gameObject());
}

bool isPartOf(const engine::GameObject* go, const engine::GameObject* root) {
    for (const engine::Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

engine::Vector3 playerPosition() {
    engine::GameObject* p = Gval::transform_player.get();
    return p ? p->transform()->position() : engine::Vector3();
}

// The smash effect from the run's cache, else loaded by its path; gone after 3 s.
void showEffect(ResLoad::EffectPrefabs effect, engine::Vector3 at) {
    LevelController* run = LevelController::instance.get();
    PreloadedRuntimeResources* cache = run ? run->PreloadedRuntimeResourcesScript.get() : nullptr;
    if (!cache) {
        ResLoad::instantiateEffectCallDestroy(effect, at, 3);
        return;
    }
    if (auto t = cache->GetPreloadedEffectPrefab(effect)) engine::destroy(engine::instantiate(t, at, engine::Quaternion::identity()), 3);
}

}  // namespace

void Blocker::awake() {
    myTransform = gameObject();
    // an obstacle without a box of its own (a large one is hit through its body part) keeps the
    // extents it was authored with
    if (auto* box = getComponent<engine::BoxCollider>(); box && box->enabled()) blockerExtents = box->bounds().extents;
}

void Blocker::start() {
    // The height is read on the first frame, not at creation: a chunk creates its obstacles first
    // and puts them on their slots afterwards.
    CheckObjectUnder = transform()->position().y > 0.5f;
    if (!CheckObjectUnder || destroyed) return;
    // what lies beneath, from a unit above the foot; its own colliders do not count
    const engine::Vector3 from = transform()->position() + engine::Vector3(0, 1, 0);
    for (const engine::RaycastHit& hit : engine::Physics::raycastAll(from, engine::Vector3(0, -1, 0), 3, Gval::layer_Blocker)) {
        engine::Collider* c = hit.collider.get();
        if (!c || isPartOf(c->gameObject(), gameObject())) continue;
        ObjectUnderMe = c->gameObject();
        return;
    }
    CheckObjectUnder = false;  // standing on the road: nothing to watch, ever
}

void Blocker::update() {
    if (!CheckObjectUnder || destroyed) {
        engine::Behaviour::update();  // nothing more to do each frame: the loop stops calling it
        return;
    }
    if (--CheckUnderObjectDestroyedInterval >= 0) return;
    CheckUnderObjectDestroyedInterval = CheckUnderInterval;
    if (!ObjectUnderMe) DestroyBlocker();
}

void Blocker::DestroyBlocker() {
    if (destroyed) return;
    destroyed = true;
    engine::GameObject* go = gameObject();
    // nothing touches it from now on
    collidersOff(go);
    engine::Rigidbody* body = getComponent<engine::Rigidbody>();
    // a tunnel is driven through: it stays in sight and is no smash
    if (generalBlockerType == Gval::BLOCKERTYPE::Blocker_general_select_tunnel_01) return;

    const engine::Vector3 at = transform()->position();
    if (explosionEffect != ResLoad::EffectPrefabs::None) showEffect(explosionEffect, at);
    engine::destroy(go, 0.1f);

    if (auto* mover = getComponent<MoveRigidBody>()) {
        // a moving obstacle stops where it is hit and falls as it will; it leaves no debris.
        // Switched off while its object is still active, the mover sounds the hit.
        mover->setEnabled(false);
        engine::destroy(mover);
        if (body) body->setIsKinematic(false);
    } else if (auto* info = getComponent<ObjectGlobalInfo>()) {
        info->killed = true;
        if (!solidBlocker && getComponent<engine::MeshCollider>()) leaveDebris(*info);
    }
    go->setActive(false);

    if (soundEffect != AudioResLoad::SOUNDEFFCLIPS::default_none) {
        AudioLoading* audio = AudioLoading::instance.get();
        AudioResLoad* clips = AudioResLoad::instance.get();
        if (audio && clips) audio->playAudioInSpot(playerPosition(), clips->returnAudioFile(soundEffect), 1, false, 1);
    }
    if (GamePlayData* run = pickupcredit::runRecord()) {
        GamePlayData& record = *run;
        record.objects_knockedout += 1;
        if (record.DestroyedObstacleGivesExtraScoreValue > 0)
            record.objects_knockedout += record.DestroyedObstacleGivesExtraScoreValue;
    }
    if (TaskHandler* tasks = TaskHandler::instance.get())
        tasks->tryUpdateTaskProgress(Gval::TaskType::DESTROYOBJECTS, Gval::GLOBALTYPE::None, 1);
}

void Blocker::leaveDebris(ObjectGlobalInfo& info) {
    auto t = engine::Resources::load<engine::GameObject>("Prefabs/Objects/" + engine::enumName(info.globalType));
    if (!t) return;
    engine::GameObject* copy = engine::instantiate(t, transform()->position(), transform()->rotation());
    // the copy is a thrown piece, not an obstacle: it never smashes itself nor counts
    if (auto* b = copy->getComponent<Blocker>()) b->destroyed = true;
    engine::Rigidbody* body = copy->getComponent<engine::Rigidbody>();
    if (!body) body = copy->addComponent<engine::Rigidbody>();
    const engine::Transform* recordObject = info.myTransform ? info.myTransform.get() : info.transform();
    const engine::Vector3 d = recordObject->position() - playerPosition();
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    const float speed = vehicle ? vehicle->currentCameraSpeed : 0;
    body->addForce(d * speed * 12.0f + engine::Vector3(0, 1, 0) * 1500.0f);
    body->addTorque(d * 800.0f + ProjectTools::returnRandomDir() * 200.0f);
    copy->setLayer(Gval::layer_Ragdoll);
    engine::destroy(copy, 3);
    auto* renderer = copy->getComponentInChildren<engine::Renderer>();
    const ResLoad* res = ResLoad::instance.get();
    if (renderer && res && res->generalConfigsAsset && res->generalConfigsAsset->Texture_Worldmap_Atlas_Dark)
        if (auto material = renderer->material()) material->setMainTexture(res->generalConfigsAsset->Texture_Worldmap_Atlas_Dark);
}
