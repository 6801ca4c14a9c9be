/*
 * Keeps the options buttons, the stored player options and the audio mixers in step. An audio
 * toggle flips the cached volume, redraws its button, stores the flag and then writes the mixer.
 * LoadSettings goes from the stored flags to the mixers, and onEnable goes from the mixers to the
 * buttons, so LoadSettings has to run before the panel is enabled for the buttons to show the
 * stored choice. The log-in buttons are instead compared with the services in every update and
 * redrawn on a change.
 */
#include "game/ui/framework/SettingsOptions.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/base/AppState.h"
#include "game/base/AudioLoading.h"
#include "game/base/Loc.h"
#include "game/base/LocalizationUIElement.h"
#include "game/playerdata/UserData.h"
#include "game/services/Analytics.h"
#include "game/services/SocialMediaFacebook.h"
#include "game/services/SocialMediaGooglePlay.h"
#include "game/services/SocialMediaManager.h"

namespace {

constexpr const char* volumeParameter = "Volume";

UserData* userData() { return AppState::userData(); }

// Null before AudioLoading exists or when it has no such mixer; readVolume and writeVolume then do
// nothing.
engine::AudioMixer* musicMixer() { return AudioLoading::instance ? AudioLoading::instance->musicMixer.get() : nullptr; }
engine::AudioMixer* sfxMixer() { return AudioLoading::instance ? AudioLoading::instance->sfxMixer.get() : nullptr; }

// A mixer's "Volume"; the value is left as it was without a mixer.
void readVolume(const engine::AudioMixer* mixer, float& volume) {
    if (mixer) mixer->getFloat(volumeParameter, volume);
}
void writeVolume(engine::AudioMixer* mixer, float volume) {
    if (mixer) mixer->setFloat(volumeParameter, volume);
}

// The image a button shows: the first one among its children, else its own.
engine::Image* buttonImage(engine::GameObject* button) {
    // The children are searched in order, each with everything below it, and the first image found
    // is the one that changes.
    for (engine::Transform* child : button->transform()->children())
        if (auto* image = child->gameObject()->getComponentInChildren<engine::Image>(true)) return image;
    return button->getComponent<engine::Image>();
}

void showImage(const engine::Ref<engine::GameObject>& button, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!button) return;
    if (engine::Image* image = buttonImage(button.get())) image->setSprite(sprite);
}

// Through the label's text element, so that it keeps the text across language refreshes.
void showLabel(const engine::Ref<engine::Text>& label, Loc::ID id) {
    if (!label) return;
    const std::string text = Loc::getString(id);
    if (auto* element = label->getComponent<LocalizationUIElement>()) element->setText(text);
    else label->setText(text);
}

// A missing manager or service counts as logged out, so the button then offers the log-in.
bool facebookLoggedIn() {
    SocialMediaManager* m = SocialMediaManager::instance.get();
    return m && m->facebook && m->facebook->loggedIn();
}
bool googlePlayLoggedIn() {
    SocialMediaManager* m = SocialMediaManager::instance.get();
    return m && m->gplay && m->gplay->loggedIn();
}

}  // namespace

void SettingsOptions::onEnable() {
    readVolume(musicMixer(), _currentMusicVolume);
    readVolume(sfxMixer(), _currentSfxVolume);
    // The match is exact: 0 dB shows the active image and any other value the disabled one.
    showImage(MusicButton, _currentMusicVolume == onVolume ? ActiveImage : DisabledImage);
    showImage(SoundButton, _currentSfxVolume == onVolume ? ActiveImage : DisabledImage);
    const UserData* ud = userData();
    // Without user data the notifications are shown as off.
    const bool push = ud && ud->getInt(UserData::IntValues::PushNotificationsEnabled) == 1;
    showImage(DisableNotificationsButton, push ? ActiveImage : DisabledImage);
}

void SettingsOptions::start() {
    // the opposite of the present states, so that the display steps draw both buttons
    prev_fb_state = !facebookLoggedIn();
    prev_gp_state = !googlePlayLoggedIn();
    const UserData* ud = userData();
    // The permission is read only here, so a change to it while the panel lives is not followed.
    if (ud && ud->getInt(UserData::IntValues::FacebookLoginAllowed) == 1) {
        facebookDisplayStep();
    } else {
        // The display steps change only the image and the label, so later updates do not bring a
        // button hidden here back.
        if (FacebookButton) FacebookButton->setActive(false);
        if (FbShareLink) FbShareLink->setActive(false);
    }
    googlePlayDisplayStep();
}

// Polled, because the log-in and log-out commands go to the services and send nothing to this
// component.
void SettingsOptions::update() {
    googlePlayDisplayStep();
    facebookDisplayStep();
}

void SettingsOptions::facebookDisplayStep() {
    const bool state = facebookLoggedIn();
    // Without this test the sprite and the localized label would be set again in every frame.
    if (state == prev_fb_state) return;
    showImage(FacebookButton, state ? FbDisconnectImage : FbConnectImage);
    // The label names what a press will do, not the present state: a logged-in player reads the
    // log-out text.
    showLabel(fbLoginToggleText, state ? Loc::ID::button_fb_logout : Loc::ID::button_fb_login);
    prev_fb_state = state;
}

void SettingsOptions::googlePlayDisplayStep() {
    const bool state = googlePlayLoggedIn();
    if (state == prev_gp_state) return;
    showImage(GooglePlayButton, state ? GooglePlayDisconnectImage : GooglePlayConnectImage);
    showLabel(googlePlayLoginToggleText, state ? Loc::ID::text_logoutgameservices : Loc::ID::button_gameservices);
    prev_gp_state = state;
}

