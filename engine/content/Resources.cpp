/*
 * Finds files under a content root by extensionless path, turns them into assets or templates and
 * caches them, so that repeated loads share one instance. A load checks the path, then the cache,
 * then the list of earlier failures, and only then goes to disk. Text, types with a registered
 * loader and JSON data assets take separate routes, and templates have their own. All of them
 * share one static State with no locking. Requests and unloading run as operations that do their
 * work on a later advance, while the folder loads walk the disk and go through the single loads.
 */
#include "engine/content/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// One registered file loader. The extensions are tried in order, and fallback is the text added to
// the message when content names a file that is not there.
struct LoaderEntry {
    std::type_index type;
    std::vector<std::string> extensions;
    Resources::Loader loader;
    std::string fallback;
};

// Everything the static functions share, kept in one place so that clear() can empty the caches
// while root and loaders stay.
struct State {
    std::string root = "content";
    std::unordered_map<std::string, std::shared_ptr<Asset>> dataAssets;  // by path
    std::unordered_map<std::string, std::shared_ptr<Template>> templates;
    std::unordered_map<std::string, std::shared_ptr<Asset>> files;  // by path|loader type
    // Holds the bare path for data assets and templates, and path|type for loader files, so a
    // picture that fails does not block a data asset at the same path.
    std::set<std::string> failed;  // malformed resources: logged once
    std::set<std::string> missing;  // files named by content and not found: logged once
    std::vector<LoaderEntry> loaders;
};
State& state() {
    // Built on first use, so a loader registered from another static initialiser finds it ready.
    static State s;
    return s;
}

const std::vector<std::string> kTextExtensions = {".txt", ".tsv", ".json", ".csv", ".bytes"};

// Refuses an empty path, a leading slash, any backslash and any part that is exactly "..":
// "ui/../x" fails, while "ui/a..b" passes.
bool validPath(std::string_view path) {
    // resource paths stay below the content root
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t pos = 0;
    // The <= gives a path ending in a slash one more turn, on its empty last part; substr at the
    // very end is still valid.
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        std::string_view part = path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        pos = slash + 1;
    }
    return true;
}

// Walks from the wanted type up through its bases, so a derived type is served by the nearest
// ancestor that has a loader. Null sends loadAsset down the data asset route.
const LoaderEntry* loaderFor(std::type_index wanted) {
    auto& s = state();
    const TypeInfo* ti = TypeRegistry::instance().find(wanted);
    for (const TypeInfo* t = ti; t; t = t->base())
        for (auto& l : s.loaders)
            if (l.type == t->type) return &l;
    // Types the registry does not know have no bases to walk and are matched directly.
    for (auto& l : s.loaders)
        if (l.type == wanted) return &l;
    return nullptr;
}

// Builds an asset of the type named in "$type" and fills its fields from the JSON. Returns null
// after any error that refuses the asset; the callers remember the path as failed, so the same
// errors are not printed on each load.
std::shared_ptr<Asset> dataAssetFrom(const nlohmann::json& j, const std::string& file, const std::string& path) {
    ReadContext ctx;
    ctx.file = file;
    if (!j.is_object() || !j.contains("$type") || !j["$type"].is_string()) {
        ctx.error("a data asset needs a \"$type\"");
        return nullptr;
    }
    std::string type = j["$type"].get<std::string>();
    const TypeInfo* ti = TypeRegistry::instance().find(type);
    if (!ti || !ti->isAsset()) {
        ReadContext::Scope scope(ctx, "$type");
        ctx.error("'" + type + "' is not an asset type");
        return nullptr;
    }
    auto asset = ti->createAsset();
    ObjectBuilder::readFields(asset.get(), j, ctx);
    if (ctx.errors && asset->fieldsStandAlone()) {
        Log::error(file, ": the ", ctx.errors, ctx.errors == 1 ? " field above keeps its default" : " fields above keep their defaults",
                   "; the others are used");
        // The field errors are already reported; left standing, the count would refuse the asset
        // just below. From here on it counts afterRead's errors alone.
        ctx.errors = 0;
    }
    if (ctx.errors) return nullptr;
    // A JSON exception thrown by afterRead refuses this one asset instead of ending the whole
    // load.
    try {
        if (!asset->afterRead(ctx) || ctx.errors) return nullptr;
    } catch (const nlohmann::json::exception& e) {
        ctx.error(e.what());
        return nullptr;
    }
    // The name is the last part of the path: "items/sword" gives "sword".
    asset->setName(fs::path(path).filename().string());
    asset->setResourcePath(path);
    return asset;
}

