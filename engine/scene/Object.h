#pragma once
// Base of everything that lives in the object table: game objects, components and assets.
// Objects are reached from outside their owner through Ref<T>, which reads as null once the
// object is gone.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object;

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// The object table: slot 0 is never used. Main thread only.
inline std::vector<ObjectSlot> g_objectSlots(1);
} // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int instanceId() const { return instanceId_; }
    const std::string& name() const { return name_; }
    virtual void setName(std::string name) { name_ = std::move(name); }

    // True once destroy() has been called on the object (or an owner); the object stays
    // readable until the destruction takes effect.
    bool destroyPending() const { return destroyPending_; }

    uint32_t handleIndex() const { return handleIndex_; }
    uint32_t handleGeneration() const { return handleGeneration_; }

    // The live object behind a handle, or null.
    static Object* fromHandle(uint32_t index, uint32_t generation) {
        if (index == 0 || index >= detail::g_objectSlots.size()) return nullptr;
        const detail::ObjectSlot& s = detail::g_objectSlots[index];
        return s.generation == generation ? s.object : nullptr;
    }
    static Object* fromInstanceId(int id);
    // Number of live objects (all kinds); for leak checks.
    static size_t liveCount();

protected:
    std::string name_;

private:
    friend class ObjectLifecycle;
    int instanceId_;
    uint32_t handleIndex_;
    uint32_t handleGeneration_;
    bool destroyPending_ = false;
};

// destroy: takes effect at the end of the current frame. With seconds: after that much scaled
// time. destroyImmediate: at once. Destroying a game object destroys its children and
// components; destroying a component removes it from its object. Null is ignored.
void destroy(Object* obj);
void destroy(Object* obj, float seconds);
void destroyImmediate(Object* obj);

} // namespace engine
