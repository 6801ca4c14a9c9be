/*
 * Loads scenes from JSON files in a temporary content folder and checks when the old objects leave
 * and the new ones arrive. The fixture writes the files and then boots a harness on them, so every
 * test begins with the Start scene loaded. A load is only requested by the call and takes effect
 * during a later step. Probe journal entries show the order of destruction, awakening and the
 * scene-loaded callback.
 */
#include <gtest/gtest.h>

#include "engine/loop/AsyncOperation.h"
#include "engine/scene/GameObject.h"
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

// The harness is held by pointer because it may only be built once the files exist: booting reads
// them straight away. Being declared after the content folder, it is also destroyed before it.
struct SceneLoadTest : ::testing::Test {
    TempContent content;
    std::unique_ptr<Harness> h;
    void SetUp() override {
        // Must come before the boot, since the probes of the Start scene write their first entries
        // during it.
        Probe::clearJournal();
        // The position in this list is the build index: Start is 0, Menu 1 and Broken 2, so index
        // 7 used below does not exist.
        content.write("Scenes/build.json", R"({"scenes": ["Start", "Menu", "Broken"]})");
        content.write("Scenes/Start.json", R"({"objects": [
            {"name": "Keeper", "components": [{"$type": "Probe", "label": "keeper"}]},
            {"name": "Local", "components": [{"$type": "Probe", "label": "local", "other": {"$ref": "Keeper"}}]}]})");
        content.write("Scenes/Menu.json", R"({"objects": [{"name": "MenuRoot", "children": [
            {"name": "Button", "components": [{"$type": "Probe", "label": "button"}]}]}]})");
        // Valid JSON, but Probe has no field called "nope", so the failure only shows when the
        // component's fields are read.
        content.write("Scenes/Broken.json", R"({"objects": [{"name": "X", "components": [{"$type": "Probe", "nope": 1}]}]})");
        Harness::Options o;
        o.contentRoot = content.root();
        o.boot = true;
        h = std::make_unique<Harness>(o);
    }
};

} // namespace

TEST_F(SceneLoadTest, BootLoadsBuildIndexZeroWithReferencesBetweenRoots) {
    Scene* s = SceneManager::activeScene();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name(), "Start");
    EXPECT_EQ(s->buildIndex(), 0);
    auto* local = GameObject::find("Local")->getComponent<Probe>();
    // Keeper and Local are separate roots, so the "$ref" had to be resolved across the whole scene
    // and not just within one hierarchy.
    ASSERT_TRUE(local->other);
    EXPECT_EQ(local->other->gameObject()->name(), "Keeper");
}

TEST_F(SceneLoadTest, ASingleLoadKeepsOnlyKeptObjects) {
    GameObject* keeper = GameObject::find("Keeper");
    dontDestroyOnLoad(keeper);
    Ref<GameObject> local = GameObject::find("Local");
    Probe::clearJournal();
    ASSERT_TRUE(SceneManager::loadScene("Menu"));
    EXPECT_TRUE(local);  // the load happens at the end of the frame
    h->step();
    EXPECT_FALSE(local);
    EXPECT_TRUE(GameObject::find("Keeper"));
    EXPECT_TRUE(GameObject::find("MenuRoot/Button"));
    EXPECT_EQ(SceneManager::activeScene()->name(), "Menu");
    // The kept object does not make the scene it came from count as loaded.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // the old objects went before the new ones woke
    const auto& j = Probe::journal();
    // Gives the position of an entry in the journal. An absent entry yields the journal's length,
    // so the comparison fails if local:onDestroy was never written.
    auto at = [&](const std::string& e) { return std::find(j.begin(), j.end(), e) - j.begin(); };
    EXPECT_LT(at("local:onDestroy"), at("button:awake"));
}

TEST_F(SceneLoadTest, SceneLoadedRunsAfterAwakeAndBeforeStart) {
    std::vector<std::string> seenAtLoad;
    SceneManager::addSceneLoaded([&](Scene* s, LoadSceneMode) {
        // The journal is copied inside the callback, which freezes what had run up to that moment.
        // Entries written later cannot slip in.
        seenAtLoad = Probe::journal();
        seenAtLoad.push_back("loaded:" + s->name());
    });
    h->step();  // the start scene's objects start
    Probe::clearJournal();
    SceneManager::loadScene(1);
    h->step();
    EXPECT_EQ(seenAtLoad, (std::vector<std::string>{"keeper:onDisable", "keeper:onDestroy", "local:onDisable", "local:onDestroy",
                                                    "button:awake", "button:onEnable", "loaded:Menu"}));
    h->step();
    // The new object woke in the frame of the load; its start comes one frame later.
    EXPECT_EQ(Probe::journal().back(), "button:start");
}

TEST_F(SceneLoadTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = SceneManager::loadSceneAsync("Menu");
    ASSERT_TRUE(op);
    // Set before the first step, so that the load cannot activate the scene while the frames below
    // run.
    op->allowSceneActivation = false;
    h->step(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(GameObject::find("Local"));
    op->allowSceneActivation = true;
    // A single frame after permission is enough to swap the scenes and finish the operation.
    h->step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(GameObject::find("MenuRoot"));
    EXPECT_FALSE(GameObject::find("Local"));
}

TEST_F(SceneLoadTest, UnknownAndMalformedScenesChangeNothing) {
    EXPECT_FALSE(SceneManager::loadScene("Nowhere"));
    EXPECT_FALSE(SceneManager::loadScene(7));
    EXPECT_EQ(SceneManager::loadSceneAsync("Nowhere"), nullptr);
    SceneManager::loadScene("Broken");
    // Broken is a known scene name, so its error surfaces during the load itself. The Start scene
    // must still be standing after this frame.
    h->step();
    EXPECT_TRUE(GameObject::find("Local"));
    // The logged path leads to the exact spot: first object, first component, field "nope".
    EXPECT_TRUE(h->logged("Broken.json: field objects[0].components[0].nope"));
}
