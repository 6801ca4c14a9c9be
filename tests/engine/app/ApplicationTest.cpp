/*
 * Runs the static Application calls against real engines: data path, App.json settings, language,
 * opening addresses, pause and quit, and the advertising identifier. Since Application is
 * process-wide, a test first arranges environment variables, config or content files, then builds
 * an Engine or Harness, and only then asks. Locals are declared in that order so that the engine
 * is destroyed before the folders and variables it was started with. Tables of cases build a new
 * engine per row where the answer depends on how the engine was started, and share one where it
 * does not.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "tests/support/Harness.h"

using namespace engine;
using testsupport::Harness;

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the scope of a test and puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable, while "" sets it to empty text, and the tests rely on that
    // difference. The old value is copied into a string before the change, because setenv may
    // invalidate the pointer that getenv returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // A variable that was not set before is unset again and not left empty. Nested scopes unwind
    // in reverse order, so each one finds the state it saved.
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object, which string literals do.
    const char* name_;
    // No value means the variable was unset, which is distinct from being set to an empty string.
    std::optional<std::string> old_;
};

// Owns a fresh folder and removes it with all its contents at the end of the scope. Declare it
// before the Engine that uses it, so that the engine goes first.
struct TempDir {
    std::string path = testsupport::makeTempDir("skidlark-apptest");
    ~TempDir() {
        // The error_code overload is used because an exception leaving a destructor would end the
        // whole test program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

unsigned modeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    // The mask drops the file type bits: a folder with st_mode 040700 gives 0700.
    return st.st_mode & 0777;
}

}  // namespace

TEST(ApplicationTest, DataPathFromConfigIsCreatedOwnerOnly) {
    TempDir tmp;
    EngineConfig config;
    // Neither "nested" nor "data" exists yet, so starting the engine has to create the parent as
    // well.
    config.dataDir = tmp.path + "/nested/data";
    Engine engine(config);
    EXPECT_EQ(Application::persistentDataPath(), config.dataDir);
    EXPECT_TRUE(Files::isDirectory(config.dataDir));
    EXPECT_EQ(modeOf(config.dataDir), 0700u);
}

TEST(ApplicationTest, DefaultDataPathFollowsXdgThenHome) {
    TempDir tmp;
    struct Case {
        // The first row is a name to be placed under the temporary folder, the second is used as
        // it is, and null leaves the variable unset.
        const char* xdg;
        std::string expected;
    };
    const Case cases[] = {
        {"XDG", tmp.path + "/XDG/skidlark"},
        {"relative/xdg", tmp.path + "/home/.local/share/skidlark"},  // not absolute: ignored
        {nullptr, tmp.path + "/home/.local/share/skidlark"},
    };
    // HOME stays set for the whole loop, as two of the three rows fall back to it. setenv copies
    // its value, so the temporary string may die at the end of this statement.
    ScopedEnv home("HOME", (tmp.path + "/home").c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        // Only the row starting with 'X' is made absolute: "XDG" becomes tmp.path + "/XDG".
        // "relative/xdg" passes through unchanged, and the empty text made for the null row is not
        // used.
        std::string xdg = c.xdg && c.xdg[0] == 'X' ? tmp.path + "/" + c.xdg : (c.xdg ? c.xdg : "");
        // Scoped to one pass of the loop, so the previous value is back before the next row
        // begins.
        ScopedEnv env("XDG_DATA_HOME", c.xdg ? xdg.c_str() : nullptr);
        // No dataDir is given here, which leaves the choice of path to the environment.
        Engine engine(EngineConfig{});
        EXPECT_EQ(Application::persistentDataPath(), c.expected);
        EXPECT_TRUE(Files::isDirectory(c.expected));
        EXPECT_EQ(modeOf(c.expected), 0700u);
    }
}

TEST(ApplicationTest, VersionAndNamesFromAppSettings) {
    struct Case {
        const char* file;  // nullptr: no App.json
        const char* version;
        const char* identifier;
        // Whether an error naming App.json is expected. A missing file is no error and yields the
        // defaults. A version of the wrong type is one, but costs only that field: the third row
        // still gets its identifier "id.only".
        bool error;
    };
    const Case cases[] = {
        {R"({"version": "2.3.1", "identifier": "com.example.game", "productName": "Game"})", "2.3.1",
         "com.example.game", false},
        {nullptr, "1.0", "", false},
        {R"({"version": 7, "identifier": "id.only"})", "1.0", "id.only", true},
        {"{broken", "1.0", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(none)");
        testsupport::TempContent content;
        // The file has to be in place before the Harness below starts its engine on this content
        // root.
        if (c.file) content.write("ProjectSettings/App.json", c.file);
        Harness::Options o;
        o.contentRoot = content.root();
        Harness h(o);
        EXPECT_EQ(Application::version(), c.version);
        EXPECT_EQ(Application::identifier(), c.identifier);
        // Compares only whether there was an error, so a row does not fix how many are logged.
        EXPECT_EQ(h.countLogs(LogLevel::Error, "App.json") > 0, c.error);
    }
}

// languageFromLocale needs no engine, as it works on the text alone. The rows cover an encoding
// after a dot, a modifier after '@', '-' in place of '_', and a language without a region. The
// region matters for Chinese: "zh_TW" is Traditional, while "zh_CN" and a bare "zh" are
// Simplified. A code that is not recognised gives Unknown, not English.
TEST(ApplicationTest, LanguageFromLocale) {
    struct Case {
        const char* locale;
        SystemLanguage expected;
    };
    // "C", "POSIX" and no locale: no language was chosen, which the game reads as English.
    const Case cases[] = {
        {"de_DE.UTF-8", SystemLanguage::German},      {"fi_FI", SystemLanguage::Finnish},
        {"C", SystemLanguage::English},               {"POSIX", SystemLanguage::English},
        {"", SystemLanguage::English},                {"C.UTF-8", SystemLanguage::English},
        {"en_GB.UTF-8", SystemLanguage::English},     {"fr_CA", SystemLanguage::French},
        {"sv_SE.ISO-8859-1", SystemLanguage::Swedish}, {"ru_RU.KOI8-R", SystemLanguage::Russian},
        {"ja_JP.eucJP", SystemLanguage::Japanese},    {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, {"zh", SystemLanguage::ChineseSimplified},
        {"pt_BR", SystemLanguage::Portuguese},        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"ca_ES@valencia", SystemLanguage::Catalan},  {"es", SystemLanguage::Spanish},
        {"it-IT", SystemLanguage::Italian},           {"xx_YY", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Application::languageFromLocale(c.locale), c.expected) << '"' << c.locale << '"';
    }
}

TEST(ApplicationTest, LanguageOrderOverrideAndSwitch) {
    // The variables name different languages so that the result shows which one was used: Finnish
    // can only come from LC_MESSAGES and German only from LANG.
    ScopedEnv all("LC_ALL", "");
    ScopedEnv messages("LC_MESSAGES", "fi_FI.UTF-8");
    ScopedEnv lang("LANG", "de_DE.UTF-8");
    {
        // The inner block ends this Harness before the loop below builds engines of its own.
        Harness h;
        EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Finnish);  // empty LC_ALL is skipped
        // The override wins over the locale until it is cleared, after which the locale's Finnish
        // shows again.
        Application::setSystemLanguage(SystemLanguage::Italian);
        EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Italian);
        Application::clearSystemLanguageOverride();
        EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Finnish);
    }
    struct Case {
        const char* value;
        SystemLanguage expected;
        bool error;
    };
    // The switch wins over the locale and ignores case. An unknown name logs an error and leaves
    // the Finnish that LC_MESSAGES asks for.
    const Case cases[] = {{"German", SystemLanguage::German, false},
                          {"spanish", SystemLanguage::Spanish, false},
                          {"Klingon", SystemLanguage::Finnish, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        int errors = 0;
        // Installed before the engine is built, so that errors logged during its construction are
        // counted too.
        Log::setSink([&](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error && text.find("language") != std::string::npos) ++errors;
        });
        EngineConfig config;
        config.switches = {{"language", c.value}};
        TempDir tmp;
        config.dataDir = tmp.path;
        Engine engine(config);
        EXPECT_EQ(Application::systemLanguage(), c.expected);
        EXPECT_EQ(errors > 0, c.error);
        // The sink holds a reference to this pass's error counter, so it must be removed before
        // the counter goes out of scope.
        Log::resetSink();
    }
}

TEST(ApplicationTest, OpenUrlAcceptsOnlyWebAndMailAddresses) {
    struct Case {
        const char* url;
        bool accepted;
    };
    // Accepted are http and https with "//" and something after it, and mailto with something
    // after the colon, whatever the case of the scheme. A space or a line break anywhere refuses
    // the address, as does a missing scheme.
    const Case cases[] = {
        {"https://example.com/page?x=1", true}, {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},          {"mailto:someone@example.com", true},
        {"file:///etc/passwd", false},          {"javascript:alert(1)", false},
        {"ftp://example.com", false},           {"https://", false},
        {"http:example.com", false},            {"mailto:", false},
        {"-help", false},                       {"example.com", false},
        {"https://example.com/a b", false},     {"https://example.com/\n", false},
        {"", false},
    };
    Harness h;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Clearing per row makes the count below belong to this address alone.
        h.clearLogs();
        EXPECT_EQ(Application::isOpenableURL(c.url), c.accepted);
        EXPECT_EQ(Application::openURL(c.url), c.accepted);
        // Both calls above have run by now, so exactly one line for a refused address also shows
        // that isOpenableURL logs no refusal itself.
        EXPECT_EQ(h.countLogs(LogLevel::Error, "openURL refused"), c.accepted ? 0 : 1);
    }
}

TEST(ApplicationTest, OpenUrlHeadlessOnlyLogsAndRunsNothing) {
    Harness h;
    // The file would appear only if a shell ran the commands in the address. ${IFS} stands where a
    // space would be, because an address with a real space is refused before it gets this far.
    const std::string marker = h.dataDir() + "/ran";
    // shell syntax in an address is just text to the opener; headless, nothing is started at all
    const std::string url = "https://example.com/;touch${IFS}" + marker + "&$(touch${IFS}" + marker + ")";
    EXPECT_TRUE(Application::openURL(url));
    EXPECT_TRUE(h.logged("openURL (headless, not opened): " + url));
    // One frame is run so that anything put off until later would have had its chance before the
    // check.
    h.step();
    EXPECT_FALSE(Files::exists(marker));
}

TEST(ApplicationTest, PauseQuitAndFrameRateForward) {
    Harness h;
    // Set through Application and read from the engine, then the other way round, so both
    // directions are covered.
    Application::setPaused(true);
    EXPECT_TRUE(h.engine().paused());
    Application::setPaused(false);
    EXPECT_FALSE(Application::isPaused());
    Application::setTargetFrameRate(30);
    EXPECT_EQ(Time::targetFrameRate(), 30);
    // This records a request that the engine reports; the Harness is still alive and usable
    // afterwards.
    Application::quit();
    EXPECT_TRUE(h.engine().quitRequested());
}

TEST(ApplicationTest, AdvertisingIdIsMadeOnceAndKept) {
    std::string first;
    TempDir data;
    // Each call starts a new engine on the same data folder. The caller holds it in a block, so it
    // is gone before the next one starts, as in separate runs of a game.
    auto boot = [&] {
        EngineConfig config;
        config.dataDir = data.path;
        return std::make_unique<Engine>(config);
    };
    {
        auto engine = boot();
        first = Application::advertisingIdentifier();
        // 32 hex digits and 4 hyphens. It is an assertion that stops the test, since the next
        // lines index into the string.
        ASSERT_EQ(first.size(), 36u);
        // The version digit opens the third group: 8 digits, a hyphen, 4 digits and a hyphen put
        // it at index 14.
        EXPECT_EQ(first[14], '4');  // random (version 4) UUID
        EXPECT_NE(first.find_first_of("89ab", 19), std::string::npos);
    }
    {
        auto engine = boot();
        EXPECT_EQ(Application::advertisingIdentifier(), first);  // read back from the data folder
        std::string got;
        int calls = 0;
        EXPECT_TRUE(Application::requestAdvertisingIdentifierAsync(
            [&](const std::string& id, bool tracking, const std::string& error) {
                got = id;
                ++calls;
                EXPECT_TRUE(tracking);
                EXPECT_TRUE(error.empty());
            }));
        EXPECT_EQ(calls, 0);  // never inside the call
        // The callback writes to locals of this block, so the frame that delivers it has to run
        // before the block ends.
        engine->frame();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got, first);
    }
    // Written while no engine is running. The next one must notice that the stored text is no
    // identifier and make a new one.
    ASSERT_TRUE(Files::writeAllText(data.path + "/advertising-id", "not an id"));
    {
        auto engine = boot();
        const std::string fresh = Application::advertisingIdentifier();
        EXPECT_EQ(fresh.size(), 36u);
        EXPECT_NE(fresh, first);
    }
}

// A test's scripted answers reach the callback as given, at the next frame; none brings the
// stand-in's own identifier back.
TEST(ApplicationTest, AdvertisingIdAnswersCanBeScripted) {
    TempDir data;
    EngineConfig config;
    config.dataDir = data.path;
    Engine engine(config);
    // In order: an empty identifier with tracking off, an identifier that is no UUID and still
    // passes unchanged, and a failure with its error text.
    const Application::AdvertisingIdAnswer answers[] = {{"", false, ""}, {"abc", true, ""}, {"", false, "unavailable"}};
    for (const auto& answer : answers) {
        Application::setAdvertisingIdentifierAnswer(answer);
        // Optional, because the first scripted answer equals an empty one; a plain struct could
        // not show whether the callback had run.
        std::optional<Application::AdvertisingIdAnswer> got;
        ASSERT_TRUE(Application::requestAdvertisingIdentifierAsync(
            [&](const std::string& id, bool tracking, const std::string& error) {
                got = Application::AdvertisingIdAnswer{id, tracking, error};
            }));
        EXPECT_FALSE(got);
        engine.frame();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->advertisingId, answer.advertisingId);
        EXPECT_EQ(got->trackingEnabled, answer.trackingEnabled);
        EXPECT_EQ(got->error, answer.error);
    }
    // Removing the script brings back the identifier that advertisingIdentifier returns.
    Application::setAdvertisingIdentifierAnswer(std::nullopt);
    std::string id;
    ASSERT_TRUE(Application::requestAdvertisingIdentifierAsync(
        [&](const std::string& answer, bool, const std::string&) { id = answer; }));
    engine.frame();
    EXPECT_EQ(id, Application::advertisingIdentifier());
    EXPECT_EQ(id.size(), 36u);
}
