/*
 * Answers application-wide questions (data folder, settings, language, network state, advertising
 * id) and opens web and mail addresses through the desktop. The values live in one
 * ApplicationState held by the current Engine, and several are filled on first use and then
 * reused: the data folder, the settings file, the detected language and the advertising id. The
 * advertising id is stored under the persistent data folder, so asking for it can also choose and
 * create that folder. Pause, quit and frame rate calls are passed on to Engine and Time, and
 * advertising id answers reach their callback through the main thread queue.
 */
#include "engine/app/Application.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/app/Files.h"
#include "engine/app/MainThreadQueue.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

// Handed to posix_spawnp so the opener inherits this process's environment.
extern char** environ;

namespace fs = std::filesystem;

namespace engine {

namespace {

// Per-engine application state: a fresh engine starts from the defaults.
class ApplicationState : public EngineSystem {
public:
    // Unset until persistentDataPath is first called; an engaged value is final for this state.
    std::optional<std::string> dataPath;
    bool settingsRead = false;
    std::string version = "1.0", identifier, productName = "Skidlark";
    std::optional<SystemLanguage> languageOverride;
    std::optional<SystemLanguage> languageFromSystem;  // switch or locale, read once
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool runInBackground = false;
    // Empty means not yet loaded or made; advertisingIdentifier tries again on each call while it
    // is empty.
    std::string advertisingId;
    std::optional<Application::AdvertisingIdAnswer> advertisingIdAnswer;  // a test's scripted answer
};

ApplicationState& state() { return Engine::instance().ensureSystem<ApplicationState>(); }

// A path from the environment is used only when absolute and free of "..".
bool usableEnvPath(const char* value) {
    // Null and empty are refused before the first character is read, so a getenv result can be
    // passed in unchecked.
    if (!value || !*value || value[0] != '/') return false;
    // Compares whole path components, so "/a/../b" is refused while "/a..b" passes.
    for (const auto& part : fs::path(value))
        if (part == "..") return false;
    return true;
}

// Creates each missing folder of the path, owner-only.
bool createPrivateFolder(const std::string& path) {
    // Grows the path one component at a time: "/a/b" tries "/", "/a" and then "/a/b". Folders that
    // already exist answer EEXIST and keep the mode they have; 0700 applies just to those made
    // here.
    fs::path built;
    for (const auto& part : fs::path(path)) {
        built /= part;
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
            Log::error("cannot create the data folder '", path, "': ", std::strerror(errno));
            return false;
        }
    }
    // EEXIST is also what mkdir reports when a plain file has that name, so the loop alone does
    // not prove that the end result is a folder.
    if (!Files::isDirectory(path)) {
        Log::error("cannot create the data folder '", path, "': a file is in the way");
        return false;
    }
    return true;
}

void readSettings(ApplicationState& s) {
    if (s.settingsRead) return;
    // Set before the file is touched, so a missing or malformed file is not read again and its
    // error is logged once per state.
    s.settingsRead = true;
    const std::string path = Engine::instance().config().contentRoot + "/ProjectSettings/App.json";
    if (!Files::exists(path)) return;
    auto text = Files::readAllText(path);
    if (!text) {
        Log::error(text.error);
        return;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches together with valid JSON that is not an object.
    nlohmann::json j = nlohmann::json::parse(text.value, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::error(path, ": not a JSON object; using the default version and names");
        return;
    }
    // A missing field or one of the wrong type leaves the default in place, and each field is
    // judged separately: a numeric "version" is logged and stays "1.0" while "productName" is
    // still taken.
    auto field = [&](const char* name, std::string& out) {
        auto it = j.find(name);
        if (it == j.end()) return;
        if (!it->is_string()) {
            Log::error(path, ": field '", name, "' must be a text");
            return;
        }
        out = it->get<std::string>();
    };
    field("version", s.version);
    field("identifier", s.identifier);
    field("productName", s.productName);
}

std::string lower(std::string_view v) {
    std::string out(v);
    // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
    // for bytes above 0x7f.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Follows the POSIX precedence for the message locale. The first non-empty variable decides, even
// when its language turns out to be Unknown; with none set, the empty locale gives English.
SystemLanguage languageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) return Application::languageFromLocale(v);
    }
    return Application::languageFromLocale("");
}

// The last valid "language" switch wins. An invalid one is logged and skipped without discarding a
// valid one found earlier.
std::optional<SystemLanguage> languageFromSwitch() {
    std::optional<SystemLanguage> found;
    for (const auto& [name, value] : Engine::instance().config().switches) {
        if (name != "language") continue;
        auto lang = enumTryParseIgnoreCase<SystemLanguage>(value);
        if (lang) {
            found = lang;
        } else {
            Log::error("--set language=", value, ": not a language name (such as English or German); ignored");
        }
    }
    return found;
}

