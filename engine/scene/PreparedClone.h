#pragma once
// A clone made ahead of its use, so the frame that needs it only places it. Until then it stays
// out of every scene and of the lifecycle: none of its code runs. Placing it gives its objects
// new instance ids and its behaviours new creation sequences, in the order they were made, so the
// update order and the physics order come out as for an instantiate at the moment of placing.

#include <memory>

namespace engine {

class GameObject;
class Transform;

class PreparedClone {
public:
    PreparedClone() = default;
    // Clones the original now; the clone is kept until placed or dropped.
    explicit PreparedClone(std::shared_ptr<GameObject> original);
    PreparedClone(PreparedClone&& o) noexcept;
    PreparedClone& operator=(PreparedClone&& o) noexcept;
    PreparedClone(const PreparedClone&) = delete;
    PreparedClone& operator=(const PreparedClone&) = delete;
    ~PreparedClone();

    // True while a clone waits.
    explicit operator bool() const { return clone_ != nullptr; }
    const GameObject* original() const { return original_.get(); }

    // Places the clone as instantiate(original, parent, false) would, awake and onEnable
    // included, and hands it over; null when none waits.
    GameObject* place(Transform* parent);
    // Deletes a clone that waits.
    void drop();

private:
    std::shared_ptr<GameObject> original_;  // kept alive while its clone waits
    GameObject* clone_ = nullptr;
    int firstId_ = 0, endId_ = 0;  // the instance ids the clone's objects were made with
};

} // namespace engine
