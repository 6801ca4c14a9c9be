#include "game/services/Highscores.h"

#include "game/services/SocialMediaFacebook.h"

void Highscores::updateFriendHighscores() {
    if (!SocialMediaFacebook::_loggedIn) return;
    if (friendHighScores) {
        wantToUpdateFriendHighscores = true;
        return;
    }
    // the friend-list fetch comes with the Facebook client; until then the wish waits
    if (!waitingForFacebookFriends) waitingForFacebookFriends = true;
}

void Highscores::cancelUpdateFriendHighscores() { wantToUpdateFriendHighscores = false; }
