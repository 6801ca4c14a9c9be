/*
 * Draws a frame with OpenGL in three steps that have to run in order: beginFrame prepares the
 * window's target and the lights, renderCamera runs once for each camera, and endFrame brings the
 * picture to the window and paints the canvases over it. Within a camera pass, renderers are
 * sorted into opaque meshes, transparent meshes and flat quads, and the geometry goes to the
 * shared GLDevice, which owns the programs and GPU copies. Two flags carry state between the
 * steps: screenCleared_ and backdropsPainted_ make the first camera that draws into the window do
 * the shared work, and endFrame does it if no camera did. When anti-aliasing is on, window cameras
 * draw into a multisampled frame buffer that endFrame resolves.
 */
#include "engine/render/GLRenderBackend.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GLCanvasPainter.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Meshes up to this many vertices that share a material are combined into one draw.
constexpr size_t kBatchVertexLimit = 600;
// Materials with a render queue of 2500 or more are sorted by distance and drawn without writing
// depth; 2499 still counts as opaque unless the colour's alpha says otherwise.
constexpr int kTransparentQueue = 2500;

using Vertex = GLDevice::Vertex;

// One mesh waiting to be drawn. materialKeep owns the material and material is the same pointer in
// raw form, used for sorting and grouping, so the two must be set together. The distance from the
// eye matters only for the transparent list.
struct MeshDraw {
    const Material* material = nullptr;
    std::shared_ptr<Material> materialKeep;
    std::shared_ptr<Mesh> mesh;
    Matrix4x4 model;
    float distance = 0;
};

// Decides which list a mesh goes to. A missing material counts as opaque. Alpha counts even in a
// low queue: queue 2000 with alpha 0.5 is transparent, while 0.9995 passes the 0.999 limit and
// stays opaque.
bool isTransparent(const Material* m) {
    if (!m) return false;
    int queue = m->renderQueue;
    if (queue >= kTransparentQueue) return true;
    static const int colorId = Shader::propertyToID("_Color");
    return m->hasProperty(colorId) && m->color().a < 0.999f;
}

// Lighting is chosen by a case-sensitive search in the shader's name, so "Sprites/Default" is
// unlit because it contains "Sprite". Renaming a shader can therefore change how its meshes are
// lit.
bool isUnlit(const Material* m) {
    if (!m) return false;
    const std::string& n = m->shaderName();
    return n.find("Unlit") != std::string::npos || n.find("Sprite") != std::string::npos ||
           n.find("UI") != std::string::npos || n.find("Particle") != std::string::npos;
}

// Copies a material into the draw state and leaves the matrices alone, so callers can reuse one
// state for a whole camera. Without a material the result is a lit light grey; textureST then
// keeps its earlier value, which doesn't show because texture 0 reads as plain white.
void materialState(GLDevice& dev, const Material* m, GLDevice::DrawState& s) {
    static const int colorId = Shader::propertyToID("_Color");
    static const int mainTexId = Shader::propertyToID("_MainTex");
    static const int stId = Shader::propertyToID("_MainTex_ST");
    if (!m) {
        s.color = Color(0.8f, 0.8f, 0.8f, 1.0f);
        s.texture = 0;
        s.lit = true;
        return;
    }
    s.color = m->hasProperty(colorId) ? m->color() : Color::white();
    s.texture = dev.texture(m->getTexture(mainTexId));
    s.textureST = m->hasProperty(stId) ? m->getVector(stId) : Vector4(1, 1, 0, 0);
    s.lit = !isUnlit(m);
}

// Splits a quad into two triangles that share the diagonal from corner 0 to corner 2, so the
// corners must be given in order around the edge. The zero normals mark the vertices as not lit.
void pushQuad(std::vector<Vertex>& out, const Vector3 c[4], const Vector2 uv[4], const Color& col) {
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order)
        out.push_back({c[i].x, c[i].y, c[i].z, 0, 0, 0, uv[i].x, uv[i].y, col.r, col.g, col.b, col.a});
}

