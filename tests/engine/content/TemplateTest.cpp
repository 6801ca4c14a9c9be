/*
 * Writes templates and scenes as JSON and checks how they are read, how copies are made from them
 * and how faults are reported. A template is loaded once as a shared, inert object tree;
 * instantiate copies that tree, points its references at the copy and only then lets the
 * components wake, which the Probe journal records. The later tests feed in broken files. A fault
 * in the template as a whole makes it load as null, one confined to a child of the root costs that
 * child alone, and a faulty scene does not become active.
 */
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"
#include "tests/support/Probe.h"

using namespace engine;
using testsupport::Harness;
using testsupport::Probe;
using testsupport::TempContent;

namespace {

struct TemplateTest : ::testing::Test {
    TempContent content;
    std::unique_ptr<Harness> h;
    void SetUp() override {
        // The journal is static, so entries from an earlier test would otherwise show up in this
        // one's comparison.
        Probe::clearJournal();
        content.write("Prefabs/Wheel.json", R"({"name": "Wheel", "components": [{"$type": "Probe", "label": "wheel", "number": 4}]})");
        // The references name a wheel that comes further down in the same file, itself built from
        // another template under a new name. A bare "$ref" gives the transform, and adding
        // "component" picks a component on the same object.
        content.write("Prefabs/Car.json", R"({
            "name": "Car", "tag": "Player", "layer": 3, "position": [1, 2, 3], "rotation": [0, 90, 0],
            "components": [{"$type": "Probe", "label": "car", "number": 1, "values": [1, 2, 3],
                            "target": {"$ref": "Body/FrontWheel"},
                            "other": {"$ref": "Body/FrontWheel", "component": "Probe"}}],
            "children": [{"name": "Body", "position": [0, 1, 0], "children": [
                {"$template": "Prefabs/Wheel", "name": "FrontWheel", "position": [0, 0, 2]}]}]
        })");
        Harness::Options o;
        o.contentRoot = content.root();
        h = std::make_unique<Harness>(o);
    }
};

} // namespace

TEST_F(TemplateTest, ATemplateIsReadableDataAndInstantiatesWithItsReferences) {
    auto car = Resources::load<GameObject>("Prefabs/Car");
    ASSERT_TRUE(car);
    EXPECT_TRUE(car->isTemplateObject());
    // authored values are data; the template gets no lifecycle calls
    Probe* tp = car->getComponent<Probe>();
    ASSERT_NE(tp, nullptr);
    EXPECT_EQ(tp->number, 1);
    EXPECT_EQ(tp->values, (std::vector<int>{1, 2, 3}));
    // Loading alone wakes nothing, and the template cannot be found by name like a scene object.
    EXPECT_TRUE(Probe::journal().empty());
    EXPECT_EQ(GameObject::find("Car"), nullptr);
    // the same shared instance on every load
    EXPECT_EQ(Resources::load<GameObject>("Prefabs/Car").get(), car.get());
    // Asking for a component type gives the one on the template itself, not a copy.
    EXPECT_EQ(Resources::load<Probe>("Prefabs/Car").get(), tp);

    // The given pose replaces the authored one, including its turn of 90 degrees about y.
    GameObject* go = instantiate(car, Vector3(0, 0, 10), Quaternion::identity());
    auto* p = go->getComponent<Probe>();
    EXPECT_EQ(go->tag(), "Player");
    EXPECT_EQ(go->layer(), 3);
    ASSERT_TRUE(p->target);
    EXPECT_EQ(p->target->gameObject()->name(), "FrontWheel");
    // The copy's reference must lead into the copy; a pointer still aimed at the template would
    // fail here.
    EXPECT_TRUE(p->target->isChildOf(go->transform()));
    // Root (0, 0, 10) plus Body (0, 1, 0) plus wheel (0, 0, 2). With the authored turn still
    // applied, the wheel's offset would not lie along z.
    EXPECT_EQ(p->target->position(), Vector3(0, 1, 12));
    ASSERT_TRUE(p->other);
    EXPECT_EQ(p->other->number, 4);
    EXPECT_EQ(p->other->gameObject(), p->target->gameObject());
    // awake of every component inside instantiate, in hierarchy order
    EXPECT_EQ(Probe::journal(), (std::vector<std::string>{"car:awake", "car:onEnable", "wheel:awake", "wheel:onEnable"}));
}

