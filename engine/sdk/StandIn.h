#pragma once
// Base of the local stand-ins for the outside services. A stand-in answers only from its section of
// the stand-in configuration (the file sdk-standins.json in the data folder, or what a test sets in
// code); what nothing configures an answer for, it never answers (the store alone, left unconfigured,
// answers from a listing of its own). It records every call, and hands its callbacks to the main
// thread for the next frame, never inside the call.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/sdk/SdkCall.h"

namespace engine {

class StandIn {
public:
    StandIn(std::string service, SdkCallLog& log) : service_(std::move(service)), log_(log) {}
    virtual ~StandIn() = default;
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    const std::string& service() const { return service_; }
    // The service's section (null: unconfigured). Checked beforehand by the stand-in's validate.
    void configure(const nlohmann::json& section);
    const nlohmann::json& config() const { return config_; }

protected:
    void record(const std::string& name, nlohmann::json args = nlohmann::json::object());
    // Runs the job on the main thread at the next frame, unless this stand-in is gone by then.
    void deliver(std::function<void()> job);
    // The configured value at key, or null.
    const nlohmann::json& setting(const char* key) const;
    virtual void onConfigured() {}
    // Calls a handler through a copy, so that a handler that replaces its own listener is safe.
    template <class F, class... A>
    static void invoke(F handler, A&&... args) {
        if (handler) handler(std::forward<A>(args)...);
    }

private:
    std::string service_;
    SdkCallLog& log_;
    nlohmann::json config_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Checks of one configuration section; the first problem found is kept, naming its place
// ("ads.available must be true or false").
class StandInConfigCheck {
public:
    StandInConfigCheck(std::string service, const nlohmann::json& section);
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Only these keys may appear.
    StandInConfigCheck& keys(std::initializer_list<const char*> allowed);
    StandInConfigCheck& boolean(const char* key);
    StandInConfigCheck& text(const char* key);
    StandInConfigCheck& integer(const char* key);
    StandInConfigCheck& number(const char* key);
    StandInConfigCheck& object(const char* key);
    StandInConfigCheck& textList(const char* key);
    StandInConfigCheck& objectOfObjects(const char* key);
    StandInConfigCheck& objectOfTexts(const char* key);
    StandInConfigCheck& oneOf(const char* key, std::initializer_list<const char*> values);
    // A nested section checked by fn.
    StandInConfigCheck& nested(const char* key, const std::function<void(StandInConfigCheck&)>& fn);
    void fail(const std::string& what);

private:
    const nlohmann::json* find(const char* key);
    StandInConfigCheck& kind(const char* key, bool (nlohmann::json::*test)() const noexcept, const char* what);
    std::string place(const char* key) const { return service_ + "." + key; }
    std::string service_;
    const nlohmann::json& section_;
    std::string error_;
};

}  // namespace engine
