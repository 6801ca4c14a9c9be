/*
 * Holds the enabled animators and animations and advances each live, active one per onAfterUpdate,
 * animators first. Components add themselves in onEnable and leave in onDisable and in their
 * destructors. The lists hold Ref handles, which read as null once their object is gone.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/loop/Time.h"

namespace engine {

AnimationSystem* AnimationSystem::current() {
    if (!Engine::exists()) return nullptr;
    return &Engine::instance().ensureSystem<AnimationSystem>();
}

AnimationSystem* AnimationSystem::existing() {
    if (!Engine::exists()) return nullptr;
    return Engine::instance().system<AnimationSystem>();
}

namespace {
template <class T>
void addOnce(std::vector<Ref<T>>& list, T* a) {
    // A component listed twice would be advanced twice a frame.
    for (auto& r : list)
        if (r.get() == a) return;
    list.emplace_back(a);
}
template <class T>
void removeFrom(std::vector<Ref<T>>& list, T* a) {
    // Handles that have gone null are swept out along with the one asked for.
    list.erase(std::remove_if(list.begin(), list.end(), [a](const Ref<T>& r) { return r.get() == a || !r; }), list.end());
}
} // namespace

void AnimationSystem::add(Animator* a) { addOnce(animators_, a); }
void AnimationSystem::remove(Animator* a) { removeFrom(animators_, a); }
void AnimationSystem::add(Animation* a) { addOnce(animations_, a); }
void AnimationSystem::remove(Animation* a) { removeFrom(animations_, a); }

void AnimationSystem::onAfterUpdate() {
    // snapshots: callbacks may enable, disable or destroy animators
    // (the buffers are borrowed, so a call from inside a callback takes fresh ones)
    std::vector<Ref<Animator>> animators = std::move(animatorSnapshot_);
    animators.assign(animators_.begin(), animators_.end());
    for (auto& r : animators) {
        Animator* a = r.get();
        // An earlier callback in this same pass may have destroyed or disabled it after the copy
        // was made.
        if (!a || !a->isActiveAndEnabled()) continue;
        a->update(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    // Clearing drops the handles but keeps the capacity, which the move back saves for the next
    // frame.
    animators.clear();
    animatorSnapshot_ = std::move(animators);
    std::vector<Ref<Animation>> animations = std::move(animationSnapshot_);
    animations.assign(animations_.begin(), animations_.end());
    for (auto& r : animations) {
        Animation* a = r.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->advance(Time::deltaTime());
    }
    animations.clear();
    animationSnapshot_ = std::move(animations);
}

} // namespace engine
