#pragma once
// The start-up: brings the game from a cold start to the main menu behind the loading screen.
// One routine runs the stages in order: the local database, the translations, the server log-in
// (with networking on), the vehicle, rider and enemy records and the save migration, the consent
// gate, the game-services link, the outside services, the scenes "init" and "MainMenu", and the
// hand-over to the menu. The progress bar moves by each stage's weight and time estimate.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/loop/AsyncOperation.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Slider;
class Text;
}

class Loading : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(LoadProgress, int,
        Start = 0,
        LoadDatabase1 = 1,
        LoadTranslations = 2,
        LoadDatabase2 = 3,
        ConnectedToServer = 4,
        GooglePlayLinked = 5,
        PluginsStarted = 6,
        SceneLoadDone = 7,
        SceneActivated = 8,
        SceneLoadDoneMainMenu = 9,
        SceneActivatedMainMenu = 10,
        Done = 11);

    struct LoadProgressInfo {
        int estimatedMillis = 0;
        int actualMillis = 0;
        float weight = 0;
    };

    // The running loader; none before and after the start-up.
    static inline engine::Ref<Loading> instance;

    // ---- authored ----
    engine::Ref<engine::Slider> slider;  // its parent object is the loading canvas
    engine::Ref<engine::GameObject> text;
    engine::Ref<engine::GameObject> backGroundImage;
    engine::Ref<engine::GameObject> logo;
    engine::Ref<engine::GameObject> game_logo;
    engine::Ref<engine::GameObject> main;
    engine::Ref<engine::Text> checkInternetConnectionText;
    bool printLoadTimes = false;
    engine::Ref<engine::Animator> Image_runnning_hunter;
    std::shared_ptr<engine::GameObject> StandaloneCanvas_AcceptPolicies;

    // ---- state ----
    std::array<LoadProgressInfo, 11> loadInfos{};
    LoadProgress currentProgress = LoadProgress::Start;
    float timeEnterState = 0;
    float sliderValue = 0;
    bool flyHunter = false;
    std::shared_ptr<engine::AsyncOperation> loadScene;
    bool GDPRPoliciesAccepted = false;
    bool AntiAliasingForcedOnDuringTutorial = false;
    bool FireBaseMessagingRegistrationIdReceveid = false;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    engine::Routine initLoad();
    void loadDone(LoadProgress p);
    void updateLoadInfos(bool databaseLoadDone);
    int getEstimateLoadTime(int stage) const;
    float getProgressIncrement(int stage) const;
    float getSliderValue() const { return sliderValue; }
    // What the bar shows now.
    float barValue() const;
    void loadTranslations();
    engine::Routine applySettingsFromDatabase();
    engine::Routine waitConnectedToServer(float maxTimeSeconds);
    // The kept-alive "network" object under Main's: the connection manager with the configured
    // server host name and game port, and the game's packet handler.
    static engine::GameObject* createPacketHandler();
    engine::Routine tryLinkGooglePlay();
    engine::Routine initializePlugins(int64_t userId);
    engine::Routine game_logo_show();
    // Called by the consent canvas when the player passed it.
    void UserAcceptedPolicies(int userAge);
    void InitializeFirebaseCloudMessaging(bool);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& message) {}
    void printActualLoadTimes() const;
    void setText(const std::string& s);
    bool checkIfNeedToLoadScene(const std::string&) const { return false; }
    void quit();
    // Starts an in-place reload of the game unless one runs (used when a social log-in switches
    // the account).
    static void doApplicationReload();

    // ---- the records of the kinds and the save migration ----
    static void setVehicleDatas();
    static void setCharacterDatas();
    static void checkUserDataVersion();

private:
    static float now();
    // Releases the resources nothing references any more; ends when that is done.
    engine::Routine releaseUnusedResources();
};
