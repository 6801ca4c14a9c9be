/*
 * Answers push calls from the configured section: start keeps the handlers and queues the token
 * and the messages, and a configuration that comes after start queues its messages through
 * onConfigured. The queued jobs go through deliver, so the handlers run in a later frame than the
 * call that caused them.
 */
#include "engine/sdk/PushStandIn.h"

namespace engine {

std::string PushStandIn::validate(const nlohmann::json& section) {
    StandInConfigCheck c("push", section);
    c.keys({"token", "messages"}).text("token");
    if (c.ok() && section.contains("messages")) {
        const auto& list = section["messages"];
        if (!list.is_array()) {
            c.fail("push.messages must be a list of messages");
        } else {
            for (std::size_t i = 0; i < list.size() && c.ok(); ++i) {
                StandInConfigCheck m("push.messages[" + std::to_string(i) + "]", list[i]);
                m.keys({"from", "title", "body", "data"}).text("from").text("title").text("body").object("data");
                if (!m.ok()) c.fail(m.error());
            }
        }
    }
    return c.error();
}

void PushStandIn::start(PushHandlers handlers) {
    record("start");
    started_ = true;
    handlers_ = std::move(handlers);
    const auto& token = setting("token");
    if (token.is_string()) {
        // The token is copied into the job because setting returns a reference into the
        // configuration, which may be replaced before the job runs; the handler is read only when
        // it runs.
        deliver([this, token = token.get<std::string>()] { invoke(handlers_.tokenReceived, token); });
    }
    deliverMessages();
}

void PushStandIn::onConfigured() {
    // Before start there are no handlers, so the messages wait in the section until start queues
    // them.
    if (started_) deliverMessages();
}

void PushStandIn::deliverMessages() {
    const auto& list = setting("messages");
    if (!list.is_array()) return;
    for (const auto& m : list) {
        PushMessage msg;
        msg.from = m.value("from", std::string());
        msg.title = m.value("title", std::string());
        msg.body = m.value("body", std::string());
        if (m.contains("data")) msg.data = m["data"];
        deliver([this, msg] { invoke(handlers_.messageReceived, msg); });
    }
}

void PushStandIn::subscribe(const std::string& topic) { record("subscribe", {{"topic", topic}}); }
void PushStandIn::unsubscribe(const std::string& topic) { record("unsubscribe", {{"topic", topic}}); }

}  // namespace engine
