/*
 * Lays out, spawns, saves and clears the boxes of the gacha yard, with the slot records as the
 * data these steps share. placeBoxes turns rarity counts into one record per box, saveYard writes
 * the records by byte position, and SpawnMysteryBoxes builds scene objects from those in the play
 * state. The objects become children of this transform, where boxes() finds them for the push and
 * the physics switch. Pose numbers index objectsInfos, so the order of that list matters.
 */
#include "game/ui/framework/RigidbodyPositionSaver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/base/Tools.h"
#include "game/playerdata/UserData.h"
#include "game/ui/framework/MysteryBox.h"
#include "game/ui/framework/RotatingObjectPlatform.h"

namespace {

std::shared_ptr<engine::GameObject> boxTemplate(Gval::MYSTERYBOXTYPES rarity) {
    // The enumerator's name doubles as the resource name, so a renamed rarity needs a renamed
    // template.
    return engine::Resources::load<engine::GameObject>("Prefabs/General/" + engine::enumName(rarity));
}

}  // namespace

void RigidbodyPositionSaver::awake() { myTransform = transform(); }

RigidbodyPositionSaver* RigidbodyPositionSaver::onStage() {
    RotatingObjectPlatform* stage = RotatingObjectPlatform::instance.get();
    if (!stage || !stage->Gatcha_Positions || stage->Gatcha_Positions->transform()->childCount() == 0) return nullptr;
    return stage->Gatcha_Positions->transform()->getChild(0)->gameObject()->getComponent<RigidbodyPositionSaver>();
}

RigidbodyPositionSaver::Slots RigidbodyPositionSaver::placeBoxes(const Slots& groups, int poseCount,
                                                                 Gval::MYSTERYBOXTYPES vehicleMysteryBoxLocation,
                                                                 int32_t& vehicleLocationIndex) {
    vehicleLocationIndex = -1;
    int total = 0;
    for (const auto& g : groups)
        if (g && g->count > 0) total += g->count;
    Slots placed;
    // One blank record is made per requested box. Since next moves on only after a placement,
    // boxes that find no pose leave their blank records at the end of the list.
    for (int i = 0; i < total; ++i) placed.push_back(std::make_shared<Slot>());
    if (poseCount <= 0) {
        if (total > 0) engine::Log::error("RigidbodyPositionSaver: the yard has no poses; no box is placed");
        return placed;
    }
    std::vector<int> taken(std::size_t(total), 0);  // pose 0 counts as taken from the start
    int next = 0;
    for (const auto& g : groups) {
        if (!g || g->count <= 0) continue;
        int remaining = g->count;
        int a = engine::Random::range(0, poseCount);
        int budget = placementBudget;
        // A tried pose costs one from the budget and a successful placement one more, so 400
        // covers at most 200 boxes of a group. The budget also ends the search when no pose within
        // the probe's reach is free.
        while (remaining > 0 && budget > 0) {
            --budget;
            if (slotIsAvailable(a, taken)) {
                --budget;
                taken[std::size_t(next)] = a;
                Slot& s = *placed[std::size_t(next)];
                s.indexOnGatcha = next;  // the byte position, which the draw clears
                s.poseOnGatcha = a;
                s.mysteryBoxType = g->mysteryBoxType;
                s.count = 1;
                if (g->mysteryBoxType == vehicleMysteryBoxLocation) vehicleLocationIndex = next;
                ++next;
                --remaining;
                a = engine::Random::range(0, poseCount);
            } else {
                // With three boxes in all, draws of 0, 1 and 2 in that order each hit a taken pose
                // and step on to 1, 2 and 3. A further step from 3 would give 4, which is past the
                // total, and so goes to 0.
                a = a + 1 > total ? 0 : a + 1;
            }
        }
        if (remaining > 0)
            engine::Log::warning("RigidbodyPositionSaver: ", remaining, " ", engine::enumName(g->mysteryBoxType),
                                 " boxes found no free pose and stay out of the yard");
    }
    return placed;
}

void RigidbodyPositionSaver::setGatchaObjectPositions(Slots& slots, Gval::MYSTERYBOXTYPES vehicleMysteryBoxLocation,
                                                      int32_t& vehicleLocationIndex) const {
    // slots is both the groups going in and the boxes coming out. placeBoxes builds a separate
    // list, so the groups are intact until it returns.
    slots = placeBoxes(slots, int(objectsInfos.size()), vehicleMysteryBoxLocation, vehicleLocationIndex);
}

