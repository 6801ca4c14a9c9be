/*
 * Logs the attribution calls and, on start(), hands the listener one configured outcome through
 * deliver().
 */
#include "engine/sdk/AttributionStandIn.h"

namespace engine {

std::string AttributionStandIn::validate(const nlohmann::json& section) {
    StandInConfigCheck c("attribution", section);
    c.keys({"conversionData", "conversionFailure"}).object("conversionData").text("conversionFailure");
    return c.error();
}

void AttributionStandIn::init(const std::string& devKey, const std::string& appId) {
    // the developer key is a credential: only whether one was given is kept
    record("init", {{"devKeyGiven", !devKey.empty()}, {"appId", appId}});
}

void AttributionStandIn::setCustomerUserId(const std::string& userId) {
    record("setCustomerUserId", {{"userId", userId}});
}

void AttributionStandIn::setConversionListener(ConversionListener listener) {
    record("setConversionListener");
    listener_ = std::move(listener);
}

void AttributionStandIn::start() {
    record("start");
    // Set at once, whatever the conversion outcome turns out to be.
    started_ = true;
    const auto& data = setting("conversionData");
    const auto& failure = setting("conversionFailure");
    // Data wins when both settings exist, and an empty object still counts as data. With neither
    // setting the listener hears nothing. listener_ is read at delivery, so a listener set after
    // start() but before that frame still gets the result.
    if (data.is_object()) {
        deliver([this, data] { invoke(listener_.conversionData, data); });
    } else if (failure.is_string()) {
        deliver([this, why = failure.get<std::string>()] { invoke(listener_.conversionFailed, why); });
    }
}

}  // namespace engine
