#include "engine/render/GLDevice.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

constexpr int kMaxLights = 4;
// A GPU copy nobody drew for this many frames is let go.
constexpr int kKeepFrames = 300;

// The world look: vertices bend away along _CurveDir with the square of their distance in front of
// the camera (past _Offset), and distance fog mixes in _FogColor as
// pow(distance² × _FogMult / _FogOffset, _FogPow), on top of the scene's own fog: with the run's
// values (0.01, 2000, 0.5) it grows evenly with distance, clear near the vehicle and whole at
// about 450 units, where new chunks appear.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec4 uTexST;
uniform int uWorld;
uniform vec4 uCurve;     // effect, offset, view distance, unused
uniform vec4 uCurveDir;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out float vDepth;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vec4 v = uView * w;
    if (uWorld != 0 && uCurve.x != 0.0) {
        float d = max(0.0, -v.z - uCurve.y);
        w.xyz -= uCurveDir.xyz * (uCurve.x * d * d / max(uCurve.z, 1.0));
        v = uView * w;
    }
    vWorld = w.xyz;
    vDepth = -v.z;
    gl_Position = uProjection * v;
    vNormal = mat3(uModel) * aNormal;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vColor = aColor;
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in float vDepth;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform int uTexMode;
uniform int uLit;
uniform int uWorld;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightDir[4];
uniform vec4 uLightPos[4];
uniform vec4 uLightColor[4];
uniform int uFogMode;        // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec4 uFogColor;
uniform vec3 uFogParams;     // density, start, end
uniform vec3 uCurveFog;      // pow, mult per squared distance, on
uniform vec4 uCurveFogColor;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTex, vUv);
    if (uTexMode == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    vec4 c = t * uColor * vColor;
    if (uLit != 0 && dot(vNormal, vNormal) > 1e-6) {
        vec3 n = normalize(vNormal);
        vec3 light = uAmbient;
        for (int i = 0; i < uLightCount; ++i) {
            vec3 l;
            float atten = 1.0;
            if (uLightPos[i].w > 0.0) {
                vec3 d = uLightPos[i].xyz - vWorld;
                float dist = length(d);
                l = d / max(dist, 1e-4);
                atten = clamp(1.0 - dist / uLightPos[i].w, 0.0, 1.0);
                atten *= atten;
            } else {
                l = uLightDir[i].xyz;
            }
            light += uLightColor[i].rgb * max(dot(n, l), 0.0) * atten;
        }
        c.rgb *= light;
    }
    if (uWorld != 0) {
        if (uFogMode != 0) {
            float f = 1.0;
            if (uFogMode == 1) f = clamp((uFogParams.z - vDepth) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
            else if (uFogMode == 2) f = exp(-uFogParams.x * vDepth);
            else f = exp(-pow(uFogParams.x * vDepth, 2.0));
            c.rgb = mix(uFogColor.rgb, c.rgb, f);
        }
        if (uCurveFog.z != 0.0) {
            float g = clamp(pow(vDepth * vDepth * uCurveFog.y, max(uCurveFog.x, 1e-3)), 0.0, 1.0);
            c.rgb = mix(c.rgb, uCurveFogColor.rgb, g * clamp(uCurveFogColor.a * 2.5, 0.0, 1.0));
        }
    }
    fragColor = c;
}
)";

// What is drawn when the main program does not compile: the shape in its plain colour.
const char* kFallbackVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
void main() { gl_Position = uProjection * uView * uModel * vec4(aPos, 1.0); }
)";
const char* kFallbackFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

void setupVertexLayout() {
    constexpr GLsizei stride = sizeof(GLDevice::Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GLDevice::Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GLDevice::Vertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GLDevice::Vertex, u)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GLDevice::Vertex, r)));
}

} // namespace

struct GLDevice::GpuMesh {
    std::shared_ptr<Mesh> keep;  // the mesh stays alive while its copy is cached
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indices = 0;
    const void* vertexData = nullptr;
    const void* indexData = nullptr;
    size_t vertexCount = 0, indexCount = 0;
    int lastUsed = 0;
    ~GpuMesh() {
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
        glDeleteVertexArrays(1, &vao);
    }
};

