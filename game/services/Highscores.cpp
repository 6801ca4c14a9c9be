/*
 * Keeps the friends and global lists current by polling from Update and storing what listArrived
 * receives. A friends refresh travels through two flags: updateFriendHighscores sets either the
 * waiting or the wanted flag, and Update turns waiting into wanted, then sends. The replies come
 * back through listArrived, which tells the panels once the new data is stored.
 */
#include "game/services/Highscores.h"

#include "game/base/FeatureOnOff.h"
#include "game/base/Settings.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketGetHighscores.h"
#include "game/services/SocialMediaFacebook.h"
#include "game/services/SocialMediaManager.h"
#include "game/ui/framework/GUIPanels.h"

namespace {
bool networking() {
    return Settings::instance && Settings::instance->features && Settings::instance->features->networking;
}
SocialMediaFacebook* facebook() {
    return SocialMediaManager::instance ? SocialMediaManager::instance->facebook.get() : nullptr;
}
bool facebookLoggedIn() {
    SocialMediaFacebook* f = facebook();
    return f && f->loggedIn();
}
// An empty friend list counts as not known yet.
bool friendListKnown() {
    NetworkPacketHandler* h = NetworkPacketHandler::_instance.get();
    return h && !h->listFacebookFriends.empty();
}
}  // namespace

void Highscores::listArrived(Network::HighscoreList&& list, const std::shared_ptr<engine::Sprite>& icon) {
    auto entry = [&icon](Network::HighscoreList::Entry& e) {
        auto data = std::make_shared<HighScoresData>(icon, std::move(e.name), e.score, e.rank);
        data->userId = e.userId;
        return data;
    };
    // Empty slots keep their index: with the second of three entries missing, slots 0 and 2 are
    // filled and slot 1 stays null.
    List entries(list.entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (list.entries[i]) entries[i] = entry(*list.entries[i]);
    if (list.friendsOnly) {
        // Even an empty reply gives the optional a value, so ActionFacebookLogin stops asking.
        friendHighScores = std::move(entries);
    } else {
        // A reply without the player's entry leaves the previous one in place.
        if (list.own) myHighscore = entry(*list.own);
        globalHighScores = std::move(entries);
    }
    GUIPanels::updateAllPanelsData("highscores_data_received");
}

void Highscores::Update(float elapsed) {
    timeSinceFriendScoresUpdate += elapsed;
    if (waitingForFacebookFriends && friendListKnown() && facebookLoggedIn() && NetworkPacketHandler::isLoggedIn()) {
        waitingForFacebookFriends = false;
        wantToUpdateFriendHighscores = true;
    }
    // The timer starts at infinity, so the first wanted request goes out without the 5 s wait.
    if (wantToUpdateFriendHighscores && timeSinceFriendScoresUpdate >= 5) {
        wantToUpdateFriendHighscores = false;
        timeSinceFriendScoresUpdate = 0;
        if (friendListKnown()) NetworkPacketHandler::sendGetHighscores(true, true);
    }
    if (!networking()) return;
    timeUntilHighscoresUpdate -= elapsed;
    // While logged out the countdown keeps falling below zero, so the request goes out on the
    // first Update after log-in.
    if (timeUntilHighscoresUpdate <= 0 && NetworkPacketHandler::isLoggedIn())
        timeUntilHighscoresUpdate = NetworkPacketHandler::sendGetHighscores(false, false) ? 300 : 5;
}

void Highscores::ActionFacebookLogin() {
    if (networking() && !friendHighScores) updateFriendHighscores();
}

void Highscores::updateFriendHighscores() {
    if (!facebookLoggedIn() || !networking()) return;
    if (friendListKnown()) {
        wantToUpdateFriendHighscores = true;
        return;
    }
    // Prevents a second friend fetch while one is awaited.
    if (waitingForFacebookFriends) return;
    waitingForFacebookFriends = true;
    if (SocialMediaFacebook* f = facebook()) f->OnFbGetFriends();
}

void Highscores::cancelUpdateFriendHighscores() { wantToUpdateFriendHighscores = false; }

void Highscores::ActionFbShareResultHandler(const engine::SocialShareReply&) {
    if (SocialMediaFacebook* f = facebook()) f->StopTapBlock();
    GUIPanels::updateAllPanelsData("fb_share");
    SocialMediaManager::setIgnoreApplicationPause(false, Gval::IgnoreApplicationPauseReason::FacebookImageShare);
}

void Highscores::ActionNativeShareResultHandler(bool) { GUIPanels::updateAllPanelsData("native_share"); }