// A strip through points facing the camera: trails and lines.
void pushStrip(std::vector<Vertex>& out, const std::vector<Vector3>& pts, float w0, float w1, const Color& c0,
               const Color& c1, const Vector3& eye) {
    // Fewer than two points make no segment. Returning here also keeps side() from reading before
    // the first point and the divisions by n - 1 from dividing by zero.
    size_t n = pts.size();
    if (n < 2) return;
    // The sideways direction at a point is at right angles to both the path and the line to the
    // eye, which turns the ribbon towards the camera. The last point has no next one, so it takes
    // the direction of the segment before it.
    auto side = [&](size_t i) {
        Vector3 dir = i + 1 < n ? pts[i + 1] - pts[i] : pts[i] - pts[i - 1];
        Vector3 s = Vector3::Cross(dir, eye - pts[i]).normalized();
        return s;
    };
    // Each segment becomes a quad whose width and colour are interpolated by point index, not by
    // length. With three points and widths 1 to 0, t is 0, 0.5 and 1 and the half-widths are 0.5,
    // 0.25 and 0. Neighbouring segments compute the same side at their common point, so the ribbon
    // has no gaps.
    for (size_t i = 0; i + 1 < n; ++i) {
        float t0 = float(i) / float(n - 1), t1 = float(i + 1) / float(n - 1);
        float wa = (w0 + (w1 - w0) * t0) * 0.5f, wb = (w0 + (w1 - w0) * t1) * 0.5f;
        Color ca = Color::Lerp(c0, c1, t0), cb = Color::Lerp(c0, c1, t1);
        Vector3 sa = side(i) * wa, sb = side(i + 1) * wb;
        Vector3 q[4] = {pts[i] - sa, pts[i] + sa, pts[i + 1] + sb, pts[i + 1] - sb};
        const Vector2 uv[4] = {{t0, 0}, {t0, 1}, {t1, 1}, {t1, 0}};
        const int order[6] = {0, 1, 2, 0, 2, 3};
        for (int k : order) {
            // Corners 0 and 1 lie at the start of the segment and 2 and 3 at its end, so the
            // colour blends along the strip.
            const Color& c = k < 2 ? ca : cb;
            out.push_back({q[k].x, q[k].y, q[k].z, 0, 0, 0, uv[k].x, uv[k].y, c.r, c.g, c.b, c.a});
        }
    }
}

// A small hash for the fixed scatter of particles (they keep no positions of their own).
float hash01(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    // Only 24 bits are kept because a float holds integers of that size exactly. The result runs
    // from 0 to 1, both included.
    return float(x & 0xFFFFFF) / float(0xFFFFFF);
}

} // namespace

// The painter is built from *device_, so the device has to exist first. Members are initialised in
// the order the class declares them, not in the order of this list.
GLRenderBackend::GLRenderBackend()
    : device_(std::make_unique<GLDevice>()), canvases_(std::make_unique<GLCanvasPainter>(*device_)) {}

GLRenderBackend::~GLRenderBackend() { releaseWindowTarget(); }

// Deletes whatever exists and zeroes the names, so it can be called repeatedly or on a half-built
// target. An msaaFbo_ of 0 makes renderCamera draw straight into the window's own frame buffer.
void GLRenderBackend::releaseWindowTarget() {
    if (msaaFbo_) glDeleteFramebuffers(1, &msaaFbo_);
    if (msaaColor_) glDeleteRenderbuffers(1, &msaaColor_);
    if (msaaDepth_) glDeleteRenderbuffers(1, &msaaDepth_);
    msaaFbo_ = msaaColor_ = msaaDepth_ = 0;
    msaaSamples_ = msaaWidth_ = msaaHeight_ = 0;
}