TEST_F(TemplateTest, InstantiateUnderAParentKeepsLocalOrWorldPose) {
    auto car = Resources::load<GameObject>("Prefabs/Car");
    GameObject* parent = GameObject::create("parent");
    parent->transform()->setPosition({100, 0, 0});
    // Without the flag the authored position is taken as local, so the parent's 100 is added to x.
    GameObject* local = instantiate(car, parent->transform());
    EXPECT_EQ(local->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(local->transform()->position(), Vector3(101, 2, 3));
    // With the flag the authored position is kept in world space, which makes the local x -99; the
    // check has a tolerance because the value passes through the parent's transform.
    GameObject* world = instantiate(car, parent->transform(), true);
    EXPECT_TRUE(approxEqual(world->transform()->position(), Vector3(1, 2, 3), 1e-4f));
}

TEST_F(TemplateTest, MissingResourcesLoadAsNoneWithoutAnError) {
    EXPECT_FALSE(Resources::load<GameObject>("Prefabs/Nothing"));
    // A path that climbs out of the content folder counts as missing, like any unknown name.
    EXPECT_FALSE(Resources::load<GameObject>("../outside"));
    EXPECT_EQ(h->countLogs(LogLevel::Error), 0);
    // The cast gives the null a type, so that the overload for a plain object pointer is chosen.
    EXPECT_EQ(instantiate(static_cast<GameObject*>(nullptr)), nullptr);
}

struct BadCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* json;
    const char* expected;  // part of the logged error
};

class BadContentTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadContentTest, MalformedTemplatesLogTheFileAndFieldOnceAndLoadAsNone) {
    TempContent content;
    content.write("Prefabs/Bad.json", GetParam().json);
    Harness::Options o;
    o.contentRoot = content.root();
    Harness h(o);
    EXPECT_FALSE(Resources::load<GameObject>("Prefabs/Bad"));
    // The second load must fail as quietly as a cached one: the count below stays at one.
    EXPECT_FALSE(Resources::load<GameObject>("Prefabs/Bad"));
    EXPECT_EQ(h.countLogs(LogLevel::Error), 1) << (h.logs().empty() ? "" : h.logs()[0].text);
    // Stops the test here if nothing was logged, since the next lines index the first entry.
    ASSERT_FALSE(h.logs().empty());
    EXPECT_NE(h.logs()[0].text.find("Bad.json"), std::string::npos) << h.logs()[0].text;
    EXPECT_NE(h.logs()[0].text.find(GetParam().expected), std::string::npos) << h.logs()[0].text;
}

// Each row is one whole file with one fault. Paths count from 0: in numberOverflow the second
// child's second coordinate is too large for a double, hence children[1].position[1]. The
// selfTemplate row works because the test writes every row to Prefabs/Bad, the path it refers to.
// The sceneOverflow row has the shape of a scene, yet its oversized number is still reported by
// its own path.
INSTANTIATE_TEST_SUITE_P(
    Files, BadContentTest,
    ::testing::Values(BadCase{"syntax", R"({"name": "x", )", "not valid JSON"},
                      BadCase{"wrongType", R"({"components": [{"$type": "Probe", "number": "many"}]})", "field components[0].number"},
                      BadCase{"unknownField", R"({"components": [{"$type": "Probe", "colour": 1}]})", "components[0].colour"},
                      BadCase{"unknownType", R"({"components": [{"$type": "NoSuchThing"}]})", "not a component type"},
                      BadCase{"badRef", R"({"components": [{"$type": "Probe", "target": {"$ref": "Missing"}}]})", "target"},
                      BadCase{"badVector", R"({"position": [1, 2]})", "field position"},
                      BadCase{"selfTemplate", R"({"$template": "Prefabs/Bad"})", "contains itself"},
                      BadCase{"outOfRange", R"({"layer": 40})", "field layer"},
                      BadCase{"numberOverflow", R"({"children": [{"name": "A"}, {"position": [0, 1e400, 0]}]})",
                              "field children[1].position[1]: not valid JSON"},
                      BadCase{"nameNotAText", R"({"name": 5})", "field name: expected a text"},
                      BadCase{"typeNotAText", R"({"components": [{"$type": 5}]})", "needs a \"$type\""},
                      BadCase{"sceneOverflow", R"({"objects": [{"name": "Camera", "position": [-1e999, 0, 0]}]})",
                              "field objects[0].position[0]"}),
    [](const auto& info) { return std::string(info.param.name); });

