/*
 * Draws the UI canvases with OpenGL. It picks and sorts canvases, then walks each one's transform
 * tree and turns images, raw images and text into triangles. These collect in pending_ while
 * texture and mode stay the same; flush() draws them, so it must run before the texture, the clip
 * or the canvas changes. Backdrops and camera-pass canvases have their own entry points, and
 * walk() skips them inside other trees so they are not drawn twice. Clips are scissor boxes that
 * shrink on the way down the tree.
 */
#include "engine/render/GLCanvasPainter.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontTextMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

using Vertex = GLDevice::Vertex;
constexpr float kPi = 3.14159265f;

// The point is moved to world space here, so graphics with different transforms can share one
// draw.
void tri(std::vector<Vertex>& out, const Matrix4x4& m, Vector2 p, Vector2 uv, const Color& c) {
    Vector3 w = m.MultiplyPoint3x4(Vector3(p.x, p.y, 0));
    out.push_back({w.x, w.y, w.z, 0, 0, 0, uv.x, uv.y, c.r, c.g, c.b, c.a});
}

// A local rectangle as two triangles, with its uv rectangle.
void quad(std::vector<Vertex>& out, const Matrix4x4& m, const Rect& r, const Rect& uv, const Color& c) {
    Vector2 p[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    Vector2 t[4] = {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    // Both triangles share the diagonal from corner 0, bottom left, to corner 2, top right.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) tri(out, m, p[i], t[i], c);
}

// Where a ray from the rectangle's point c at angle a (radians) leaves the rectangle.
Vector2 boundaryPoint(const Rect& r, Vector2 c, float a) {
    // Takes the nearest edge the ray heads for; an axis it hardly moves along is left out. In a
    // 100 by 50 rect, from the bottom left corner at 45 degrees, the right edge is about 141 away
    // and the top about 71, so the result is (50, 50).
    float dx = std::cos(a), dy = std::sin(a);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dy);
    // With no edge hit, or one behind the start, the result is c itself and the slice has no area.
    if (t > 1e8f || t < 0) t = 0;
    return {c.x + dx * t, c.y + dy * t};
}

// A radial fill: a fan from c over the angles [from, to] (radians), clipped to the rectangle.
void fan(std::vector<Vertex>& out, const Matrix4x4& m, const Rect& r, const Rect& uv, Vector2 c, float from, float to,
         const Color& col) {
    if (to < from) std::swap(from, to);
    if (to - from < 1e-5f) return;
    std::vector<float> angles;
    const float step = 5.0f * kPi / 180.0f;
    for (float a = from; a < to; a += step) angles.push_back(a);
    // The exact end is added because the 5 degree steps stop short of it; the last slice may be
    // narrower.
    angles.push_back(to);
    // The rectangle's corners as seen from c, so the fan keeps them sharp.
    Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (const Vector2& k : corners) {
        float a = std::atan2(k.y - c.y, k.x - c.x);
        // atan2 gives angles from -pi to pi, but the range may lie beyond that. A corner at -45
        // degrees is found as 315 when the fan covers 270 to 360, so whole turns are tried both
        // ways.
        for (int turn = -2; turn <= 2; ++turn) {
            float b = a + float(turn) * 2.0f * kPi;
            if (b > from && b < to) angles.push_back(b);
        }
    }
    // Corners were appended after the steps, and the slices below join neighbouring angles, so the
    // order must be restored.
    std::sort(angles.begin(), angles.end());
    // The uv follows the point's place in the whole rect, so the fan uncovers the picture without
    // distorting it.
    auto uvOf = [&](Vector2 p) {
        float fx = r.width != 0 ? (p.x - r.xMin()) / r.width : 0, fy = r.height != 0 ? (p.y - r.yMin()) / r.height : 0;
        return Vector2(uv.xMin() + fx * uv.width, uv.yMin() + fy * uv.height);
    };
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vector2 a = boundaryPoint(r, c, angles[i]), b = boundaryPoint(r, c, angles[i + 1]);
        tri(out, m, c, uvOf(c), col);
        tri(out, m, a, uvOf(a), col);
        tri(out, m, b, uvOf(b), col);
    }
}

