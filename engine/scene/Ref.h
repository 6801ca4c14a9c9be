#pragma once
// A weak handle to an Object: {index, generation} into the object table. Reads as null once
// its target has been destroyed.

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            index_ = p->handleIndex();
            gen_ = p->handleGeneration();
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        Object* o = Object::fromHandle(index_, gen_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    // Same target (both null counts as the same), whatever the target's state.
    bool sameAs(const Ref& o) const { return index_ == o.index_ && gen_ == o.gen_; }
    bool isNull() const { return get() == nullptr; }
    void reset() { index_ = gen_ = 0; }

    uint32_t rawIndex() const { return index_; }
    uint32_t rawGeneration() const { return gen_; }

private:
    uint32_t index_ = 0;
    uint32_t gen_ = 0;  // generation 0 never names a live object
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
    return static_cast<const Object*>(a.get()) == static_cast<const Object*>(b.get());
}
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
    return a.get() == nullptr;
}
template <class T>
bool operator==(const Ref<T>& a, const T* b) {
    return a.get() == b;
}

// A checked downcast: null when the target is not a T.
template <class T, class U>
Ref<T> refCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const noexcept {
        return std::hash<uint64_t>()((uint64_t(r.rawIndex()) << 32) | r.rawGeneration());
    }
};
