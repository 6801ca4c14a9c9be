#include "engine/scene/Component.h"

#include <cassert>

#include "engine/loop/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectLifecycle.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

ENGINE_REGISTER(Component) {}

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::compareTag(std::string_view tag) const { return gameObject_->compareTag(tag); }
const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : name_; }
void Component::setName(std::string name) {
    if (gameObject_) gameObject_->setName(std::move(name));
    else name_ = std::move(name);
}

const TypeInfo* Component::typeInfo() const { return TypeRegistry::instance().typeOf(*this); }

bool Component::isActiveAndEnabled() const { return enabledCalled_; }

void Component::setEnabledFlag(bool enabled) {
    assert(Engine::onMainThread() && "scene objects belong to the main thread");
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    ObjectLifecycle::componentEnabledChanged(this);
}

} // namespace engine
