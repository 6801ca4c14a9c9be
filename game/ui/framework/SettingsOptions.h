#pragma once
// The options block of the settings panel: the music, sound-effect and push-notification toggles,
// the Facebook and Google Play Games log-in buttons with their labels, and the links to the
// maker's web pages. The player's options live in UserData and in the two mixers of AudioLoading;
// this component only shows and flips them. The command handlers call the Toggle and Open
// operations on the component of the object that sent the command.

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/base/SceneSingleton.h"

class SettingsOptions : public SceneSingleton<SettingsOptions> {
public:
    static constexpr float onVolume = 0;     // dB
    static constexpr float offVolume = -80;  // dB

    // authored: the panel's buttons; each shows an image found among its children
    engine::Ref<engine::GameObject> MusicButton;
    engine::Ref<engine::GameObject> SoundButton;
    engine::Ref<engine::GameObject> DisableNotificationsButton;
    engine::Ref<engine::GameObject> FacebookButton;
    engine::Ref<engine::GameObject> FbShareLink;
    engine::Ref<engine::GameObject> GooglePlayButton;
    // authored: the on and off images of the three toggles, and the log-in button images
    std::shared_ptr<engine::Sprite> ActiveImage;
    std::shared_ptr<engine::Sprite> DisabledImage;
    std::shared_ptr<engine::Sprite> FbConnectImage;
    std::shared_ptr<engine::Sprite> FbDisconnectImage;
    std::shared_ptr<engine::Sprite> GooglePlayConnectImage;
    std::shared_ptr<engine::Sprite> GooglePlayDisconnectImage;
    // authored: the log-in labels; each carries a LocalizationUIElement
    engine::Ref<engine::Text> fbLoginToggleText;
    engine::Ref<engine::Text> googlePlayLoginToggleText;
    // authored settings: the maker's web pages
    static constexpr const char* defaultEulaURL = "https://www.skidlark.example/terms";
    static constexpr const char* defaultPrivacyURL = "https://www.skidlark.example/privacy";
    std::string eulaURL = defaultEulaURL;
    std::string privacyURL = defaultPrivacyURL;
    std::string supportURL = "https://www.skidlark.example/";

    // as last read from or written to the mixers, in dB
    float _currentSfxVolume = 0;
    float _currentMusicVolume = 0;
    // the last shown log-in state of each service
    bool prev_fb_state = false;
    bool prev_gp_state = false;

    // Reads the mixers and shows the three toggles.
    void onEnable() override;
    // Forces both log-in buttons to be drawn; hides the Facebook button and the share link unless
    // the player may use Facebook (UserData FacebookLoginAllowed is 1).
    void start() override;
    // Follows the log-in states.
    void update() override;

    void ToggleMusic();
    void ToggleSound();
    void ToggleNotifications();
    void OpenEULA();
    void OpenPrivacy();
    void OpenSupport();
    void OpenCredits() {}

    // Sets both mixers from the player's stored options (flags MusicOff and SoundsOff).
    static void LoadSettings();
    // The terms and privacy addresses of the settings while they exist, else their defaults
    // (for the pages that link to them outside the settings panel).
    static std::string currentEulaURL();
    static std::string currentPrivacyURL();

private:
    void facebookDisplayStep();
    void googlePlayDisplayStep();
};
