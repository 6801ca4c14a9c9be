#pragma once
// Draws the canvases over the cameras' picture: root canvases by sort order, each hierarchy in
// order (later siblings on top), images (simple, or filled horizontally, vertically or radially;
// sliced and tiled images show their whole sprite), raw images, and texts glyph by glyph with the
// current font. A Mask or RectMask2D clips its subtree to its rectangle on screen; a mask whose
// graphic is hidden clips without drawing it. Canvas groups fade their subtrees.
// Without a font, each glyph of a text is drawn as a small block, so text still shows where it is.
// Backdrop canvases are left out of paint and drawn by paintBackdrops, behind the cameras' picture;
// camera-pass canvases are left out too and drawn by paintCameraPass, in their camera's pass.

#include <unordered_map>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/render/GLDevice.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Transform;

class GLCanvasPainter {
public:
    explicit GLCanvasPainter(GLDevice& device) : device_(device) {}
    // The canvases over the window's picture.
    void paint(int screenWidth, int screenHeight);
    // The backdrop canvases (root or nested) by sort order, into the bound framebuffer; leaves the
    // scissor test off and depth writes on.
    void paintBackdrops(int screenWidth, int screenHeight);
    // The camera-pass canvases bound to the camera (root or nested) by sort order, into the bound
    // framebuffer; leaves the scissor test off and depth writes on.
    void paintCameraPass(const Camera& camera, int screenWidth, int screenHeight);

private:
    struct Clip {
        bool on = false;
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct GlyphSlot {
        float u0, v0, u1, v1;
        int generation;
    };
    void begin(int screenWidth, int screenHeight);
    void end();
    void paintCanvas(Canvas& canvas);
    void walk(Transform* t, Clip clip, bool top = false);
    void drawGraphic(Graphic& g);
    void flush();
    Rect screenRect(Transform* t) const;  // the rectangle's screen bounds in pixels
    void applyClip(const Clip& c);

    GLDevice& device_;
    int width_ = 0, height_ = 0;
    Matrix4x4 viewProjection_;
    GLDevice::DrawState state_;
    std::vector<GLDevice::Vertex> pending_;  // triangles waiting for a draw with state_
    std::unordered_map<uint64_t, GlyphSlot> glyphs_;
};

} // namespace engine
