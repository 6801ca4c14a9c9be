#pragma once
// Services of the running application: its data folder, version and names, the system language,
// opening links, quitting, pausing, the frame-rate target and the advertising identifier.
// Main thread only, with a running engine.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/SystemLanguage.h"

namespace engine {

class Application {
public:
    // The engine's --data-dir when given, else $XDG_DATA_HOME/skidlark or ~/.local/share/skidlark.
    // Created (owner-only, 0700) on first use.
    static const std::string& persistentDataPath();
    // The folder used when no --data-dir is given (not created here; needs no running engine).
    static std::string defaultDataPath();

    // From ProjectSettings/App.json of the content root: {"version", "identifier", "productName"}.
    static const std::string& version();     // "1.0" when not given
    static const std::string& identifier();  // "" when not given
    static const std::string& productName(); // "Skidlark" when not given

    // The override set in code, else the switch --set language=Name, else the locale of
    // LC_ALL, LC_MESSAGES or LANG (the first one set).
    static SystemLanguage systemLanguage();
    static void setSystemLanguage(SystemLanguage language);
    static void clearSystemLanguageOverride();
    // "de_DE.UTF-8" -> German. "C", "POSIX" and an empty locale mean no choice was made: English,
    // the language of a system that names none. An unknown language is Unknown.
    static SystemLanguage languageFromLocale(std::string_view locale);

    static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
    static bool isEditor() { return false; }

    // There is no probe of the network: the value is what was set (reachable by default).
    static NetworkReachability internetReachability();
    static void setInternetReachability(NetworkReachability reachability);

    // Opens an http, https or mailto address with the desktop's opener, started without a shell and
    // with the address as its one argument. Anything else is refused with an error line. Headless,
    // the address is only logged. true when the address was accepted.
    static bool openURL(const std::string& url);
    // The check openURL applies; the reason when refused.
    static bool isOpenableURL(const std::string& url, std::string* why = nullptr);

    static void quit();
    // Pause and resume: every active behaviour hears onApplicationPause.
    static void setPaused(bool paused);
    static bool isPaused();
    static bool runInBackground();
    static void setRunInBackground(bool run);
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);

    // A stand-in for the phone's advertising id: a random UUID made once from the system's secure
    // random source and kept in the data folder.
    static const std::string& advertisingIdentifier();
    using AdvertisingIdCallback = std::function<void(const std::string& advertisingId, bool trackingEnabled,
                                                     const std::string& error)>;
    // Answers on the main thread at the next frame. true: a request was made.
    static bool requestAdvertisingIdentifierAsync(AdvertisingIdCallback callback);
    // A test setting: the answer every later request gives in place of the stand-in's own
    // identifier (an empty or short identifier, or an error text, as a phone may answer); none
    // goes back to the stand-in. Kept for the running engine.
    struct AdvertisingIdAnswer {
        std::string advertisingId;
        bool trackingEnabled = true;
        std::string error;
    };
    static void setAdvertisingIdentifierAnswer(std::optional<AdvertisingIdAnswer> answer);
};

}  // namespace engine
