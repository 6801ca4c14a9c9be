#pragma once
// The Facebook log-in component (network 2): the SDK's start (restoring a remembered session), its
// log-in screen, the account link or switch through the game server, and the extras around the
// game: sharing the store page or the run's picture, inviting friends and the friend list the
// friends highscore list is built from.

#include <functional>
#include <memory>
#include <string>

#include "engine/loop/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/sdk/FacebookService.h"
#include "game/services/SocialBase.h"

class SocialMediaFacebook : public SocialBase {
public:
    using ShareCallback = std::function<void(const engine::SocialShareReply&)>;

    // kept across the in-place reload
    static inline bool _initOK = false;
    static inline bool _loggedIn = false;
    static inline bool _applicationReloaded = false;

    std::string userID, userEmail, userName, userGender;
    int userAgeMin = 0;
    bool automaticLoginRunning = false;  // the SDK start runs without a log-in routine
    std::shared_ptr<SocialMediaManager::SocialMediaAccount> myAccount =
        std::make_shared<SocialMediaManager::SocialMediaAccount>();  // made with the component
    engine::Ref<engine::GameObject> tapBlock;  // shown while a picture share runs

    // authored settings: the store page, the share's description and the invite's addresses
    static constexpr const char* defaultStorePageUrl = "https://play.google.com/store/apps/details?id=com.Tarnix.Skidlark";
    std::string storePageUrl = defaultStorePageUrl;
    std::string shareDescription = "Get Skidlark from tarnix.com and ride the wildest office chair downhill!";
    std::string appLinkUrl = "https://fb.me/skidlark";
    std::string invitePreviewImageUrl = "https://tarnix.com/skidlark/invite.png";

    // The first frame: restores a linked session, or logs out one that does not belong here.
    void start() override;

    bool initDone() const override { return _initOK; }
    // myAccount exists and the log-in holds.
    bool loggedIn() const override;
    // Forgets the log-in, marks the account logged out (UserData flag FacebookLoggedOut) and logs the
    // service out; when not logged in, only logs out a session the service still holds.
    void logOut() override;
    enums::SoMeNetworks someNetwork() const override { return enums::SoMeNetworks::Facebook; }
    void startAuthProcess(std::function<void()> callback) override;

    // Starts the SDK; false when it has started already.
    bool tryStartInit();
    void OnInitComplete();
    // The log-in screen with the read permissions.
    void CallFBLogin();
    void HandleResult_LOGIN(const engine::FacebookLoginResult& result);
    // Why a log-in result failed ("cancelled", "empty reply" or its error), empty on success.
    static std::string checkResult(const engine::FacebookLoginResult& result);
    // The log-in: the SDK's start, its screen when not linked, the server step, link or switch.
    engine::Routine _authenticate(std::function<void()> callback);
    void accountLinked(const Network::PacketSomeLogin& reply);
    void accountPasswordReset(const Network::PacketSomeLogin& request, const Network::PacketSomeLogin& reply);

    // ---- extras ----
    void OnFbShareLink(ShareCallback callback);
    void OnFbSharePic(engine::GameObject* blocker, ShareCallback callback);
    void OnFbInvite(ShareCallback callback);
    // Starts the friend-list fetch (FbGetFriends).
    void OnFbGetFriends();
    // Fetches the player's friends into the packet layer's friend list, then tells the open panels
    // "highscores".
    engine::Routine FbGetFriends();
    void FBFriendsCallback(const engine::GraphReply& reply);
    // Asks for the publish permission unless the token holds it.
    engine::Routine LoginForPublish();
    void StartTapBlock();
    void StopTapBlock();

private:
    // Takes the current access token as the token for the game server.
    void parsePermissions();
    // Waits while the log-in screen is up, at most 10 s of game time (then ErrorTimeout).
    engine::Routine waitWhileConnecting(bool endPauseOnTimeout);
    engine::Routine shareLink(ShareCallback callback);
    engine::Routine invite(ShareCallback callback);
    engine::Routine sharePicture(ShareCallback callback);
    void SharePicOnFacebook(ShareCallback callback);
};