std::shared_ptr<Asset> readDataAsset(const std::string& file, const std::string& path) {
    auto text = Resources::readFile(file);
    if (!text) return nullptr;
    auto j = Resources::parseJson(*text, file);
    if (!j) return nullptr;
    return dataAssetFrom(*j, file, path);
}

// Whether a folder's file holds a data asset, which is then cached, read from one parse of the file.
// A template in the folder starts with its object members, not a "$type", and is left alone; a record
// that does not parse is named once, never skipped silently.
bool cacheFolderDataAsset(const std::string& file, const std::string& path) {
    auto& s = state();
    if (s.dataAssets.count(path)) return true;
    if (s.failed.count(path)) return false;
    auto text = Resources::readFile(file);
    if (!text) return false;
    // Parsed without exceptions or messages; a broken file is parsed again through parseJson,
    // which logs the reason.
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        // Marking the path first means that the next folder load returns early and does not repeat
        // the message.
        s.failed.insert(path);
        (void)Resources::parseJson(*text, file);
        return false;
    }
    if (!j.is_object() || !j.contains("$type")) return false;
    if (auto a = dataAssetFrom(j, file, path)) {
        s.dataAssets[path] = std::move(a);
    } else {
        s.failed.insert(path);
    }
    // True even when the asset was refused: the file is a data asset, and the loadAsset call that
    // follows finds the path in failed and returns null without reading it again.
    return true;
}

} // namespace

void Resources::setRoot(std::string root) {
    auto& s = state();
    // Cache keys are relative to the root, so after a change the same key would name another file.
    if (s.root != root) clear();
    s.root = std::move(root);
    LayerMask::reload();
}

const std::string& Resources::root() { return state().root; }

