/*
 * Brings in a row of gates in stages: awake shrinks the models to nothing, OpenOneGate picks the
 * open lane, update waits for the vehicle, sets off the animation and runs a delay, and growModels
 * then scales the models until the controller destroys itself. openGateIndex ties the stages
 * together, as it selects the animation and the lane with its own height and scale, so OpenOneGate
 * belongs before the vehicle comes into range.
 */
#include "game/run/world/obstacles/OpenGateAnimatorController.h"

#include "engine/anim/Animator.h"
#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"

ENGINE_REGISTER(OpenGateAnimatorController) {
    t.base<engine::Behaviour>();
    t.field("TriggerAnimationDistance", &OpenGateAnimatorController::TriggerAnimationDistance);
    t.field("Models", &OpenGateAnimatorController::Models);
    t.field("OpenGateTexture", &OpenGateAnimatorController::OpenGateTexture);
    t.field("OpenGateModel", &OpenGateAnimatorController::OpenGateModel);
    t.field("openGateIndex", &OpenGateAnimatorController::openGateIndex);
    t.field("ModelsSpawningDelay", &OpenGateAnimatorController::ModelsSpawningDelay);
    t.field("OpenGatePositionScale", &OpenGateAnimatorController::OpenGatePositionScale);
}

namespace {

const engine::Vector3 kOne(1, 1, 1);
constexpr float kGrowRate = 14;    // scale per second while the gates grow in
constexpr float kSettleRate = 12;  // and while the closed ones settle at full size
// Measured over the three axes together: a uniform scale of 0.95 is 0.087 away and passes, 0.94 is
// 0.104 away and does not.
constexpr float kCloseEnough = 0.1f;

// The open gate's local height by lane: it sits on top of the raised lane entry.
float openGateHeight(int index) { return index == 0 ? 6.2f : index == 1 ? 5.5f : 4.5f; }

// step is a length across the three axes: from zero to full size is 1.73, so at 14 per second a
// gate needs about 0.12 s.
void scaleToward(engine::GameObject* go, engine::Vector3 target, float step) {
    go->transform()->setLocalScale(engine::Vector3::MoveTowards(go->transform()->localScale(), target, step));
}

bool nearOne(const engine::GameObject* go) { return engine::Vector3::Distance(go->transform()->localScale(), kOne) < kCloseEnough; }

}  // namespace

void OpenGateAnimatorController::awake() {
    for (auto& m : Models)
        if (engine::GameObject* go = m.get()) go->transform()->setLocalScale(engine::Vector3::zero());
    MyTransform = gameObject();
}

void OpenGateAnimatorController::OpenOneGate(int index) {
    // Stored before the check, so the index still picks the animation when that lane has no model.
    openGateIndex = index;
    if (index < 0 || size_t(index) >= Models.size() || !Models[size_t(index)]) return;
    engine::GameObject* gate = Models[size_t(index)].get();
    if (OpenGateTexture)
        if (auto* renderer = gate->getComponent<engine::Renderer>())
            if (auto material = renderer->material()) material->setMainTexture(OpenGateTexture);
    if (engine::GameObject* open = OpenGateModel.get()) {
        open->transform()->setPosition(gate->transform()->position());
        // It starts at nothing so that growModels can bring it in along with the gates.
        open->transform()->setLocalScale(engine::Vector3::zero());
        open->setActive(true);
        gate->setActive(false);
    }
}

void OpenGateAnimatorController::update() {
    if (!AnimationTriggered) {
        engine::GameObject* player = Gval::transform_player.get();
        engine::GameObject* self = MyTransform ? MyTransform.get() : gameObject();
        // Only z counts: with a distance of 100, a gate at 500 waits while the vehicle is at 390
        // and goes off at 401. A gate already behind the vehicle goes off too.
        if (!player || self->transform()->position().z - player->transform()->position().z >= TriggerAnimationDistance) return;
        if (auto* animator = getComponent<engine::Animator>())
            animator->setTrigger(openGateIndex == 2   ? Gval::anim_openrightgate
                                 : openGateIndex == 1 ? Gval::anim_openmiddlegate
                                                      : Gval::anim_openleftgate);
        AnimationTriggered = true;
        return;
    }
    const float dt = engine::Time::deltaTime();
    ModelsSpawningDelay -= dt;
    if (ModelsSpawningDelay < 0) growModels(dt);
}

void OpenGateAnimatorController::growModels(float dt) {
    engine::GameObject* open = OpenGateModel.get();
    for (size_t i = 0; i < Models.size(); ++i) {
        engine::GameObject* m = Models[i].get();
        if (!m) continue;
        const bool isOpen = int(i) == openGateIndex;
        // The first closed gate to come close to full size flips this flag for the whole row,
        // including lanes later in the same pass. The open gate then stays as it is; its default
        // target lies 1.37 from zero against 1.73, so it normally arrives sooner.
        if (!ScaleToVector3SizeOne) {
            if (isOpen) {
                const engine::Vector3 p = m->transform()->localPosition();
                m->transform()->setLocalPosition(engine::Vector3(p.x, openGateHeight(int(i)), p.z));
                scaleToward(m, OpenGatePositionScale, kGrowRate * dt);
            } else {
                scaleToward(m, kOne, kGrowRate * dt);
                if (nearOne(m)) ScaleToVector3SizeOne = true;
            }
            if (open) scaleToward(open, kOne, kGrowRate * dt);
        } else if (!isOpen) {
            scaleToward(m, kOne, kSettleRate * dt);
            if (nearOne(m)) {
                // the gates stand: nothing more to do
                engine::destroy(this);
                // Only the component goes and the gates stay; leaving now keeps this pass from
                // asking for the removal twice.
                return;
            }
        }
    }
}
