/*
 * Boots engines on content written by the tests and checks what physics makes of it: the layer
 * collision matrix, the fallback for a malformed one, and collider and body fields in prefabs.
 * Content is written before the boot, then read back through PhysicsSettings, Physics or a cloned
 * object. The matrix test also runs fixed steps, to show that changing the rules starts and ends
 * contacts.
 */
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/Instantiate.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/Harness.h"

using namespace engine;
using namespace physicstest;
using testsupport::Harness;
using testsupport::TempContent;

namespace {

// A layer's number is its place in the list, so the empty names matter: they keep Water at 4,
// Player at 8 and Enemy at 9. The text has no outer braces because the tests join it to a
// "collisions" field.
const char* kLayers = R"("layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Player", "Enemy"])";

std::unique_ptr<Harness> boot(const TempContent& c) {
    Harness::Options o;
    o.contentRoot = c.root();
    return std::make_unique<Harness>(o);
}

} // namespace

TEST(SettingsTest, TheCollisionMatrixComesFromTheLayerSettings) {
    TempContent c;
    // The list under a layer names the layers it does not collide with; pairs left out, such as 0
    // and 9, still collide.
    c.write("ProjectSettings/Layers.json", std::string("{") + kLayers + R"(, "collisions": {"Player": ["Enemy", "Water"]}})");
    auto h = boot(c);
    PhysicsSettings s = PhysicsSettings::load();
    EXPECT_FALSE(s.collides(8, 9));
    EXPECT_FALSE(s.collides(9, 8));  // symmetric
    EXPECT_FALSE(s.collides(4, 8));
    EXPECT_TRUE(s.collides(8, 8));
    EXPECT_TRUE(s.collides(0, 9));
    // The sense is reversed here: true means the pair is ignored.
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(8, 9));

    // The counter is static and outlives a test, so it has to be zeroed before steps are counted.
    stepCounter() = 0;
    // The player is created inside this trigger, so the matrix alone keeps the events empty.
    auto* zone = box("zone", {0, 0, 0}, {2, 2, 2}, true, 9)->addComponent<Recorder>();
    GameObject* player = box("player", {0, 0, 0}, {1, 1, 1}, false, 8);
    body(player, true);
    player->addComponent<Mover>();
    ASSERT_TRUE(h->stepUntil([] { return stepCounter() >= 3; }, 20));
    EXPECT_TRUE(zone->events.empty());

    // Passing false lets the pair meet again, and the overlap already there must be reported as an
    // enter though neither object moved.
    Physics::ignoreLayerCollision(8, 9, false);
    ASSERT_TRUE(h->stepUntil([] { return stepCounter() >= 5; }, 20));
    EXPECT_EQ(zone->count("TriggerEnter"), 1);
    // moving the player to an ignored layer ends the contact
    player->setLayer(4);
    ASSERT_TRUE(h->stepUntil([] { return stepCounter() >= 7; }, 20));
    EXPECT_EQ(zone->count("TriggerExit"), 0);  // layer 4 still meets layer 9
    // Leaving out the last argument ignores the pair. The boxes still overlap, so the exit comes
    // from the rule and not from movement.
    Physics::ignoreLayerCollision(4, 9);
    ASSERT_TRUE(h->stepUntil([] { return stepCounter() >= 9; }, 20));
    EXPECT_EQ(zone->count("TriggerExit"), 1);
}