// Returns the first existing file in the order of the extensions, or an empty string. For the text
// types "notes.txt" therefore wins over "notes.json".
std::string Resources::findFile(std::string_view path, const std::vector<std::string>& extensions) {
    if (!validPath(path)) return {};
    fs::path base = fs::path(state().root) / std::string(path);
    for (auto& ext : extensions) {
        fs::path p = base;
        // Appends and does not replace, so "level1.2" becomes "level1.2.json" and not
        // "level1.json".
        p += ext;
        // With an error code, an entry that cannot be examined counts as not found instead of
        // throwing.
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

std::optional<std::string> Resources::readFile(const std::string& file) {
    // Binary mode keeps the bytes as they are on platforms that translate line ends.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file sets the fail bit on ss, yet str() still returns an empty string, so the
    // caller can tell it from a file that did not open.
    ss << in.rdbuf();
    return ss.str();
}

namespace {

// Where the parser is in a document, kept from its events so that a value it refuses after reading
// it (a number too large for a double) is named by its field.
class JsonWhere {
public:
    // Keeps one level per open object or array. For {"a":[1,2,X]} with X refused, the object's key
    // is "a" and the array's index has reached 2, so field() gives "a[2]".
    bool onEvent(int depth, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using E = nlohmann::json::parse_event_t;
        switch (event) {
        case E::object_start: levels_.push_back({false, {}, 0}); break;
        case E::array_start: levels_.push_back({true, {}, 0}); break;
        case E::key: if (!levels_.empty()) levels_.back().key = parsed.get<std::string>(); break;
        case E::object_end:
        case E::array_end:
            if (!levels_.empty()) levels_.pop_back();
            // A container that closes is itself an element of the array around it, so that array's
            // index moves on as for a plain value.
            if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
            break;
        case E::value:
            if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
            break;
        }
        (void)depth;
        // True tells the parser to keep the value; false would drop it from the document.
        return true;
    }
    // Joins the levels from the outside in: keys are separated by dots and indexes stand in
    // brackets, as in "waves[1].count". Empty when the document's top value itself is refused.
    std::string field() const {
        std::string s;
        for (const Level& l : levels_) {
            if (l.array) {
                s += "[" + std::to_string(l.index) + "]";
            } else if (!l.key.empty()) {
                if (!s.empty()) s += '.';
                s += l.key;
            }
        }
        return s;
    }

private:
    struct Level {
        bool array;
        std::string key;
        std::size_t index;
    };
    std::vector<Level> levels_;
};

} // namespace

// Returns nullopt after one log line that names the file.
std::optional<nlohmann::json> Resources::parseJson(const std::string& text, const std::string& file) {
    // The plain parse first: tracking the place costs a call and a copied key per token, so only a
    // document that is refused is parsed again with it, for the message.
    if (nlohmann::json j = nlohmann::json::parse(text, nullptr, false); !j.is_discarded()) return j;
    // Declared outside the try, so the catch below can still ask where the parser stood when it
    // threw.
    JsonWhere where;
    try {
        return nlohmann::json::parse(text, [&where](int depth, nlohmann::json::parse_event_t event,
                                                    nlohmann::json& parsed) { return where.onEvent(depth, event, parsed); });
    } catch (const nlohmann::json::parse_error& e) {
        Log::error(file + ": not valid JSON: " + e.what());
    } catch (const nlohmann::json::exception& e) {
        // read as JSON, then refused: a number outside the range of a double
        const std::string field = where.field();
        Log::error(file + ": " + (field.empty() ? std::string() : "field " + field + ": ") + "not valid JSON: " +
                   e.what());
    }
    return std::nullopt;
}

void Resources::registerLoader(std::type_index type, std::vector<std::string> extensions, Loader loader,
                               std::string fallback) {
    // When two loaders name the same type, the earlier one wins in loaderFor. Adding an entry may
    // move the vector's storage, so a pointer from loaderFor must not be used after another
    // registration.
    state().loaders.push_back({type, std::move(extensions), std::move(loader), std::move(fallback)});
}

// Null means a refused path, no such file or a file that could not be loaded. Failures are
// remembered until clear(), but a missing file is not, so one that appears later is found.
std::shared_ptr<Asset> Resources::loadAsset(std::string_view pathView, std::type_index type) {
    auto& s = state();
    std::string path(pathView);
    if (!validPath(path)) return nullptr;

    // Matches TextAsset exactly; a type derived from it goes on to the routes below.
    if (type == std::type_index(typeid(TextAsset))) {
        std::string key = path + "|TextAsset";
        if (auto it = s.files.find(key); it != s.files.end()) return it->second;
        std::string file = findFile(path, kTextExtensions);
        if (file.empty()) return nullptr;
        auto t = std::make_shared<TextAsset>();
        t->text = readFile(file).value_or("");
        t->setName(fs::path(path).filename().string());
        t->setResourcePath(path);
        s.files[key] = t;
        return t;
    }

    if (const LoaderEntry* l = loaderFor(type)) {
        // Keyed by the loader's type and not the wanted one, so asking by a base or by a derived
        // type served by the same loader returns the same object.
        std::string key = path + "|" + l->type.name();
        if (auto it = s.files.find(key); it != s.files.end()) return it->second;
        if (s.failed.count(key)) return nullptr;
        std::string file = findFile(path, l->extensions);
        if (file.empty()) return nullptr;
        auto a = l->loader(file, path);
        if (!a) {
            s.failed.insert(key);
            return nullptr;
        }
        // A name the loader chose is kept; the path's last part only fills an empty one.
        if (a->name().empty()) a->setName(fs::path(path).filename().string());
        a->setResourcePath(path);
        s.files[key] = a;
        return a;
    }

    // data assets: one shared instance per path
    if (auto it = s.dataAssets.find(path); it != s.dataAssets.end()) return it->second;
    if (s.failed.count(path)) return nullptr;
    std::string file = findFile(path, {".json"});
    if (file.empty()) return nullptr;
    auto a = readDataAsset(file, path);
    if (!a) {
        s.failed.insert(path);
        return nullptr;
    }
    s.dataAssets[path] = a;
    // The wanted type is not compared on this route, so a caller that needs a certain type must
    // check the result, as loadAllAssets does.
    return a;
}

// Reads the JSON file at the path as a template. It shares the failed set with data assets,
// because both are read from the same ".json" file.
std::shared_ptr<Template> Resources::loadTemplate(std::string_view pathView) {
    auto& s = state();
    std::string path(pathView);
    if (!validPath(path)) return nullptr;
    if (auto it = s.templates.find(path); it != s.templates.end()) return it->second;
    if (s.failed.count(path)) return nullptr;
    std::string file = findFile(path, {".json"});
    if (file.empty()) return nullptr;
    auto text = readFile(file);
    if (!text) return nullptr;
    auto j = parseJson(*text, file);
    if (!j) {
        s.failed.insert(path);
        return nullptr;
    }
    // Not marked as failed: the shared entry would make loadAsset refuse a perfectly good data
    // asset at this path.
    if (j->is_object() && j->contains("$type")) return nullptr;  // a data asset, not a template
    GameObject* root = ObjectBuilder::buildTemplate(*j, file, path);
    if (!root) {
        s.failed.insert(path);
        return nullptr;
    }
    auto t = std::make_shared<Template>(root);
    t->setResourcePath(path);
    s.templates[path] = t;
    return t;
}

namespace {
// Lists the files below a folder and its subfolders as paths relative to the root, with "/"
// between parts and the extension kept. An empty folder name stands for the whole root; a folder
// that does not exist gives an empty list.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> out;
    if (!validPath(folder) && !folder.empty()) return out;
    const fs::path root(state().root);
    fs::path base = root / folder;
    std::error_code ec;
    if (!fs::is_directory(base, ec)) return out;
    // An error during the walk ends it without throwing, and the files found so far are returned.
    for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // the walk's paths begin with the root as given: the relative path is read off them
        // (no lookups of every folder on the way, as a resolving relative would make)
        out.push_back(it->path().lexically_relative(root).generic_string());
    }
    // Directory order differs between file systems; sorting makes the load order the same
    // everywhere.
    std::sort(out.begin(), out.end());
    return out;
}
// Cuts at the last dot of the file name: "maps/a.1.json" gives "maps/a.1", while "v1.2/readme"
// stays whole because its dot lies before the last slash.
std::string withoutExtension(const std::string& rel) {
    auto dot = rel.find_last_of('.');
    auto slash = rel.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return rel;
    return rel.substr(0, dot);
}
} // namespace

