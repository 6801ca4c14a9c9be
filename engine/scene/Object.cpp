/*
 * Registers each Object under a table slot and an instance id for as long as it lives, and passes
 * destroy requests on to ObjectLifecycle. Slots are reused, and their generation tells an old
 * handle from a new one.
 */
#include "engine/scene/Object.h"

#include <cassert>
#include <unordered_map>

#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectLifecycle.h"

namespace engine {

namespace {
using Slot = detail::ObjectSlot;
// False once the table has gone at process exit: an object that a static holder releases after
// that (an asset kept in a class-level field) has nothing left to unregister from.
bool tableAlive = false;
struct ObjectTable {
    ObjectTable() { tableAlive = true; }
    ~ObjectTable() { tableAlive = false; }
    // The same vector that Object::fromHandle reads; its first entry exists from the start, so
    // index 0 is not handed out.
    std::vector<Slot>& slots = detail::g_objectSlots;
    std::vector<uint32_t> freeList;
    std::unordered_map<int, Object*> byId;
    int nextId = 1;
    size_t live = 0;
};
ObjectTable& table() {
    static ObjectTable t;
    return t;
}
} // namespace

Object::Object() {
    auto& t = table();
    instanceId_ = t.nextId++;
    if (t.freeList.empty()) {
        handleIndex_ = uint32_t(t.slots.size());
        t.slots.push_back(Slot{});
    } else {
        handleIndex_ = t.freeList.back();
        t.freeList.pop_back();
    }
    Slot& s = t.slots[handleIndex_];
    s.object = this;
    handleGeneration_ = s.generation;
    t.byId[instanceId_] = this;
    ++t.live;
}

Object::~Object() {
    if (!tableAlive) return;
    auto& t = table();
    Slot& s = t.slots[handleIndex_];
    assert(s.object == this);
    s.object = nullptr;
    // After the object in slot 5, generation 1, dies, the slot has generation 2 and the old handle
    // reads as null. A counter that wraps to 0 goes on at 1.
    if (++s.generation == 0) s.generation = 1;
    t.freeList.push_back(handleIndex_);
    t.byId.erase(instanceId_);
    --t.live;
}

Object* Object::fromInstanceId(int id) {
    auto& t = table();
    auto it = t.byId.find(id);
    return it == t.byId.end() ? nullptr : it->second;
}

size_t Object::liveCount() { return table().live; }

int ObjectLifecycle::nextInstanceId() { return table().nextId; }

// Gives the objects with ids from firstId up to, but not including, endId new ids in the same
// relative order. Ids no longer in use are skipped, and handles stay valid.
void ObjectLifecycle::renewIdentities(int firstId, int endId) {
    auto& t = table();
    for (int id = firstId; id < endId; ++id) {
        auto it = t.byId.find(id);
        if (it == t.byId.end()) continue;
        Object* o = it->second;
        t.byId.erase(it);
        o->instanceId_ = t.nextId++;
        t.byId[o->instanceId_] = o;
        if (auto* b = dynamic_cast<Behaviour*>(o)) b->seq_ = nextSequence();
    }
}

void destroy(Object* obj) {
    // -1 stands for no delay given; the timed form clamps negative values to 0, so the two stay
    // distinct.
    if (obj) ObjectLifecycle::requestDestroy(obj, -1);
}
void destroy(Object* obj, float seconds) {
    if (obj) ObjectLifecycle::requestDestroy(obj, seconds < 0 ? 0 : seconds);
}
void destroyImmediate(Object* obj) {
    if (obj) ObjectLifecycle::destroyNow(obj);
}

} // namespace engine