// Sliced: the sprite's border corners keep their size, its edges stretch along their side and
// the centre both ways. Tiled: the same, with the centre and edges repeated at the sprite's size
// instead of stretched (a picture without a border is one centre, tiled over the whole rect).
// Sprite pixels map to rect units at 100 pixels per unit; borders wider than the rect shrink
// together so they meet.
void slicedGeometry(std::vector<Vertex>& out, const Matrix4x4& m, const Rect& r, const Rect& uv, const Sprite& sp,
                    bool tiled, const Color& c) {
    const Rect& px = sp.rect();
    const Vector4& b = sp.border();
    // Rect units per sprite pixel: at 200 pixels per unit a 20 pixel border is 10 units wide. A
    // density of zero or less counts as 100, one unit per pixel.
    float unit = 100.0f / (sp.pixelsPerUnit() > 0 ? sp.pixelsPerUnit() : 100.0f);
    float bl = b.x * unit, bb = b.y * unit, br = b.z * unit, bt = b.w * unit;
    // Borders of 30 and 10 in a rect 20 wide are halved to 15 and 5, leaving no middle band.
    if (bl + br > r.width && bl + br > 0) {
        float k = r.width / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bb + bt > r.height && bb + bt > 0) {
        float k = r.height / (bb + bt);
        bb *= k;
        bt *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
    // The uv cuts use the border's full pixel size even when the borders were shrunk, so a
    // border's picture is squeezed and not cropped. The divisions rely on the caller having
    // checked that the sprite's width and height are above zero.
    const float us[4] = {uv.xMin(), uv.xMin() + uv.width * b.x / px.width, uv.xMax() - uv.width * b.z / px.width,
                         uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + uv.height * b.y / px.height, uv.yMax() - uv.height * b.w / px.height,
                         uv.yMax()};
    // The size of one repeat of the middle band, in rect units; never so small that a rect holds
    // more than a few hundred repeats along a side.
    float tileW = (px.width - b.x - b.z) * unit, tileH = (px.height - b.y - b.w) * unit;
    constexpr float kMaxRepeats = 256;
    // A band of 1000 units with a 1 unit tile gets tiles of about 3.9 units, which bounds the
    // number of vertices.
    tileW = std::max(tileW, (xs[2] - xs[1]) / kMaxRepeats);
    tileH = std::max(tileH, (ys[2] - ys[1]) / kMaxRepeats);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            float x0 = xs[i], x1 = xs[i + 1], y0 = ys[j], y1 = ys[j + 1];
            // Cells without area are skipped, such as the outer ones of a sprite with no border.
            if (x1 - x0 <= 1e-6f || y1 - y0 <= 1e-6f) continue;
            // Columns repeat in the middle band across and rows in the middle band up, so corners
            // stay single and each edge repeats along its length alone.
            bool repeatX = tiled && i == 1 && tileW > 1e-6f, repeatY = tiled && j == 1 && tileH > 1e-6f;
            float stepX = repeatX ? tileW : x1 - x0, stepY = repeatY ? tileH : y1 - y0;
            // The small margin stops rounding from adding a sliver of a tile at the end.
            for (float y = y0; y < y1 - 1e-5f; y += stepY) {
                float h = std::min(stepY, y1 - y), fv = h / stepY;
                for (float x = x0; x < x1 - 1e-5f; x += stepX) {
                    // A 25 unit band with 10 unit tiles gives widths 10, 10 and 5; the last has fu
                    // = 0.5 and shows half the picture's width.
                    float w = std::min(stepX, x1 - x), fu = w / stepX;
                    // A repeat cut by the rect's edge shows the matching part of the picture.
                    Rect t(us[i], vs[j], (us[i + 1] - us[i]) * fu, (vs[j + 1] - vs[j]) * fv);
                    quad(out, m, Rect(x, y, w, h), t, c);
                }
            }
        }
    }
}