// getrandom may be interrupted or return fewer bytes than asked for, so the loop continues from
// the bytes already filled. On false the buffer may be partly written and must not be used.
bool secureRandom(unsigned char* out, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::getrandom(out + done, size - done, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

// Returns an empty string when no random bytes could be had; callers test for that.
std::string makeUuid() {
    unsigned char b[16];
    if (!secureRandom(b, sizeof b)) return {};
    b[6] = (b[6] & 0x0f) | 0x40;  // version 4
    b[8] = (b[8] & 0x3f) | 0x80;  // RFC 4122 variant
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits, 36
        // characters in all, with dashes at the positions isUuid checks (8, 13, 18, 23).
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[b[i] >> 4];
        out += hex[b[i] & 15];
    }
    return out;
}

// Checks the shape only: length, dashes and hex digits of either case. The version and variant
// bits are not examined.
bool isUuid(const std::string& s) {
    if (s.size() != 36) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? s[i] != '-' : !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    }
    return true;
}

}  // namespace

// Tries XDG_DATA_HOME, HOME, the user database and finally the current folder. For example,
// XDG_DATA_HOME "/data" gives "/data/skidlark", and HOME "/home/u" gives
// "/home/u/.local/share/skidlark". It only works out the path and creates nothing.
std::string Application::defaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (usableEnvPath(xdg)) return (fs::path(xdg) / "skidlark").string();
    // An unset or empty variable is normal and passes silently; only a value that was set and
    // refused earns the warning.
    if (xdg && *xdg) Log::warning("XDG_DATA_HOME is not an absolute path; using the home folder");
    const char* home = std::getenv("HOME");
    if (!usableEnvPath(home)) {
        const passwd* pw = ::getpwuid(::getuid());
        // Points into storage that getpwuid owns and may overwrite on its next call, so it is
        // copied into a path before this function returns.
        home = pw ? pw->pw_dir : nullptr;
    }
    if (!usableEnvPath(home)) {
        Log::error("no usable home folder; keeping data in the current folder");
        return (fs::current_path() / ".skidlark").string();
    }
    return (fs::path(home) / ".local" / "share" / "skidlark").string();
}

// A configured folder is taken as it stands, without the checks made on environment paths. The
// choice is made once, so later changes to the configuration or environment do not move the
// folder, and the returned reference stays valid as long as the state does.
const std::string& Application::persistentDataPath() {
    ApplicationState& s = state();
    if (!s.dataPath) {
        const std::string& configured = Engine::instance().config().dataDir;
        s.dataPath = configured.empty() ? defaultDataPath() : configured;
        createPrivateFolder(*s.dataPath);
    }
    return *s.dataPath;
}

const std::string& Application::version() {
    readSettings(state());
    return state().version;
}
const std::string& Application::identifier() {
    readSettings(state());
    return state().identifier;
}
const std::string& Application::productName() {
    readSettings(state());
    return state().productName;
}

