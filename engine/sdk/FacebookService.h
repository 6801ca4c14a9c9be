/*
 * Declares the interface through which the game talks to the social network, and the plain data
 * types its calls take and return. A caller initialises the service, logs in, and then reads the
 * token or sends requests, each answered through its own callback. Reply types start out as
 * failures, so a reply nobody filled in is not mistaken for a success. Log-in and sharing use a
 * three-way outcome, because a player who cancels has not met an error; graph and picture replies
 * use a plain ok flag.
 */
#pragma once
// The social network: log-in, access token, graph requests, profile pictures, link sharing and app
// invites. Every callback runs on the main thread, in a later frame than the call that caused it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"

namespace engine {

// Declared only, which is enough for the shared_ptr below and keeps the rendering header out of
// this one.
class Texture2D;

ENGINE_ENUM(SocialOutcome, int, Success = 0, Cancelled = 1, Failed = 2);

struct AccessToken {
    std::string userId;
    std::string tokenString;  // a secret: never log it
    std::chrono::system_clock::time_point expiry;
    std::vector<std::string> permissions;
    // True on an exact, case-sensitive match in permissions. The expiry is not looked at, so an
    // expired token still reports its permissions.
    bool hasPermission(const std::string& permission) const;
};

struct FacebookLoginResult {
    SocialOutcome outcome = SocialOutcome::Failed;
    std::optional<AccessToken> token;  // on success
    std::string error;                 // on failure
};

struct GraphFormField {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::vector<std::uint8_t> bytes;
};

// The path carries its query string with it; there is no separate field for parameters.
struct GraphRequest {
    std::string path;               // "/me/friends?fields=id"
    std::string method = "GET";     // or "POST"
    std::vector<GraphFormField> form;
};

struct GraphReply {
    bool ok = false;
    nlohmann::json data;  // the parsed reply
    std::string rawText;
    std::string error;
};

struct ProfilePictureReply {
    bool ok = false;
    // Shared ownership: the receiver keeps the texture alive by holding on to this pointer. Null
    // unless ok.
    std::shared_ptr<Texture2D> texture;
    std::string error;
};

struct SocialShareReply {
    SocialOutcome outcome = SocialOutcome::Failed;
    std::string postId;
    std::string error;
};

class FacebookService {
public:
    virtual ~FacebookService() = default;

    virtual void init(std::function<void()> initComplete) = 0;
    virtual bool isInitialized() const = 0;
    virtual void activateApp() = 0;

    virtual void logInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const FacebookLoginResult&)> callback) = 0;
    virtual void logInWithPublishPermissions(const std::vector<std::string>& permissions,
                                             std::function<void(const FacebookLoginResult&)> callback) = 0;
    virtual bool isLoggedIn() const = 0;
    // Returns a copy, so a token kept by the caller does not follow later log-ins or a log-out.
    virtual std::optional<AccessToken> accessToken() const = 0;
    virtual void logOut() = 0;

    virtual void graphRequest(const GraphRequest& request, std::function<void(const GraphReply&)> callback) = 0;
    virtual void profilePicture(const std::string& userId, int width, int height,
                                std::function<void(const ProfilePictureReply&)> callback) = 0;
    virtual void shareLink(const std::string& url, const std::string& title, const std::string& description,
                           std::function<void(const SocialShareReply&)> callback) = 0;
    virtual void appInvite(const std::string& appLinkUrl, const std::string& previewImageUrl,
                           std::function<void(const SocialShareReply&)> callback) = 0;
};

}  // namespace engine