// Loads what the folder holds of one type, in sorted order. Files that do not load or are of
// another type are left out.
std::vector<std::shared_ptr<Asset>> Resources::loadAllAssets(std::string_view folder, std::type_index type) {
    std::vector<std::shared_ptr<Asset>> out;
    std::set<std::string> seen;
    const TypeInfo* wanted = TypeRegistry::instance().find(type);
    for (auto& rel : filesIn(std::string(folder))) {
        std::string path = withoutExtension(rel);
        // "hit.ogg" and "hit.wav" share the path "hit", which is loaded once; findFile then
        // chooses between them by extension order.
        if (!seen.insert(path).second) continue;
        bool isJson = rel.size() > 5 && rel.compare(rel.size() - 5, 5, ".json") == 0;
        // Applies to data asset types alone. A template in the folder is skipped here before
        // loadAsset can report it for having no "$type".
        if (isJson && !loaderFor(type) && type != std::type_index(typeid(TextAsset)) &&
            !cacheFolderDataAsset((fs::path(root()) / rel).string(), path))
            continue;
        auto a = loadAsset(path, type);
        if (!a) continue;
        // Data assets of different types may share a folder, so the real type is checked. A wanted
        // type unknown to the registry is not filtered.
        if (wanted) {
            const TypeInfo* ti = TypeRegistry::instance().typeOf(*a);
            if (!ti || !ti->isA(wanted)) continue;
        }
        out.push_back(a);
    }
    return out;
}

std::vector<std::shared_ptr<Template>> Resources::loadAllTemplates(std::string_view folder) {
    std::vector<std::shared_ptr<Template>> out;
    for (auto& rel : filesIn(std::string(folder))) {
        if (rel.size() <= 5 || rel.compare(rel.size() - 5, 5, ".json") != 0) continue;
        // A data asset in the folder gives null here without a message and is left out.
        if (auto t = loadTemplate(withoutExtension(rel))) out.push_back(t);
    }
    return out;
}

