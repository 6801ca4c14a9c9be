#pragma once
// The canvas UI's part of the frame: sizes the screen-space canvases to the screen when input
// arrives and again at the end of the frame, after the layouts marked dirty are rebuilt.
// Keeps the lists of enabled canvases, raycasters and event systems.

#include <vector>

#include "engine/loop/Engine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Canvas;
class EventSystem;
class GraphicRaycaster;
class RectTransform;

class UISystem : public EngineSystem {
public:
    // The running engine's UI system (created on first use); null without an engine.
    static UISystem* get();

    int systemOrder() const override { return 100; }
    void onFrameStart() override;
    void onEndOfFrame() override;
    void onShutdown() override;

    void add(Canvas* c);
    void remove(Canvas* c);
    void add(GraphicRaycaster* r);
    void remove(GraphicRaycaster* r);
    void add(EventSystem* e);
    void remove(EventSystem* e);

    const std::vector<Canvas*>& canvases() const { return canvases_; }
    const std::vector<GraphicRaycaster*>& raycasters() const { return raycasters_; }
    const std::vector<EventSystem*>& eventSystems() const { return eventSystems_; }

    void updateCanvases();

    // Layout rebuilds waiting for the end of the frame.
    void markForRebuild(RectTransform* layoutRoot);
    void rebuildDirtyLayouts();
    bool rebuilding() const { return rebuilding_; }

private:
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> canvasSnapshot_;  // kept between frames, so a frame's snapshot allocates nothing
    std::vector<GraphicRaycaster*> raycasters_;
    std::vector<EventSystem*> eventSystems_;
    std::vector<Ref<RectTransform>> dirty_;
    bool rebuilding_ = false;
};

} // namespace engine
