/*
 * Builds a clone in the constructor and holds it dormant until place() starts its lifecycle or
 * drop() deletes it. A non-null clone_ is the one sign that a clone waits; a move nulls it in the
 * source, so a single holder deletes or places it.
 */
#include "engine/scene/PreparedClone.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/ObjectLifecycle.h"

namespace engine {

PreparedClone::PreparedClone(std::shared_ptr<GameObject> original) : original_(std::move(original)) {
    if (!original_) return;
    firstId_ = ObjectLifecycle::nextInstanceId();
    clone_ = ObjectBuilder::clone(original_.get(), false);
    clone_->setName(original_->name() + "(Clone)");
    endId_ = ObjectLifecycle::nextInstanceId();
}

PreparedClone::PreparedClone(PreparedClone&& o) noexcept
    : original_(std::move(o.original_)), clone_(std::exchange(o.clone_, nullptr)), firstId_(o.firstId_), endId_(o.endId_) {}

PreparedClone& PreparedClone::operator=(PreparedClone&& o) noexcept {
    if (this != &o) {
        drop();
        original_ = std::move(o.original_);
        clone_ = std::exchange(o.clone_, nullptr);
        firstId_ = o.firstId_;
        endId_ = o.endId_;
    }
    return *this;
}

PreparedClone::~PreparedClone() { drop(); }

void PreparedClone::drop() {
    if (clone_) ObjectLifecycle::deleteSilently(std::exchange(clone_, nullptr));
    original_.reset();
}

GameObject* PreparedClone::place(Transform* parent) {
    GameObject* c = std::exchange(clone_, nullptr);
    if (!c) return nullptr;
    // Renewed before finishBuild, so awake and onEnable see the final ids. The end is exclusive:
    // if the constructor made ids 40, 41 and 42, the call gets 40 and 43.
    ObjectLifecycle::renewIdentities(firstId_, endId_);
    ObjectBuilder::attach(c, parent);
    original_.reset();
    ObjectLifecycle::finishBuild(c);
    return c;
}

} // namespace engine
