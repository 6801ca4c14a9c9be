/*
 * Drives components through awake, onEnable, start, the per-phase updates, onDisable and
 * onDestroy, and destroys objects at once or from a queue. Activation walks a hierarchy and
 * enables its components; an enabled behaviour first waits in a start queue, and runStarts moves
 * it into the sorted phase lists that the run functions call. These queues and lists sit in one
 * shared BehaviourLists, while per-component flags record which callbacks have already happened.
 * Game code can destroy, disable or reparent anything during a callback, so the walks copy handles
 * first and check them again after a call. A freshly built hierarchy gets no callbacks until
 * finishBuild is called on its root.
 */
#include "engine/scene/ObjectLifecycle.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scheduler.h"
#include "engine/loop/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {

std::string describe(const Component* c) {
    std::string type = typeid(*c).name();
    // The registered name is preferred because the text from typeid is implementation-defined.
    if (auto* ti = c->typeInfo()) type = ti->name;
    return "'" + (c->gameObject() ? c->gameObject()->name() : std::string("?")) + "' (" + type + ")";
}

// Calls a callback of game code; an exception is logged and goes no further.
template <class F>
void safeCall(Component* c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::error(std::string(what) + " of " + describe(c) + " threw: " + e.what());
    } catch (...) {
        Log::error(std::string(what) + " of " + describe(c) + " threw");
    }
}

bool alive(const Object* o, uint32_t index, uint32_t gen) { return Object::fromHandle(index, gen) == o; }

// Remembers an object across calls into game code. The constructor reads the object, so it must be
// alive then; alive() looks up index and generation and compares addresses without touching obj,
// so it can be asked after the object was deleted.
struct Handle {
    Object* obj;
    uint32_t index, gen;
    explicit Handle(Object* o) : obj(o), index(o->handleIndex()), gen(o->handleGeneration()) {}
    bool alive() const { return engine::alive(obj, index, gen); }
};

// Bit k belongs to phase list k: 0 is fixedUpdate, 1 update, 2 lateUpdate. A behaviour with
// idleCallbacks_ of 6 (2 + 4) is kept out of the update and lateUpdate lists and gets only
// fixedUpdate.
constexpr uint8_t kIdleBits[3] = {1, 2, 4};

} // namespace

// The per-phase lists of started, enabled behaviours on active objects, sorted by
// (execution order, creation sequence).
class BehaviourLists {
public:
    // One phase's list. A behaviour's listSlot_[k] mirrors its place: an index into entries, -1
    // when in neither vector, -2 when waiting in pending. Code that moves an entry must update
    // that slot too, since remove() relies on it instead of searching entries.
    struct List {
        int k = 0;
        std::vector<Behaviour*> entries;
        std::vector<Behaviour*> pending;
        size_t holes = 0;
        bool iterating = false;

