#pragma once
// The phone's share sheet. The result callback runs on the main thread, in a later frame.

#include <functional>
#include <string>

#include "engine/core/EnumNames.h"

namespace engine {

ENGINE_ENUM(ShareOutcome, int, Completed = 0, Cancelled = 1, Failed = 2);

struct ShareRequest {
    std::string text;
    std::string subject;
    std::string filePath;  // empty: text only
    std::string mimeType;  // "image/png", "text/plain"; empty: from the file, else text
};

struct ShareReply {
    ShareOutcome outcome = ShareOutcome::Failed;
    std::string error;
};

class ShareService {
public:
    virtual ~ShareService() = default;
    virtual void share(const ShareRequest& request, std::function<void(const ShareReply&)> callback) = 0;
};

}  // namespace engine
