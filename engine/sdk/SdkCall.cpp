/*
 * Appends calls in the order made and answers queries by walking the whole list.
 */
#include "engine/sdk/SdkCall.h"

namespace engine {

void SdkCallLog::record(std::string service, std::string name, nlohmann::json args) {
    calls_.push_back({std::move(service), std::move(name), std::move(args)});
}

// An empty name takes all calls of the service; the result is a copy, so clearing the log leaves
// it intact.
std::vector<SdkCall> SdkCallLog::of(const std::string& service, const std::string& name) const {
    std::vector<SdkCall> out;
    for (const auto& c : calls_)
        if (c.service == service && (name.empty() || c.name == name)) out.push_back(c);
    return out;
}

int SdkCallLog::count(const std::string& service, const std::string& name) const {
    int n = 0;
    for (const auto& c : calls_)
        if (c.service == service && c.name == name) ++n;
    return n;
}

}  // namespace engine
