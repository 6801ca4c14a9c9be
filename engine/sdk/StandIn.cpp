#include "engine/sdk/StandIn.h"

#include "engine/app/MainThreadQueue.h"

namespace engine {

void StandIn::configure(const nlohmann::json& section) {
    // Stored first, so that onConfigured already reads the new section.
    config_ = section;
    onConfigured();
}

void StandIn::record(const std::string& name, nlohmann::json args) { log_.record(service_, name, std::move(args)); }

void StandIn::deliver(std::function<void()> job) {
    MainThreadQueue::ensureRunning();
    std::weak_ptr<int> alive = alive_;
    MainThreadQueue::post([alive, job = std::move(job)] {
        if (alive.lock()) job();
    });
}

const nlohmann::json& StandIn::setting(const char* key) const {
    // One shared null, so that a reference can be returned for a missing key or an unconfigured
    // service.
    static const nlohmann::json none;
    if (!config_.is_object()) return none;
    auto it = config_.find(key);
    return it == config_.end() ? none : *it;
}

// Only a reference to the section is kept, so the section must outlive the checker.
StandInConfigCheck::StandInConfigCheck(std::string service, const nlohmann::json& section)
    : service_(std::move(service)), section_(section) {
    if (!section_.is_object()) fail(service_ + " must be an object");
}

void StandInConfigCheck::fail(const std::string& what) {
    if (error_.empty()) error_ = what;
}

// Gives null for a missing key too, which makes settings optional: the checks built on this pass
// when the key is absent. A key present with a null value is found, and then fails its type check.
const nlohmann::json* StandInConfigCheck::find(const char* key) {
    if (!ok() || !section_.is_object()) return nullptr;
    auto it = section_.find(key);
    return it == section_.end() ? nullptr : &*it;
}

StandInConfigCheck& StandInConfigCheck::keys(std::initializer_list<const char*> allowed) {
    if (!ok()) return *this;
    for (auto it = section_.begin(); it != section_.end(); ++it) {
        bool known = false;
        for (const char* k : allowed) known = known || it.key() == k;
        if (!known) {
            fail(service_ + "." + it.key() + " is not a setting of this stand-in");
            break;
        }
    }
    return *this;
}

StandInConfigCheck& StandInConfigCheck::kind(const char* key, bool (nlohmann::json::*test)() const noexcept,
                                             const char* what) {
    if (auto* v = find(key); v && !(v->*test)()) fail(place(key) + " must be " + what);
    return *this;
}
StandInConfigCheck& StandInConfigCheck::boolean(const char* key) { return kind(key, &nlohmann::json::is_boolean, "true or false"); }
StandInConfigCheck& StandInConfigCheck::text(const char* key) { return kind(key, &nlohmann::json::is_string, "a text"); }
StandInConfigCheck& StandInConfigCheck::integer(const char* key) {
    return kind(key, &nlohmann::json::is_number_integer, "a whole number");
}
StandInConfigCheck& StandInConfigCheck::number(const char* key) { return kind(key, &nlohmann::json::is_number, "a number"); }
StandInConfigCheck& StandInConfigCheck::object(const char* key) { return kind(key, &nlohmann::json::is_object, "an object"); }
StandInConfigCheck& StandInConfigCheck::textList(const char* key) {
    auto* v = find(key);
    if (!v) return *this;
    bool good = v->is_array();
    if (good)
        for (auto& e : *v) good = good && e.is_string();
    if (!good) fail(place(key) + " must be a list of texts");
    return *this;
}
StandInConfigCheck& StandInConfigCheck::objectOfObjects(const char* key) {
    auto* v = find(key);
    if (!v) return *this;
    if (!v->is_object()) {
        fail(place(key) + " must be an object");
        return *this;
    }
    for (auto it = v->begin(); it != v->end(); ++it)
        if (!it->is_object()) {
            fail(place(key) + "." + it.key() + " must be an object");
            break;
        }
    return *this;
}
StandInConfigCheck& StandInConfigCheck::objectOfTexts(const char* key) {
    auto* v = find(key);
    if (!v) return *this;
    if (!v->is_object()) {
        fail(place(key) + " must be an object");
        return *this;
    }
    for (auto it = v->begin(); it != v->end(); ++it)
        if (!it->is_string()) {
            fail(place(key) + "." + it.key() + " must be a text");
            break;
        }
    return *this;
}
StandInConfigCheck& StandInConfigCheck::oneOf(const char* key, std::initializer_list<const char*> values) {
    auto* v = find(key);
    if (!v) return *this;
    bool good = false;
    std::string list;
    for (const char* value : values) {
        // A value that is no string matches nothing and fails as well. With "done" as the result
        // of share, the error reads: share.result must be one of "completed", "cancelled",
        // "error".
        good = good || (v->is_string() && v->get<std::string>() == value);
        list += list.empty() ? std::string("\"") + value + "\"" : std::string(", \"") + value + "\"";
    }
    if (!good) fail(place(key) + " must be one of " + list);
    return *this;
}
StandInConfigCheck& StandInConfigCheck::nested(const char* key, const std::function<void(StandInConfigCheck&)>& fn) {
    auto* v = find(key);
    if (!v) return *this;
    // The inner checker carries the full place as its name: for key "prices" in "store" it is
    // "store.prices", so a bad "83" inside would be reported as "store.prices.83".
    StandInConfigCheck inner(place(key), *v);
    if (inner.ok()) fn(inner);
    if (!inner.ok()) fail(inner.error());
    return *this;
}

}  // namespace engine
