/*
 * Turns draw requests into OpenGL calls and caches what they need on the GPU. setSceneValues comes
 * first and takes in lights and fog; apply then picks or compiles the shader variant that fits the
 * draw and the scene and sends the uniforms that changed; drawMesh or drawTriangles draws with the
 * state apply left. texture and framebuffer hand out GL names, made or refreshed on demand, with 0
 * for nothing usable. current_ and boundTexture_ mirror the GL state, so a program or texture
 * bound behind their back makes later calls skip a bind they need.
 */
#include "engine/render/GLDevice.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Tied to the shader and the key: the fragment shader's light arrays have 4 entries, the key's
// point-light mask has 4 bits and its light count has 3. Raising this number means changing all of
// them together.
constexpr int kMaxLights = 4;
// A GPU copy nobody drew for this many frames is let go.
constexpr int kKeepFrames = 300;

// The world look: vertices bend away along _CurveDir with the square of their distance in front of
// the camera (past _Offset), and distance fog mixes in _FogColor as
// pow(distance² × _FogMult / _FogOffset, _FogPow), on top of the scene's own fog: with the run's
// values (0.01, 2000, 0.5) it grows evenly with distance, clear near the vehicle and whole at
// about 450 units, where new chunks appear.
//
// One source serves every material; each set of features a draw uses (see the bits below) is
// compiled on its own with those features switched in by the preprocessor, so the software
// renderer runs only the work a draw needs: a flat-coloured unlit box costs two multiplies a pixel.
const char* kVertexShader = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
out vec4 vColor;
#if TEXTURED
uniform vec4 uTexST;
out vec2 vUv;
#endif
#if LIT
out vec3 vNormal;
#endif
#if POINT_LIGHTS
out vec3 vWorld;
#endif
#if DEPTH
out float vDepth;
#endif
#if CURVE
uniform vec4 uCurve;     // effect, offset, view distance, unused
uniform vec4 uCurveDir;
#endif
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vec4 v = uView * w;
#if CURVE
    float d = max(0.0, -v.z - uCurve.y);
    w.xyz -= uCurveDir.xyz * (uCurve.x * d * d / max(uCurve.z, 1.0));
    v = uView * w;
#endif
#if POINT_LIGHTS
    vWorld = w.xyz;
#endif
#if DEPTH
    vDepth = -v.z;
#endif
    gl_Position = uProjection * v;
#if LIT
    vNormal = mat3(uModel) * aNormal;
#endif
#if TEXTURED
    vUv = aUv * uTexST.xy + uTexST.zw;
#endif
    vColor = aColor;
}
)";

// LIGHTS stands for the lights' terms, one a light, written for the light's kind.
const char* kFragmentShader = R"(
in vec4 vColor;
uniform vec4 uColor;
out vec4 fragColor;
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTex;
#endif
#if LIT
in vec3 vNormal;
uniform vec3 uAmbient;
uniform vec4 uLightDir[4];
uniform vec4 uLightPos[4];
uniform vec4 uLightColor[4];
#endif
#if POINT_LIGHTS
in vec3 vWorld;
#endif
#if DEPTH
in float vDepth;
#endif
#if FOG != 0
uniform vec4 uFogColor;
uniform vec3 uFogParams;     // density, start, end
#endif
#if CURVE_FOG
uniform vec3 uCurveFog;      // pow, mult per squared distance, on
uniform vec4 uCurveFogColor;
#endif
#if POINT_LIGHTS
vec3 pointLight(int i, vec3 n) {
    vec3 d = uLightPos[i].xyz - vWorld;
    float dist = length(d);
    vec3 l = d / max(dist, 1e-4);
    float atten = clamp(1.0 - dist / uLightPos[i].w, 0.0, 1.0);
    atten *= atten;
    return uLightColor[i].rgb * max(dot(n, l), 0.0) * atten;
}
#endif
#if LIT
vec3 directionalLight(int i, vec3 n) {
    return uLightColor[i].rgb * max(dot(n, uLightDir[i].xyz), 0.0);
}
#endif
void main() {
#if TEXTURED
    vec4 t = texture(uTex, vUv);
#if COVERAGE
    t = vec4(1.0, 1.0, 1.0, t.r);
#endif
    vec4 c = t * uColor * vColor;
#else
    vec4 c = uColor * vColor;
#endif
#if LIT
    if (dot(vNormal, vNormal) > 1e-6) {
        vec3 n = normalize(vNormal);
        vec3 light = uAmbient;
        LIGHTS
        c.rgb *= light;
    }
#endif
#if FOG == 1
    c.rgb = mix(uFogColor.rgb, c.rgb, clamp((uFogParams.z - vDepth) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0));
#elif FOG == 2
    c.rgb = mix(uFogColor.rgb, c.rgb, exp(-uFogParams.x * vDepth));
#elif FOG == 3
    c.rgb = mix(uFogColor.rgb, c.rgb, exp(-pow(uFogParams.x * vDepth, 2.0)));
#endif
#if CURVE_FOG
    float g = clamp(pow(vDepth * vDepth * uCurveFog.y, max(uCurveFog.x, 1e-3)), 0.0, 1.0);
    c.rgb = mix(c.rgb, uCurveFogColor.rgb, g * clamp(uCurveFogColor.a * 2.5, 0.0, 1.0));
#endif
    fragColor = c;
}
)";

