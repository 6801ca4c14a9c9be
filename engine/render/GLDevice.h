#pragma once
// The OpenGL 3.3 core state the window's drawing shares: the shader programs materials draw with
// (one per set of features a draw uses: texture, lighting and its lights, fog, curved world; each
// compiled when first needed and kept), GPU copies of meshes and textures (kept while they are in
// use), frame buffers of render textures, and a stream buffer for geometry built each frame
// (sprites, particles, trails, the canvas UI). Needs a current context; main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

class Mesh;
class RenderTexture;
class Texture;

class GLDevice {
public:
    struct Vertex {
        float x, y, z;
        float nx, ny, nz;  // zero: not lit
        float u, v;
        float r, g, b, a;
    };
    // How a texture's channels are read: a picture, or the red channel as coverage (glyphs).
    enum class TextureMode { Rgba = 0, Coverage = 1 };

    // The values the shader program reads, set before a draw.
    struct DrawState {
        Matrix4x4 model = Matrix4x4::identity();
        Matrix4x4 view = Matrix4x4::identity();
        Matrix4x4 projection = Matrix4x4::identity();
        Color color = Color::white();
        unsigned texture = 0;  // 0: none, read as plain white
        TextureMode textureMode = TextureMode::Rgba;
        Vector4 textureST{1, 1, 0, 0};  // uv scale (xy) and offset (zw)
        bool lit = true;
        bool worldEffects = true;  // curved world and fog
    };

    GLDevice();
    ~GLDevice();
    GLDevice(const GLDevice&) = delete;
    GLDevice& operator=(const GLDevice&) = delete;

    // False when the standard program did not compile: drawing then uses the plain fallback program.
    bool programReady() const { return mainProgramOk_; }

    // Per frame: the scene-wide values (lights, ambient, fog, curved world) for the frame's draws.
    struct Light {
        Vector4 direction;  // towards the light (directional) ; w = 0
        Vector4 position;   // point light position, w = range
        Color color;        // colour × intensity
        bool point = false;
    };
    void setSceneValues(const std::vector<Light>& lights, const Color& ambient);

    void apply(const DrawState& s);
    void drawMesh(const Mesh& mesh, const std::shared_ptr<Mesh>& keep);
    // Triangles from the stream buffer.
    void drawTriangles(const std::vector<Vertex>& vertices);

    // The GL texture of a picture (uploaded when new or changed); 0 when there is none.
    unsigned texture(const std::shared_ptr<Texture>& t);
    // The frame buffer of a render texture (made at its size when needed); 0 on failure.
    unsigned framebuffer(RenderTexture& rt);
    // The coverage atlas of glyphs: a single-channel texture; regions are handed out row by row
    // and the atlas starts over when full (the generation counts the restarts).
    struct AtlasRegion {
        int x = 0, y = 0, w = 0, h = 0;
        bool ok = false;
    };
    static constexpr int kAtlasSize = 1024;
    AtlasRegion atlasAllocate(int w, int h);
    void atlasUpload(const AtlasRegion& r, const uint8_t* coverage);
    unsigned atlasTexture() const { return atlas_; }
    int atlasGeneration() const { return atlasGeneration_; }

    // Draw calls since the last reset.
    int drawCalls() const { return drawCalls_; }
    void resetDrawCalls() { drawCalls_ = 0; }

    // Drops GPU copies not used for a while (once a frame).
    void collect();

private:
    struct GpuMesh;
    struct GpuTexture;
    struct GpuTarget;
    struct Program;
    unsigned compile(const char* vs, const char* fs, const std::string& name, bool& ok);
    // The program for a set of features (see featureKey), compiled when first asked for.
    Program& program(uint32_t key);
    uint32_t featureKey(const DrawState& s) const;
    void useProgram(Program& p);
    void bindTexture(unsigned id);

    std::unordered_map<uint32_t, std::unique_ptr<Program>> programs_;
    Program* current_ = nullptr;
    unsigned fallback_ = 0;  // the plain program, made when a variant does not compile
    bool mainProgramOk_ = false;
    unsigned boundTexture_ = ~0u;
    // The scene-wide values of the frame, uploaded into each program when it is first used after
    // they change (sceneStamp_).
    struct SceneValues {
        int lightCount = 0;
        uint32_t pointLights = 0;  // bit i: light i is a point light
        float lightDir[16] = {}, lightPos[16] = {}, lightColor[16] = {};
        float ambient[3] = {};
        int fogMode = 0;
        float fogColor[4] = {}, fogParams[3] = {};
        float curve[4] = {}, curveDir[4] = {}, curveFog[3] = {}, curveFogColor[4] = {};
    } scene_;
    int sceneStamp_ = 0;
    unsigned streamVao_ = 0, streamVbo_ = 0;
    unsigned atlas_ = 0;
    int atlasX_ = 0, atlasY_ = 0, atlasRow_ = 0, atlasGeneration_ = 0;
    int frame_ = 0;
    int drawCalls_ = 0;
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
    std::unordered_map<const Texture*, std::unique_ptr<GpuTexture>> textures_;
    std::unordered_map<const RenderTexture*, std::unique_ptr<GpuTarget>> targets_;
};

} // namespace engine