struct GLDevice::GpuTexture {
    std::shared_ptr<Texture> keep;
    GLuint id = 0;
    int applied = -1;
    const void* data = nullptr;
    int lastUsed = 0;
    ~GpuTexture() { glDeleteTextures(1, &id); }
};

struct GLDevice::GpuTarget {
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    ~GpuTarget() {
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &color);
        glDeleteRenderbuffers(1, &depth);
    }
};

GLDevice::GLDevice() {
    program_ = compile(kVertexShader, kFragmentShader, "the standard material program", mainProgramOk_);
    if (!mainProgramOk_) {
        bool ok = false;
        program_ = compile(kFallbackVertex, kFallbackFragment, "the plain program", ok);
    }
    locate(program_);

    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    setupVertexLayout();
    glBindVertexArray(0);

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    std::vector<uint8_t> empty(size_t(kAtlasSize) * kAtlasSize, 0);
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GLDevice::~GLDevice() {
    meshes_.clear();
    textures_.clear();
    targets_.clear();
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &atlas_);
    glDeleteBuffers(1, &streamVbo_);
    glDeleteVertexArrays(1, &streamVao_);
    glDeleteProgram(program_);
}

unsigned GLDevice::compile(const char* vs, const char* fs, const std::string& name, bool& ok) {
    auto stage = [&](GLenum kind, const char* src) {
        GLuint s = glCreateShader(kind);
        glShaderSource(s, 1, &src, nullptr);
        glCompileShader(s);
        GLint done = 0;
        glGetShaderiv(s, GL_COMPILE_STATUS, &done);
        if (!done) {
            char log[1024] = {};
            glGetShaderInfoLog(s, sizeof log - 1, nullptr, log);
            Log::error("render: " + name + " did not compile: " + log);
            ok = false;
        }
        return s;
    };
    ok = true;
    GLuint v = stage(GL_VERTEX_SHADER, vs);
    GLuint f = stage(GL_FRAGMENT_SHADER, fs);
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint linked = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &linked);
    if (ok && !linked) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log - 1, nullptr, log);
        Log::error("render: " + name + " did not link: " + log);
        ok = false;
    }
    return p;
}

void GLDevice::locate(unsigned p) {
    auto u = [p](const char* n) { return glGetUniformLocation(p, n); };
    loc_.model = u("uModel");
    loc_.view = u("uView");
    loc_.projection = u("uProjection");
    loc_.color = u("uColor");
    loc_.tex = u("uTex");
    loc_.texMode = u("uTexMode");
    loc_.texST = u("uTexST");
    loc_.lit = u("uLit");
    loc_.world = u("uWorld");
    loc_.ambient = u("uAmbient");
    loc_.lightCount = u("uLightCount");
    loc_.lightDir = u("uLightDir");
    loc_.lightPos = u("uLightPos");
    loc_.lightColor = u("uLightColor");
    loc_.fogMode = u("uFogMode");
    loc_.fogColor = u("uFogColor");
    loc_.fogParams = u("uFogParams");
    loc_.curve = u("uCurve");
    loc_.curveDir = u("uCurveDir");
    loc_.curveFog = u("uCurveFog");
    loc_.curveFogColor = u("uCurveFogColor");
}

