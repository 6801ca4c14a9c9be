#pragma once
// Scenes by name and build index ("Scenes/build.json" lists them in build order), single and
// additive loads, immediate and in the background, and the scene-loaded event.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/AsyncOperation.h"

namespace engine {

class Scene;
class GameObject;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    static Scene* activeScene();
    static bool setActiveScene(Scene* scene);
    static int sceneCount();  // loaded scenes, the kept scene excluded
    static Scene* getSceneAt(int index);
    static Scene* getSceneByName(std::string_view name);
    static Scene* keptScene();

    // Build settings.
    static int sceneCountInBuildSettings();
    static std::string sceneNameByBuildIndex(int index);
    static int buildIndexOf(std::string_view name);

    // Loads at the end of the current frame. False (and an error line) for an unknown scene.
    static bool loadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool loadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over the following frames; progress stops at 0.9 until allowSceneActivation.
    // Null for an unknown scene.
    static std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    // Runs after a scene's objects have had awake and onEnable, before their start.
    using SceneLoadedFn = std::function<void(Scene*, LoadSceneMode)>;
    static int addSceneLoaded(SceneLoadedFn fn);
    static void removeSceneLoaded(int id);
    using SceneUnloadedFn = std::function<void(const std::string& name)>;
    static int addSceneUnloaded(SceneUnloadedFn fn);
    static void removeSceneUnloaded(int id);

    // ---- engine side ----
    static void init();       // the first, empty active scene and the kept scene
    static void processPendingLoads();  // end of frame: immediate loads requested this frame
    static void shutdown();   // destroys every object of every scene
    static std::vector<Scene*> allScenes(bool includeKept = true);
    static void reloadBuildSettings();
};

} // namespace engine
