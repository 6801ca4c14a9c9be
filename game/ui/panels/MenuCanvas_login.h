#pragma once
// The nickname panel of the first start (panel 26): made straight from its template after the
// first run while the player still has the anonymous name. It waits a moment (and, once per
// player, for the Google Play Games link), then asks for a name; the name command and the server's
// answers report back here. A registered name closes it, and its end opens the login calendar.

#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/scene/Ref.h"
#include "game/net/NetworkEnums.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Text;
}

class MenuCanvas_login : public GUIPanelBase {
public:
    engine::Ref<engine::GameObject> loading_animation;  // the running wait animation, while a name is sent
    engine::Ref<engine::Text> Text_racoon;              // the guide's speech text
    std::vector<engine::Ref<engine::GameObject>> EnableAfterLoadingObjects;
    engine::Ref<engine::GameObject> Animation_Hunter;  // shown during the wait
    float WaitGoogleLoginTime = 6;                     // seconds until the content shows

    void start() override;
    void init() override;
    void update() override;
    void updateUI(const std::string& arg) override;
    void destroyed() override;

    // A name was sent: the wait animation runs until the answer.
    void loginOngoing();
    // A name the game refuses itself; the later reason's text wins.
    void nickIsBad(bool tooShort, bool tooLong, bool anonused);
    // The answer to a name: a registered one closes the panel, anything else is reported.
    void loginDone(enums::LoginClient result);

    // The name typed on the panel: checked, then sent, and the answer shown on the panel the game
    // keeps open. Without networking any name is taken at once.
    static void confirmNick(const std::string& typed);
    // The login panel the game keeps open, if any.
    static MenuCanvas_login* current();

private:
    engine::Routine linkGooglePlay();
    bool contentShown_ = false;
};