void RigidbodyPositionSaver::saveYard(UserData& ud, const Slots& slots) {
    Slots bytes(static_cast<std::size_t>(UserData::maxMysteryBoxes));
    for (auto& b : bytes) b = std::make_shared<Slot>();
    for (const auto& s : slots) {
        if (!s || s->mysteryBoxType == Gval::MYSTERYBOXTYPES::NONE) continue;
        if (s->indexOnGatcha < 0 || s->indexOnGatcha >= UserData::maxMysteryBoxes) {
            engine::Log::error("RigidbodyPositionSaver: a yard box at byte position ", s->indexOnGatcha,
                               " lies outside the saved yard and is not saved");
            continue;
        }
        // The place comes from the record's own number, not from its order in slots. If two
        // records name the same byte, the later one is saved.
        bytes[std::size_t(s->indexOnGatcha)] = s;
    }
    ud.saveMysteryBoxes(bytes);
}

bool RigidbodyPositionSaver::slotIsAvailable(int index, const std::vector<int>& taken) {
    return std::find(taken.begin(), taken.end(), index) == taken.end();
}

// The result speaks of the records, not of the scene: a slot whose template does not load still
// counts as filled, so an asset error is not taken for an empty yard. No play state and an empty
// slot list both give true.
bool RigidbodyPositionSaver::SpawnMysteryBoxes() {
    PlayStateValues* state = AppState::playState();
    if (!state) return true;
    UserData* ud = AppState::userData();
    Slots& slots = state->mysteryBoxSlots;
    const int vehicleIndex =
        ud ? ud->getInt(UserData::IntValues::MysteryBoxVehicle_Index) : -1;
    const int poses = int(objectsInfos.size());
    int empty = 0;
    for (const auto& slot : slots) {
        if (!slot || slot->mysteryBoxType == Gval::MYSTERYBOXTYPES::NONE) {
            ++empty;
            continue;
        }
        auto tmpl = boxTemplate(slot->mysteryBoxType);
        if (!tmpl || poses == 0) {
            engine::Log::error("RigidbodyPositionSaver: no box template for ", engine::enumName(slot->mysteryBoxType),
                               " or no yard poses; the box is not shown");
            continue;
        }
        engine::GameObject* box = engine::instantiate(tmpl.get(), transform(), false);
        MysteryBox* mb = box->getComponent<MysteryBox>();
        // boxes() searches by this component, so a template that lacks it gets one here.
        if (!mb) mb = box->addComponent<MysteryBox>();
        mb->mysteryBoxType = slot->mysteryBoxType;
        // a reloaded slot stands on the pose its byte position names; past the last pose, on a random one
        if (slot->poseOnGatcha < 0) slot->poseOnGatcha = slot->indexOnGatcha;
        // The pose is written back into the record, so spawning again from the same records puts
        // the box in the same place.
        if (slot->poseOnGatcha < 0 || slot->poseOnGatcha >= poses) slot->poseOnGatcha = engine::Random::range(0, poses);
        const ObjectsInfo& pose = objectsInfos[std::size_t(slot->poseOnGatcha)];
        box->transform()->setLocalPosition(pose.localPos);
        box->transform()->setLocalRotation(pose.localRot);
        // The box refers to the play state's own record rather than to a copy, so clearing the
        // record shows on both sides.
        mb->mysteryBoxGatchaSlotInfo = slot;
        if (vehicleIndex == slot->indexOnGatcha) {
            if (auto marker = engine::Resources::load<engine::GameObject>("Prefabs/General/MysteryBox_VEHICLE")) {
                engine::GameObject* m = engine::instantiate(marker.get(), engine::Vector3(),
                                                            marker->transform()->rotation(), box->transform());
                (void)m;
            }
        }
    }
    return empty >= int(slots.size());
}

// Blanks the records in place instead of emptying the list, so the number of slots stays the same.
// The box objects in the scene are not touched.
void RigidbodyPositionSaver::clearGatchaYard() {
    PlayStateValues* state = AppState::playState();
    if (!state) return;
    for (auto& slot : state->mysteryBoxSlots) {
        if (!slot) slot = std::make_shared<Slot>();
        slot->count = 1;
        slot->mysteryBoxType = Gval::MYSTERYBOXTYPES::NONE;
        slot->indexOnGatcha = -1;
        slot->poseOnGatcha = -1;
    }
}