        // The lower order runs first, and the lower sequence breaks ties: (order -10, seq 9) comes
        // before (0, 3), which comes before (0, 5).
        static bool before(const Behaviour* a, const Behaviour* b) {
            return a->order_ < b->order_ || (a->order_ == b->order_ && a->seq_ < b->seq_);
        }
        void add(Behaviour* b) {
            // Makes a repeated add harmless, whether the behaviour is already listed or still
            // pending.
            if (b->listSlot_[k] != -1) return;
            if (b->idleCallbacks_ & kIdleBits[k]) return;
            // Inserting now would shift the entries under the loop in run(), so the newcomer waits
            // and gets its first call in the next run.
            if (iterating) {
                pending.push_back(b);
                b->listSlot_[k] = -2;
                return;
            }
            insertSorted(b);
        }
        void remove(Behaviour* b) {
            int slot = b->listSlot_[k];
            if (slot >= 0) {
                // The slot is emptied rather than erased, so the other indices and a loop in
                // progress stay valid. Removing B from [A, B, C] leaves [A, null, C] with C still
                // at 2; compact() later moves it to 1.
                entries[size_t(slot)] = nullptr;
                ++holes;
            } else if (slot == -2) {
                pending.erase(std::find(pending.begin(), pending.end(), b));
            }
            b->listSlot_[k] = -1;
        }
        void insertSorted(Behaviour* b) {
            // Trailing holes are skipped to find the last live entry. If the new behaviour sorts
            // after it, or nothing live is left, it is appended without closing the holes.
            Behaviour* last = nullptr;
            for (size_t i = entries.size(); i-- > 0;)
                if ((last = entries[i])) break;
            if (!last || before(last, b)) {
                b->listSlot_[k] = int(entries.size());
                entries.push_back(b);
                return;
            }
            // The binary search passes entries to before(), which dereferences them, so the holes
            // have to go first.
            compact();
            auto it = std::lower_bound(entries.begin(), entries.end(), b, before);
            size_t pos = size_t(it - entries.begin());
            entries.insert(it, b);
            // Everything from the insertion point on has shifted by one, so those slots are
            // numbered again.
            for (size_t i = pos; i < entries.size(); ++i) entries[i]->listSlot_[k] = int(i);
        }
        void compact() {
            if (!holes) return;
            size_t w = 0;
            for (size_t r = 0; r < entries.size(); ++r) {
                if (Behaviour* b = entries[r]) {
                    entries[w] = b;
                    b->listSlot_[k] = int(w);
                    ++w;
                }
            }
            entries.resize(w);
            holes = 0;
        }
        template <class Fn>
        void run(Fn&& call) {
            iterating = true;
            const size_t n = entries.size();
            for (size_t i = 0; i < n; ++i) {
                Behaviour* b = entries[i];
                if (i + 8 < n && entries[i + 8]) __builtin_prefetch(entries[i + 8]);
                if (!b) continue;
                // idleMarks_ is shared by all behaviours, so an unchanged value skips the idle
                // test after an ordinary call. When it did change, entries[i] == b is tested
                // before b is read: a behaviour disabled during its own call has already emptied
                // its slot.
                unsigned idleBefore = Behaviour::idleMarks_;
                call(b);
                // the base's empty callback marked itself: stop calling it
                if (Behaviour::idleMarks_ != idleBefore && entries[i] == b && (b->idleCallbacks_ & kIdleBits[k])) remove(b);
            }
            iterating = false;
            compact();
            if (!pending.empty()) {
                // Merged after compacting. Sorting the newcomers first lets a batch that belongs
                // at the end be appended one by one; the slot goes from -2 back to -1 before
                // insertSorted gives it an index.
                auto p = std::move(pending);
                pending.clear();
                std::sort(p.begin(), p.end(), before);
                for (Behaviour* b : p) {
                    b->listSlot_[k] = -1;
                    insertSorted(b);
                }
            }
        }
    };

    List lists[3];
    // The handle is kept beside the pointer because the behaviour may be destroyed before its
    // start comes up.
    struct StartEntry {
        Behaviour* b;
        uint32_t index, gen;
    };
    std::vector<StartEntry> starts;
    struct DestroyEntry {
        uint32_t index, gen;
        double due;  // scaled time; negative: at the end of this frame
    };
    std::vector<DestroyEntry> destroyQueue;
    std::vector<DestroyEntry> destroyQueueSpare;  // the other buffer of the queue's pass, kept for its space
    uint64_t sequence = 0;

    BehaviourLists() {
        for (int k = 0; k < 3; ++k) lists[k].k = k;
    }

    // Called whenever a component becomes enabled. Before its first start a behaviour goes to the
    // start queue, not to the phase lists, so no update reaches it before start(). inStartList_
    // keeps it from being queued twice when it is disabled and enabled again while waiting.
    void registerEnabled(Component* c) {
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!b) return;
        if (!b->started_) {
            if (!b->inStartList_) {
                starts.push_back({b, b->handleIndex(), b->handleGeneration()});
                b->inStartList_ = true;
            }
            return;
        }
        for (auto& l : lists) l.add(b);
    }
    void unregisterEnabled(Component* c) {
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!b) return;
        for (auto& l : lists) l.remove(b);
    }
};

namespace {
BehaviourLists& lists() {
    static BehaviourLists l;
    return l;
}

void stopRoutinesOf(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c))
        if (Engine::exists()) Engine::instance().scheduler().stopAll(b);
}



} // namespace


struct ObjectLifecycle::Detail {

// Template objects and hierarchies still being built change state without callbacks.
static bool inLifecycle(const GameObject* go) { return !go->isTemplateObject() && !go->building_; }

// Marks a hierarchy being destroyed so nested destroy calls leave it alone.
    static void markDying(GameObject* go) {
    go->destroyPending_ = true;
    for (Transform* t : go->transform()->children()) Detail::markDying(t->gameObject());
}