// The aliasing constructor points at the root but shares the template's reference count. Holding
// the root thus keeps the Template alive and makes the unload sweep see it as in use.
std::shared_ptr<GameObject> templateRootOf(const std::shared_ptr<Template>& t) {
    if (!t) return nullptr;
    return std::shared_ptr<GameObject>(t, t->root());
}

// The first call notes the frame, and the load runs on the first call in a later frame: noted at
// frame 10, read at 11 or after. The load itself blocks that frame.
void Resources::Request::advance() {
    // the request is read on the first frame after it was made
    if (startFrame_ < 0) {
        startFrame_ = Time::frameCount();
        return;
    }
    if (Time::frameCount() <= startFrame_) return;
    if (isTemplate_) templateRoot = templateRootOf(Resources::loadTemplate(path_));
    else asset = Resources::loadAsset(path_, type_);
    // Completes whether or not anything was loaded, so whoever waits must check for a null result.
    complete();
}

namespace {
class UnloadOperation : public AsyncOperation {
    int frame_ = -1;
    void advance() override {
        // The first call only notes that the operation has begun; the sweep runs on the next one.
        if (frame_ < 0) {
            frame_ = Time::frameCount();
            return;
        }
        // Releasing one resource can leave another held by the cache alone (a template's pictures,
        // a sprite's texture), and the maps' order says nothing of who holds whom: sweep again
        // until a pass releases nothing.
        auto& s = state();
        for (bool released = true; released;) {
            released = false;
            const auto sweep = [&released](auto& cache) {
                for (auto it = cache.begin(); it != cache.end();) {
                    // A count of 1 means the cache is the sole owner. Raw pointers are not
                    // counted, so code that must keep a resource over an unload has to hold a
                    // shared_ptr.
                    if (it->second.use_count() == 1) {
                        it = cache.erase(it);
                        released = true;
                    } else {
                        ++it;
                    }
                }
            };
            sweep(s.templates);
            // Data assets are not swept: they stay cached until clear(), and what they hold by
            // shared_ptr stays with them.
            sweep(s.files);
        }
        complete();
    }
};
} // namespace

// Nothing has been released when this returns; a caller that depends on the memory must wait for
// the operation to complete.
std::shared_ptr<AsyncOperation> Resources::unloadUnusedAssets() {
    auto op = std::make_shared<UnloadOperation>();
    AsyncOperation::schedule(op);
    return op;
}

// Drops the caches and the memory of failures, so files are read and reported afresh. Resources
// held elsewhere live on, but the next load of their path makes a second instance.
void Resources::clear() {
    auto& s = state();
    s.templates.clear();
    s.files.clear();
    s.dataAssets.clear();
    s.failed.clear();
    s.missing.clear();
}

// Counts cache entries and not files: a JSON file loaded both as text and as a data asset counts
// twice.
size_t Resources::cachedCount() {
    auto& s = state();
    return s.templates.size() + s.files.size() + s.dataAssets.size();
}

// ---- asset fields ----

std::shared_ptr<Asset> loadAssetForField(const std::string& path, std::type_index wanted, ReadContext& ctx) {
    auto a = Resources::loadAsset(path, wanted);
    // A picture or clip that content names and that is not there: said once, by name; the field
    // stays empty and the game carries on with its plain fallback. The content still loads.
    if (!a && validPath(path)) {
        const LoaderEntry* l = loaderFor(wanted);
        auto& s = state();
        // Only a file that does not exist is reported here; one that exists but did not load is
        // left to its loader. The insert comes last, so a path is marked only once it is known to
        // be missing, and its result lets the message through a single time.
        if (l && Resources::findFile(path, l->extensions).empty() && s.missing.insert(path + "|" + l->type.name()).second) {
            std::string field = ctx.fieldName();
            Log::error(ctx.file, field.empty() ? "" : ": field " + field, ": '", path, "' is missing",
                       l->fallback.empty() ? "" : "; " + l->fallback);
        }
    }
    return a;
}

std::shared_ptr<GameObject> loadTemplateForField(const std::string& path, ReadContext& ctx) {
    auto t = Resources::loadTemplate(path);
    if (t && ctx.pinned) ctx.pinned->push_back(t);
    return templateRootOf(t);
}

} // namespace engine
