#pragma once
// The root of a canvas UI hierarchy: how it is placed (over the screen, in front of a camera,
// or in the world), its scale factor and its sort order.
//
// A root canvas in a screen-space mode sizes its rect transform to the screen divided by the
// scale factor and scales it by the scale factor, so one canvas unit is scaleFactor pixels.
// An overlay canvas spans the screen in world units of pixels (origin bottom left).
//
// A backdrop canvas (root or nested) is drawn behind the 3D scene instead of over it: into the
// window's picture right after the first camera that draws into the window has cleared it, before
// anything that camera or a later one draws. Its canvas tree leaves it out when it draws over the
// cameras, so nothing of the tree is covered by it, wherever it sits among its siblings.
//
// A camera-pass canvas (root or nested) with its own worldCamera is drawn in that camera's pass
// into the window: after the camera clears, before anything the camera draws, so it covers what
// earlier cameras drew and lies under that camera's picture. Its tree leaves it out as it leaves
// out a backdrop. While its camera draws nothing into the window, it is not drawn.

#include "engine/core/EnumNames.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class RectTransform;

ENGINE_ENUM(RenderMode, int, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);

class Canvas : public Component {
public:
    static constexpr uint16_t kKindTag = 2;  // Component::hasKindTag
    Canvas();
    ~Canvas() override;

    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool e) { setEnabledFlag(e); }

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode m);
    // The camera of a ScreenSpaceCamera canvas (events and placement) or of a world canvas
    // (events). Null for a camera canvas behaves as an overlay.
    Camera* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float d);

    float scaleFactor() const { return scaleFactor_; }
    // Values at or below zero are ignored.
    void setScaleFactor(float s);

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool o) { overrideSorting_ = o; }
    bool pixelPerfect() const { return pixelPerfect_; }
    void setPixelPerfect(bool p) { pixelPerfect_ = p; }
    bool backdrop() const { return backdrop_; }
    void setBackdrop(bool b) { backdrop_ = b; }
    bool cameraPass() const { return cameraPass_; }
    void setCameraPass(bool b) { cameraPass_ = b; }

    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The order raycasts and drawing use: its own for a root canvas or one that overrides
    // sorting, else its parent canvas's.
    int effectiveSortingOrder() const;
    // The render mode of the root canvas.
    RenderMode effectiveRenderMode() const;
    // The camera events are seen through: null for overlays.
    Camera* eventCamera() const;

    RectTransform* rectTransform() const;

    // Places and sizes the canvas for the current screen (done every frame by the UI system).
    void updateRootRect();
    // Brings every canvas and pending layout up to date now.
    static void forceUpdateCanvases();

    void onEnable() override;
    void onDisable() override;

private:
    friend struct CanvasFields;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    float scaleFactor_ = 1.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    bool pixelPerfect_ = false;
    bool backdrop_ = false;
    bool cameraPass_ = false;
};

} // namespace engine