// A box marked for destruction can still be a child for a while, so it is left out here.
std::vector<MysteryBox*> RigidbodyPositionSaver::boxes() const {
    std::vector<MysteryBox*> out;
    const engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i)
        if (MysteryBox* b = root->getChild(i)->gameObject()->getComponent<MysteryBox>())
            if (!b->gameObject()->destroyPending()) out.push_back(b);
    return out;
}

void RigidbodyPositionSaver::giveForceToBoxesBasedOnDistance(MysteryBox* target) {
    if (!target) return;
    const engine::Vector3 centre = target->transform()->position();
    for (MysteryBox* box : boxes()) {
        if (box == target) continue;
        const engine::Vector3 d = box->transform()->position() - centre;
        const float distance = d.magnitude();
        if (distance >= pushRadius || distance < 1e-4f) continue;  // no direction to push at zero distance
        engine::Rigidbody* body = box->gameObject()->getComponent<engine::Rigidbody>();
        if (!body) continue;
        // A kinematic body does not react to forces, so it is released before the push.
        body->setIsKinematic(false);
        const float h = std::fabs(box->transform()->localPosition().y);
        // d / distance has length 1, so distance decides who is pushed but not how hard. Height
        // does: at local y 0 the force is 200, at 2.25 it is 200 x 3.25 = 650.
        body->addForce(d * (pushStrength / distance) * (h + 1));
    }
}

Gval::MYSTERYBOXTYPES RigidbodyPositionSaver::returnMysteryBoxType(int index, const std::vector<int>& list) {
    // An index found in the list gives EPIC, any other COMMON.
    return slotIsAvailable(index, list) ? Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON
                                        : Gval::MYSTERYBOXTYPES::Mystery_Box_EPIC;
}

void RigidbodyPositionSaver::SetIsKinematicDisabled() {
    for (MysteryBox* box : boxes())
        if (engine::Rigidbody* body = box->gameObject()->getComponent<engine::Rigidbody>()) body->setIsKinematic(false);
}

// Each flag is a one-shot switch, cleared once its step is done. The order matters when several
// are set: the poses are captured before the scatter step destroys the children, and the spawn
// step adds its boxes to whatever stands there by then.
void RigidbodyPositionSaver::runAuthoringAids() {
    engine::Transform* root = transform();
    if (savePositions_Editing) {
        objectsInfos.clear();
        for (int i = 0; i < root->childCount(); ++i) {
            const engine::Transform* c = root->getChild(i);
            // The rarity is stored as COMMON whatever box the child is.
            objectsInfos.push_back({c->localPosition(), c->localRotation(), Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON});
        }
        savePositions_Editing = false;
    }
    if (RandomObjects_Editing) {
        Tools::destroyChildrenImmediate(root);
        auto tmpl = boxTemplate(Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON);
        float radius = 0;
        for (int i = 0; tmpl && i < randomObjectsCount; ++i) {
            radius += float(engine::Random::range(1, 4));
            // The radius grows from box to box and falls back to 0 once past 10, so that box lands
            // at the centre and the spread starts again.
            if (radius > 10) radius = 0;
            engine::Vector3 p = engine::Random::onUnitSphere() * radius;
            // Replaces the height that came from the sphere, so the boxes stand on levels 2.25
            // apart.
            p.y = float(engine::Random::range(0, 2)) * 2.25f;
            engine::GameObject* box = engine::instantiate(tmpl.get(), root, false);
            box->transform()->setLocalPosition(p);
        }
        RandomObjects_Editing = false;
    }
    if (SpawnObjects_Editing) {
        auto tmpl = boxTemplate(Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON);
        for (const ObjectsInfo& pose : objectsInfos) {
            if (!tmpl) break;
            engine::GameObject* box = engine::instantiate(tmpl.get(), root, false);
            box->transform()->setLocalPosition(pose.localPos);
            box->transform()->setLocalRotation(pose.localRot);
        }
        SpawnObjects_Editing = false;
    }
}

ENGINE_REGISTER_AS(RigidbodyPositionSaver::ObjectsInfo, "RigidbodyPositionSaver::ObjectsInfo") {
    using R = RigidbodyPositionSaver::ObjectsInfo;
    t.field("localPos", &R::localPos);
    t.field("localRot", &R::localRot);
    t.field("mysteryBoxType", &R::mysteryBoxType);
}

ENGINE_REGISTER(RigidbodyPositionSaver) {
    t.base<engine::Behaviour>();
    t.field("randomObjectsCount", &RigidbodyPositionSaver::randomObjectsCount);
    t.field("objectsInfos", &RigidbodyPositionSaver::objectsInfos);
}