void GLDevice::setSceneValues(const std::vector<Light>& lights, const Color& ambient) {
    glUseProgram(program_);
    ++frame_;
    int n = std::min(int(lights.size()), kMaxLights);
    float dir[4 * kMaxLights] = {}, pos[4 * kMaxLights] = {}, col[4 * kMaxLights] = {};
    for (int i = 0; i < n; ++i) {
        const Light& l = lights[size_t(i)];
        dir[4 * i] = l.direction.x, dir[4 * i + 1] = l.direction.y, dir[4 * i + 2] = l.direction.z;
        pos[4 * i] = l.position.x, pos[4 * i + 1] = l.position.y, pos[4 * i + 2] = l.position.z;
        pos[4 * i + 3] = l.point ? std::max(l.position.w, 1e-3f) : 0.0f;
        col[4 * i] = l.color.r, col[4 * i + 1] = l.color.g, col[4 * i + 2] = l.color.b, col[4 * i + 3] = 1;
    }
    glUniform1i(loc_.lightCount, n);
    glUniform4fv(loc_.lightDir, kMaxLights, dir);
    glUniform4fv(loc_.lightPos, kMaxLights, pos);
    glUniform4fv(loc_.lightColor, kMaxLights, col);
    glUniform3f(loc_.ambient, ambient.r, ambient.g, ambient.b);

    int mode = RenderSettings::fog() ? int(RenderSettings::fogMode()) : 0;
    Color fc = RenderSettings::fogColor();
    glUniform1i(loc_.fogMode, mode);
    glUniform4f(loc_.fogColor, fc.r, fc.g, fc.b, fc.a);
    glUniform3f(loc_.fogParams, RenderSettings::fogDensity(), RenderSettings::fogStartDistance(),
                RenderSettings::fogEndDistance());

    static const int curveEffect = Shader::propertyToID("_CurveEffect");
    static const int curveOffset = Shader::propertyToID("_Offset");
    static const int curveDir = Shader::propertyToID("_CurveDir");
    static const int viewDist = Shader::propertyToID("_ViewDist");
    static const int fogPow = Shader::propertyToID("_FogPow");
    static const int fogMult = Shader::propertyToID("_FogMult");
    static const int fogOffset = Shader::propertyToID("_FogOffset");
    static const int fogColor = Shader::propertyToID("_FogColor");
    Vector4 cd = Shader::getGlobalVector(curveDir);
    Color cf = Shader::getGlobalColor(fogColor);
    float mult = Shader::getGlobalFloat(fogMult), offset = Shader::getGlobalFloat(fogOffset);
    float perSquare = offset > 0.0f ? mult / offset : mult;  // no offset: the distance² alone
    glUniform4f(loc_.curve, Shader::getGlobalFloat(curveEffect), Shader::getGlobalFloat(curveOffset),
                Shader::getGlobalFloat(viewDist), 0.0f);
    glUniform4f(loc_.curveDir, cd.x, cd.y, cd.z, cd.w);
    glUniform3f(loc_.curveFog, Shader::getGlobalFloat(fogPow), perSquare, mult > 0.0f ? 1.0f : 0.0f);
    glUniform4f(loc_.curveFogColor, cf.r, cf.g, cf.b, cf.a);
}

void GLDevice::apply(const DrawState& s) {
    glUseProgram(program_);
    glUniformMatrix4fv(loc_.model, 1, GL_FALSE, &s.model.m00);
    glUniformMatrix4fv(loc_.view, 1, GL_FALSE, &s.view.m00);
    glUniformMatrix4fv(loc_.projection, 1, GL_FALSE, &s.projection.m00);
    glUniform4f(loc_.color, s.color.r, s.color.g, s.color.b, s.color.a);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.texture ? s.texture : white_);
    glUniform1i(loc_.tex, 0);
    glUniform1i(loc_.texMode, int(s.textureMode));
    glUniform4f(loc_.texST, s.textureST.x, s.textureST.y, s.textureST.z, s.textureST.w);
    glUniform1i(loc_.lit, s.lit ? 1 : 0);
    glUniform1i(loc_.world, s.worldEffects ? 1 : 0);
}

void GLDevice::drawMesh(const Mesh& mesh, const std::shared_ptr<Mesh>& keep) {
    const auto& vs = mesh.vertices();
    const auto& tris = mesh.triangles();
    if (vs.empty() || tris.empty()) return;
    auto& slot = meshes_[&mesh];
    // A mesh whose arrays were replaced since the upload is uploaded again.
    if (!slot || slot->vertexData != vs.data() || slot->vertexCount != vs.size() || slot->indexData != tris.data() ||
        slot->indexCount != tris.size()) {
        if (!slot) {
            slot = std::make_unique<GpuMesh>();
            glGenVertexArrays(1, &slot->vao);
            glGenBuffers(1, &slot->vbo);
            glGenBuffers(1, &slot->ebo);
        }
        slot->keep = keep;
        const auto& ns = mesh.normals();
        const auto& uv = mesh.uv();
        std::vector<Vertex> data(vs.size());
        for (size_t i = 0; i < vs.size(); ++i) {
            Vector3 n = i < ns.size() ? ns[i] : Vector3::zero();
            Vector2 t = i < uv.size() ? uv[i] : Vector2::zero();
            data[i] = {vs[i].x, vs[i].y, vs[i].z, n.x, n.y, n.z, t.x, t.y, 1, 1, 1, 1};
        }
        std::vector<GLuint> idx(tris.begin(), tris.end());
        glBindVertexArray(slot->vao);
        glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(Vertex)), data.data(), GL_STATIC_DRAW);
        setupVertexLayout();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(GLuint)), idx.data(), GL_STATIC_DRAW);
        slot->indices = GLsizei(idx.size());
        slot->vertexData = vs.data();
        slot->vertexCount = vs.size();
        slot->indexData = tris.data();
        slot->indexCount = tris.size();
    }
    slot->lastUsed = frame_;
    glBindVertexArray(slot->vao);
    glDrawElements(GL_TRIANGLES, slot->indices, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
}