// The features of a program, as bits of its key.
constexpr uint32_t kTextured = 1u << 0;
constexpr uint32_t kCoverage = 1u << 1;  // the texture's red channel is coverage
// Lighting multiplies the colour by the ambient light plus one term per light; without this bit
// the two light fields below stay zero and the shader has no normal input.
constexpr uint32_t kLit = 1u << 2;
constexpr uint32_t kWorld = 1u << 3;     // curved world and fog
constexpr int kLightCountShift = 4;      // 3 bits: 0 to 4 lights (lit only)
constexpr int kPointLightsShift = 7;     // 4 bits: which lights are point lights (lit only)
constexpr int kFogShift = 11;            // 2 bits: the scene fog's mode (world only)
constexpr uint32_t kCurveFog = 1u << 13; // the world's distance fog (world only)
constexpr uint32_t kCurve = 1u << 14;    // the world bends (world only)
// Cannot clash with a real key, since the feature bits end at bit 14.
constexpr uint32_t kFallbackKey = ~0u;

// The source of one stage for a key: the switches, then the shared source.
std::string variantSource(const char* body, uint32_t key) {
    // Example: key 292 is kLit (4), a count of 2 (2 << 4 = 32) and a point mask of 2 (2 << 7 =
    // 256). It reads back as two lights, of which light 1 is a point light, and LIGHTS becomes
    // "light += directionalLight(0, n); light += pointLight(1, n);".
    int lights = int((key >> kLightCountShift) & 7u);
    uint32_t points = (key >> kPointLightsShift) & 15u;
    int fog = int((key >> kFogShift) & 3u);
    bool world = key & kWorld, lit = key & kLit;
    auto flag = [](const char* name, bool on) { return std::string("#define ") + name + (on ? " 1\n" : " 0\n"); };
    // GLSL wants the version line before everything else, so it is put here and the shared bodies
    // must not carry one of their own.
    std::string s = "#version 330 core\n";
    s += flag("TEXTURED", key & kTextured);
    s += flag("COVERAGE", key & kCoverage);
    s += flag("LIT", lit);
    s += flag("POINT_LIGHTS", lit && points != 0);
    s += "#define FOG " + std::to_string(world ? fog : 0) + "\n";
    s += flag("CURVE_FOG", world && (key & kCurveFog));
    s += flag("CURVE", world && (key & kCurve));
    // The depth is passed between the stages only when one of the fogs reads it. Both bodies test
    // the same switch, so their inputs and outputs agree.
    s += flag("DEPTH", world && (fog != 0 || (key & kCurveFog)));
    std::string terms;
    for (int i = 0; lit && i < lights; ++i)
        terms += std::string(" light += ") + ((points >> i) & 1u ? "pointLight(" : "directionalLight(") +
                 std::to_string(i) + ", n);";
    // A macro ends with its line, so the terms are joined without line breaks. For an unlit key
    // the macro is empty, and the block that uses it is switched out as well.
    s += "#define LIGHTS" + terms + "\n";
    return s + body;
}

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