void GLRenderBackend::updateWindowTarget() {
    // the window knows two levels: off, or two samples for any level asked
    const int samples = QualitySettings::antiAliasing() > 0 ? 2 : 0;
    const int w = Screen::width(), h = Screen::height();
    // Nothing to do while the level and size still fit. With anti-aliasing off the size is
    // ignored, since there is no buffer to resize; with it on, going from 800x600 to 1024x768
    // rebuilds everything.
    if (samples == msaaSamples_ && (samples == 0 || (w == msaaWidth_ && h == msaaHeight_))) return;
    releaseWindowTarget();
    if (samples == 0 || w <= 0 || h <= 0) return;
    glGenRenderbuffers(1, &msaaColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glGenRenderbuffers(1, &msaaDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
    // Depth must have the same sample count and size as the colour buffer: differing sample counts
    // make the frame buffer incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, w, h);
    glGenFramebuffers(1, &msaaFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::error("render: the window's multisampled picture could not be made; drawing without anti-aliasing");
        releaseWindowTarget();
        return;
    }
    // Recorded only after success. After a failure these stay 0, so the next frame finds a
    // mismatch and tries again.
    msaaSamples_ = samples;
    msaaWidth_ = w;
    msaaHeight_ = h;
}

// Has to run before the frame's first renderCamera: it resets the once-per-frame flags and may
// replace the frame buffer the cameras bind.
void GLRenderBackend::beginFrame() {
    ++frames_;
    updateWindowTarget();
    device_->resetDrawCalls();
    screenCleared_ = false;
    backdropsPainted_ = false;
    // The scene-wide values every draw of this frame shares.
    std::vector<GLDevice::Light> lights;
    for (engine::Light* l : engine::Light::all()) {
        if (!l->isActiveAndEnabled()) continue;
        GLDevice::Light g;
        g.color = Color(l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1);
        Transform* t = l->transform();
        if (l->type == LightType::Directional) {
            // A light's forward axis is the way its rays travel, but the device wants the
            // direction towards the light. A lamp shining down, (0, -1, 0), is passed as (0, 1,
            // 0).
            Vector3 d = (t->forward() * -1.0f).normalized();
            g.direction = Vector4(d.x, d.y, d.z, 0);
        } else {
            Vector3 p = t->position();
            g.position = Vector4(p.x, p.y, p.z, l->range);
            g.point = true;
        }
        lights.push_back(g);
    }
    Color ambient = RenderSettings::ambientLight() * RenderSettings::ambientIntensity();
    device_->setSceneValues(lights, ambient);
}

// Draws one camera's view. The order matters: opaque meshes fill the depth buffer first, then
// transparent meshes, sprites, trails, lines and particles are tested against that depth without
// writing their own.
void GLRenderBackend::renderCamera(const Camera& camera, const std::vector<Renderer*>& renderers) {
    GLDevice& dev = *device_;
    RenderTexture* target = camera.targetTexture.get();
    GLuint fbo = target ? dev.framebuffer(*target) : msaaFbo_;
    // Without this return, a render texture whose frame buffer failed would leave fbo at 0 and its
    // camera would draw over the window.
    if (target && !fbo) return;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    if (!target && !screenCleared_) {
        // The window starts each frame black, whatever the cameras leave uncleared.
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, Screen::width(), Screen::height());
        glClearColor(0, 0, 0, 1);
        glClearDepth(1.0);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        screenCleared_ = true;
    }
    Rect px = camera.pixelRect();
    GLint vx = GLint(std::lround(px.x)), vy = GLint(std::lround(px.y));
    // The size is kept to at least one pixel, so a camera with a tiny or empty rectangle still has
    // a valid viewport.
    GLsizei vw = std::max(1, int(std::lround(px.width))), vh = std::max(1, int(std::lround(px.height)));
    glViewport(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    GLbitfield clear = 0;
    // Skybox is treated like a solid colour and shows the camera's background colour. Flags that
    // match neither branch clear nothing, which leaves the earlier cameras' picture and depth in
    // place.
    if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox) {
        const Color& bg = camera.backgroundColor;
        // The window's picture is kept opaque, while a render texture keeps the background's alpha
        // so that it can have see-through areas.
        glClearColor(bg.r, bg.g, bg.b, target ? bg.a : 1.0f);
        clear |= GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (clear) {
        // glClear obeys the depth mask, so with writes off the depth buffer would keep its old
        // values.
        glDepthMask(GL_TRUE);
        glClear(clear);
    }
    if (!target) {
        // the backdrop canvases lie behind everything the cameras draw into the window
        if (!backdropsPainted_) canvases_->paintBackdrops(Screen::width(), Screen::height());
        backdropsPainted_ = true;
        // the canvases drawn in this camera's pass cover the earlier cameras' picture, under its own
        canvases_->paintCameraPass(camera, Screen::width(), Screen::height());
        // The canvas calls above are given the whole window's size, so the camera's own rectangle
        // is set again before its meshes are drawn.
        glViewport(vx, vy, vw, vh);
        glEnable(GL_SCISSOR_TEST);
        glScissor(vx, vy, vw, vh);
    }

    GLDevice::DrawState state;
    state.view = camera.worldToCameraMatrix();
    state.projection = camera.projectionMatrix();
    Matrix4x4 camToWorld = camera.cameraToWorldMatrix();
    Vector3 eye = camera.transform()->position();
    Vector3 camRight = camToWorld.MultiplyVector(Vector3(1, 0, 0)).normalized();
    Vector3 camUp = camToWorld.MultiplyVector(Vector3(0, 1, 0)).normalized();

    std::vector<MeshDraw> opaque, transparent;
    std::vector<const Renderer*> quads;  // sprites, trails, lines
    auto addDraw = [&](std::shared_ptr<Material> material, std::shared_ptr<Mesh> mesh, const Matrix4x4& model,
                       const Vector3& at) {
        MeshDraw d;
        d.materialKeep = std::move(material);
        // Read from materialKeep because the parameter has just been moved from and is now empty.
        d.material = d.materialKeep.get();
        d.mesh = std::move(mesh);
        d.model = model;
        d.distance = Vector3::Distance(eye, at);
        (isTransparent(d.material) ? transparent : opaque).push_back(std::move(d));
    };
    auto meshOf = [](const Renderer* r) -> std::shared_ptr<Mesh> {
        auto* f = r->gameObject()->getComponent<MeshFilter>();
        return f ? f->sharedMesh() : nullptr;
    };
    // Members of static batches that this camera shows, by batch; drawn after the others are
    // gathered, as combined meshes where a whole part is shown.
    std::unordered_map<const StaticBatch*, std::unordered_set<const Renderer*>> batched;
    for (Renderer* r : renderers) {
        if (!r->isVisible()) continue;
        // The layer picks one bit of the mask: layer 5 tests bit value 32. The & 31 keeps the
        // shift within the integer's width.
        if (!(camera.cullingMask & (1 << (r->gameObject()->layer() & 31)))) continue;
        std::shared_ptr<Mesh> mesh;
        if (dynamic_cast<MeshRenderer*>(r)) {
            if (const StaticBatch* b = r->staticBatch().get()) {
                batched[b].insert(r);
                continue;
            }
            mesh = meshOf(r);
        } else if (auto* sk = dynamic_cast<SkinnedMeshRenderer*>(r)) {
            mesh = sk->sharedMesh();  // drawn in its bind pose
        } else {
            // Any renderer that isn't a mesh lands here. A kind that the quad loop doesn't
            // recognise produces no vertices and is skipped there.
            quads.push_back(r);
            continue;
        }
        if (!mesh || mesh->vertices().empty()) continue;
        addDraw(r->sharedMaterial(), std::move(mesh), r->transform()->localToWorldMatrix(), r->transform()->position());
    }
    for (const auto& [batch, shown] : batched) {
        Transform* root = batch->root.get();
        Matrix4x4 rootInverse = root ? root->worldToLocalMatrix() : Matrix4x4::identity();
        for (const StaticBatch::Part& part : batch->parts) {
            // A part can be drawn whole only if the root exists, all its members are shown by this
            // camera and holds() accepts each one. With no root this starts false, and the &&
            // below then never calls holds().
            bool whole = root != nullptr;
            for (const StaticBatch::Member& m : part.members)
                whole = whole && shown.count(m.renderer.get()) && batch->holds(part, m, rootInverse);
            if (whole) {
                const Matrix4x4& model = root->localToWorldMatrix();
                // The combined mesh is placed by the root, but its distance is measured from the
                // middle of its bounds, because the root may lie far from this part.
                addDraw(part.material, part.mesh, model, model.MultiplyPoint3x4(part.mesh->bounds().center));
                continue;
            }
            // Part of it is hidden, moved or recoloured: the members still shown draw on their own.
            for (const StaticBatch::Member& m : part.members) {
                const Renderer* r = m.renderer.get();
                // Skips members that are gone or not shown to this camera. If one of a part's
                // three members is hidden, the other two become two separate draws.
                if (!r || !shown.count(r) || r->staticBatch().get() != batch) continue;
                std::shared_ptr<Mesh> mesh = meshOf(r);
                if (!mesh || mesh->vertices().empty()) continue;
                addDraw(r->sharedMaterial(), std::move(mesh), r->transform()->localToWorldMatrix(),
                        r->transform()->position());
            }
        }
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);  // authored meshes come with either winding
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage builds up properly in render textures: alpha 0.5
    // over an empty 0 gives 0.5, where GL_SRC_ALPHA for both would give 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Opaque: grouped by material; small meshes of one material become one draw.
    glDepthMask(GL_TRUE);
    // Comparing addresses gives no meaningful order, but it puts equal materials side by side,
    // which the loop below needs to find its runs.
    std::stable_sort(opaque.begin(), opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
        return a.material != b.material ? a.material < b.material : a.mesh.get() < b.mesh.get();
    });
    std::vector<Vertex> batch;
    // Mirrors the GL blend switch, so it must start true to match the glEnable above. GL is then
    // called only when the need changes.
    bool blending = true;
    for (size_t i = 0; i < opaque.size();) {
        size_t j = i;
        while (j < opaque.size() && opaque[j].material == opaque[i].material) ++j;
        materialState(dev, opaque[i].material, state);
        // A plain colour at full alpha covers what is behind it whole: blending would change
        // nothing and costs the software renderer a read of every pixel.
        bool blend = state.texture != 0 || state.color.a != 1.0f;
        if (blend != blending) {
            blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
            blending = blend;
        }
        batch.clear();
        for (size_t k = i; k < j; ++k) {
            const MeshDraw& d = opaque[k];
            // A mesh above the limit is drawn on its own with its model matrix. Smaller ones, up
            // to and including 600 vertices, are moved into world space here on the CPU so that
            // many objects can share one draw.
            if (d.mesh->vertexCount() > int(kBatchVertexLimit)) {
                state.model = d.model;
                dev.apply(state);
                dev.drawMesh(*d.mesh, d.mesh);
                continue;
            }
            const auto& vs = d.mesh->vertices();
            const auto& ns = d.mesh->normals();
            const auto& uv = d.mesh->uv();
            for (int idx : d.mesh->triangles()) {
                size_t v = size_t(idx);
                Vector3 p = d.model.MultiplyPoint3x4(vs[v]);
                // Missing normals become zero, which means not lit, and missing uvs become (0, 0),
                // so a mesh with short arrays is never read out of range here.
                Vector3 n = v < ns.size() ? d.model.MultiplyVector(ns[v]) : Vector3::zero();
                Vector2 t = v < uv.size() ? uv[v] : Vector2::zero();
                batch.push_back({p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y, 1, 1, 1, 1});
            }
        }
        if (!batch.empty()) {
            // The combined vertices are already in world space, so the model matrix must be
            // identity or they would be transformed twice. Colour and texture are still those of
            // this run's material.
            state.model = Matrix4x4::identity();
            dev.apply(state);
            dev.drawTriangles(batch);
        }
        i = j;
    }

    // Transparent meshes, far to near, without writing depth.
    glEnable(GL_BLEND);
    // Transparent surfaces are still hidden by opaque ones in front, but must not hide each other.
    // This stays off through the quads and particles below.
    glDepthMask(GL_FALSE);
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.distance > b.distance; });
    for (const MeshDraw& d : transparent) {
        materialState(dev, d.material, state);
        state.model = d.model;
        dev.apply(state);
        dev.drawMesh(*d.mesh, d.mesh);
    }

    // Sprites, trails and lines.
    std::vector<Vertex> verts;
    for (const Renderer* r : quads) {
        verts.clear();
        // A copy, so that one quad's settings don't reach the next. The view and projection
        // matrices come along with it.
        GLDevice::DrawState s = state;
        materialState(dev, r->sharedMaterial().get(), s);
        if (!r->sharedMaterial()) s.color = Color::white();  // sprites and trails carry their own colours
        s.lit = false;
        s.model = Matrix4x4::identity();
        if (auto* sr = dynamic_cast<const SpriteRenderer*>(r)) {
            if (!sr->sprite || !sr->sprite->texture()) continue;
            const Sprite& sp = *sr->sprite;
            const Rect& rc = sp.rect();
            float ppu = sp.pixelsPerUnit() > 0 ? sp.pixelsPerUnit() : 100.0f;
            Vector2 pv = sp.pivot();
            // The pivot is in pixels from the rectangle's lower left corner. A 200x100 sprite with
            // pivot (100, 50) at 100 pixels per unit spans x from -1 to 1 and y from -0.5 to 0.5.
            float x0 = -pv.x / ppu, x1 = (rc.width - pv.x) / ppu, y0 = -pv.y / ppu, y1 = (rc.height - pv.y) / ppu;
            // Only the positions swap and the uvs stay, so the picture is mirrored.
            if (sr->flipX) std::swap(x0, x1);
            if (sr->flipY) std::swap(y0, y1);
            const Matrix4x4& m = sr->transform()->localToWorldMatrix();
            Vector3 c[4] = {m.MultiplyPoint3x4({x0, y0, 0}), m.MultiplyPoint3x4({x0, y1, 0}),
                            m.MultiplyPoint3x4({x1, y1, 0}), m.MultiplyPoint3x4({x1, y0, 0})};
            float tw = float(sp.texture()->width()), th = float(sp.texture()->height());
            // Turns the pixel rectangle into a share of the whole texture: x 64 and width 64 in a
            // 256-pixel-wide sheet give u from 0.25 to 0.5.
            float u0 = rc.x / tw, u1 = (rc.x + rc.width) / tw, v0 = rc.y / th, v1 = (rc.y + rc.height) / th;
            const Vector2 uv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
            // The sprite's own picture replaces the material's texture. Scale and offset are reset
            // because the uvs already select the right area.
            s.texture = dev.texture(sp.texture());
            s.textureST = Vector4(1, 1, 0, 0);
            pushQuad(verts, c, uv, sr->color * s.color);
            // The material's colour is already multiplied into the vertices, so leaving it in the
            // state would tint the sprite twice.
            s.color = Color::white();
        } else if (auto* tr = dynamic_cast<const TrailRenderer*>(r)) {
            std::vector<Vector3> pts;
            for (int i = tr->positionCount() - 1; i >= 0; --i) pts.push_back(tr->getPosition(i));
            pts.push_back(tr->transform()->position());
            // Newest point first: the trail starts wide at the object.
            std::reverse(pts.begin(), pts.end());
            pushStrip(verts, pts, tr->startWidth, tr->endWidth, tr->startColor, tr->endColor, eye);
        } else if (auto* lr = dynamic_cast<const LineRenderer*>(r)) {
            std::vector<Vector3> pts;
            const Matrix4x4& m = lr->transform()->localToWorldMatrix();
            for (const Vector3& p : lr->positions) pts.push_back(lr->useWorldSpace ? p : m.MultiplyPoint3x4(p));
            // Repeating the first point closes the shape: four points become five, which makes
            // four segments. Two points would only retrace the same line.
            if (lr->loop && pts.size() > 2) pts.push_back(pts.front());
            pushStrip(verts, pts, lr->startWidth, lr->endWidth, lr->startColor, lr->endColor, eye);
        }
        if (verts.empty()) continue;
        dev.apply(s);
        dev.drawTriangles(verts);
    }

    // Particles: each live particle is a camera-facing quad, scattered in a fixed pattern around
    // the system and carried outwards at its start speed as it ages.
    verts.clear();
    for (ParticleSystem* ps : ParticleSystem::all()) {
        int n = ps->particleCount();
        if (n <= 0 || !ps->isActiveAndEnabled()) continue;
        if (!(camera.cullingMask & (1 << (ps->gameObject()->layer() & 31)))) continue;
        const auto& mm = ps->main();
        Vector3 origin = ps->transform()->position();
        // A lifetime of zero or less becomes 1, since fmod and the fade below divide by it.
        float life = mm.startLifetime > 0 ? mm.startLifetime : 1.0f;
        // The seed comes from the system's address, so its pattern stays the same from frame to
        // frame without storing anything per particle.
        uint32_t seed = uint32_t(reinterpret_cast<uintptr_t>(ps) >> 4);
        for (int i = 0; i < n; ++i) {
            float h1 = hash01(seed + uint32_t(i) * 3u), h2 = hash01(seed + uint32_t(i) * 3u + 1u);
            // Ages are spread evenly over the lifetime and wrap round. With four particles, a life
            // of 2 and time 0 they are 0, 0.5, 1 and 1.5; a particle that reaches 2 starts again
            // at the origin.
            float age = std::fmod(ps->time() + life * float(i) / float(n), life);
            // A random height z and a random angle give directions spread evenly over a sphere.
            // The max() guards the square root against a slightly negative value from rounding.
            float theta = h1 * 6.2831853f, z = h2 * 2.0f - 1.0f, rr = std::sqrt(std::max(0.0f, 1.0f - z * z));
            Vector3 dir(rr * std::cos(theta), z, rr * std::sin(theta));
            Vector3 p = origin + dir * (mm.startSpeed * age);
            float half = mm.startSize * 0.5f;
            Vector3 rx = camRight * half, uy = camUp * half;
            Vector3 c[4] = {p - rx - uy, p - rx + uy, p + rx + uy, p + rx - uy};
            const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            Color col = mm.startColor;
            // Alpha falls in a straight line with age, half gone at half the lifetime, so a
            // particle has faded out when it jumps back to the origin.
            col.a *= 1.0f - age / life;
            pushQuad(verts, c, uv, col);
        }
    }
    // All systems shown by this camera share one draw, which works because their colours are in
    // the vertices and no texture is bound.
    if (!verts.empty()) {
        GLDevice::DrawState s = state;
        s.model = Matrix4x4::identity();
        s.color = Color::white();
        s.texture = 0;
        s.lit = false;
        dev.apply(s);
        dev.drawTriangles(verts);
    }
    // Later clears depend on this: the one in endFrame doesn't set the mask itself.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);

    if (target) {
        // The picture comes back into the render texture for readPixels and encoding.
        target->pixels().resize(size_t(target->width()) * size_t(target->height()));
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // glReadPixels waits until the GPU has finished, so each camera with a render texture pays
        // for that wait. The rows stay in GL's order, bottom first, unlike those of readScreen.
        glReadPixels(0, 0, target->width(), target->height(), GL_RGBA, GL_UNSIGNED_BYTE, target->pixels().data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

void GLRenderBackend::endFrame() {
    // Skipped when no camera drew into the window, because the multisampled buffer then holds
    // nothing from this frame.
    if (msaaFbo_ && screenCleared_) {
        // the cameras' samples resolve into the window; the canvases draw over the result
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Resolving samples requires source and destination rectangles of the same size, so both
        // use the size the buffer was made with.
        glBlitFramebuffer(0, 0, msaaWidth_, msaaHeight_, 0, 0, msaaWidth_, msaaHeight_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!screenCleared_) {
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, Screen::width(), Screen::height());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        screenCleared_ = true;
    }
    if (!backdropsPainted_) {
        // no camera drew into the window: the backdrops still lie under the other canvases
        canvases_->paintBackdrops(Screen::width(), Screen::height());
        backdropsPainted_ = true;
    }
    canvases_->paint(Screen::width(), Screen::height());
    // Read after the canvases are painted, so the count includes what they draw through the
    // device.
    lastDrawCalls_ = device_->drawCalls();
    device_->collect();
}

// Returns width x height x 4 bytes of RGBA from the window's own frame buffer. With anti-aliasing
// on, the cameras' picture gets there only when endFrame resolves it, so an earlier call misses
// it.
std::vector<uint8_t> GLRenderBackend::readScreen(int width, int height) const {
    std::vector<uint8_t> rows(size_t(width) * size_t(height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL rows start at the bottom; pictures start at the top.
    std::vector<uint8_t> flipped(rows.size());
    size_t stride = size_t(width) * 4;
    // Copies whole rows in reverse order: at height 3, output row 0 comes from GL row 2, row 1
    // stays, and row 2 comes from row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.begin() + std::ptrdiff_t(size_t(height - 1 - y) * stride), stride,
                    flipped.begin() + std::ptrdiff_t(size_t(y) * stride));
    return flipped;
}

} // namespace engine