void GLDevice::drawTriangles(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return;
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    ++drawCalls_;
}

unsigned GLDevice::texture(const std::shared_ptr<Texture>& t) {
    if (!t) return 0;
    if (auto* rt = dynamic_cast<RenderTexture*>(t.get())) {
        if (!framebuffer(*rt)) return 0;
        return targets_[rt]->color;
    }
    auto* t2 = dynamic_cast<Texture2D*>(t.get());
    if (!t2 || t2->pixels().empty()) return 0;
    auto& slot = textures_[t.get()];
    if (!slot) {
        slot = std::make_unique<GpuTexture>();
        glGenTextures(1, &slot->id);
        slot->keep = t;
    }
    slot->lastUsed = frame_;
    if (slot->applied != t2->applyCount() || slot->data != t2->pixels().data()) {
        glBindTexture(GL_TEXTURE_2D, slot->id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Row 0 is the bottom row both here and in the picture.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2->width(), t2->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t2->pixels().data());
        bool point = t2->filterMode == FilterMode::Point;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
        GLint wrap = t2->wrapMode == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE
                     : t2->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT
                                                                : GL_MIRRORED_REPEAT;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        slot->applied = t2->applyCount();
        slot->data = t2->pixels().data();
    }
    return slot->id;
}

unsigned GLDevice::framebuffer(RenderTexture& rt) {
    if (!rt.isCreated() && !rt.create()) return 0;
    auto& slot = targets_[&rt];
    if (slot && slot->width == rt.width() && slot->height == rt.height()) return slot->fbo;
    slot = std::make_unique<GpuTarget>();
    slot->width = rt.width();
    slot->height = rt.height();
    glGenTextures(1, &slot->color);
    glBindTexture(GL_TEXTURE_2D, slot->color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt.width(), rt.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &slot->depth);
    glBindRenderbuffer(GL_RENDERBUFFER, slot->depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, rt.width(), rt.height());
    glGenFramebuffers(1, &slot->fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, slot->fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, slot->color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, slot->depth);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::error("render: a render texture of " + std::to_string(rt.width()) + " x " + std::to_string(rt.height()) +
                   " could not be made a draw target");
        targets_.erase(&rt);
        return 0;
    }
    return slot->fbo;
}

GLDevice::AtlasRegion GLDevice::atlasAllocate(int w, int h) {
    AtlasRegion r;
    if (w <= 0 || h <= 0 || w > kAtlasSize || h > kAtlasSize) return r;
    if (atlasX_ + w + 1 > kAtlasSize) {
        atlasX_ = 0;
        atlasY_ += atlasRow_ + 1;
        atlasRow_ = 0;
    }
    if (atlasY_ + h + 1 > kAtlasSize) {
        atlasX_ = atlasY_ = atlasRow_ = 0;
        ++atlasGeneration_;
    }
    r = {atlasX_, atlasY_, w, h, true};
    atlasX_ += w + 1;
    atlasRow_ = std::max(atlasRow_, h);
    return r;
}

void GLDevice::atlasUpload(const AtlasRegion& r, const uint8_t* coverage) {
    if (!r.ok) return;
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.w, r.h, GL_RED, GL_UNSIGNED_BYTE, coverage);
}

void GLDevice::collect() {
    for (auto it = meshes_.begin(); it != meshes_.end();)
        it = frame_ - it->second->lastUsed > kKeepFrames ? meshes_.erase(it) : std::next(it);
    for (auto it = textures_.begin(); it != textures_.end();)
        it = frame_ - it->second->lastUsed > kKeepFrames ? textures_.erase(it) : std::next(it);
}

} // namespace engine
