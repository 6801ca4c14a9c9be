/*
 * Renders whole frames in a window with the GL backend and checks them by pixel colour and by the
 * number of draw calls. Small builders put cameras, boxes and a light into the scene; several
 * tests then ask the camera itself where a world point falls on the screen, so the projection is
 * not repeated by hand. They cover camera order and viewports, lighting, render textures, merging
 * on the fly, static batches and fog. Render settings are global, so the tests that change them
 * reset them before they end.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/window/WindowFixture.h"

using namespace engine;
using windowtest::near;
using windowtest::WindowScene;

namespace {

// Cameras draw from the lowest depth up, so the depth given here decides which one paints last.
Camera* makeCamera(const char* name, Vector3 position, CameraClearFlags flags, Color background, float depth = 0) {
    GameObject* go = GameObject::create(name);
    go->transform()->setPosition(position);
    Camera* c = go->addComponent<Camera>();
    c->clearFlags = flags;
    c->backgroundColor = background;
    c->depth = depth;
    return c;
}

// Gives each box a material of its own, so boxes made here share none until a test replaces it.
MeshRenderer* makeBox(Vector3 position, Color color, float size = 1.0f) {
    GameObject* go = GameObject::create("box");
    go->transform()->setPosition(position);
    go->transform()->setLocalScale(Vector3(size, size, size));
    go->addComponent<MeshFilter>()->setSharedMesh(Mesh::primitive(PrimitiveType::Cube));
    auto* r = go->addComponent<MeshRenderer>();
    auto m = std::make_shared<Material>();
    m->setColor(color);
    r->setSharedMaterial(m);
    return r;
}

void makeSun() {
    GameObject* go = GameObject::create("sun");
    go->transform()->setLocalEulerAngles(Vector3(30, 20, 0));  // shines forward and down onto the box
    Light* l = go->addComponent<Light>();
    l->type = LightType::Directional;
}

} // namespace

TEST(GLRenderBackendFrames, CamerasClearTheirViewportsInDepthOrder) {
    WindowScene s;
    ASSERT_NE(s.window, nullptr);
    makeCamera("back", Vector3(0, 0, -10), CameraClearFlags::SolidColor, Color::red(), 0);
    Camera* right = makeCamera("right", Vector3(0, 0, -10), CameraClearFlags::SolidColor, Color::blue(), 1);
    // The rect is in fractions of the window, here its right half. The probes at x 59 and x 61
    // stand on either side of the edge at 60.
    right->rect = Rect(0.5f, 0, 0.5f, 1);
    // Drawn before "back" by depth, so "back" covers it entirely.
    makeCamera("hidden", Vector3(0, 0, -10), CameraClearFlags::SolidColor, Color::green(), -1);
    s.draw();
    EXPECT_TRUE(near(s.at(10, 80), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(near(s.at(110, 80), Color32(0, 0, 255, 255)));
    EXPECT_TRUE(near(s.at(59, 5), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(near(s.at(61, 5), Color32(0, 0, 255, 255)));
}

TEST(GLRenderBackendFrames, ALitBoxShowsWhereTheCameraSeesIt) {
    WindowScene s;
    ASSERT_NE(s.window, nullptr);
    // Ambient light alone gives a white box 0.2 * 255 = 51, so the bound of 90 below needs the
    // sun's share too.
    RenderSettings::setAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
    Camera* cam = makeCamera("cam", Vector3(0, 0, -6), CameraClearFlags::SolidColor, Color::black());
    makeSun();
    makeBox(Vector3(1.2f, 0, 0), Color::white());
    s.draw();
    Vector3 p = cam->worldToScreenPoint(Vector3(1.2f, 0, 0));
    Color32 centre = s.at(int(p.x), int(p.y));
    // Lit: brighter than the ambient alone, and grey (a white box under a white light).
    EXPECT_GT(centre.r, 90);
    // Red serves as the reference for all three channels, which tests for grey without fixing the
    // brightness.
    EXPECT_TRUE(near(centre, Color32(centre.r, centre.r, centre.r, 255), 2));
    // The box is right of the middle: the left edge of the window is background.
    EXPECT_TRUE(near(s.at(5, int(p.y)), Color32(0, 0, 0, 255)));
    EXPECT_GT(p.x, 60.0f);
    RenderSettings::reset();
}

TEST(GLRenderBackendFrames, ACameraDrawsIntoItsRenderTextureAndTheFrameReadsBack) {
    WindowScene s;
    ASSERT_NE(s.window, nullptr);
    auto rt = std::make_shared<RenderTexture>(32, 32);
    Camera* cam = makeCamera("cam", Vector3(0, 0, -3), CameraClearFlags::SolidColor, Color::green());
    cam->targetTexture = rt;
    auto* box = makeBox(Vector3(0, 0, 0), Color::red());
    // An unlit shader, since the scene has no light and the exact comparison below leaves no room
    // for shading.
    auto unlit = std::make_shared<Material>(Shader::find("Unlit/Color"));
    unlit->setColor(Color::red());
    box->setSharedMaterial(unlit);
    s.draw();
    // Checked before indexing: pixel (16, 16) is at 16 * 32 + 16 = 528 and falls on the box, while
    // pixel 0 is a corner with the clear colour. The test asks for no read-back, so drawing the
    // frame has to fill pixels() itself.
    ASSERT_EQ(rt->pixels().size(), 32u * 32u);
    EXPECT_EQ(rt->pixels()[16 * 32 + 16], Color32(255, 0, 0, 255));
    EXPECT_EQ(rt->pixels()[0], Color32(0, 255, 0, 255));
    // Nothing drew on the screen: it stays black.
    EXPECT_TRUE(near(s.at(60, 80), Color32(0, 0, 0, 255)));
}

TEST(GLRenderBackendFrames, MaterialsBatchAndSpritesDrawTheirTexture) {
    WindowScene s;
    ASSERT_NE(s.window, nullptr);
    Camera* cam = makeCamera("cam", Vector3(0, 0, -10), CameraClearFlags::SolidColor, Color::black());
    auto shared = std::make_shared<Material>(Shader::find("Unlit/Color"));
    shared->setColor(Color::white());
    // Centres run from x -4.5 to 4.5 and the boxes are 0.5 wide, so they do not touch. The shared
    // material replaces the separate ones from makeBox, so that the boxes can go into one draw.
    // Box 5 is at x 0.5, where the last probe looks.
    for (int i = 0; i < 10; ++i) makeBox(Vector3(float(i) - 4.5f, 2, 0), Color::white(), 0.5f)->setSharedMaterial(shared);

    auto tex = std::make_shared<Texture2D>(2, 2);
    tex->setPixels32(std::vector<Color32>(4, Color32(255, 255, 0, 255)));
    tex->apply();
    GameObject* sp = GameObject::create("sprite");
    sp->transform()->setPosition(Vector3(0, -2, 0));
    // At 1 pixel per unit the 2 x 2 picture covers 2 x 2 units around y -2.
    sp->addComponent<SpriteRenderer>()->sprite = Sprite::create(tex, Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f), 1.0f);
    s.draw();
    auto* backend = s.window->renderBackend();
    // Ten boxes of one material are one draw; the sprite is another.
    EXPECT_EQ(backend->lastFrameDrawCalls(), 2);
    Vector3 p = cam->worldToScreenPoint(Vector3(0, -2, 0));
    EXPECT_TRUE(near(s.at(int(p.x), int(p.y)), Color32(255, 255, 0, 255)));
    Vector3 b = cam->worldToScreenPoint(Vector3(0.5f, 2, 0));
    EXPECT_TRUE(near(s.at(int(b.x), int(b.y)), Color32(255, 255, 255, 255)));
}

TEST(GLRenderBackendFrames, AStaticBatchDrawsAsOneMeshPerMaterialUntilAMemberLeavesIt) {
    WindowScene s;
    ASSERT_NE(s.window, nullptr);
    Camera* cam = makeCamera("cam", Vector3(0, 0, -12), CameraClearFlags::SolidColor, Color::black());
    // A ball of two overlaid spheres: too many vertices to be merged with others on the fly.
    auto sphere = Mesh::primitive(PrimitiveType::Sphere);
    auto ball = std::make_shared<Mesh>();
    std::vector<Vector3> vs = sphere->vertices(), ns = sphere->normals();
    vs.insert(vs.end(), sphere->vertices().begin(), sphere->vertices().end());
    ns.insert(ns.end(), sphere->normals().begin(), sphere->normals().end());
    std::vector<int> tris = sphere->triangles();
    // The second copy's indices move up by the sphere's vertex count to reach the second half of
    // the vertices; unshifted, they would draw the first copy twice.
    for (int t : sphere->triangles()) tris.push_back(t + sphere->vertexCount());
    ball->setVertices(vs);
    ball->setNormals(ns);
    ball->setTriangles(tris);
    ASSERT_GT(ball->vertexCount(), 600);
    auto red = std::make_shared<Material>(Shader::find("Unlit/Color")), blue = std::make_shared<Material>(Shader::find("Unlit/Color"));
    red->setColor(Color::red());
    blue->setColor(Color::blue());
    GameObject* root = GameObject::create("root");
    std::vector<GameObject*> balls;
    // Two rows of four: ball 0 is at (-3, 2), ball 3 at (3, 2) and ball 7 at (3, -2). The upper
    // row is red and the lower one blue.
    for (int i = 0; i < 8; ++i) {
        MeshRenderer* r = makeBox(Vector3(float(i % 4) * 2 - 3, i < 4 ? 2.0f : -2.0f, 0), Color::white());
        r->gameObject()->getComponent<MeshFilter>()->setSharedMesh(ball);
        r->setSharedMaterial(i < 4 ? red : blue);
        r->transform()->setParent(root->transform(), true);
        balls.push_back(r->gameObject());
    }
    auto colourAt = [&](Vector3 world) {
        Vector3 p = cam->worldToScreenPoint(world);
        return s.at(int(p.x), int(p.y));
    };
    auto* backend = s.window->renderBackend();
    s.draw();
    // One draw for each ball, although four share a material, because the mesh is too large to
    // merge on the fly. The static batch has to bring this down to one per material.
    EXPECT_EQ(backend->lastFrameDrawCalls(), 8);
    auto batch = StaticBatch::combine(balls, root);
    ASSERT_TRUE(batch);
    s.draw();
    EXPECT_EQ(backend->lastFrameDrawCalls(), 2);
    EXPECT_TRUE(near(colourAt(Vector3(-3, 2, 0)), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(near(colourAt(Vector3(3, -2, 0)), Color32(0, 0, 255, 255)));

    // The batch moves with its root.
    root->transform()->setPosition(Vector3(0, 1, 0));
    s.draw();
    EXPECT_EQ(backend->lastFrameDrawCalls(), 2);
    EXPECT_TRUE(near(colourAt(Vector3(-3, 3, 0)), Color32(255, 0, 0, 255)));
    // Back to the origin, so the positions below are again those the balls were made with.
    root->transform()->setPosition(Vector3(0, 0, 0));

    // A red ball hidden and a blue one knocked away: those parts draw member by member, without
    // the hidden ball and with the other where it now is.
    balls[0]->setActive(false);
    balls[7]->transform()->setPosition(Vector3(3, -4, 0));
    s.draw();
    // Three visible red balls and four blue ones. One displaced member breaks up the whole blue
    // part, not just its own share.
    EXPECT_EQ(backend->lastFrameDrawCalls(), 3 + 4);
    EXPECT_TRUE(near(colourAt(Vector3(-3, 2, 0)), Color32(0, 0, 0, 255)));
    EXPECT_TRUE(near(colourAt(Vector3(-1, 2, 0)), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(near(colourAt(Vector3(3, -2, 0)), Color32(0, 0, 0, 255)));
    EXPECT_TRUE(near(colourAt(Vector3(3, -4, 0)), Color32(0, 0, 255, 255)));
}

// Each set of features draws with a program of its own: point and directional lights mixed, and
// each kind of scene fog, show as they should and none fails to compile.
TEST(GLRenderBackendFrames, PointAndDirectionalLightsAndEveryFogModeDraw) {
    struct Case {
        bool fog;
        FogMode mode;
    };
    for (Case c : {Case{false, FogMode::Linear}, Case{true, FogMode::Linear}, Case{true, FogMode::Exponential},
                   Case{true, FogMode::ExponentialSquared}}) {
        SCOPED_TRACE(int(c.mode) * int(c.fog));
        // A new scene for each case, so the lights and box of the one before do not carry over.
        WindowScene s;
        ASSERT_NE(s.window, nullptr);
        RenderSettings::setAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
        RenderSettings::setFog(c.fog);
        RenderSettings::setFogMode(c.mode);
        RenderSettings::setFogColor(Color::blue());
        // Linear fog goes by the start and end, the exponential kinds by the density; setting them
        // all lets one setup serve each case. The face is 5.5 from the camera, where linear fog
        // has covered 5.5 / 8 = 0.69.
        RenderSettings::setFogDensity(0.3f);
        RenderSettings::setFogStartDistance(0);
        RenderSettings::setFogEndDistance(8);
        Camera* cam = makeCamera("cam", Vector3(0, 0, -6), CameraClearFlags::SolidColor, Color::black());
        auto light = [](Vector3 at, Color colour, LightType type, float range) {
            GameObject* go = GameObject::create(type == LightType::Point ? "point" : "sun");
            go->transform()->setPosition(at);
            Light* l = go->addComponent<Light>();
            l->type = type;
            l->color = colour;
            l->range = range;
        };
        light(Vector3(0, 0, -1.5f), Color::red(), LightType::Point, 5);  // 1 in front of the face
        light(Vector3(0, 0, 0), Color(0.3f, 0.3f, 0.3f, 1), LightType::Directional, 0);  // shines forward
        // Shares the name "point" with the red light, so the loop below has to switch off both; it
        // ends because find() passes over inactive objects. If the range were ignored, this light
        // could lift green above blue in the case without fog.
        light(Vector3(20, 20, 20), Color::green(), LightType::Point, 1);  // out of reach
        makeBox(Vector3(0, 0, 0), Color::white());
        s.draw();
        Vector3 p = cam->worldToScreenPoint(Vector3(0, 0, -0.5f));
        Color32 face = s.at(int(p.x), int(p.y));
        // At full strength the red light's share is 0.64 * 255 = 163, above the margin of 120
        // asked for.
        if (!c.fog) {
            // the red point light adds (1 - 1/5)² of its red to the sun and the ambient
            EXPECT_GT(face.r, face.g + 120);
            EXPECT_TRUE(near(Color32(face.g, face.g, face.g, 255), Color32(face.b, face.b, face.b, 255), 2));
            // the sun alone: grey, brighter than the ambient
            while (GameObject* point = GameObject::find("point")) point->setActive(false);
            s.draw();
            face = s.at(int(p.x), int(p.y));
            EXPECT_GT(face.g, 70);
            EXPECT_TRUE(near(face, Color32(face.g, face.g, face.g, 255), 2));
        } else {
            EXPECT_GT(face.b, face.r + 60);  // mostly fog at five units
        }
        // A program that failed to compile is expected to show here as a logged error, even if the
        // colours passed.
        EXPECT_EQ(s.h.countLogs(LogLevel::Error), 0);
        // Inside the loop, so the next case starts from the defaults.
        RenderSettings::reset();
    }
}