namespace {
// One audio toggle: any value but exactly -80 dB counts as on and switches off.
void toggleChannel(float& current, const engine::Ref<engine::GameObject>& button,
                   const std::shared_ptr<engine::Sprite>& onImage, const std::shared_ptr<engine::Sprite>& offImage,
                   UserData::IntValueFlag flag, engine::AudioMixer* mixer) {
    // For example, 0 becomes -80 and shows the off image, and the next press takes -80 back to 0.
    // The test is against the off value, so a press always lands on one of the two.
    const bool turnOff = current != SettingsOptions::offVolume;
    // This is a reference to the caller's cached volume, so the next press starts from the value
    // set here.
    current = turnOff ? SettingsOptions::offVolume : SettingsOptions::onVolume;
    showImage(button, turnOff ? offImage : onImage);
    // The stored flag means "off", the reverse of what the button shows. Without user data the
    // sound still changes, but the choice is not stored.
    if (UserData* ud = userData()) ud->setIntFlag(flag, turnOff);
    writeVolume(mixer, current);
}
}  // namespace

void SettingsOptions::ToggleMusic() {
    toggleChannel(_currentMusicVolume, MusicButton, ActiveImage, DisabledImage, UserData::IntValueFlag::MusicOff,
                  musicMixer());
}

void SettingsOptions::ToggleSound() {
    toggleChannel(_currentSfxVolume, SoundButton, ActiveImage, DisabledImage, UserData::IntValueFlag::SoundsOff,
                  sfxMixer());
}

void SettingsOptions::ToggleNotifications() {
    UserData* ud = userData();
    if (!ud) return;
    // Any stored value but 1 counts as off and becomes 1; a stored 1 becomes 0.
    const int value = ud->getInt(UserData::IntValues::PushNotificationsEnabled) != 1 ? 1 : 0;
    ud->setInt(UserData::IntValues::PushNotificationsEnabled, value);
    showImage(DisableNotificationsButton, value == 1 ? ActiveImage : DisabledImage);
    // Analytics is restarted with the new choice after it has been stored.
    Analytics::RestartDDNA(value == 1);
}

// Static, so it can be called with no settings panel in the scene. An existing panel with an empty
// address also gives the default.
std::string SettingsOptions::currentEulaURL() {
    const SettingsOptions* s = instance.get();
    return s && !s->eulaURL.empty() ? s->eulaURL : defaultEulaURL;
}

std::string SettingsOptions::currentPrivacyURL() {
    const SettingsOptions* s = instance.get();
    return s && !s->privacyURL.empty() ? s->privacyURL : defaultPrivacyURL;
}

void SettingsOptions::OpenEULA() { engine::Application::openURL(eulaURL); }
void SettingsOptions::OpenPrivacy() { engine::Application::openURL(privacyURL); }
void SettingsOptions::OpenSupport() { engine::Application::openURL(supportURL); }

// Without user data both mixers keep their volumes. The cached volumes and button images are not
// touched here; they follow at the next onEnable.
void SettingsOptions::LoadSettings() {
    const UserData* ud = userData();
    if (!ud) return;
    writeVolume(musicMixer(), ud->getIntFlag(UserData::IntValueFlag::MusicOff) ? offVolume : onVolume);
    writeVolume(sfxMixer(), ud->getIntFlag(UserData::IntValueFlag::SoundsOff) ? offVolume : onVolume);
}

// The cached volumes and last shown log-in states are not registered: they are run-time state,
// filled in onEnable and start.
ENGINE_REGISTER(SettingsOptions) {
    t.base<engine::Behaviour>();
    t.field("MusicButton", &SettingsOptions::MusicButton);
    t.field("SoundButton", &SettingsOptions::SoundButton);
    t.field("DisableNotificationsButton", &SettingsOptions::DisableNotificationsButton);
    t.field("FacebookButton", &SettingsOptions::FacebookButton);
    t.field("FbShareLink", &SettingsOptions::FbShareLink);
    t.field("GooglePlayButton", &SettingsOptions::GooglePlayButton);
    t.field("ActiveImage", &SettingsOptions::ActiveImage);
    t.field("DisabledImage", &SettingsOptions::DisabledImage);
    t.field("FbConnectImage", &SettingsOptions::FbConnectImage);
    t.field("FbDisconnectImage", &SettingsOptions::FbDisconnectImage);
    t.field("GooglePlayConnectImage", &SettingsOptions::GooglePlayConnectImage);
    t.field("GooglePlayDisconnectImage", &SettingsOptions::GooglePlayDisconnectImage);
    t.field("fbLoginToggleText", &SettingsOptions::fbLoginToggleText);
    t.field("googlePlayLoginToggleText", &SettingsOptions::googlePlayLoginToggleText);
    t.field("eulaURL", &SettingsOptions::eulaURL);
    t.field("privacyURL", &SettingsOptions::privacyURL);
    t.field("supportURL", &SettingsOptions::supportURL);
    t.method("ToggleMusic", &SettingsOptions::ToggleMusic);
    t.method("ToggleSound", &SettingsOptions::ToggleSound);
    t.method("ToggleNotifications", &SettingsOptions::ToggleNotifications);
    t.method("OpenEULA", &SettingsOptions::OpenEULA);
    t.method("OpenPrivacy", &SettingsOptions::OpenPrivacy);
    t.method("OpenSupport", &SettingsOptions::OpenSupport);
    t.method("OpenCredits", &SettingsOptions::OpenCredits);
}