void imageGeometry(std::vector<Vertex>& out, const Image& img, const Matrix4x4& m, Rect r, Rect uv, const Color& c) {
    // Shrinks the rect around its centre to the sprite's proportions. A 100 by 50 sprite in a 100
    // by 100 rect has sa = 2, so the height becomes 50 and the rect starts 25 higher.
    if (img.preserveAspect() && img.sprite() && img.sprite()->rect().height > 0 && r.height > 0) {
        float sa = img.sprite()->rect().width / img.sprite()->rect().height;
        if (r.width / r.height > sa) {
            float w = r.height * sa;
            r = Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
        } else {
            float h = r.width / sa;
            r = Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
        }
    }
    const Sprite* sp = img.sprite().get();
    // The size checks guard the divisions in slicedGeometry(); an image that fails them is drawn
    // below as a plain quad.
    if ((img.type() == Image::Type::Sliced || img.type() == Image::Type::Tiled) && sp && sp->rect().width > 0 &&
        sp->rect().height > 0) {
        slicedGeometry(out, m, r, uv, *sp, img.type() == Image::Type::Tiled, c);
        return;
    }
    if (img.type() != Image::Type::Filled || img.fillAmount() >= 1.0f) {
        quad(out, m, r, uv, c);
        return;
    }
    float f = img.fillAmount();
    if (f <= 0.0f) return;
    int o = img.fillOrigin();
    bool cw = img.fillClockwise();
    switch (img.fillMethod()) {
    case Image::FillMethod::Horizontal: {
        // The uv is cut by the same fraction as the rect, so the picture is revealed rather than
        // squeezed. Origin 1 anchors the fill at the right edge.
        float w = r.width * f, uw = uv.width * f;
        if (o == 1) quad(out, m, Rect(r.xMax() - w, r.y, w, r.height), Rect(uv.xMax() - uw, uv.y, uw, uv.height), c);
        else quad(out, m, Rect(r.x, r.y, w, r.height), Rect(uv.x, uv.y, uw, uv.height), c);
        return;
    }
    case Image::FillMethod::Vertical: {
        // Same as the horizontal fill, with origin 1 anchoring it at the top edge.
        float h = r.height * f, uh = uv.height * f;
        if (o == 1) quad(out, m, Rect(r.x, r.yMax() - h, r.width, h), Rect(uv.x, uv.yMax() - uh, uv.width, uh), c);
        else quad(out, m, Rect(r.x, r.y, r.width, h), Rect(uv.x, uv.y, uv.width, uh), c);
        return;
    }
    case Image::FillMethod::Radial90: {
        // From a corner: bottom left, top left, top right, bottom right.
        const Vector2 corner[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        // The angle where each corner's quarter turn into the rect begins, counterclockwise:
        // bottom left 0, top left 270, top right 180, bottom right 90 degrees.
        const float base[4] = {0.0f, 1.5f * kPi, kPi, 0.5f * kPi};
        float a0 = base[o & 3], sweep = 0.5f * kPi * f;
        // Clockwise starts at the far end of the quarter and works back: at the bottom left with f
        // = 0.25 it covers 67.5 to 90 degrees, where counterclockwise covers 0 to 22.5.
        if (cw) fan(out, m, r, uv, corner[o & 3], a0 + 0.5f * kPi - sweep, a0 + 0.5f * kPi, c);
        else fan(out, m, r, uv, corner[o & 3], a0, a0 + sweep, c);
        return;
    }
    case Image::FillMethod::Radial180: {
        // From an edge's middle: bottom, left, top, right.
        const Vector2 mid[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()},
                                {r.xMax(), r.center().y}};
        // The start of the half turn facing into the rect: 0 to 180 degrees from the bottom, -90
        // to 90 from the left, 180 to 360 from the top, 90 to 270 from the right.
        const float base[4] = {0.0f, -0.5f * kPi, kPi, 0.5f * kPi};
        float a0 = base[o & 3], sweep = kPi * f;
        if (cw) fan(out, m, r, uv, mid[o & 3], a0 + kPi - sweep, a0 + kPi, c);
        else fan(out, m, r, uv, mid[o & 3], a0, a0 + sweep, c);
        return;
    }
    case Image::FillMethod::Radial360: {
        // From the centre, starting at the bottom, right, top or left edge.
        const float start[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};
        // Masking with 3 keeps the index inside the table for any origin. With f = 0.25 from the
        // bottom, clockwise fills the lower left quarter and counterclockwise the lower right.
        float a0 = start[o & 3], sweep = 2.0f * kPi * f;
        if (cw) fan(out, m, r, uv, r.center(), a0 - sweep, a0, c);
        else fan(out, m, r, uv, r.center(), a0, a0 + sweep, c);
        return;
    }
    }
}

} // namespace

namespace {

// Used with stable sorts, so canvases of equal order keep the order they were collected in.
bool sortsBelow(const Canvas* a, const Canvas* b) { return a->effectiveSortingOrder() < b->effectiveSortingOrder(); }

// The enabled backdrop canvas on the object, if any.
Canvas* backdropOn(const GameObject* go) {
    for (const auto& c : go->components())
        if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->enabled() && canvas->backdrop()) return canvas;
    return nullptr;
}

