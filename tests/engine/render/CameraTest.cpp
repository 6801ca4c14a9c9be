/*
 * Sends points through the conversions a Camera makes between world, viewport, screen and camera
 * space, for perspective and orthographic cameras in several poses. A parameterised fixture builds
 * one camera from a table row, and its tests run a conversion and its inverse, or compare the
 * result with geometry worked out from the transform. Standalone tests cover field of view, pixel
 * rectangle, render target and the choice of main camera. The expected pixels rest on the 1280 by
 * 720 size in force after Screen::reset(), so the tests that read pixels reset that static state
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;

namespace {

struct CameraCase {
    const char* label;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
};

// The turned rows catch a conversion that drops the rotation or applies it in the wrong order,
// which the rows at the origin would let pass.
const CameraCase kCameras[] = {
    {"perspective at origin", false, {0, 0, 0}, {0, 0, 0}},
    {"perspective moved and turned", false, {3, 5, -20}, {15, -40, 0}},
    {"perspective rolled", false, {-2, 1, 4}, {0, 90, 30}},
    {"orthographic at origin", true, {0, 0, 0}, {0, 0, 0}},
    {"orthographic moved and turned", true, {3, 5, -20}, {30, 60, 0}},
};

// Takes away the part of d that lies along the ray and returns the length of the rest, which is
// right only for a unit direction. With direction (0, 0, 1) and d = (3, 4, 10) the result is 5.
// Points behind the origin count too, as if the ray were a full line.
float distanceToRay(const Ray& r, const Vector3& p) {
    Vector3 d = p - r.origin;
    return (d - r.direction * Vector3::Dot(d, r.direction)).magnitude();
}

struct CameraTest : ::testing::TestWithParam<CameraCase> {
    std::unique_ptr<Harness> h;
    Camera* cam = nullptr;
    void SetUp() override {
        Screen::reset();
        h = std::make_unique<Harness>();
        GameObject* go = GameObject::create("cam");
        go->transform()->setPosition(GetParam().position);
        go->transform()->setEulerAngles(GetParam().euler);
        cam = go->addComponent<Camera>();
        cam->orthographic = GetParam().orthographic;
        // Half the visible height, so an orthographic case sees 8 units from bottom to top.
        cam->orthographicSize = 4;
    }
};

} // namespace

TEST_P(CameraTest, APointStraightAheadIsTheScreenCentreAndItsRayGoesBackThroughIt) {
    Transform* t = cam->transform();
    for (float dist : {0.5f, 7.0f, 250.0f}) {
        Vector3 p = t->position() + t->forward() * dist;
        Vector3 s = cam->worldToScreenPoint(p);
        EXPECT_NEAR(s.x, 640.0f, 1e-2f) << dist;
        EXPECT_NEAR(s.y, 360.0f, 1e-2f) << dist;
        // z carries the world distance, not a normalised depth. The tolerance grows with it, from
        // 0.0005 at 0.5 units to 0.25 at 250.
        EXPECT_NEAR(s.z, dist, 1e-3f * dist) << dist;
    }
    // off-centre points: the ray through their screen point passes through them
    for (Vector3 local : {Vector3(1, 2, 10), Vector3(-3, -1, 6), Vector3(2.5f, -2, 30)}) {
        Vector3 p = t->position() + t->rotation() * local;
        Vector3 s = cam->worldToScreenPoint(p);
        Ray r = cam->screenPointToRay(s);
        EXPECT_LT(distanceToRay(r, p), 1e-3f) << local.x;
        EXPECT_GT(Vector3::Dot(r.direction, t->forward()), 0.0f);
        // The depth in s.z picks one point on the ray, so x and y alone would not be enough here.
        EXPECT_TRUE(approxEqual(cam->screenToWorldPoint(s), p, 1e-3f));
    }
}

TEST_P(CameraTest, ViewportScreenAndWorldRoundTrips) {
    // The last point lies outside the 0 to 1 range, so a conversion that clamps would fail: -0.2
    // must become x = -256 and 1.3 must become y = 936.
    const Vector3 points[] = {{0, 0, 1}, {1, 1, 5}, {0.25f, 0.8f, 12}, {0.5f, 0.5f, 0.3f}, {-0.2f, 1.3f, 3}};
    for (const Vector3& v : points) {
        Vector3 w = cam->viewportToWorldPoint(v);
        EXPECT_TRUE(approxEqual(cam->worldToViewportPoint(w), v, 1e-4f)) << v.x << "," << v.y;
        Vector3 s = cam->viewportToScreenPoint(v);
        EXPECT_NEAR(s.x, v.x * 1280.0f, 1e-3f);
        EXPECT_NEAR(s.y, v.y * 720.0f, 1e-3f);
        EXPECT_TRUE(approxEqual(cam->screenToViewportPoint(s), v, 1e-5f));
        // the viewport point's z is its distance in front of the camera
        EXPECT_NEAR(Vector3::Dot(w - cam->transform()->position(), cam->transform()->forward()), v.z, 1e-4f);
    }
}

TEST_P(CameraTest, ProjectionTimesWorldToCameraAgreesWithTheViewportPoint) {
    Matrix4x4 vp = cam->projectionMatrix() * cam->worldToCameraMatrix();
    for (Vector3 v : {Vector3(0.3f, 0.6f, 2), Vector3(0.9f, 0.1f, 40)}) {
        Vector3 w = cam->viewportToWorldPoint(v);
        Vector4 clip = vp * Vector4(w.x, w.y, w.z, 1.0f);
        // Dividing by w gives -1 to 1 across the view, and the rest maps that to 0 to 1: a ratio
        // of 0.2 becomes 0.6.
        EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f, v.x, 1e-4f);
        EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f, v.y, 1e-4f);
        // camera space looks along -z
        Vector3 c = cam->worldToCameraMatrix().MultiplyPoint3x4(w);
        EXPECT_NEAR(c.z, -v.z, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraTest, ::testing::ValuesIn(kCameras),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be unique, so a new label may add spaces
                             // but no other punctuation.
                             std::string n = info.param.label;
                             for (char& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

TEST(CameraSetup, PerspectiveEdgesFollowTheFieldOfViewAndAspect) {
    Screen::reset();
    Harness h;
    Camera* cam = GameObject::create("cam")->addComponent<Camera>();
    cam->fieldOfView = 90;
    EXPECT_FLOAT_EQ(cam->aspect(), 1280.0f / 720.0f);
    // at distance 10 with a 90 degree view, the top edge is 10 up
    Vector3 top = cam->viewportToWorldPoint({0.5f, 1, 10});
    EXPECT_NEAR(top.y, 10.0f, 1e-4f);
    Vector3 right = cam->viewportToWorldPoint({1, 0.5f, 10});
    // The field of view is vertical. The horizontal half extent is the vertical one times the
    // aspect, about 17.78 here.
    EXPECT_NEAR(right.x, 10.0f * 1280.0f / 720.0f, 1e-3f);
    cam->orthographic = true;
    cam->orthographicSize = 3;
    EXPECT_NEAR(cam->viewportToWorldPoint({0.5f, 1, 10}).y, 3.0f, 1e-5f);
}

TEST(CameraSetup, ViewportRectAndRenderTextureSetThePixelSpace) {
    Screen::reset();
    Harness h;
    Camera* cam = GameObject::create("cam")->addComponent<Camera>();
    cam->rect = Rect(0.5f, 0, 0.5f, 1);  // right half of the screen
    EXPECT_EQ(cam->pixelRect(), Rect(640, 0, 640, 720));
    Vector3 centre = cam->worldToScreenPoint({0, 0, 5});
    // Screen points include the offset of the camera's rectangle: 640 + 640 / 2 = 960.
    EXPECT_NEAR(centre.x, 960.0f, 1e-3f);
    EXPECT_FLOAT_EQ(cam->aspect(), 640.0f / 720.0f);

    cam->rect = Rect(0, 0, 1, 1);
    cam->targetTexture = std::make_shared<RenderTexture>(200, 100, 16);
    EXPECT_EQ(cam->pixelWidth(), 200);
    Vector3 s = cam->worldToScreenPoint({0, 0, 5});
    EXPECT_NEAR(s.x, 100.0f, 1e-3f);
    EXPECT_NEAR(s.y, 50.0f, 1e-3f);

    // With the texture released, the camera goes back to the current screen size, so the centre is
    // 800 / 2 = 400.
    Screen::setSize(800, 600);
    cam->targetTexture.reset();
    EXPECT_NEAR(cam->worldToScreenPoint({0, 0, 5}).x, 400.0f, 1e-3f);
    // The size is static and would carry over into later tests.
    Screen::reset();
}

TEST(CameraSetup, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Harness h;
    GameObject* a = GameObject::create("a");
    Camera* ca = a->addComponent<Camera>();
    GameObject* b = GameObject::create("b");
    b->setTag("MainCamera");
    Camera* cb = b->addComponent<Camera>();
    GameObject* c = GameObject::create("c");
    c->setTag("MainCamera");
    Camera* cc = c->addComponent<Camera>();
    // The untagged camera was made first but is passed over, and cb wins over cc by coming
    // earlier.
    EXPECT_EQ(Camera::main(), cb);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ca, cb, cc}));
    cb->setEnabled(false);
    EXPECT_EQ(Camera::main(), cc);
    // An inactive object takes its camera out of the list just as disabling the camera does, which
    // leaves only ca. Having no tag, ca does not stand in as main.
    c->setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    destroyImmediate(a);
    EXPECT_EQ(Camera::allCamerasCount(), 0);
}
