#pragma once
// Local stand-in of the share sheet. Configuration ("share"):
//   "result": "completed" | "cancelled" | "error", "error": "reason"
// A request naming a file that is not there fails once a result is configured.

#include "engine/sdk/ShareService.h"
#include "engine/sdk/StandIn.h"

namespace engine {

class ShareStandIn : public ShareService, public StandIn {
public:
    explicit ShareStandIn(SdkCallLog& log) : StandIn("share", log) {}
    static std::string validate(const nlohmann::json& section);

    void share(const ShareRequest& request, std::function<void(const ShareReply&)> callback) override;
};

}  // namespace engine
