#pragma once
// Install attribution. Callbacks run on the main thread, in a later frame than the call.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

struct ConversionListener {
    std::function<void(const nlohmann::json& data)> conversionData;
    std::function<void(const std::string& error)> conversionFailed;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void init(const std::string& devKey, const std::string& appId) = 0;
    virtual void setCustomerUserId(const std::string& userId) = 0;
    virtual void setConversionListener(ConversionListener listener) = 0;
    virtual void start() = 0;
    virtual bool isStarted() const = 0;
};

}  // namespace engine