    // The flag and the registration come before the callback, so a component that switches itself
    // off inside onEnable passes through disableComponent normally and nothing here overwrites the
    // result.
    static void enableComponent(Component* c) {
    c->enabledCalled_ = true;
    lists().registerEnabled(c);
    safeCall(c, "onEnable", [c] { c->onEnable(); });
}

    static void disableComponent(Component* c) {
    c->enabledCalled_ = false;
    lists().unregisterEnabled(c);
    safeCall(c, "onDisable", [c] { c->onDisable(); });
}

    // Wakes and enables the components of one object, then descends into its active children, so a
    // parent's awake and onEnable come before its children's. Each component is enabled right
    // after its own awake, before the next one wakes.
    static void activateTree(GameObject* go) {
    Handle goh(go);
    std::vector<Handle> comps;
    comps.reserve(go->components().size());
    for (auto& c : go->components()) comps.emplace_back(c.get());
    for (auto& h : comps) {
        if (!h.alive()) continue;
        auto* c = static_cast<Component*>(h.obj);
        if (!c->awoken_) {
            // Set before the call, so awake runs once even if it causes another activation, and so
            // that changing the enabled flag inside awake is acted on by componentEnabledChanged.
            c->awoken_ = true;
            safeCall(c, "awake", [c] { c->awake(); });
            if (!h.alive()) continue;
        }
        // Tested again after awake, which may have disabled the component, enabled it already or
        // deactivated the object.
        if (c->enabled_ && !c->enabledCalled_ && go->activeInHierarchy()) Detail::enableComponent(c);
    }
    if (!goh.alive() || !go->activeInHierarchy()) return;
    std::vector<Handle> kids;
    for (Transform* t : go->transform()->children()) kids.emplace_back(t->gameObject());
    for (auto& h : kids) {
        auto* child = static_cast<GameObject*>(h.obj);
        // A child moved to another parent by an earlier callback is left out of this walk. If a
        // child's callbacks deactivate or destroy this object, the remaining children are not
        // activated.
        if (h.alive() && child->activeSelf() && child->transform()->parent() == go->transform()) Detail::activateTree(child);
        if (!goh.alive() || !go->activeInHierarchy()) return;
    }
}

    static void deactivateTree(GameObject* go) {
    Handle goh(go);
    std::vector<Handle> comps;
    for (auto& c : go->components()) comps.emplace_back(c.get());
    for (auto& h : comps) {
        if (!h.alive()) continue;
        auto* c = static_cast<Component*>(h.obj);
        // routines end with their object's activity, not with their behaviour's enabled flag
        stopRoutinesOf(c);
        if (c->enabledCalled_) Detail::disableComponent(c);
    }
    if (!goh.alive()) return;
    std::vector<Handle> kids;
    for (Transform* t : go->transform()->children()) kids.emplace_back(t->gameObject());
    for (auto& h : kids)
        if (h.alive() && static_cast<GameObject*>(h.obj)->activeSelf()) Detail::deactivateTree(static_cast<GameObject*>(h.obj));
}

    static void clearBuilding(GameObject* go) {
    go->building_ = false;
    for (Transform* t : go->transform()->children()) Detail::clearBuilding(t->gameObject());
}

    // Calls onDestroy from the top of the hierarchy down, for components that were awoken; one
    // whose awake never ran gets none. Routines are stopped here as well because deactivateTree
    // does not visit inactive children or hierarchies still being built.
    static void onDestroyTree(GameObject* go) {
    std::vector<Handle> comps;
    for (auto& c : go->components()) comps.emplace_back(c.get());
    for (auto& h : comps) {
        if (!h.alive()) continue;
        auto* c = static_cast<Component*>(h.obj);
        stopRoutinesOf(c);
        if (c->awoken_) {
            c->awoken_ = false;
            safeCall(c, "onDestroy", [c] { c->onDestroy(); });
        }
    }
    std::vector<Handle> kids;
    for (Transform* t : go->transform()->children()) kids.emplace_back(t->gameObject());
    for (auto& h : kids)
        if (h.alive()) Detail::onDestroyTree(static_cast<GameObject*>(h.obj));
}

