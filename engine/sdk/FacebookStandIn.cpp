/*
 * Plays the social network from the configuration. Calls are logged, their setting is looked up,
 * and a reply is handed to deliver() to run in a later frame; where the setting is missing, no
 * callback is made. token_ is the log-in state shared by the methods: init() may restore it, a
 * successful log-in replaces it and logOut() clears it. Both log-in calls go through logIn(), and
 * sharing and invites both go through shareReply(). Graph, picture and share requests do not look
 * at token_, so they are answered without a log-in as well.
 */
#include "engine/sdk/FacebookStandIn.h"

#include <algorithm>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/app/WallClock.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Used for session, login and publishLogin alike, so all three accept the same keys.
void checkLogin(StandInConfigCheck& n) {
    n.keys({"result", "error", "userId", "token", "expiresInSeconds", "permissions"})
        .oneOf("result", {"success", "cancel", "error"})
        .text("error")
        .text("userId")
        .text("token")
        .number("expiresInSeconds")
        .textList("permissions");
}

void checkShare(StandInConfigCheck& n) {
    n.keys({"result", "postId", "error"}).oneOf("result", {"success", "cancel", "error"}).text("postId").text("error");
}

// A picture path from the configuration: relative, inside the data folder, a .png.
bool safePicturePath(const std::string& p) {
    // An empty path or one starting at the root is refused, since the path is later appended to
    // the data folder.
    if (p.empty() || p[0] == '/') return false;
    // Compares whole path components, so "a/../b.png" is refused while "a..b.png" passes.
    for (const auto& part : std::filesystem::path(p))
        if (part == "..") return false;
    // The comparison is case-sensitive: "faces/a.png" passes and "faces/a.PNG" does not. A file
    // named just ".png" has no extension by the library's rules and fails too.
    return std::filesystem::path(p).extension() == ".png";
}

// Builds a token from a log-in setting. Missing texts become empty, which logIn() relies on to
// tell which fields to take over from the current token.
AccessToken tokenFrom(const nlohmann::json& c, const std::vector<std::string>& requested) {
    AccessToken t;
    t.userId = c.value("userId", std::string());
    t.tokenString = c.value("token", std::string());
    // Without a setting the token lasts 3600 * 24 * 60 = 5,184,000 seconds, which is 60 days,
    // counted from the moment of this call. A negative setting gives a token that has already
    // expired.
    const double seconds = c.value("expiresInSeconds", 3600.0 * 24 * 60);
    t.expiry = WallClock::now() +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    // A configured list replaces the requested permissions entirely, so a test can grant fewer
    // than were asked for. Without one, everything requested is granted.
    t.permissions = c.contains("permissions") ? c["permissions"].get<std::vector<std::string>>() : requested;
    return t;
}

// Any text other than "success" and "cancel" maps to Failed.
SocialOutcome outcomeOf(const std::string& result) {
    return result == "success" ? SocialOutcome::Success
           : result == "cancel" ? SocialOutcome::Cancelled
                                : SocialOutcome::Failed;
}

}  // namespace

bool AccessToken::hasPermission(const std::string& permission) const {
    return std::find(permissions.begin(), permissions.end(), permission) != permissions.end();
}

std::string FacebookStandIn::validate(const nlohmann::json& section) {
    StandInConfigCheck c("facebook", section);
    c.keys({"init", "session", "login", "publishLogin", "graph", "graphErrors", "pictures", "share", "invite"})
        .boolean("init")
        .nested("session", checkLogin)
        .nested("login", checkLogin)
        .nested("publishLogin", checkLogin)
        .object("graph")
        .objectOfTexts("graphErrors")
        .objectOfTexts("pictures")
        .nested("share", checkShare)
        .nested("invite", checkShare);
    // The entries are read as texts below, which holds only after objectOfTexts has accepted them;
    // hence the check of ok() first.
    if (c.ok() && section.contains("pictures")) {
        for (auto it = section["pictures"].begin(); it != section["pictures"].end(); ++it)
            if (!safePicturePath(it->get<std::string>()))
                c.fail("facebook.pictures." + it.key() + " must be a relative .png path inside the data folder");
    }
    return c.error();
}

void FacebookStandIn::init(std::function<void()> initComplete) {
    record("init");
    const auto& ready = setting("init");
    // Both a missing setting and false leave the service uninitialised, and initComplete is not
    // called.
    if (!ready.is_boolean() || !ready.get<bool>()) return;
    deliver([this, initComplete] {
        initialized_ = true;
        const auto& session = setting("session");
        // A token obtained by a log-in before this frame is kept; the session only fills an empty
        // place. No permissions are requested here, so a restored session has just those its
        // setting lists.
        if (session.is_object() && !token_) token_ = tokenFrom(session, {});
        // Called last, so that the callback already sees isInitialized() and the restored token.
        invoke(initComplete);
    });
}

void FacebookStandIn::activateApp() { record("activateApp"); }

