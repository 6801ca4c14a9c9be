#pragma once
// What a stand-in of an outside service keeps of every call made to it, for tests to read.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct SdkCall {
    std::string service;  // "analytics", "ads", "attribution", "push", "facebook", "gameServices", "share"
    std::string name;     // the operation, as named in its interface
    nlohmann::json args;  // its arguments by name
};

class SdkCallLog {
public:
    void record(std::string service, std::string name, nlohmann::json args = nlohmann::json::object());
    const std::vector<SdkCall>& all() const { return calls_; }
    std::vector<SdkCall> of(const std::string& service, const std::string& name = "") const;
    int count(const std::string& service, const std::string& name) const;
    void clear() { calls_.clear(); }

private:
    std::vector<SdkCall> calls_;
};

}  // namespace engine
