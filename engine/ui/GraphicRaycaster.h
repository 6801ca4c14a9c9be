#pragma once
// Finds the graphics of its canvas under a screen point: those that take presses, are active
// and enabled, contain the point and are not hidden by a mask or a canvas group that blocks
// nothing. Hits come front first (later in the hierarchy first). Goes on the canvas object;
// switching it off takes the canvas out of ray casts.

#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class Canvas;
class PointerEventData;

class GraphicRaycaster : public Behaviour {
public:
    // Only graphics block (no scene geometry in front of the canvas is tested).
    ENGINE_NESTED_ENUM(BlockingObjects, int, None);

    bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void setIgnoreReversedGraphics(bool v) { ignoreReversedGraphics_ = v; }
    BlockingObjects blockingObjects() const { return blockingObjects_; }

    Canvas* canvas() const;
    // The canvas's event camera; null for an overlay.
    Camera* eventCamera() const;
    int sortOrderPriority() const;

    // Appends the hits under data.position to results, front first.
    void raycast(const PointerEventData& data, std::vector<RaycastResult>& results) const;

    void onEnable() override;
    void onDisable() override;

private:
    friend struct GraphicRaycasterFields;
    bool ignoreReversedGraphics_ = true;
    BlockingObjects blockingObjects_ = BlockingObjects::None;
};

} // namespace engine