// The enabled camera-pass canvas with a camera on the object, if any.
Canvas* cameraPassOn(const GameObject* go) {
    for (const auto& c : go->components())
        if (auto* canvas = dynamic_cast<Canvas*>(c.get());
            canvas && canvas->enabled() && canvas->cameraPass() && canvas->worldCamera())
            return canvas;
    return nullptr;
}

// The enabled canvases the tree walk leaves out, in the order the trees draw: by sort order, and
// within one order as the hierarchy goes.
template <typename Pick>
std::vector<Canvas*> canvasesOutOfTrees(UISystem& ui, Pick pick) {
    // Notes whether an active canvas sits on a picked object, so the walk over whole hierarchies
    // is skipped when there is nothing to find.
    bool any = false;
    std::vector<Canvas*> roots;
    for (Canvas* c : ui.canvases()) {
        if (!c->isActiveAndEnabled()) continue;
        any = any || pick(c->gameObject());
        if (c->isRootCanvas()) roots.push_back(c);
    }
    std::vector<Canvas*> picked;
    if (!any) return picked;
    std::stable_sort(roots.begin(), roots.end(), sortsBelow);
    std::vector<Transform*> open;
    for (Canvas* root : roots) {
        // An explicit stack gives a depth-first walk.
        open.assign(1, root->transform());
        while (!open.empty()) {
            Transform* t = open.back();
            open.pop_back();
            // Leaves out the whole subtree, as its children are not pushed yet.
            if (!t->gameObject()->activeInHierarchy()) continue;
            if (Canvas* c = pick(t->gameObject())) picked.push_back(c);
            const auto& kids = t->children();
            // Pushed in reverse so that the first child is popped first, which keeps hierarchy
            // order.
            for (auto k = kids.rbegin(); k != kids.rend(); ++k) open.push_back(*k);
        }
    }
    // A nested canvas may sort differently from its root, so the picks are sorted again; ties keep
    // the hierarchy order.
    std::stable_sort(picked.begin(), picked.end(), sortsBelow);
    return picked;
}

} // namespace

// Later UI covers earlier UI by draw order alone, so depth testing and depth writes are both off.
void GLCanvasPainter::begin(int screenWidth, int screenHeight) {
    width_ = screenWidth;
    height_ = screenHeight;
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends by source alpha, while the alpha channel builds up as coverage: 0.5 over 0.5
    // gives 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Scissor and depth mask also limit glClear, so they are put back for whatever draws next.
// Blending and the disabled depth test stay as begin() left them.
void GLCanvasPainter::end() {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

// Draws the ordinary root canvases on the default framebuffer. Nested canvases are reached by the
// walk from their root.
void GLCanvasPainter::paint(int screenWidth, int screenHeight) {
    UISystem* ui = UISystem::get();
    if (!ui) return;
    std::vector<Canvas*> roots;
    for (Canvas* c : ui->canvases())
        if (c->isActiveAndEnabled() && c->isRootCanvas() && !c->backdrop() && !cameraPassOn(c->gameObject()))
            roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), sortsBelow);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    begin(screenWidth, screenHeight);
    for (Canvas* c : roots) paintCanvas(*c);
    end();
}

// Binds no framebuffer, so it draws into the one already bound, and it leaves the GL state
// untouched when there is no backdrop.
void GLCanvasPainter::paintBackdrops(int screenWidth, int screenHeight) {
    UISystem* ui = UISystem::get();
    if (!ui) return;
    std::vector<Canvas*> backdrops = canvasesOutOfTrees(*ui, backdropOn);
    if (backdrops.empty()) return;
    begin(screenWidth, screenHeight);
    for (Canvas* c : backdrops) paintCanvas(*c);
    end();
}

void GLCanvasPainter::paintCameraPass(const Camera& camera, int screenWidth, int screenHeight) {
    UISystem* ui = UISystem::get();
    if (!ui) return;
    std::vector<Canvas*> bound = canvasesOutOfTrees(*ui, [&camera](const GameObject* go) -> Canvas* {
        Canvas* c = cameraPassOn(go);
        // A canvas that is also a backdrop is left to paintBackdrops(), so it is not drawn in both
        // passes.
        return c && c->worldCamera() == &camera && !c->backdrop() ? c : nullptr;
    });
    if (bound.empty()) return;
    begin(screenWidth, screenHeight);
    for (Canvas* c : bound) paintCanvas(*c);
    end();
}

