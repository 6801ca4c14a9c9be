/*
 * Runs a list of actions and recycles the finished ones. An add_ call takes an action from the
 * pool of its type, or makes one, and appends it to listActions; update then steps it, completes
 * it and cleans it up, and moveActionToPool returns it to its pool. Ownership moves along that
 * path by unique_ptr, so an action is either running or pooled. numActions follows the list's size
 * and must change with it.
 */
#include "game/base/ObjectAnimator.h"

#include <typeinfo>
#include <utility>

#include "engine/scene/TypeRegistry.h"

namespace {

// The last pooled action, made fresh for its new use, or a new one.
template <class A, class... Args>
std::unique_ptr<A> take(std::vector<std::unique_ptr<A>>& pool, Args... args) {
    // The same arguments go to the constructor here and to reset below, so a pooled type needs
    // both with matching parameters.
    if (pool.empty()) return std::make_unique<A>(args...);
    std::unique_ptr<A> a = std::move(pool.back());
    pool.pop_back();
    a->resetBase();
    a->reset(args...);
    return a;
}

// Takes an action from its pool and runs it on the animator; the animator owns it.
template <class A, class... Args>
A* takeAndRun(ObjectAnimator& animator, std::vector<std::unique_ptr<A>>& pool, Args... args) {
    std::unique_ptr<A> a = take(pool, args...);
    // The raw pointer is read before the move, which leaves the unique_ptr empty.
    A* p = a.get();
    animator.add(std::move(a));
    return p;
}

template <class A>
bool poolIfExactly(std::unique_ptr<ActionBase>& action, std::vector<std::unique_ptr<A>>& pool) {
    const ActionBase& held = *action;
    // The exact type is compared, so an action of a derived class is never stored, and later
    // handed out, as its base. The reference makes typeid look at the object itself, and the match
    // makes the static_cast below valid.
    if (typeid(held) != typeid(A)) return false;
    pool.push_back(std::unique_ptr<A>(static_cast<A*>(action.release())));
    return true;
}

} // namespace

ObjectAnimator::ObjectAnimator() {
    // Reserving only avoids early regrowth; the list and the pools can grow past these sizes.
    listActions.reserve(100);
    pool_moveToPosLinear.reserve(5);
    pool_moveToPosWobbleSideways.reserve(5);
    pool_moveToPosWobbleCircular.reserve(5);
    pool_fade.reserve(5);
    pool_scale.reserve(30);
}

ObjectAnimator::~ObjectAnimator() = default;

void ObjectAnimator::add(std::unique_ptr<ActionBase> action) {
    if (!action) return;
    listActions.push_back(std::move(action));
    ++numActions;
}

ActionMoveToPosLinear* ObjectAnimator::add_moveToPosLinear(engine::Transform* target, engine::Vector3 endPos,
                                                           float velocity) {
    return takeAndRun(*this, pool_moveToPosLinear, target, endPos, velocity);
}

ActionMoveToPosWobbleSideways* ObjectAnimator::add_moveToPosWobbleSideways(engine::Transform* target,
                                                                           engine::Vector3 endPos, float velocity,
                                                                           float wobbleFrequency,
                                                                           float wobbleMagnitude) {
    return takeAndRun(*this, pool_moveToPosWobbleSideways, target, endPos, velocity, wobbleFrequency, wobbleMagnitude);
}

ActionMoveToPosWobbleCircular* ObjectAnimator::add_moveToPosWobbleCircular(engine::Transform* target,
                                                                           engine::Vector3 endPos, float velocity,
                                                                           float wobbleFrequency,
                                                                           float wobbleMagnitude) {
    return takeAndRun(*this, pool_moveToPosWobbleCircular, target, endPos, velocity, wobbleFrequency, wobbleMagnitude);
}

ActionFade* ObjectAnimator::add_fade(engine::Transform* target, float startOpacity, float endOpacity, float time) {
    return takeAndRun(*this, pool_fade, target, startOpacity, endOpacity, time);
}

ActionScale* ObjectAnimator::add_scale(engine::Transform* target, float startScale, float endScale, float time) {
    return takeAndRun(*this, pool_scale, target, startScale, endScale, time);
}

void ObjectAnimator::moveActionToPool(std::unique_ptr<ActionBase> action) {
    if (!action) return;
    // A successful call has emptied action, so the chain must return at once: the next test would
    // dereference null.
    if (poolIfExactly(action, pool_moveToPosLinear)) return;
    if (poolIfExactly(action, pool_moveToPosWobbleSideways)) return;
    if (poolIfExactly(action, pool_moveToPosWobbleCircular)) return;
    if (poolIfExactly(action, pool_fade)) return;
    if (poolIfExactly(action, pool_scale)) return;
    // any other type is dropped
}

void ObjectAnimator::update() {
    // Backwards, so that removing a finished action leaves the indices still to visit valid;
    // actions added by a callback go to the end and start next frame.
    for (int i = int(listActions.size()) - 1; i >= 0; --i) {
        // A callback may have shortened the list, so the index is checked again.
        if (i >= int(listActions.size())) continue;
        // Callbacks may add actions and make the vector reallocate; this pointer stays valid
        // because only the unique_ptrs move, not the actions.
        ActionBase* a = listActions[size_t(i)].get();
        // A custom callback replaces the default step by returning false; returning true runs
        // both. Completion and clean-up below follow the same rule.
        if (!a->customAction || a->customAction(a)) a->defaultAction();
        if (a->done && !a->onDoneCalled) {
            // The flag is set before the callback, and it keeps completion to one run while the
            // action waits in the list for canClean.
            a->onDoneCalled = true;
            if (!a->customDone || a->customDone(a)) a->defaultDone();
        }
        // Tested after completion in the same pass, so an action whose completion sets canClean
        // leaves the list in this frame.
        if (a->canClean && !a->onCleanCalled) {
            a->onCleanCalled = true;
            if (!a->customClean || a->customClean(a)) a->defaultClean();
            // Moved out before the erase, which would otherwise destroy the action instead of
            // leaving it for the pool. Removing index 1 of 3 shifts only the entry at 2, already
            // visited; index 0 is still to come.
            std::unique_ptr<ActionBase> owned = std::move(listActions[size_t(i)]);
            listActions.erase(listActions.begin() + i);
            --numActions;
            moveActionToPool(std::move(owned));
        }
    }
}

ENGINE_REGISTER(ObjectAnimator) { t.base<engine::Behaviour>(); }