// The attribute numbers must match the layout locations in the vertex shaders. The pointers are
// recorded in the vertex array bound now and refer to the buffer bound to GL_ARRAY_BUFFER now, so
// both must be bound before the call.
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

// One mesh's GPU copy, with the address and length of the arrays it was made from. The destructor
// calls GL, so the context must still be current when an entry goes; names still 0 are ignored by
// the delete calls.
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
    // Holding the texture also keeps its address, the key in textures_, from passing to another
    // texture while the entry lives.
    std::shared_ptr<Texture> keep;
    GLuint id = 0;
    int applied = -1;
    const void* data = nullptr;
    int lastUsed = 0;
    ~GpuTexture() { glDeleteTextures(1, &id); }
};

// Colour is a texture, so that it can be sampled later through texture(); depth and stencil are a
// renderbuffer, which is only drawn against.
struct GLDevice::GpuTarget {
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    ~GpuTarget() {
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &color);
        glDeleteRenderbuffers(1, &depth);
    }
};

// A compiled variant with a record of the uniform values it holds. GL keeps uniforms per program
// object, so the record stays true while other programs are in use, except between entries that
// share the fallback (see useProgram).
struct GLDevice::Program {
    GLuint id = 0;
    bool owned = true;  // false: it stands for the shared fallback
    int sceneStamp = -1;
    // -1 means that the program has no such uniform, because its variant leaves the feature out or
    // it is the fallback. GL ignores uploads to -1.
    struct Locations {
        GLint model = -1, view = -1, projection = -1, color = -1, texST = -1, ambient = -1, lightDir = -1,
              lightPos = -1, lightColor = -1, fogColor = -1, fogParams = -1, curve = -1, curveDir = -1,
              curveFog = -1, curveFogColor = -1;
    } loc;
    // What was last uploaded, so that an unchanged value is not sent again.
    bool uploaded = false;
    // Meaningful only once uploaded is true; until then apply sends them all whatever they hold.
    Matrix4x4 model, view, projection;
    Color color;
    Vector4 texST;
    ~Program() {
        if (owned) glDeleteProgram(id);
    }
};

namespace {

// Compares bytes, not values: 0 and -0 count as different, which costs one needless upload and
// nothing more. It relies on the sixteen floats lying in a row from m00.
bool same(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(&a.m00, &b.m00, 16 * sizeof(float)) == 0; }

} // namespace

GLDevice::GLDevice() {
    // The standard program, every feature at once, compiled now: if it fails, everything draws
    // with the plain fallback. A smaller set that fails on its own falls back alone.
    uint32_t full = kTextured | kLit | kWorld | (1u << kLightCountShift) | (1u << kPointLightsShift) |
                    (3u << kFogShift) | kCurveFog | kCurve;
    // An entry owns its program only if it compiled and linked, so owned tells whether the full
    // variant worked. featureKey reads this flag for each draw.
    mainProgramOk_ = program(full).owned;

    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    // The stream vertex array gets its layout once, here. drawTriangles later replaces the
    // buffer's contents but not its name, so the layout stays valid.
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    setupVertexLayout();
    glBindVertexArray(0);

    // Starts at zero so that the gaps between regions read as no coverage.
    std::vector<uint8_t> empty(size_t(kAtlasSize) * kAtlasSize, 0);
    glGenTextures(1, &atlas_);
    bindTexture(atlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GLDevice::~GLDevice() {
    // The maps are emptied in the body so that their entries' GL objects go while the context is
    // expected to be current; the device must therefore be destroyed before the context.
    meshes_.clear();
    textures_.clear();
    targets_.clear();
    glDeleteTextures(1, &atlas_);
    glDeleteBuffers(1, &streamVbo_);
    glDeleteVertexArrays(1, &streamVao_);
    programs_.clear();
    // The entries that use the fallback do not own it, so it is deleted once, here.
    if (fallback_) glDeleteProgram(fallback_);
}

// Returns the program name even on failure, with ok set to false, and the caller has to delete it.
// Both stages are compiled even if the first fails, so the log shows the errors of both.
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
    // Deleting an attached shader only marks it; GL frees it together with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint linked = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &linked);
    // A stage that did not compile also makes the link fail, so the link error is logged only when
    // both stages were good.
    if (ok && !linked) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log - 1, nullptr, log);
        Log::error("render: " + name + " did not link: " + log);
        ok = false;
    }
    return p;
}

