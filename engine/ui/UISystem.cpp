/*
 * Canvases, raycasters and event systems are held as plain pointers, so a canvas must be removed
 * before it is destroyed or the next sizing pass would call into freed memory. Layout roots marked
 * during the frame wait in a separate list of Refs, which is emptied in one go at the end of the
 * frame.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
template <class T>
void removeFrom(std::vector<T*>& v, T* x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
template <class T>
void addTo(std::vector<T*>& v, T* x) {
    // Adding the same object twice leaves one entry, so a canvas is updated once per pass.
    if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}
} // namespace

UISystem* UISystem::get() {
    if (!Engine::exists()) return nullptr;
    return &Engine::instance().ensureSystem<UISystem>();
}

void UISystem::onFrameStart() { updateCanvases(); }

void UISystem::onEndOfFrame() {
    rebuildDirtyLayouts();
    updateCanvases();
}

void UISystem::onShutdown() {
    canvases_.clear();
    raycasters_.clear();
    eventSystems_.clear();
    dirty_.clear();
}

void UISystem::add(Canvas* c) { addTo(canvases_, c); }
void UISystem::remove(Canvas* c) { removeFrom(canvases_, c); }
void UISystem::add(GraphicRaycaster* r) { addTo(raycasters_, r); }
void UISystem::remove(GraphicRaycaster* r) { removeFrom(raycasters_, r); }
void UISystem::add(EventSystem* e) { addTo(eventSystems_, e); }
void UISystem::remove(EventSystem* e) { removeFrom(eventSystems_, e); }

void UISystem::updateCanvases() {
    // a snapshot: a canvas's update may add or remove canvases; the buffer is borrowed, so a call
    // made from inside this one takes a fresh one
    std::vector<Canvas*> list = std::move(canvasSnapshot_);
    list.assign(canvases_.begin(), canvases_.end());
    for (Canvas* c : list) c->updateRootRect();
    list.clear();
    canvasSnapshot_ = std::move(list);
}

void UISystem::markForRebuild(RectTransform* layoutRoot) {
    // Marks made while a rebuild runs are dropped, so a layout that marks itself from inside its
    // own rebuild cannot queue another.
    if (rebuilding_ || !layoutRoot) return;
    for (auto& r : dirty_)
        if (r.get() == layoutRoot) return;
    dirty_.push_back(layoutRoot);
}

void UISystem::rebuildDirtyLayouts() {
    if (rebuilding_ || dirty_.empty()) return;
    auto list = std::move(dirty_);
    dirty_.clear();
    rebuilding_ = true;
    // A root whose Ref no longer yields an object is skipped.
    for (auto& r : list)
        if (RectTransform* rt = r.get()) LayoutRebuilder::rebuild(rt);
    rebuilding_ = false;
}

} // namespace engine
