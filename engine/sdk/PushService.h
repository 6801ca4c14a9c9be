#pragma once
// Cloud push messaging: the device token and incoming messages. Callbacks run on the main thread,
// in a later frame than the call.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

struct PushMessage {
    std::string from;
    std::string title;
    std::string body;
    nlohmann::json data = nlohmann::json::object();
};

struct PushHandlers {
    std::function<void(const std::string& token)> tokenReceived;
    std::function<void(const PushMessage& message)> messageReceived;
};

class PushService {
public:
    virtual ~PushService() = default;

    virtual void start(PushHandlers handlers) = 0;
    virtual bool isStarted() const = 0;
    virtual void subscribe(const std::string& topic) = 0;
    virtual void unsubscribe(const std::string& topic) = 0;
};

}  // namespace engine
