#pragma once
// The cache of the two highscore lists kept on the game server (the global list and the player's
// Facebook friends), owned by Main. Setting timeUntilHighscoresUpdate to 0 forces the next
// global request.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
struct SocialShareReply;
}
namespace Network {
struct HighscoreList;
}

class Highscores {
public:
    struct HighScoresData {
        HighScoresData(std::shared_ptr<engine::Sprite> icon, std::string name, int32_t score, int32_t rank)
            : icon(std::move(icon)), name(std::move(name)), score(score), rank(rank) {}

        std::shared_ptr<engine::Sprite> icon;
        std::string name;
        int32_t score = 0;
        int32_t rank = 0;
        int64_t userId = 0;  // set after construction
    };
    // A list in server order; the player's own entry is an empty slot.
    using List = std::vector<std::shared_ptr<HighScoresData>>;

    std::optional<List> friendHighScores;  // none until the first friends list
    List globalHighScores;
    std::shared_ptr<HighScoresData> myHighscore;  // the player's entry as the server last reported it
    bool waitingForFacebookFriends = false;
    bool wantToUpdateFriendHighscores = false;
    float timeSinceFriendScoresUpdate = std::numeric_limits<float>::infinity();
    float timeUntilHighscoresUpdate = 0;  // seconds to the next global request

    // The request timers, with the unscaled seconds since the last call: a wanted friends request at
    // most every 5 s once the friend list is known; the global list every 300 s while logged in
    // (5 s after a failed send).
    void Update(float elapsedSeconds);
    // After the Facebook log-in button's routine: with networking on and no friend list yet, asks
    // for the friends list.
    void ActionFacebookLogin();
    // Asks for the friends list: nothing unless Facebook is logged in; with the friend list known
    // the request is wanted, otherwise the game waits for the friend list.
    void updateFriendHighscores();
    // Drops a wanted friends request.
    void cancelUpdateFriendHighscores();
    // A list reply arrived: it replaces the friends or the global list (with the player's entry, when
    // the reply carries one), every entry with the icon, and the open panels are told
    // "highscores_data_received".
    void listArrived(Network::HighscoreList&& list, const std::shared_ptr<engine::Sprite>& icon);

    // A Facebook share ended (done, cancelled or failed alike): the blocker goes, the open panels
    // are told "fb_share" and the share's pause exception ends.
    static void ActionFbShareResultHandler(const engine::SocialShareReply& result);
    // The share sheet was handed the share: the open panels are told "native_share".
    static void ActionNativeShareResultHandler(bool give_reward);
};
