/*
 * Checks the flat and solid shapes used for geometry tests: Rect, Bounds, Plane and Ray. The two
 * box types differ in ways that matter to callers: a Rect leaves out its max edges and is built
 * from a corner, while Bounds includes its faces and is built from its centre. The plane tests
 * rely on Ray scaling its direction to length one, which makes ray distances true lengths.
 */
#include <gtest/gtest.h>

#include "engine/core/Bounds.h"
#include "engine/core/Plane.h"
#include "engine/core/Ray.h"
#include "engine/core/Rect.h"

namespace engine {
namespace {

TEST(Rect, EdgesCentreAndContainment) {
    Rect r(1, 2, 4, 6);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMax(), 8.0f);
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_TRUE(r.contains(Vector2(1, 2)));     // the min corner is inside
    EXPECT_FALSE(r.contains(Vector2(5, 4)));    // the max edges are not
    EXPECT_FALSE(r.contains(Vector2(3, 8)));
    EXPECT_TRUE(r.contains(Vector2(4.99f, 7.99f)));

    // The width grows from 4 to 5, as the right edge stays at 5.
    r.setXMin(0);  // keeps xMax
    EXPECT_EQ(r, Rect(0, 2, 5, 6));
    r.setYMax(10);
    EXPECT_EQ(r.height, 8.0f);
    // The size is kept, so the corner goes to -5/2 and -8/2.
    r.setCenter(Vector2(0, 0));
    EXPECT_EQ(r, Rect(-2.5f, -4, 5, 8));
    EXPECT_EQ(Rect::MinMaxRect(1, 1, 3, 4), Rect(1, 1, 2, 3));
}

TEST(Rect, OverlapNeedsSharedArea) {
    const Rect a(0, 0, 2, 2);
    EXPECT_TRUE(a.overlaps(Rect(1, 1, 2, 2)));
    EXPECT_FALSE(a.overlaps(Rect(2, 0, 2, 2)));  // touching edges
    EXPECT_FALSE(a.overlaps(Rect(0, -3, 2, 2)));
    EXPECT_TRUE(a.overlaps(Rect(0.5f, 0.5f, 0.5f, 0.5f)));
}

TEST(Bounds, GrowsAndTests) {
    // The second argument is the full size, so the box reaches 1 to each side of the centre.
    Bounds b(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.size(), Vector3(2, 2, 2));
    EXPECT_TRUE(b.contains(Vector3(1, 1, 1)));  // faces are inside
    EXPECT_FALSE(b.contains(Vector3(1.01f, 0, 0)));
    // x now runs from -1 to 3, which moves the centre to 1; the other axes stay as they are.
    b.encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    // The added box is 1 high around y = 5, so its top is at 5.5.
    b.encapsulate(Bounds(Vector3(0, 5, 0), Vector3(1, 1, 1)));
    EXPECT_EQ(b.max(), Vector3(3, 5.5f, 1));
    EXPECT_TRUE(b.intersects(Bounds(Vector3(4, 0, 0), Vector3(2, 2, 2))));  // touching at x = 3
    EXPECT_FALSE(b.intersects(Bounds(Vector3(4.5f, 0, 0), Vector3(2, 2, 2))));
}

TEST(Plane, RaycastFindsTheDistanceInFront) {
    const Plane ground(Vector3(0, 2, 0), Vector3(0, 1, 0));  // y = 1, normal normalised
    EXPECT_EQ(ground.normal, Vector3::up());
    EXPECT_FLOAT_EQ(ground.getDistanceToPoint(Vector3(5, 4, 5)), 3.0f);

    float enter = -1.0f;
    // The direction (0, -2, 0) is normalised by Ray, so enter is the distance 4 from y = 5 to y =
    // 1, not 2 steps of length 2.
    EXPECT_TRUE(ground.raycast(Ray(Vector3(0, 5, 0), Vector3(0, -2, 0)), enter));
    EXPECT_FLOAT_EQ(enter, 4.0f);
    const Ray slanted(Vector3(0, 2, 0), Vector3(1, -1, 0));
    EXPECT_TRUE(ground.raycast(slanted, enter));
    EXPECT_NEAR(slanted.getPoint(enter).y, 1.0f, 1e-6f);
    // A miss still writes enter: the negative distance when the plane lies behind the ray, 0 when
    // the ray is parallel. Callers have to go by the returned bool.
    EXPECT_FALSE(ground.raycast(Ray(Vector3(0, 5, 0), Vector3(0, 1, 0)), enter));  // behind
    EXPECT_FLOAT_EQ(enter, -4.0f);
    EXPECT_FALSE(ground.raycast(Ray(Vector3(0, 5, 0), Vector3(1, 0, 0)), enter));  // parallel
    EXPECT_EQ(enter, 0.0f);

    // The order of the points sets the side the normal faces: (0, 0, 1) x (1, 0, 0) = (0, 1, 0).
    // Swapping the last two would turn it down.
    const Plane threePoints(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0));
    EXPECT_EQ(threePoints.normal, Vector3::up());
}

TEST(Ray, NormalisesItsDirection) {
    const Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 10));
    EXPECT_EQ(ray.direction, Vector3::forward());
    // With the given length of 10 kept, z would be 25.
    EXPECT_EQ(ray.getPoint(2.5f), Vector3(1, 0, 2.5f));
}

}  // namespace
}  // namespace engine