// One broken child of a template's root costs that child alone: its fault and its leaving out are
// said by file, field and name, and the other children (and their references) are kept.
TEST(TemplateContainmentTest, ABrokenChildOfTheRootIsLeftOutByNameAndTheRestIsKept) {
    struct Case {
        const char* name;
        const char* child;  // children[1] of the template
        // The text expected right after the file's name in the log.
        const char* fault;
    };
    // The fault may lie deeper than the part that is dropped: missingTemplate fails at
    // children[1].children[0], but all of children[1] goes. In farAway 1e308 still fits a double,
    // so it is refused by the allowed range and not as bad JSON.
    const Case cases[] = {
        {"includesItself", R"({"$template": "Prefabs/Road"})", "field children[1]: template Prefabs/Road contains itself"},
        {"missingTemplate", R"({"name": "B", "children": [{"$template": "Prefabs/NotThere"}]})",
         "field children[1].children[0]: no template at Prefabs/NotThere"},
        {"farAway", R"({"name": "B", "position": [0, 0, 1e308]})", "field children[1].position[2]: expected a number between"},
        {"badComponentField", R"({"name": "B", "components": [{"$type": "Probe", "number": "many"}]})",
         "field children[1].components[0].number"},
        {"badRef", R"({"name": "B", "components": [{"$type": "Probe", "target": {"$ref": "Nowhere"}}]})",
         "field children[1].components[0].target"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempContent content;
        // The broken child is put between A and C, and the root's reference to C has to reach past
        // it.
        content.write("Prefabs/Road.json", std::string(R"({"name": "Road", "components": [{"$type": "Probe", "target": {"$ref": "C"}}],
            "children": [{"name": "A"}, )") + c.child + R"(, {"name": "C", "position": [0, 0, 400]}]})");
        Harness::Options o;
        o.contentRoot = content.root();
        Harness h(o);
        auto road = Resources::load<GameObject>("Prefabs/Road");
        ASSERT_TRUE(road);
        // The gap closes: C is written third but ends up at index 1.
        ASSERT_EQ(road->transform()->childCount(), 2);
        EXPECT_EQ(road->transform()->getChild(0)->gameObject()->name(), "A");
        EXPECT_EQ(road->transform()->getChild(1)->gameObject()->name(), "C");
        EXPECT_EQ(road->getComponent<Probe>()->target.get(), road->transform()->getChild(1));
        EXPECT_EQ(h.countLogs(LogLevel::Error, std::string("Road.json: ") + c.fault), 1) << (h.logs().empty() ? "" : h.logs()[0].text);
        // A second line, apart from the fault, names the child left out; the opening quote of that
        // name tells the two lines apart.
        EXPECT_EQ(h.countLogs(LogLevel::Error, "Road.json: field children[1]: '"), 1);
        EXPECT_TRUE(h.logged("cannot be built and is left out"));
        (void)Resources::load<GameObject>("Prefabs/Road");
        EXPECT_EQ(h.countLogs(LogLevel::Error, "left out"), 1) << "said once";
    }
}

TEST(SceneContentTest, AValueRefusedAfterParsingIsReportedByFileAndFieldAndLoadsNothing) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // 2e308 is just over the largest double. It sits in the second object's third scale value,
    // hence objects[1].scale[2].
    const Case cases[] = {
        {R"({"objects": [{"name": "A"}, {"name": "B", "scale": [1, 1, 2e308]}]})", "Bad.json: field objects[1].scale[2]"},
        {R"({"objects": [{"name": ["A"]}]})", "Bad.json: field objects[0].name: expected a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        TempContent content;
        content.write("Scenes/Bad.json", c.json);
        // Lists the scene in the build list, so that it can be asked for by name.
        content.write("Scenes/build.json", R"({"scenes": ["Bad"]})");
        Harness::Options o;
        o.contentRoot = content.root();
        Harness h(o);
        SceneManager::loadScene("Bad");
        h.step(2);
        // No active scene at all is fine too; that case is tested first so that name() is not
        // called on null.
        EXPECT_TRUE(!SceneManager::activeScene() || SceneManager::activeScene()->name() != "Bad");
        EXPECT_EQ(h.countLogs(LogLevel::Error, c.expected), 1) << (h.logs().empty() ? "" : h.logs()[0].text);
    }
}
