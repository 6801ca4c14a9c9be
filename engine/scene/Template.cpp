/*
 * Owns the root hierarchy it is given: it takes the root's name and deletes the hierarchy with
 * itself.
 */
#include "engine/scene/Template.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectLifecycle.h"

namespace engine {

Template::Template(GameObject* root) : root_(root) {
    if (root_) setName(root_->name());
}

Template::~Template() {
    if (root_) ObjectLifecycle::deleteSilently(root_);
}

} // namespace engine