    static void destroyGameObject(GameObject* go) {
    if (go->isTemplateObject()) {
        Log::error("cannot destroy '" + go->name() + "': it belongs to a loaded template");
        return;
    }
    // An onDisable or onDestroy that destroys this same object again ends here, so it is not
    // deleted twice.
    if (go->dying_) return;
    Handle h(go);
    go->dying_ = true;
    Detail::markDying(go);
    // The order is onDisable through the active tree, then onDestroy, then unlinking from the
    // parent, then deletion, so onDestroy still finds the object in its hierarchy.
    if (go->activeInHierarchy() && !go->building_) Detail::deactivateTree(go);
    if (!h.alive()) return;
    Detail::onDestroyTree(go);
    if (!h.alive()) return;
    go->transform()->removeFromParentList();
    delete go;
}
};

void ObjectLifecycle::registerObject(Object*) {}
void ObjectLifecycle::unregisterObject(Object*) {}

uint64_t ObjectLifecycle::nextSequence() { return ++lists().sequence; }






void ObjectLifecycle::activate(GameObject* go) {
    if (!Detail::inLifecycle(go) || !go->activeInHierarchy()) return;
    Detail::activateTree(go);
}

void ObjectLifecycle::deactivate(GameObject* go) {
    if (!Detail::inLifecycle(go)) return;
    Detail::deactivateTree(go);
}

void ObjectLifecycle::componentEnabledChanged(Component* c) {
    GameObject* go = c->gameObject();
    // A change made before awake needs no action here: activateTree reads enabled_ when the
    // component wakes.
    if (!go || !Detail::inLifecycle(go) || !go->activeInHierarchy() || !c->awoken_) return;
    if (c->enabled_ && !c->enabledCalled_) Detail::enableComponent(c);
    else if (!c->enabled_ && c->enabledCalled_) Detail::disableComponent(c);
}

// On an active object the new component wakes at once, within this call. On an inactive one, or
// during a build, it stays unawoken until activateTree reaches it.
void ObjectLifecycle::componentAdded(Component* c) {
    ++componentsVersion_;
    GameObject* go = c->gameObject();
    if (!Detail::inLifecycle(go) || !go->activeInHierarchy()) return;
    Handle h(c);
    c->awoken_ = true;
    safeCall(c, "awake", [c] { c->awake(); });
    if (h.alive() && c->enabled_ && !c->enabledCalled_ && go->activeInHierarchy()) Detail::enableComponent(c);
}


void ObjectLifecycle::finishBuild(GameObject* root) {
    // The whole tree is cleared before the first awake; activate() would otherwise ignore the
    // root, and a callback that touches a child would find it still outside the lifecycle.
    Detail::clearBuilding(root);
    activate(root);
}

// A negative delay means the next pass over the queue, and destroyPending_ drops repeated requests
// of that kind. Zero or more is a due time in scaled seconds: a delay of 2 asked for at time 5 is
// due at 7, and the object is not marked as pending while it waits.
void ObjectLifecycle::requestDestroy(Object* o, double delaySeconds) {
    if (delaySeconds < 0) {
        if (o->destroyPending_) return;
        o->destroyPending_ = true;
        lists().destroyQueue.push_back({o->handleIndex(), o->handleGeneration(), -1});
    } else {
        lists().destroyQueue.push_back({o->handleIndex(), o->handleGeneration(), Time::timeAsDouble() + delaySeconds});
    }
}



void ObjectLifecycle::destroyNow(Object* o) {
    assert(Engine::onMainThread() && "scene objects belong to the main thread");
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        Detail::destroyGameObject(go);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(o)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::error("cannot destroy the Transform of '" + c->gameObject()->name() + "'; destroy the object instead");
            return;
        }
        GameObject* go = c->gameObject();
        if (go->isTemplateObject()) {
            Log::error("cannot destroy a component of the template object '" + go->name() + "'");
            return;
        }
        if (go->dying_) return;
        Handle h(c);
        c->destroyPending_ = true;
        if (c->enabledCalled_) Detail::disableComponent(c);
        // If onDisable destroyed this same component, the nested call has already finished the
        // removal and c must not be touched again.
        if (!h.alive()) return;
        // Disabling alone leaves routines running, so they are stopped separately before the
        // component goes.
        stopRoutinesOf(c);
        if (c->awoken_) {
            c->awoken_ = false;
            safeCall(c, "onDestroy", [c] { c->onDestroy(); });
        }
        if (!h.alive()) return;
        ++componentsVersion_;
        go->removeComponent(c);
        return;
    }
    // Assets are owned by whoever shares them; destroying one only marks it.
    o->destroyPending_ = true;
}

