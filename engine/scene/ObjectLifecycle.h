#pragma once
// The engine side of the object model: the object table, activation and the lifecycle calls,
// the per-phase behaviour lists, and deferred destruction. Game code does not use this.

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Object;
class GameObject;
class Component;
class Behaviour;

class ObjectLifecycle {
public:
    // ---- object table ----
    static void registerObject(Object* o);
    static void unregisterObject(Object* o);
    // The instance id the next object made will take.
    static int nextInstanceId();
    // Gives the live objects made with ids firstId..endId - 1 new ids and, for behaviours, new
    // creation sequences, in the order they were made: as if they were made now.
    static void renewIdentities(int firstId, int endId);

    // ---- activation ----
    // The object became active in the hierarchy: awake and onEnable for its subtree.
    static void activate(GameObject* go);
    // The object stopped being active in the hierarchy: onDisable for its subtree.
    static void deactivate(GameObject* go);
    // A component's enabled flag changed on an active object.
    static void componentEnabledChanged(Component* c);
    // A component was added to an object at run time.
    static void componentAdded(Component* c);
    // The content loader finished building a hierarchy (not a template): lifecycle starts.
    static void finishBuild(GameObject* root);

    // ---- destruction ----
    static void requestDestroy(Object* o, double delaySeconds);
    static void destroyNow(Object* o);
    static void processDestroyQueue();
    // Deletes a hierarchy that never entered the lifecycle (templates, failed loads).
    static void deleteSilently(GameObject* go);

    // ---- frame phases ----
    static void runStarts();
    static void runFixedUpdate();
    static void runUpdate();
    static void runLateUpdate();
    static void forEachActiveBehaviour(const std::function<void(Behaviour*)>& fn);

    static uint64_t nextSequence();
    // Grows whenever a component is added to or removed from an object, so that a facility can
    // keep what it found on an object's components until the next change.
    static uint64_t componentsVersion() { return componentsVersion_; }
    // Drops every list (engine shutdown, after every object is gone).
    static void reset();

private:
    struct Detail;
    // read on every contact a step delivers, so kept where a read is inline
    static inline uint64_t componentsVersion_ = 1;
};

} // namespace engine