// Finds the variant for a key or builds it on first use. A failure is cached too: the entry then
// points to the fallback, so a broken variant is compiled and logged once, not at every draw. The
// entries sit behind unique_ptr, so current_ and the returned reference stay valid while programs_
// grows.
GLDevice::Program& GLDevice::program(uint32_t key) {
    auto& slot = programs_[key];
    if (slot) return *slot;
    slot = std::make_unique<Program>();
    bool ok = false;
    if (key != kFallbackKey) {
        std::string vs = variantSource(kVertexShader, key), fs = variantSource(kFragmentShader, key);
        slot->id = compile(vs.c_str(), fs.c_str(), "the material program " + std::to_string(key), ok);
        if (!ok) glDeleteProgram(slot->id);
    }
    if (!ok) {
        // What cannot be compiled draws with the plain program.
        if (!fallback_) {
            bool plainOk = false;
            fallback_ = compile(kFallbackVertex, kFallbackFragment, "the plain program", plainOk);
        }
        slot->id = fallback_;
        slot->owned = false;
    }
    GLuint p = slot->id;
    auto u = [p](const char* n) { return glGetUniformLocation(p, n); };
    Program::Locations& l = slot->loc;
    l.model = u("uModel");
    l.view = u("uView");
    l.projection = u("uProjection");
    l.color = u("uColor");
    l.texST = u("uTexST");
    l.ambient = u("uAmbient");
    l.lightDir = u("uLightDir");
    l.lightPos = u("uLightPos");
    l.lightColor = u("uLightColor");
    l.fogColor = u("uFogColor");
    l.fogParams = u("uFogParams");
    l.curve = u("uCurve");
    l.curveDir = u("uCurveDir");
    l.curveFog = u("uCurveFog");
    l.curveFogColor = u("uCurveFogColor");
    // glUniform calls act on the program in use, so it has to be current before the sampler is
    // set. The sampler is set once to unit 0, the unit bindTexture uses.
    useProgram(*slot);
    if (GLint tex = u("uTex"); tex >= 0) glUniform1i(tex, 0);
    return *slot;
}

// Depends on the scene as well as on the draw, so setSceneValues must have run before. The shifts
// rely on its limits: at most 4 lights and a fog mode from 0 to 3, or a field would spill into its
// neighbour. A textured draw with neither light nor world effects has key 1 and stays the same
// variant however the scene changes.
uint32_t GLDevice::featureKey(const DrawState& s) const {
    if (!mainProgramOk_) return kFallbackKey;
    uint32_t key = 0;
    // No texture reads as plain white, which changes nothing: those draws skip the read.
    if (s.texture) key |= kTextured | (s.textureMode == TextureMode::Coverage ? kCoverage : 0u);
    if (s.lit)
        key |= kLit | uint32_t(scene_.lightCount) << kLightCountShift | scene_.pointLights << kPointLightsShift;
    if (s.worldEffects) {
        key |= kWorld | uint32_t(scene_.fogMode) << kFogShift;
        // Effects that are off in the scene leave their bits clear, so the shader does not pay for
        // them.
        if (scene_.curveFog[2] != 0.0f) key |= kCurveFog;
        if (scene_.curve[0] != 0.0f) key |= kCurve;
    }
    return key;
}