void GLCanvasPainter::paintCanvas(Canvas& canvas) {
    // Each canvas starts from a fresh state; the flush at the end of the previous one left no
    // triangles waiting for the old state.
    state_ = GLDevice::DrawState();
    state_.lit = false;
    state_.worldEffects = false;
    // a nested canvas is placed as its root canvas is
    const Canvas& root = *canvas.rootCanvas();
    // An overlay root ignores its camera. A world-space root without one tries the main camera,
    // and if there is still none the canvas is laid out in pixels.
    Camera* cam = root.renderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : root.worldCamera();
    if (!cam && root.renderMode() == RenderMode::WorldSpace) cam = Camera::main();
    if (cam) {
        state_.view = cam->worldToCameraMatrix();
        state_.projection = cam->projectionMatrix();
    } else {
        // An overlay canvas is laid out in pixels from the bottom-left corner.
        state_.view = Matrix4x4::identity();
        state_.projection = Matrix4x4::Ortho(0, float(width_), 0, float(height_), -100000.0f, 100000.0f);
    }
    // Has to be set before the walk: clip rectangles and glyph sizes are both computed from it.
    viewProjection_ = state_.projection * state_.view;
    Clip none;
    applyClip(none);
    // The top flag lets the walk start on a backdrop or camera-pass canvas, which it would
    // otherwise skip.
    walk(canvas.transform(), none, true);
    // Draws the last batch while state_ still holds this canvas's matrices.
    flush();
}

