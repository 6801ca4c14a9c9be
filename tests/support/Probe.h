#pragma once
// A behaviour that records its lifecycle calls ("name:awake", "name:start"...) into a shared
// journal, for tests of the frame loop and the content loader.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace testsupport {

class Probe : public engine::Behaviour {
public:
    static std::vector<std::string>& journal();
    static void clearJournal() { journal().clear(); }

    // authored
    std::string label;
    int number = 0;
    float speed = 0;
    std::vector<int> values;
    engine::Ref<engine::Transform> target;
    engine::Ref<Probe> other;
    bool recordUpdates = false;

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override {
        if (recordUpdates) note("fixedUpdate");
    }
    void update() override {
        if (recordUpdates) note("update");
    }
    void lateUpdate() override {
        if (recordUpdates) note("lateUpdate");
    }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

    void setNumber(int n) { number = n; }
    void setLabel(std::string s) { label = std::move(s); }

    void note(const std::string& what) const { journal().push_back((label.empty() ? name() : label) + ":" + what); }
};

// The same with a lower execution order: it runs before every Probe.
class EarlyProbe : public Probe {};

} // namespace testsupport
