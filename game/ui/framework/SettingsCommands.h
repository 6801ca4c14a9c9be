#pragma once
// The settings, social, sharing and highscore rows of the command table, and the first start's
// name command.

#include <string_view>

class EventHandler;

// Fills those rows of the dispatcher's table.
void setSettingsAndSocialRows(EventHandler& handler);

// What the game itself says of a typed name before it goes to the server.
struct NickCheck {
    bool tooShort = false;
    bool tooLong = false;
    bool anonused = false;  // the anonymous players' prefix
    bool ok() const { return !tooShort && !tooLong && !anonused; }
};
// Names are 3 to 21 characters and never begin with the anonymous prefix "ANON".
NickCheck checkNick(std::string_view nick);