// Common path of both log-ins: name is what the call log shows, key is the setting that decides
// the result. The outcome defaults to success, so an empty object as the setting is enough to log
// in.
void FacebookStandIn::logIn(const char* name, const char* key, const std::vector<std::string>& permissions,
                            std::function<void(const FacebookLoginResult&)> callback) {
    record(name, {{"permissions", permissions}});
    const auto& c = setting(key);
    if (!c.is_object()) return;
    const bool publish = std::string(key) == "publishLogin";
    // The setting and permissions are captured by value because the lambda outlives this call.
    // token_ is read at delivery instead, so the merge below works on the log-in as it stands
    // then.
    deliver([this, c, permissions, callback, publish] {
        FacebookLoginResult r;
        r.outcome = outcomeOf(c.value("result", std::string("success")));
        if (r.outcome == SocialOutcome::Success) {
            AccessToken t = tokenFrom(c, permissions);
            // If token_ holds "email" and the new token holds "publish", the result holds
            // "publish", "email". Permissions present in both are not added twice. The user id and
            // token text are taken over only where the setting leaves them empty.
            if (publish && token_) {
                // more permissions for the same log-in
                for (const auto& p : token_->permissions)
                    if (!t.hasPermission(p)) t.permissions.push_back(p);
                if (t.userId.empty()) t.userId = token_->userId;
                if (t.tokenString.empty()) t.tokenString = token_->tokenString;
            }
            // Stored before the callback runs, so accessToken() called from inside it returns the
            // new token. A cancelled or failed log-in leaves the earlier token in place.
            token_ = t;
            r.token = t;
        } else if (r.outcome == SocialOutcome::Failed) {
            r.error = c.value("error", std::string("log-in failed"));
        }
        invoke(callback, r);
    });
}

void FacebookStandIn::logInWithReadPermissions(const std::vector<std::string>& permissions,
                                               std::function<void(const FacebookLoginResult&)> callback) {
    logIn("logInWithReadPermissions", "login", permissions, std::move(callback));
}

void FacebookStandIn::logInWithPublishPermissions(const std::vector<std::string>& permissions,
                                                  std::function<void(const FacebookLoginResult&)> callback) {
    logIn("logInWithPublishPermissions", "publishLogin", permissions, std::move(callback));
}

void FacebookStandIn::logOut() {
    record("logOut");
    token_.reset();
}

void FacebookStandIn::graphRequest(const GraphRequest& request, std::function<void(const GraphReply&)> callback) {
    nlohmann::json form = nlohmann::json::array();
    // Only the size of the content goes into the log, not the bytes themselves.
    for (const auto& f : request.form)
        form.push_back({{"name", f.name}, {"fileName", f.fileName}, {"contentType", f.contentType}, {"bytes", f.bytes.size()}});
    record("graphRequest", {{"path", request.path}, {"method", request.method}, {"form", form}});
    if (!callback) return;
    const auto& replies = setting("graph");
    const auto& errors = setting("graphErrors");
    GraphReply reply;
    // The lookup uses the exact path, query string included: "/me" and "/me?fields=id" are
    // separate entries. Method and form do not affect the choice, and a reply wins over an error
    // for the same path.
    if (replies.is_object() && replies.contains(request.path)) {
        reply.ok = true;
        reply.data = replies[request.path];
        // The raw text is written out again from the parsed setting, so its spacing and key order
        // need not match the configuration file.
        reply.rawText = reply.data.dump();
    } else if (errors.is_object() && errors.contains(request.path)) {
        reply.error = errors[request.path].get<std::string>();
    } else {
        return;
    }
    deliver([callback, reply] { callback(reply); });
}

void FacebookStandIn::profilePicture(const std::string& userId, int width, int height,
                                     std::function<void(const ProfilePictureReply&)> callback) {
    record("profilePicture", {{"userId", userId}, {"width", width}, {"height", height}});
    const auto& pictures = setting("pictures");
    // The size is logged but not applied: the picture arrives in the dimensions of its file.
    if (!callback || !pictures.is_object() || !pictures.contains(userId)) return;
    const std::string path = Application::persistentDataPath() + "/" + pictures[userId].get<std::string>();
    // The file is read at delivery, so a missing or broken one is reported through the callback
    // and not at the call.
    deliver([callback, path] {
        ProfilePictureReply reply;
        auto bytes = Files::readAllBytes(path);
        std::string why;
        auto texture = std::make_shared<Texture2D>();
        if (!bytes) {
            reply.error = bytes.error;
        } else if (!texture->loadPng(bytes.value, &why)) {
            reply.error = "'" + path + "' is not a readable PNG: " + why;
        } else {
            reply.ok = true;
            reply.texture = texture;
        }
        callback(reply);
    });
}

void FacebookStandIn::shareReply(const char* key, std::function<void(const SocialShareReply&)> callback) {
    const auto& c = setting(key);
    if (!callback || !c.is_object()) return;
    SocialShareReply reply;
    reply.outcome = outcomeOf(c.value("result", std::string("success")));
    // The post id is passed on for every outcome, while the error text is filled in only for a
    // failure.
    reply.postId = c.value("postId", std::string());
    if (reply.outcome == SocialOutcome::Failed) reply.error = c.value("error", std::string("share failed"));
    deliver([callback, reply] { callback(reply); });
}

void FacebookStandIn::shareLink(const std::string& url, const std::string& title, const std::string& description,
                                std::function<void(const SocialShareReply&)> callback) {
    record("shareLink", {{"url", url}, {"title", title}, {"description", description}});
    shareReply("share", std::move(callback));
}

void FacebookStandIn::appInvite(const std::string& appLinkUrl, const std::string& previewImageUrl,
                                std::function<void(const SocialShareReply&)> callback) {
    record("appInvite", {{"appLinkUrl", appLinkUrl}, {"previewImageUrl", previewImageUrl}});
    shareReply("invite", std::move(callback));
}

}  // namespace engine