// Makes the program current and brings its scene uniforms up to date. The stamps let a program
// that sat unused through several scene changes catch up with a single upload, and one already up
// to date return early.
void GLDevice::useProgram(Program& p) {
    if (current_ != &p) {
        // the fallback's entries share one program, each with its own record of what it holds
        if (!current_ || current_->id != p.id) glUseProgram(p.id);
        // Two entries on the fallback share one set of uniforms in GL. If A drew red and B then
        // drew blue, A's record still says red while GL holds blue; forgetting the record on the
        // switch makes apply send everything again.
        if (current_ && current_->id == p.id) p.uploaded = false, p.sceneStamp = -1;
        current_ = &p;
    }
    if (p.sceneStamp == sceneStamp_) return;
    p.sceneStamp = sceneStamp_;
    const SceneValues& v = scene_;
    const Program::Locations& l = p.loc;
    if (l.lightDir >= 0) glUniform4fv(l.lightDir, kMaxLights, v.lightDir);
    if (l.lightPos >= 0) glUniform4fv(l.lightPos, kMaxLights, v.lightPos);
    if (l.lightColor >= 0) glUniform4fv(l.lightColor, kMaxLights, v.lightColor);
    if (l.ambient >= 0) glUniform3fv(l.ambient, 1, v.ambient);
    if (l.fogColor >= 0) glUniform4fv(l.fogColor, 1, v.fogColor);
    if (l.fogParams >= 0) glUniform3fv(l.fogParams, 1, v.fogParams);
    if (l.curve >= 0) glUniform4fv(l.curve, 1, v.curve);
    if (l.curveDir >= 0) glUniform4fv(l.curveDir, 1, v.curveDir);
    if (l.curveFog >= 0) glUniform3fv(l.curveFog, 1, v.curveFog);
    if (l.curveFogColor >= 0) glUniform4fv(l.curveFogColor, 1, v.curveFogColor);
}

// Code that deletes textures must set boundTexture_ to ~0u: GL drops a deleted texture's binding
// and may hand out the same name again, and a stale match here would then skip a needed bind.
void GLDevice::bindTexture(unsigned id) {
    if (boundTexture_ == id) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id);
    boundTexture_ = id;
}

void GLDevice::setSceneValues(const std::vector<Light>& lights, const Color& ambient) {
    // The frame number counts calls of this function; the ages that collect checks are measured in
    // it.
    ++frame_;
    SceneValues v;
    // Lights past the fourth are dropped, so their order in the list decides which ones count.
    int n = std::min(int(lights.size()), kMaxLights);
    for (int i = 0; i < n; ++i) {
        const Light& l = lights[size_t(i)];
        // The shader takes the dot product of the normal with this vector as it stands, so it has
        // to point towards the light, and its length scales the brightness.
        v.lightDir[4 * i] = l.direction.x, v.lightDir[4 * i + 1] = l.direction.y, v.lightDir[4 * i + 2] = l.direction.z;
        v.lightPos[4 * i] = l.position.x, v.lightPos[4 * i + 1] = l.position.y, v.lightPos[4 * i + 2] = l.position.z;
        // For a point light w is the range, and the shader divides by it, hence the lower bound.
        // With a range of 10, a surface 5 units away gets (1 - 5/10)² = 0.25 of the light.
        v.lightPos[4 * i + 3] = l.point ? std::max(l.position.w, 1e-3f) : 0.0f;
        v.lightColor[4 * i] = l.color.r, v.lightColor[4 * i + 1] = l.color.g, v.lightColor[4 * i + 2] = l.color.b;
        v.lightColor[4 * i + 3] = 1;
        if (l.point) v.pointLights |= 1u << i;
    }
    v.lightCount = n;
    v.ambient[0] = ambient.r, v.ambient[1] = ambient.g, v.ambient[2] = ambient.b;

    // The numbers match the shader's FOG switch: 0 none, 1 linear between start and end, 2
    // exponential, 3 exponential squared. A mode of 7 would become 3, which also keeps the value
    // within its two key bits.
    int mode = RenderSettings::fog() ? int(RenderSettings::fogMode()) : 0;
    v.fogMode = mode == 0 ? 0 : mode == 1 || mode == 2 ? mode : 3;  // any other value: squared
    Color fc = RenderSettings::fogColor();
    v.fogColor[0] = fc.r, v.fogColor[1] = fc.g, v.fogColor[2] = fc.b, v.fogColor[3] = fc.a;
    v.fogParams[0] = RenderSettings::fogDensity(), v.fogParams[1] = RenderSettings::fogStartDistance();
    v.fogParams[2] = RenderSettings::fogEndDistance();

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
    // With 0.01 and 2000 this is 0.000005 per squared unit. At 200 units the shader gets 40000 ×
    // 0.000005 = 0.2, and the power 0.5 makes that about 0.45 fog; at 447 units it reaches 1.
    float perSquare = offset > 0.0f ? mult / offset : mult;  // no offset: the distance² alone
    v.curve[0] = Shader::getGlobalFloat(curveEffect), v.curve[1] = Shader::getGlobalFloat(curveOffset);
    // The vertex shader shifts by effect × d² / view distance, dividing by at least 1. With effect
    // 2, view distance 100 and d = 10 a vertex moves 2 × 100 / 100 = 2 units for a _CurveDir of
    // length 1.
    v.curve[2] = Shader::getGlobalFloat(viewDist);
    v.curveDir[0] = cd.x, v.curveDir[1] = cd.y, v.curveDir[2] = cd.z, v.curveDir[3] = cd.w;
    // The third value is the on switch read by featureKey; a multiplier of zero or less turns this
    // fog off.
    v.curveFog[0] = Shader::getGlobalFloat(fogPow), v.curveFog[1] = perSquare, v.curveFog[2] = mult > 0.0f ? 1.0f : 0.0f;
    // The shader multiplies the alpha by 2.5 and clamps it, so an alpha of 0.4 or more already
    // gives the fog its full strength.
    v.curveFogColor[0] = cf.r, v.curveFogColor[1] = cf.g, v.curveFogColor[2] = cf.b, v.curveFogColor[3] = cf.a;
    // The stamp moves only when some byte differs, so a call with unchanged values costs no
    // uniform uploads.
    if (std::memcmp(&v, &scene_, sizeof v) != 0) {
        scene_ = v;
        ++sceneStamp_;
    }
}

