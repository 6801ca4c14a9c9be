/*
 * Records the request, then answers it with the configured result through deliver, in a later
 * frame; without a configured result the callback is never called.
 */
#include "engine/sdk/ShareStandIn.h"

#include "engine/app/Files.h"

namespace engine {

std::string ShareStandIn::validate(const nlohmann::json& section) {
    StandInConfigCheck c("share", section);
    c.keys({"result", "error"}).oneOf("result", {"completed", "cancelled", "error"}).text("error");
    return c.error();
}

void ShareStandIn::share(const ShareRequest& request, std::function<void(const ShareReply&)> callback) {
    record("share", {{"text", request.text},
                     {"subject", request.subject},
                     {"filePath", request.filePath},
                     {"mimeType", request.mimeType}});
    const auto& result = setting("result");
    if (!callback || !result.is_string()) return;
    ShareReply reply;
    const std::string r = result.get<std::string>();
    // A missing file overrides the configured result: even with "completed" the reply keeps its
    // default outcome, Failed, and names the path.
    if (!request.filePath.empty() && !Files::exists(request.filePath)) {
        reply.error = "no file '" + request.filePath + "' to share";
    } else if (r == "completed") {
        reply.outcome = ShareOutcome::Completed;
    } else if (r == "cancelled") {
        reply.outcome = ShareOutcome::Cancelled;
    } else {
        // validate lets only "error" get here; the outcome is already Failed, so just the reason
        // is filled in.
        reply.error = config().value("error", std::string("sharing failed"));
    }
    deliver([callback, reply] { callback(reply); });
}

}  // namespace engine