TEST(SettingsTest, AMalformedMatrixIsReportedAndEverythingCollides) {
    struct Case {
        const char* name;
        const char* collisions;
        // The path expected in the log, down to the index of a bad list entry: "Ghost" is the
        // second partner, hence [1].
        const char* field;
    };
    const Case cases[] = {
        {"unknown layer", R"({"Nobody": ["Enemy"]})", "collisions.Nobody"},
        {"not a list", R"({"Player": "Enemy"})", "collisions.Player"},
        {"unknown partner", R"({"Player": ["Enemy", "Ghost"]})", "collisions.Player[1]"},
        {"not an object", R"(["Player"])", "collisions"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TempContent c;
        c.write("ProjectSettings/Layers.json", std::string("{") + kLayers + ", \"collisions\": " + k.collisions + "}");
        auto h = boot(c);
        PhysicsSettings s = PhysicsSettings::load();
        EXPECT_TRUE(h->logged(std::string("Layers.json: field ") + k.field));
        // One bad entry discards the whole matrix: in the "unknown partner" row, Player and Enemy
        // collide although "Enemy" itself is a valid name. ASSERT stops at the first wrong pair
        // instead of reporting up to 1024.
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b) ASSERT_TRUE(s.collides(a, b));
    }
}

TEST(SettingsTest, AuthoredFieldsLoadAndCloneWithTheObject) {
    TempContent c;
    c.write("Prefabs/Crate.json", R"({
        "name": "Crate", "layer": 9,
        "components": [
            {"$type": "Rigidbody", "mass": 3, "drag": 0.5, "angularDrag": 0.1, "useGravity": false, "isKinematic": true,
             "constraints": "FreezePositionY, FreezeRotation", "collisionDetectionMode": "Continuous",
             "interpolation": "Interpolate"},
            {"$type": "BoxCollider", "center": [0, 1, 0], "size": [2, 2, 2], "isTrigger": true, "enabled": false},
            {"$type": "SphereCollider", "radius": 2},
            {"$type": "CapsuleCollider", "radius": 0.25, "height": 3, "direction": 2},
            {"$type": "MeshCollider", "convex": true, "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0], [0, 0, 1]],
             "triangles": [0, 1, 2, 0, 2, 3]}
        ]})");
    c.write("Prefabs/Bad.json", R"({"name": "Bad", "components": [{"$type": "CapsuleCollider", "direction": 5}]})");
    auto h = boot(c);
    auto tmpl = Resources::load<GameObject>("Prefabs/Crate");
    ASSERT_TRUE(tmpl);
    // The checks below read the clone, so a field passes only if it survived both loading and
    // copying.
    GameObject* go = instantiate(tmpl);
    auto* rb = go->getComponent<Rigidbody>();
    EXPECT_EQ(rb->mass(), 3);
    EXPECT_EQ(rb->drag(), 0.5f);
    EXPECT_EQ(rb->angularDrag(), 0.1f);
    EXPECT_FALSE(rb->useGravity());
    EXPECT_TRUE(rb->isKinematic());
    // Names separated by commas in the prefab combine into one set of flags.
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(rb->collisionDetectionMode(), CollisionDetectionMode::Continuous);
    EXPECT_EQ(rb->interpolation(), RigidbodyInterpolation::Interpolate);
    auto* bc = go->getComponent<BoxCollider>();
    EXPECT_EQ(bc->center(), Vector3(0, 1, 0));
    EXPECT_EQ(bc->size(), Vector3(2, 2, 2));
    EXPECT_TRUE(bc->isTrigger());
    EXPECT_FALSE(bc->enabled());
    EXPECT_EQ(go->getComponent<SphereCollider>()->radius(), 2);
    EXPECT_EQ(go->getComponent<CapsuleCollider>()->direction(), 2);
    // Counts indices, not triangles: two triangles of three corners make 6.
    EXPECT_EQ(go->getComponent<MeshCollider>()->triangles().size(), 6u);
    EXPECT_TRUE(go->getComponent<MeshCollider>()->convex());
    // The clone's collider must refer to the clone's own body, not the template's.
    EXPECT_EQ(go->getComponent<SphereCollider>()->attachedRigidbody(), rb);

    // One field out of range makes the whole prefab fail to load, and the log names the component
    // by its index.
    EXPECT_FALSE(Resources::load<GameObject>("Prefabs/Bad"));
    EXPECT_TRUE(h->logged("field components[0].direction"));
}
