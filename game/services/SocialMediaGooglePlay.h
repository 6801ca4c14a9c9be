#pragma once
// The Google Play Games log-in component (network 3): the platform's sign-in, its server auth code
// for the game server, the account link or switch, and the platform's achievement list.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/sdk/GameServices.h"
#include "game/services/SocialBase.h"

class SocialMediaGooglePlay : public SocialBase {
public:
    // kept across the in-place reload
    static inline bool _initOK = false;
    static inline bool _loggedIn = false;
    static inline bool _applicationReloaded = false;

    std::string myID;  // the signed-in player's id on the service
    std::shared_ptr<SocialMediaManager::SocialMediaAccount> myAccount =
        std::make_shared<SocialMediaManager::SocialMediaAccount>();  // made with the component
    // achievements
    std::string lastAchCheckID;
    bool checkingAchievements = false, loadingAchievements = false, waitingForAchievementReportDone = false;
    std::vector<engine::AchievementState> arrIAchievement;

    // The first frame: restores a linked session, tidies one left from before a reload, or tries
    // the log-in once for a player never linked.
    void start() override;

    bool initDone() const override { return _initOK; }
    // myAccount exists and the log-in holds, or the identity is linked and not logged out.
    bool loggedIn() const override;
    // Signs the service out when it was started, forgets the log-in and its token, marks the
    // account logged out and sets the UserData flag GoogleLoggedOut.
    void logOut() override;
    enums::SoMeNetworks someNetwork() const override { return enums::SoMeNetworks::GooglePlay; }
    void startAuthProcess(std::function<void()> callback) override;

    // The platform's sign-in (10 s of game time at most).
    engine::Routine loginToGooglePlay();
    void gplay_authCallback(bool success);
    // The log-in: sign-in, the server auth code, the server step, then link or switch.
    engine::Routine _authenticate(std::function<void()> callback);
    void accountLinked(const Network::PacketSomeLogin& reply);
    void accountPasswordReset(const Network::PacketSomeLogin& request, const Network::PacketSomeLogin& reply);

    void checkAchievementsClaimedOnGooglePlay();
    void callback_loadAchievements(const std::vector<engine::AchievementState>& achievements);

private:
    engine::Routine getServerAuthCode();
    bool codeAnswered_ = false;
};
