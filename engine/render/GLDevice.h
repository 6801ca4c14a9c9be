#pragma once
// The OpenGL 3.3 core state the window's drawing shares: the one shader program every material
// draws with, GPU copies of meshes and textures (kept while they are in use), frame buffers of
// render textures, and a stream buffer for geometry built each frame (sprites, particles,
// trails, the canvas UI). Needs a current context; main thread only.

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
        unsigned texture = 0;  // 0: plain white
        TextureMode textureMode = TextureMode::Rgba;
        Vector4 textureST{1, 1, 0, 0};  // uv scale (xy) and offset (zw)
        bool lit = true;
        bool worldEffects = true;  // curved world and fog
    };

    GLDevice();
    ~GLDevice();
    GLDevice(const GLDevice&) = delete;
    GLDevice& operator=(const GLDevice&) = delete;

    // False when the program did not compile: drawing then uses the plain fallback program.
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
    unsigned compile(const char* vs, const char* fs, const std::string& name, bool& ok);
    void locate(unsigned program);

    unsigned program_ = 0;
    bool mainProgramOk_ = false;
    unsigned streamVao_ = 0, streamVbo_ = 0;
    unsigned white_ = 0;
    unsigned atlas_ = 0;
    int atlasX_ = 0, atlasY_ = 0, atlasRow_ = 0, atlasGeneration_ = 0;
    int frame_ = 0;
    int drawCalls_ = 0;
    std::unordered_map<const Mesh*, std::unique_ptr<GpuMesh>> meshes_;
    std::unordered_map<const Texture*, std::unique_ptr<GpuTexture>> textures_;
    std::unordered_map<const RenderTexture*, std::unique_ptr<GpuTarget>> targets_;
    struct Locations {
        int model = -1, view = -1, projection = -1, color = -1, tex = -1, texMode = -1, texST = -1, lit = -1,
            world = -1, ambient = -1, lightCount = -1, lightDir = -1, lightPos = -1, lightColor = -1, fogMode = -1,
            fogColor = -1, fogParams = -1, curve = -1, curveDir = -1, curveFog = -1, curveFogColor = -1;
    } loc_;
};

} // namespace engine