// The upright pixel box around the rect's four projected corners, so a rotated mask clips to its
// bounding box and not to its tilted outline.
Rect GLCanvasPainter::screenRect(Transform* t) const {
    auto* rt = dynamic_cast<RectTransform*>(t);
    if (!rt) return Rect();
    Vector3 corners[4];
    rt->getWorldCorners(corners);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vector3& w : corners) {
        Vector4 p = viewProjection_ * Vector4(w.x, w.y, w.z, 1.0f);
        float iw = std::fabs(p.w) > 1e-6f ? 1.0f / p.w : 1.0f;
        // Maps -1..1 to pixels: 0 on a screen 800 wide becomes 400.
        float sx = (p.x * iw * 0.5f + 0.5f) * float(width_), sy = (p.y * iw * 0.5f + 0.5f) * float(height_);
        x0 = std::min(x0, sx), y0 = std::min(y0, sy), x1 = std::max(x1, sx), y1 = std::max(y1, sy);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

void GLCanvasPainter::applyClip(const Clip& c) {
    if (c.on) {
        glEnable(GL_SCISSOR_TEST);
        // glScissor rejects negative sizes, so they are raised to zero.
        glScissor(c.x, c.y, std::max(0, c.w), std::max(0, c.h));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void GLCanvasPainter::walk(Transform* t, Clip clip, bool top) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // a backdrop inside the tree was drawn behind the cameras
    if (!top && (backdropOn(go) || cameraPassOn(go))) return;
    const Mask* mask = nullptr;
    bool clips = false;
    // Masks are looked for before any graphic is drawn, because a mask may come after the graphic
    // in the component list.
    for (auto& comp : go->components()) {
        if (auto* m = dynamic_cast<const Mask*>(comp.get()); m && m->isActiveAndEnabled()) mask = m, clips = true;
        if (auto* m = dynamic_cast<const RectMask2D*>(comp.get()); m && m->isActiveAndEnabled()) clips = true;
    }
    for (auto& comp : go->components()) {
        auto* g = dynamic_cast<Graphic*>(comp.get());
        if (!g || !g->isActiveAndEnabled()) continue;
        // A mask that hides its graphic suppresses all graphics on its own object but still clips
        // the children.
        if (mask && !mask->showMaskGraphic()) continue;
        drawGraphic(*g);
    }
    // The object's own graphics were queued under the parent's clip; the new clip is for its
    // children.
    if (clips) {
        Rect r = screenRect(t);
        // floor(v + 0.5) rounds to the nearest pixel for negative values too, where a plain cast
        // would cut toward zero.
        int x0 = int(std::floor(r.xMin() + 0.5f)), y0 = int(std::floor(r.yMin() + 0.5f));
        int x1 = int(std::floor(r.xMax() + 0.5f)), y1 = int(std::floor(r.yMax() + 0.5f));
        if (clip.on) {
            // Intersects with the parent's clip, so a child can narrow it but not widen it: 10 to
            // 110 inside 50 to 200 becomes 50 to 110.
            x0 = std::max(x0, clip.x), y0 = std::max(y0, clip.y);
            x1 = std::min(x1, clip.x + clip.w), y1 = std::min(y1, clip.y + clip.h);
        }
        // Boxes that do not overlap give a size of zero, and nothing below shows.
        Clip inner{true, x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        // What waits belongs to the old scissor box and must be drawn before it changes.
        flush();
        applyClip(inner);
        for (Transform* k : t->children()) walk(k, inner);
        // The children's triangles must be drawn under the inner box before the outer one returns
        // for the siblings.
        flush();
        applyClip(clip);
        return;
    }
    for (Transform* k : t->children()) walk(k, clip);
}

void GLCanvasPainter::flush() {
    if (pending_.empty()) return;
    // The vertices already carry world positions and their own colours, so the model matrix is
    // identity and the colour white.
    state_.model = Matrix4x4::identity();
    state_.color = Color::white();
    device_.apply(state_);
    device_.drawTriangles(pending_);
    pending_.clear();
}

void GLCanvasPainter::drawGraphic(Graphic& g) {
    RectTransform* rt = g.rectTransform();
    if (!rt) return;
    Color col = g.color();
    // Fades the graphic by the canvas groups' alpha; a graphic left fully transparent is not
    // queued at all.
    col.a *= CanvasGroup::combinedAlpha(g.transform());
    if (col.a <= 0.0f) return;
    const Matrix4x4& m = rt->localToWorldMatrix();
    Rect r = rt->rect();

    // Same texture and mode as what waits: it joins the pending draw.
    auto use = [&](unsigned tex, GLDevice::TextureMode mode) {
        if (tex != state_.texture || mode != state_.textureMode) {
            // The flush comes before the new values are stored, or the waiting triangles would be
            // drawn with the wrong texture.
            flush();
            state_.texture = tex;
            state_.textureMode = mode;
        }
    };

    if (auto* img = dynamic_cast<Image*>(&g)) {
        Rect uv(0, 0, 1, 1);
        // Stays 0 for an image without a usable sprite texture, which keeps the full 0 to 1 uv.
        unsigned tex = 0;
        if (const auto& sp = img->sprite(); sp && sp->texture() && sp->texture()->width() > 0) {
            tex = device_.texture(sp->texture());
            float tw = float(sp->texture()->width()), th = float(sp->texture()->height());
            const Rect& sr = sp->rect();
            // The sprite's pixel rect as a share of its texture: 64 pixels from x = 64 in a
            // texture 256 wide gives u from 0.25 to 0.5.
            uv = Rect(sr.x / tw, sr.y / th, sr.width / tw, sr.height / th);
        }
        use(tex, GLDevice::TextureMode::Rgba);
        imageGeometry(pending_, *img, m, r, uv, col);
    } else if (auto* raw = dynamic_cast<RawImage*>(&g)) {
        use(device_.texture(raw->texture()), GLDevice::TextureMode::Rgba);
        quad(pending_, m, r, raw->uvRect(), col);
    } else if (auto* text = dynamic_cast<Text*>(&g)) {
        TextLayout layout = text->layout();
        // Null when the current metrics are not font based; the glyphs are then drawn as plain
        // bars.
        const auto* font = dynamic_cast<const FontTextMetrics*>(&TextMetrics::current());
        // Pixels per local unit on screen, so glyphs are drawn at the size they show.
        Vector3 w0 = m.MultiplyPoint3x4(Vector3(0, 0, 0)), w1 = m.MultiplyPoint3x4(Vector3(0, 1, 0));
        Vector4 p0 = viewProjection_ * Vector4(w0.x, w0.y, w0.z, 1.0f);
        Vector4 p1 = viewProjection_ * Vector4(w1.x, w1.y, w1.z, 1.0f);
        float iw0 = std::fabs(p0.w) > 1e-6f ? 1 / p0.w : 1, iw1 = std::fabs(p1.w) > 1e-6f ? 1 / p1.w : 1;
        // Projects one local unit upward and measures its height in pixels. On an unscaled overlay
        // 1080 pixels high, the unit spans 2 / 1080 of clip space, which gives 1.
        float ppu = std::fabs((p1.y * iw1 - p0.y * iw0) * 0.5f * float(height_));
        // Text this small, or seen edge-on, would not show, and ppu is a divisor below.
        if (ppu < 1e-4f) return;
        if (!font) use(0, GLDevice::TextureMode::Rgba);
        else use(device_.atlasTexture(), GLDevice::TextureMode::Coverage);
        for (const TextGlyphBox& b : layout.boxes) {
            const RichGlyph& gl = layout.content.glyphs[size_t(b.glyph)];
            // Blanks hold their place in the layout but have nothing to draw.
            if (gl.unit == u' ' || gl.unit == u'\t') continue;
            Color gc = gl.color;
            // The glyph's own colour is kept, so just the alpha comes from the graphic and its
            // groups.
            gc.a *= col.a;
            if (!font) {
                float inset = b.rect.width * 0.12f;
                quad(pending_, m, Rect(b.rect.x + inset, b.rect.y + b.rect.height * 0.2f, b.rect.width - 2 * inset,
                                       b.rect.height * 0.6f),
                     Rect(0, 0, 1, 1), Color(gc.r, gc.g, gc.b, gc.a * 0.6f));
                continue;
            }
            // Size 14 at 1.5 pixels per unit is rasterised at 21 pixels.
            int px = int(std::lround(gl.size * ppu));
            if (px < 1) continue;
            const auto& bm = font->glyph(gl.unit, px, gl.bold);
            if (bm.width == 0 || bm.height == 0) continue;
            // The character sits in the low 16 bits, the pixel size from bit 16 and bold at bit
            // 40, so the parts stay apart while the size is below 2^24.
            uint64_t key = uint64_t(gl.unit) | (uint64_t(px) << 16) | (gl.bold ? (1ull << 40) : 0ull);
            auto it = glyphs_.find(key);
            // A slot from an earlier atlas generation no longer points at its glyph, so it is
            // treated as missing.
            if (it == glyphs_.end() || it->second.generation != device_.atlasGeneration()) {
                // Allocation may restart the atlas, so the generation is read first to notice
                // that.
                int before = device_.atlasGeneration();
                GLDevice::AtlasRegion reg = device_.atlasAllocate(bm.width, bm.height);
                // Without room in the atlas the glyph is left out and the rest of the text goes
                // on.
                if (!reg.ok) continue;
                if (device_.atlasGeneration() != before) {
                    // The atlas started over: what waits was placed in the old one.
                    flush();
                    glyphs_.clear();
                }
                // Comes after the flush above, so the upload cannot replace texels that waiting
                // triangles still use.
                device_.atlasUpload(reg, bm.coverage.data());
                float s = float(GLDevice::kAtlasSize);
                // Region edges as fractions of the atlas, stored with the generation they are
                // valid for.
                GlyphSlot slot{float(reg.x) / s, float(reg.y) / s, float(reg.x + reg.w) / s, float(reg.y + reg.h) / s,
                               device_.atlasGeneration()};
                // Overwrites a stale slot under the same key, which a plain insert would keep.
                it = glyphs_.insert_or_assign(key, slot).first;
            }
            float lh = font->lineHeight(gl.size);
            // Centres the line in its box, then rises by the descent: a line height of 16 in a box
            // of 20 starts 2 above the box's bottom.
            float baseline = b.rect.y + (b.rect.height - lh) * 0.5f + font->descent() * gl.size;
            // Bitmap offsets are in pixels; dividing by ppu turns them back into local units, so a
            // bitmap 21 pixels wide at 1.5 pixels per unit takes 14 units and shows at about one
            // texel per pixel.
            float x0 = b.rect.x + float(bm.left) / ppu, y1 = baseline + float(bm.top) / ppu;
            Rect gr(x0, y1 - float(bm.height) / ppu, float(bm.width) / ppu, float(bm.height) / ppu);
            const GlyphSlot& s = it->second;
            // The coverage's top row sits at the region's lowest v.
            quad(pending_, m, gr, Rect::MinMaxRect(s.u0, s.v1, s.u1, s.v0), gc);
        }
    }
}

} // namespace engine