void ObjectLifecycle::processDestroyQueue() {
    auto& q = lists().destroyQueue;
    if (q.empty()) return;
    // what stays (delayed destructions not yet due) goes to the spare buffer, which becomes the
    // queue; a pass made from inside this one takes a fresh buffer
    std::vector<BehaviourLists::DestroyEntry> keep = std::move(lists().destroyQueueSpare);
    keep.clear();
    double now = Time::timeAsDouble();
    // The size is read on every turn because callbacks may queue more: an immediate request made
    // during the pass is carried out in the same pass.
    for (size_t i = 0; i < q.size(); ++i) {
        auto e = q[i];
        // The tolerance absorbs rounding in the summed time: an entry due at 2.0 is taken when now
        // is 1.9999999995.
        if (e.due >= 0 && now + 1e-9 < e.due) {
            keep.push_back(e);
            continue;
        }
        // Entries hold handles, so an object that was destroyed earlier, or queued twice with
        // delays, is simply not found.
        if (Object* o = Object::fromHandle(e.index, e.gen)) destroyNow(o);
    }
    q.swap(keep);
    keep.clear();
    lists().destroyQueueSpare = std::move(keep);
}

// Removes a hierarchy without calling onDisable or onDestroy.
void ObjectLifecycle::deleteSilently(GameObject* go) {
    go->transform()->removeFromParentList();
    delete go;
}

void ObjectLifecycle::runStarts() {
    auto& l = lists();
    if (l.starts.empty()) return;
    // The batch is moved out first, so behaviours enabled by a start() collect in the emptied
    // queue and wait for the next call.
    auto batch = std::move(l.starts);
    l.starts.clear();
    for (auto& e : batch) {
        if (!alive(e.b, e.index, e.gen)) continue;
        Behaviour* b = e.b;
        // Cleared even when the entry is skipped, so a behaviour disabled while waiting can be
        // queued again when it is next enabled.
        b->inStartList_ = false;
        if (b->started_ || !b->enabledCalled_) continue;
        b->started_ = true;
        safeCall(b, "start", [b] { b->start(); });
        // If start() disabled the behaviour it joins no list; if it toggled itself off and on it
        // is already listed, and add() does nothing.
        if (alive(e.b, e.index, e.gen) && b->enabledCalled_)
            for (auto& list : l.lists) list.add(b);
    }
}

void ObjectLifecycle::runFixedUpdate() {
    lists().lists[0].run([](Behaviour* b) { safeCall(b, "fixedUpdate", [b] { b->fixedUpdate(); }); });
}
void ObjectLifecycle::runUpdate() {
    lists().lists[1].run([](Behaviour* b) { safeCall(b, "update", [b] { b->update(); }); });
}
void ObjectLifecycle::runLateUpdate() {
    lists().lists[2].run([](Behaviour* b) { safeCall(b, "lateUpdate", [b] { b->lateUpdate(); }); });
}

void ObjectLifecycle::forEachActiveBehaviour(const std::function<void(Behaviour*)>& fn) {
    // Collected before any call, so fn may create or destroy objects without disturbing the scene
    // walk. Whether a behaviour is enabled is decided while collecting.
    std::vector<Handle> all;
    detail::forEachSceneComponent(false, [&](Component* c) {
        if (auto* b = dynamic_cast<Behaviour*>(c))
            if (b->enabledCalled_) all.emplace_back(b);
        return false;
    });
    for (auto& h : all)
        if (h.alive()) {
            auto* b = static_cast<Behaviour*>(h.obj);
            safeCall(b, "application event", [&] { fn(b); });
        }
}

// Empties the lists and queues but leaves the sequence counter running, so numbers already handed
// out are not repeated.
void ObjectLifecycle::reset() {
    auto& l = lists();
    for (auto& list : l.lists) {
        list.entries.clear();
        list.pending.clear();
        list.holes = 0;
    }
    l.starts.clear();
    l.destroyQueue.clear();
}

} // namespace engine