// Sets program, uniforms and texture for the draw calls that follow; it leaves depth, blend and
// scissor state alone. The matrices go up untransposed, so the floats from m00 on must be in
// column order.
void GLDevice::apply(const DrawState& s) {
    Program& p = program(featureKey(s));
    useProgram(p);
    const Program::Locations& l = p.loc;
    bool fresh = !p.uploaded;
    if (fresh || !same(p.model, s.model)) glUniformMatrix4fv(l.model, 1, GL_FALSE, &s.model.m00), p.model = s.model;
    if (fresh || !same(p.view, s.view)) glUniformMatrix4fv(l.view, 1, GL_FALSE, &s.view.m00), p.view = s.view;
    if (fresh || !same(p.projection, s.projection))
        glUniformMatrix4fv(l.projection, 1, GL_FALSE, &s.projection.m00), p.projection = s.projection;
    if (fresh || std::memcmp(&p.color, &s.color, sizeof(Color)) != 0)
        glUniform4f(l.color, s.color.r, s.color.g, s.color.b, s.color.a), p.color = s.color;
    // Only textured variants have this uniform, so its location doubles as the test for whether a
    // texture is needed. With the fallback the texture is left alone.
    if (l.texST >= 0) {
        bindTexture(s.texture);
        if (fresh || std::memcmp(&p.texST, &s.textureST, sizeof(Vector4)) != 0)
            glUniform4f(l.texST, s.textureST.x, s.textureST.y, s.textureST.z, s.textureST.w), p.texST = s.textureST;
    }
    p.uploaded = true;
}

// Draws with the program and uniforms of the last apply. The vertex and index data go up on first
// use and again when the arrays change; the GL names are kept across uploads.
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
            // Missing normals become zero, which the fragment shader takes as a sign to skip
            // lighting, so such a mesh shows its plain colour. The vertex colour is white and so
            // leaves the material's colour as it is.
            Vector3 n = i < ns.size() ? ns[i] : Vector3::zero();
            Vector2 t = i < uv.size() ? uv[i] : Vector2::zero();
            data[i] = {vs[i].x, vs[i].y, vs[i].z, n.x, n.y, n.z, t.x, t.y, 1, 1, 1, 1};
        }
        std::vector<GLuint> idx(tris.begin(), tris.end());
        // The vertex array comes first: it records both the layout and the index buffer binding.
        // Binding the index buffer earlier would attach it to whichever vertex array was bound
        // before.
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

