/*
 * Publishes the settings component, applies command-line overrides to the feature switches and
 * passes language changes on to the texts. awake hands the engine's switch list to applySwitches,
 * which leaves the checking of names and values to the FeatureOnOff asset. Later queries read
 * `currentLang` and the sound player's current volume.
 */
#include "game/base/Settings.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AudioLoading.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/Loc.h"
#include "game/base/LocalizationUIElement.h"

namespace {
// Switches that the engine reads itself.
bool isEngineSwitch(const std::string& name) { return name == "language"; }
}  // namespace

void Settings::awake() {
    instance = this;
    engine::Application::setTargetFrameRate(60);
    // Without a running engine there is no command line to read; the instance and frame rate are
    // already set.
    if (!engine::Engine::exists()) return;
    const auto& switches = engine::Engine::instance().config().switches;
    if (features) {
        applySwitches(*features, switches);
        return;
    }
    // With no asset to receive them, each override is reported, except the engine's own.
    for (const auto& [name, value] : switches) {
        if (!isEngineSwitch(name)) {
            engine::Log::error("Settings: no feature switch asset, --set ", name, "=", value, " ignored");
        }
    }
}

int Settings::applySwitches(FeatureOnOff& target, const std::vector<std::pair<std::string, std::string>>& switches) {
    int applied = 0;
    for (const auto& [name, value] : switches) {
        if (isEngineSwitch(name)) continue;
        std::string why;
        // A rejected pair does not stop the loop, so later pairs still apply.
        if (target.setSwitch(name, value, why)) {
            ++applied;
            engine::Log::debug("Settings: feature switch ", name, " set to ", value, " from the command line");
        } else {
            engine::Log::error("Settings: --set ", name, "=", value, ": ", why, "; ignored");
        }
    }
    return applied;
}

std::optional<std::string> Settings::getSettingDevice(std::string_view setting) const {
    if (setting == "lang") return currentLang;
    return std::nullopt;
}

void Settings::langIndexChanged(int index) {
    // The table must change first, because the elements refreshed next take their text from it.
    if (Loc::instance) Loc::instance->loadLang(index);
    for (LocalizationUIElement* element : engine::findObjectsOfType<LocalizationUIElement>()) element->refresh(false);
}

// Exactly -79 counts as off; -78.5 counts as on.
bool Settings::GiveMusicEnabled() const { return AudioLoading::instance && AudioLoading::instance->musicVol > -79.0f; }

ENGINE_REGISTER(Settings) {
    t.base<engine::Behaviour>();
    t.field("features", &Settings::features);
}
