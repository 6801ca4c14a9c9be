#pragma once
// Resources by path below the content root. A path has no extension: "Prefabs/Effects/Boom"
// is content/Prefabs/Effects/Boom.json. A missing resource loads as none, never an error; a
// malformed one is an error naming the file and the field, logged once, and loads as none.
//
// Data assets are JSON objects with a "$type" and their authored fields; one shared, mutable
// instance per path lives for the whole process. Templates are JSON object hierarchies; a
// loaded template is a dormant object hierarchy whose values can be read, and instantiate()
// clones it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Asset.h"
#include "engine/loop/AsyncOperation.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Template;

class Resources {
public:
    static void setRoot(std::string root);
    static const std::string& root();

    template <class T>
    static std::shared_ptr<T> load(std::string_view path);
    // Every resource of type T in the folder and its subfolders, in file-name order.
    template <class T>
    static std::vector<std::shared_ptr<T>> loadAll(std::string_view folder);

    static std::shared_ptr<Asset> loadAsset(std::string_view path, std::type_index type);
    static std::shared_ptr<Template> loadTemplate(std::string_view path);
    static std::vector<std::shared_ptr<Asset>> loadAllAssets(std::string_view folder, std::type_index type);
    static std::vector<std::shared_ptr<Template>> loadAllTemplates(std::string_view folder);

    // A background load: done on a later frame, polled by the frame loop.
    class Request;
    template <class T>
    static std::shared_ptr<Request> loadAsync(std::string_view path);

    // Releases cached resources that nothing else holds (data assets stay).
    static std::shared_ptr<AsyncOperation> unloadUnusedAssets();

    // Loaders for file-backed asset types (textures, clips...); the first registered type that
    // the wanted type is or derives from (through the type registry) wins. `fallback` says what
    // the game does in place of such a file when content names one that is missing ("drawn plain
    // white"): that is reported once per path, by file and field.
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& file, const std::string& path)>;
    static void registerLoader(std::type_index type, std::vector<std::string> extensions, Loader loader,
                               std::string fallback = "");

    // The file of a resource path with one of the extensions, or empty.
    static std::string findFile(std::string_view path, const std::vector<std::string>& extensions);
    // Reads a whole file below the content root (or an absolute path). Empty optional if absent.
    static std::optional<std::string> readFile(const std::string& file);
    // Parses JSON; on failure logs "file: message" and returns nullopt.
    static std::optional<nlohmann::json> parseJson(const std::string& text, const std::string& file);

    static void clear();
    static size_t cachedCount();
};

class Resources::Request : public AsyncOperation {
public:
    std::shared_ptr<Asset> asset;
    std::shared_ptr<GameObject> templateRoot;
    template <class T>
    std::shared_ptr<T> get() const;

private:
    friend class Resources;
    void advance() override;
    std::string path_;
    std::type_index type_ = typeid(void);
    bool isTemplate_ = false;
    int startFrame_ = 0;
};

// ---- template members ----

std::shared_ptr<GameObject> templateRootOf(const std::shared_ptr<Template>& t);

template <class T>
std::shared_ptr<T> Resources::load(std::string_view path) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return templateRootOf(loadTemplate(path));
    } else if constexpr (std::is_base_of_v<Component, T>) {
        auto root = templateRootOf(loadTemplate(path));
        T* c = root ? root->template getComponent<T>() : nullptr;
        return c ? std::shared_ptr<T>(root, c) : nullptr;
    } else {
        static_assert(std::is_base_of_v<Asset, T>, "Resources::load takes asset, template or component types");
        return std::dynamic_pointer_cast<T>(loadAsset(path, typeid(T)));
    }
}

template <class T>
std::vector<std::shared_ptr<T>> Resources::loadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> out;
    if constexpr (std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>) {
        for (auto& t : loadAllTemplates(folder)) {
            auto root = templateRootOf(t);
            if constexpr (std::is_same_v<T, GameObject>) {
                out.push_back(root);
            } else {
                if (T* c = root->template getComponent<T>()) out.push_back(std::shared_ptr<T>(root, c));
            }
        }
    } else {
        for (auto& a : loadAllAssets(folder, typeid(T)))
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(t);
    }
    return out;
}

template <class T>
std::shared_ptr<Resources::Request> Resources::loadAsync(std::string_view path) {
    auto r = std::make_shared<Request>();
    r->path_ = std::string(path);
    r->type_ = typeid(T);
    r->isTemplate_ = std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>;
    r->startFrame_ = -1;
    AsyncOperation::schedule(r);
    return r;
}

template <class T>
std::shared_ptr<T> Resources::Request::get() const {
    if constexpr (std::is_same_v<T, GameObject>) {
        return templateRoot;
    } else if constexpr (std::is_base_of_v<Component, T>) {
        T* c = templateRoot ? templateRoot->template getComponent<T>() : nullptr;
        return c ? std::shared_ptr<T>(templateRoot, c) : nullptr;
    } else {
        return std::dynamic_pointer_cast<T>(asset);
    }
}

} // namespace engine
