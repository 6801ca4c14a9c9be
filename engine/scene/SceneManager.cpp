/*
 * Keeps the loaded scenes, the active one and the build list in one shared state, and carries out
 * scene loads. A load by name or index is checked against the build list, then queued for
 * processPendingLoads or scheduled as a SceneLoadOperation. Both paths read the file with
 * readScene and finish in activate, which builds the objects, unloads old scenes for a single
 * load, starts the lifecycle and calls the listeners. init must run before loads, as it makes the
 * first active scene and the kept scene.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/ObjectLifecycle.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

struct PendingLoad {
    std::string name;
    int buildIndex;
    LoadSceneMode mode;
};

struct State {
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> kept;
    Scene* active = nullptr;
    std::vector<std::string> build;
    bool buildLoaded = false;
    std::vector<PendingLoad> pending;
    std::vector<std::pair<int, SceneManager::SceneLoadedFn>> loaded;
    std::vector<std::pair<int, SceneManager::SceneUnloadedFn>> unloaded;
    int nextListener = 1;
};
State& state() {
    static State s;
    return s;
}

const std::vector<std::string>& build() {
    auto& s = state();
    if (!s.buildLoaded) {
        // Set before the file is read, so a missing or malformed list is reported once and then
        // stays empty until reloadBuildSettings clears the flag.
        s.buildLoaded = true;
        s.build.clear();
        std::string file = Resources::findFile("Scenes/build", {".json"});
        if (file.empty()) return s.build;
        auto text = Resources::readFile(file);
        auto j = text ? Resources::parseJson(*text, file) : std::nullopt;
        if (!j) return s.build;
        if (!j->is_object() || !j->contains("scenes") || !(*j)["scenes"].is_array()) {
            Log::error(file + ": field scenes: expected an array of scene names");
            return s.build;
        }
        // A bad entry is skipped and takes no index: ["A", 3, "B"] gives B build index 1, not 2.
        for (auto& n : (*j)["scenes"]) {
            if (n.is_string()) s.build.push_back(n.get<std::string>());
            else Log::error(file + ": field scenes: expected scene names");
        }
    }
    return s.build;
}

// Reads and checks a scene file: the JSON of its "objects", or nullopt (error logged).
std::optional<Json> readScene(const std::string& name) {
    std::string file = Resources::findFile("Scenes/" + name, {".json"});
    if (file.empty()) {
        Log::error("scene '" + name + "' has no file Scenes/" + name + ".json");
        return std::nullopt;
    }
    auto text = Resources::readFile(file);
    auto j = text ? Resources::parseJson(*text, file) : std::nullopt;
    if (!j) return std::nullopt;
    if (!j->is_object()) {
        Log::error(file + ": a scene is an object with \"objects\"");
        return std::nullopt;
    }
    // A member whose name starts with '#' is let through; any other unknown member rejects the
    // whole file, so a misspelt "objects" cannot pass as an empty scene.
    for (auto it = j->begin(); it != j->end(); ++it)
        if (it.key() != "objects" && it.key()[0] != '#') {
            Log::error(file + ": field " + it.key() + ": unknown member of a scene");
            return std::nullopt;
        }
    return j->contains("objects") ? (*j)["objects"] : Json::array();
}

// Destroys the scene's objects but leaves the Scene itself to the caller. It works on a copy of
// the root list, because destroying a root changes the real one.
void unloadScene(Scene* scene) {
    auto roots = scene->rootObjects();
    // Handles are taken while every root is alive. Destroying one root can run code that destroys
    // another, and the handle check then skips that one without reading through its pointer.
    std::vector<std::pair<GameObject*, std::pair<uint32_t, uint32_t>>> hs;
    for (GameObject* r : roots) hs.push_back({r, {r->handleIndex(), r->handleGeneration()}});
    for (auto& [go, h] : hs)
        if (Object::fromHandle(h.first, h.second) == go) ObjectLifecycle::destroyNow(go);
    // objects created while the scene was going away go with it
    while (!scene->rootObjects().empty()) ObjectLifecycle::destroyNow(scene->rootObjects().back());
}

// Builds the scene's objects, swaps scenes for a single load, then starts the new objects'
// lifecycle and tells the listeners. False when the scene file is malformed (nothing changes).
bool activate(const std::string& name, int buildIndex, const Json& objects, LoadSceneMode mode) {
    auto& s = state();
    auto scene = std::make_unique<Scene>(name, buildIndex);
    Scene* sp = scene.get();
    std::vector<GameObject*> roots;
    // Building comes before any change to the shared state, so on failure the old scenes, the
    // active scene and the listeners are untouched and the half-made Scene is freed here.
    if (!ObjectBuilder::buildScene(objects, "Scenes/" + name + ".json", sp, roots)) return false;
    s.scenes.push_back(std::move(scene));
    if (mode == LoadSceneMode::Single) {
        Scene* previousActive = s.active;
        // The new scene becomes active before the old ones are torn down, so code that runs during
        // their destruction already gets it from activeScene().
        s.active = sp;
        // Collected first because the loop below erases from s.scenes. The kept scene is not in
        // that list, so its objects survive a single load.
        std::vector<Scene*> old;
        for (auto& sc : s.scenes)
            if (sc.get() != sp) old.push_back(sc.get());
        (void)previousActive;
        for (Scene* o : old) {
            // Copied because erasing the scene frees it, name included, before the listeners are
            // called.
            std::string oldName = o->name();
            unloadScene(o);
            o->markUnloaded();
            s.scenes.erase(std::find_if(s.scenes.begin(), s.scenes.end(), [o](auto& p) { return p.get() == o; }));
            // The loop runs over a copy, so a listener may add or remove listeners; such a change
            // takes effect from the next event.
            auto listeners = s.unloaded;
            for (auto& [id, fn] : listeners) fn(oldName);
        }
    }
    for (GameObject* r : roots)
        if (Object::fromHandle(r->handleIndex(), r->handleGeneration()) == r) ObjectLifecycle::finishBuild(r);
    auto listeners = s.loaded;
    for (auto& [id, fn] : listeners) {
        // One listener's exception is logged and the rest still run.
        try {
            fn(sp, mode);
        } catch (const std::exception& e) {
            Log::error("a scene-loaded listener threw: " + std::string(e.what()));
        }
    }
    return true;
}

// Spreads a load over frames: if first advanced in frame 10, it reads the file in frame 11 and
// activates in frame 12 at the earliest, or later while allowSceneActivation is false. It
// completes on a failed read too, so completion alone does not prove that a scene was added.
class SceneLoadOperation : public AsyncOperation {
public:
    std::string name;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;

private:
    int stage_ = 0;
    int frame_ = -1;
    std::optional<Json> objects_;

    void advance() override {
        int now = Time::frameCount();
        if (frame_ < 0) {
            frame_ = now;  // requested this frame: the file is read on the next
            return;
        }
        if (now <= frame_) return;
        if (stage_ == 0) {
            objects_ = readScene(name);
            stage_ = 1;
            frame_ = now;
            setProgress(0.9f);
            if (!objects_) {
                complete();
                return;
            }
            return;
        }
        if (!allowSceneActivation) return;
        activate(name, buildIndex, *objects_, mode);
        objects_.reset();
        complete();
    }
};

int resolveIndex(std::string_view name) { return SceneManager::buildIndexOf(name); }

} // namespace

Scene* SceneManager::activeScene() { return state().active; }

// Compares addresses with the loaded scenes only, so null, the kept scene and a scene already
// unloaded are refused without being dereferenced.
bool SceneManager::setActiveScene(Scene* scene) {
    auto& s = state();
    for (auto& sc : s.scenes)
        if (sc.get() == scene) {
            s.active = scene;
            return true;
        }
    return false;
}

int SceneManager::sceneCount() { return int(state().scenes.size()); }
Scene* SceneManager::getSceneAt(int index) {
    auto& s = state();
    if (index < 0 || index >= int(s.scenes.size())) return nullptr;
    return s.scenes[size_t(index)].get();
}
// The same scene can be loaded additively more than once; the earliest in load order is returned.
Scene* SceneManager::getSceneByName(std::string_view name) {
    for (auto& sc : state().scenes)
        if (sc->name() == name) return sc.get();
    return nullptr;
}
Scene* SceneManager::keptScene() { return state().kept.get(); }

int SceneManager::sceneCountInBuildSettings() { return int(build().size()); }
std::string SceneManager::sceneNameByBuildIndex(int index) {
    auto& b = build();
    if (index < 0 || index >= int(b.size())) return {};
    return b[size_t(index)];
}
// Exact, case-sensitive match; with duplicates in the list the lowest index wins.
int SceneManager::buildIndexOf(std::string_view name) {
    auto& b = build();
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i] == name) return int(i);
    return -1;
}

// True means the load was queued. The file is read only in processPendingLoads, so a missing or
// malformed scene file shows up there as a log line.
bool SceneManager::loadScene(std::string_view name, LoadSceneMode mode) {
    int idx = resolveIndex(name);
    if (idx < 0) {
        Log::error("scene '" + std::string(name) + "' is not in the build list");
        return false;
    }
    state().pending.push_back({std::string(name), idx, mode});
    return true;
}

bool SceneManager::loadScene(int buildIndex, LoadSceneMode mode) {
    // An empty name stands for an index out of range.
    std::string name = sceneNameByBuildIndex(buildIndex);
    if (name.empty()) {
        Log::error("no scene has build index " + std::to_string(buildIndex));
        return false;
    }
    state().pending.push_back({name, buildIndex, mode});
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name, LoadSceneMode mode) {
    int idx = resolveIndex(name);
    if (idx < 0) {
        Log::error("scene '" + std::string(name) + "' is not in the build list");
        return nullptr;
    }
    return loadSceneAsync(idx, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex, LoadSceneMode mode) {
    std::string name = sceneNameByBuildIndex(buildIndex);
    if (name.empty()) {
        Log::error("no scene has build index " + std::to_string(buildIndex));
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>();
    op->name = name;
    op->buildIndex = buildIndex;
    op->mode = mode;
    AsyncOperation::schedule(op);
    return op;
}

// Both listener lists draw ids from one counter, which init does not reset, so an id kept from
// before an init cannot remove a newer listener.
int SceneManager::addSceneLoaded(SceneLoadedFn fn) {
    auto& s = state();
    s.loaded.emplace_back(s.nextListener, std::move(fn));
    return s.nextListener++;
}
void SceneManager::removeSceneLoaded(int id) {
    auto& l = state().loaded;
    l.erase(std::remove_if(l.begin(), l.end(), [id](auto& p) { return p.first == id; }), l.end());
}
int SceneManager::addSceneUnloaded(SceneUnloadedFn fn) {
    auto& s = state();
    s.unloaded.emplace_back(s.nextListener, std::move(fn));
    return s.nextListener++;
}
void SceneManager::removeSceneUnloaded(int id) {
    auto& l = state().unloaded;
    l.erase(std::remove_if(l.begin(), l.end(), [id](auto& p) { return p.first == id; }), l.end());
}

// Clearing the list frees the Scene records but not their objects, which Scene holds by plain
// pointer; shutdown is what destroys those.
void SceneManager::init() {
    auto& s = state();
    s.scenes.clear();
    s.scenes.push_back(std::make_unique<Scene>("Untitled", -1));
    s.active = s.scenes.back().get();
    s.kept = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    s.kept->kept_ = true;
    s.pending.clear();
    s.loaded.clear();
    s.unloaded.clear();
    s.buildLoaded = false;
}

void SceneManager::processPendingLoads() {
    auto& s = state();
    while (!s.pending.empty()) {
        PendingLoad p = s.pending.front();
        // Taken off the queue before it runs, since awake code or a listener may call loadScene.
        // That request joins the end of the queue and is handled in this same call.
        s.pending.erase(s.pending.begin());
        auto objects = readScene(p.name);
        if (!objects) continue;
        activate(p.name, p.buildIndex, *objects, p.mode);
    }
}

// Objects go while their scenes still exist, because destruction takes roots out of the scene's
// list. Unloaded listeners are not called here.
void SceneManager::shutdown() {
    auto& s = state();
    s.pending.clear();
    for (auto& sc : s.scenes) unloadScene(sc.get());
    if (s.kept) unloadScene(s.kept.get());
    s.scenes.clear();
    s.kept.reset();
    s.active = nullptr;
    s.loaded.clear();
    s.unloaded.clear();
}

// Returns a snapshot in load order with the kept scene last, so loading or unloading afterwards
// does not change the caller's list.
std::vector<Scene*> SceneManager::allScenes(bool includeKept) {
    auto& s = state();
    std::vector<Scene*> out;
    for (auto& sc : s.scenes) out.push_back(sc.get());
    if (includeKept && s.kept) out.push_back(s.kept.get());
    return out;
}

void SceneManager::reloadBuildSettings() { state().buildLoaded = false; }

} // namespace engine