// "pt_BR.UTF-8" is cut to "pt_BR" and split into "pt" and "br", giving Portuguese. "C.UTF-8" is
// cut to "C" and gives English. The region matters for Chinese alone, and a code not in the table
// gives Unknown.
SystemLanguage Application::languageFromLocale(std::string_view locale) {
    // "ll_CC.codeset@modifier": language, then an optional region.
    std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX") return SystemLanguage::English;
    const std::size_t sep = base.find_first_of("_-");
    const std::string lang = lower(base.substr(0, sep));
    const std::string region = sep == std::string_view::npos ? "" : lower(base.substr(sep + 1));
    if (lang == "zh") {
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    static const std::pair<const char*, SystemLanguage> table[] = {
        {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},      {"eu", SystemLanguage::Basque},
        {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},   {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},      {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},    {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},      {"de", SystemLanguage::German},
        {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},      {"iw", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},   {"id", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},     {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},     {"lt", SystemLanguage::Lithuanian},
        {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},   {"no", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},  {"ro", SystemLanguage::Romanian},
        {"ru", SystemLanguage::Russian},    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
        {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},   {"sl", SystemLanguage::Slovenian},
        {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},     {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},   {"vi", SystemLanguage::Vietnamese},
        {"hi", SystemLanguage::Hindi},
    };
    for (const auto& [code, language] : table)
        if (lang == code) return language;
    return SystemLanguage::Unknown;
}

// An override comes first, then the switch, then the environment. The detected value is kept apart
// from the override, so clearing the override returns to it without another look at the
// environment.
SystemLanguage Application::systemLanguage() {
    ApplicationState& s = state();
    if (s.languageOverride) return *s.languageOverride;
    if (!s.languageFromSystem) {
        auto fromSwitch = languageFromSwitch();
        s.languageFromSystem = fromSwitch ? *fromSwitch : languageFromEnvironment();
    }
    return *s.languageFromSystem;
}

void Application::setSystemLanguage(SystemLanguage language) { state().languageOverride = language; }
void Application::clearSystemLanguageOverride() { state().languageOverride.reset(); }

// Reports the stored value; no network probe takes place. It starts as reachable over the local
// network.
NetworkReachability Application::internetReachability() { return state().reachability; }
void Application::setInternetReachability(NetworkReachability reachability) { state().reachability = reachability; }

// Decides without opening anything. The reason is written only on refusal and only when the caller
// passes a string for it.
bool Application::isOpenableURL(const std::string& url, std::string* why) {
    auto refuse = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    if (url.empty()) return refuse("the address is empty");
    if (url.size() > 4096) return refuse("the address is too long");
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return refuse("the address holds spaces or control characters");
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return refuse("the address has no scheme");
    const std::string scheme = lower(std::string_view(url).substr(0, colon));
    for (char c : scheme)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return refuse("the address has no scheme");
    if (scheme == "http" || scheme == "https") {
        if (url.compare(colon + 1, 2, "//") != 0) return refuse("a web address needs '//' and a host");
        const std::size_t hostStart = colon + 3;
        const std::size_t hostEnd = url.find_first_of("/?#", hostStart);
        if (hostEnd == hostStart || hostStart >= url.size()) return refuse("a web address needs a host");
        return true;
    }
    if (scheme == "mailto") {
        if (colon + 1 >= url.size()) return refuse("a mail address needs a recipient");
        return true;
    }
    return refuse("the scheme '" + scheme + "' is not allowed (only http, https and mailto)");
}

// True means the address was accepted and the opener started, or that the engine is headless; it
// does not tell whether a browser or mail program showed the address.
bool Application::openURL(const std::string& url) {
    std::string why;
    if (!isOpenableURL(url, &why)) {
        Log::error("openURL refused: ", why);
        return false;
    }
    if (Engine::instance().config().headless) {
        Log::debug("openURL (headless, not opened): ", url);
        return true;
    }
    // No shell: the opener gets the address as its single argument.
    std::string program = "xdg-open";
    // argv needs writable char pointers, hence the local copies. An accepted address begins with
    // its scheme, so the opener cannot mistake it for an option.
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number instead of setting errno, so rc is what gets
    // described.
    if (rc != 0) {
        Log::error("openURL: cannot start xdg-open: ", std::strerror(rc));
        return false;
    }
    // Reap the opener when it ends so it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

void Application::quit() { Engine::instance().quit(); }
void Application::setPaused(bool paused) { Engine::instance().pause(paused); }
bool Application::isPaused() { return Engine::instance().paused(); }
bool Application::runInBackground() { return state().runInBackground; }
void Application::setRunInBackground(bool run) { state().runInBackground = run; }
int Application::targetFrameRate() { return Time::targetFrameRate(); }
void Application::setTargetFrameRate(int fps) { Time::setTargetFrameRate(fps); }

// Looks in memory, then in the file, and makes a new id only when neither has a usable one.
// Returns an empty string when random bytes are unavailable.
const std::string& Application::advertisingIdentifier() {
    ApplicationState& s = state();
    if (!s.advertisingId.empty()) return s.advertisingId;
    const std::string path = persistentDataPath() + "/advertising-id";
    if (Files::exists(path)) {
        auto text = Files::readAllText(path);
        std::string id = text ? text.value : std::string();
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
        if (isUuid(id)) {
            s.advertisingId = id;
            return s.advertisingId;
        }
        Log::warning(path, ": not an advertising id; making a new one");
    }
    std::string id = makeUuid();
    if (id.empty()) {
        Log::error("advertising id: the system's secure random source failed");
        return s.advertisingId;
    }
    auto written = Files::writeAllText(path, id + "\n");
    if (!written) Log::error("advertising id: ", written.error);
    // Kept even when the write failed, so callers see one stable id for as long as this state
    // lives.
    s.advertisingId = id;
    return s.advertisingId;
}

void Application::setAdvertisingIdentifierAnswer(std::optional<AdvertisingIdAnswer> answer) {
    state().advertisingIdAnswer = std::move(answer);
}

// Returns false only for an empty callback. Otherwise the answer is posted to the queue, a failure
// included: an empty id arrives with tracking false and an error text.
bool Application::requestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) {
    if (!callback) return false;
    MainThreadQueue::ensureRunning();
    if (const auto& scripted = state().advertisingIdAnswer) {
        // The scripted answer is copied into the task, so changing or clearing it afterwards does
        // not affect a request already posted. This path never touches the stored id or its file.
        MainThreadQueue::post([callback = std::move(callback), answer = *scripted] {
            callback(answer.advertisingId, answer.trackingEnabled, answer.error);
        });
        return true;
    }
    const std::string id = advertisingIdentifier();
    MainThreadQueue::post([callback = std::move(callback), id] {
        callback(id, !id.empty(), id.empty() ? "no advertising id" : "");
    });
    return true;
}

}  // namespace engine