// Every three vertices make a triangle. The buffer is given new storage at each call, so the
// driver need not wait for earlier draws that still read the old contents. GL_ARRAY_BUFFER is not
// part of the vertex array, so it has to be bound again here.
void GLDevice::drawTriangles(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return;
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    ++drawCalls_;
}

// Returns 0 for null, for a texture without pixels and for a target that cannot be made;
// featureKey takes 0 as plain white. The result goes into the draw state before apply.
unsigned GLDevice::texture(const std::shared_ptr<Texture>& t) {
    if (!t) return 0;
    if (auto* rt = dynamic_cast<RenderTexture*>(t.get())) {
        // This may build the target, which leaves framebuffer 0 bound; a caller drawing into
        // another target must bind it after this.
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
    // A new entry has a null data pointer, so its first use uploads. After that either a new apply
    // count or a moved pixel array triggers it.
    if (slot->applied != t2->applyCount() || slot->data != t2->pixels().data()) {
        bindTexture(slot->id);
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

// Returns the framebuffer to draw into, or 0 on failure, which is also the name of the window's
// framebuffer, so callers must check for it. A changed size replaces the whole target: going from
// 256 x 256 to 512 x 512 deletes the old objects, and the old picture is lost.
unsigned GLDevice::framebuffer(RenderTexture& rt) {
    if (!rt.isCreated() && !rt.create()) return 0;
    auto& slot = targets_[&rt];
    if (slot && slot->width == rt.width() && slot->height == rt.height()) return slot->fbo;
    slot = std::make_unique<GpuTarget>();
    slot->width = rt.width();
    slot->height = rt.height();
    glGenTextures(1, &slot->color);
    boundTexture_ = ~0u;  // the old target's texture may have been the bound one
    bindTexture(slot->color);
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
        // After this the slot reference is dead and must not be touched. With the entry gone, the
        // next call tries again.
        targets_.erase(&rt);
        return 0;
    }
    return slot->fbo;
}

// Packs regions left to right in rows, with a gap of one texel so that linear filtering does not
// pick up a neighbour. From an empty atlas, 10 x 12 lands at (0, 0) and 8 x 9 at (11, 0); the row
// is 12 high, so the next row starts at y = 13. Sizes that cannot fit give back a default region.
GLDevice::AtlasRegion GLDevice::atlasAllocate(int w, int h) {
    AtlasRegion r;
    if (w <= 0 || h <= 0 || w > kAtlasSize || h > kAtlasSize) return r;
    if (atlasX_ + w + 1 > kAtlasSize) {
        atlasX_ = 0;
        atlasY_ += atlasRow_ + 1;
        atlasRow_ = 0;
    }
    // Checked after the row change, since that moves y. When the atlas is full, packing starts
    // over at the corner and overwrites old regions, so whoever stores a region must store the
    // generation too and allocate again once it differs.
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
    bindTexture(atlas_);
    // Rows are packed without padding. With GL's default alignment of 4, a 5-wide image would be
    // read as 8 bytes a row, skewing it and running past its end. coverage must hold w × h bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.w, r.h, GL_RED, GL_UNSIGNED_BYTE, coverage);
}

void GLDevice::collect() {
    boundTexture_ = ~0u;  // a texture let go may be the bound one
    // An entry last used in frame 100 is still kept in frame 400 and goes in frame 401. Erasing it
    // also releases its hold on the mesh, which may destroy the mesh here. erase returns the next
    // entry, so the loop has no step of its own.
    for (auto it = meshes_.begin(); it != meshes_.end();)
        it = frame_ - it->second->lastUsed > kKeepFrames ? meshes_.erase(it) : std::next(it);
    for (auto it = textures_.begin(); it != textures_.end();)
        it = frame_ - it->second->lastUsed > kKeepFrames ? textures_.erase(it) : std::next(it);
}

} // namespace engine
