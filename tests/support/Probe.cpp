/*
 * Registers both probe behaviours with the type registry, so that their fields and setters can be
 * reached by name, and holds the journal they share.
 */
#include "tests/support/Probe.h"

#include "engine/scene/TypeRegistry.h"

namespace testsupport {

std::vector<std::string>& Probe::journal() {
    // Created on first use and shared by all probes, so entries persist until clearJournal().
    static std::vector<std::string> j;
    return j;
}

} // namespace testsupport

using testsupport::Probe;
ENGINE_REGISTER_AS(Probe, "Probe") {
    t.base<engine::Behaviour>();
    t.field("label", &Probe::label);
    t.field("number", &Probe::number);
    t.field("speed", &Probe::speed);
    t.field("values", &Probe::values);
    t.field("target", &Probe::target);
    t.field("other", &Probe::other);
    t.field("recordUpdates", &Probe::recordUpdates);
    t.method("setNumber", &Probe::setNumber);
    t.method("setLabel", &Probe::setLabel);
}

using testsupport::EarlyProbe;
ENGINE_REGISTER_AS(EarlyProbe, "EarlyProbe") { t.base<Probe>().order(-10); }
