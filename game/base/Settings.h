#pragma once
// The game's settings holder: one component with the start scene's kept objects. It holds the
// authored switch asset through which every subsystem reads the build and developer switches,
// remembers the name of the active language and fixes the frame rate.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class FeatureOnOff;

class Settings : public engine::Behaviour {
public:
    // The most recently created one (a later one replaces an earlier one).
    static inline engine::Ref<Settings> instance;

    std::shared_ptr<FeatureOnOff> features;  // authored: {"$asset": "XFiles/Configs/FeatureOnOff"}
    std::string currentLang;                 // a language name of the translation table; empty at first

    // Becomes the instance, sets the target frame rate to 60 and applies the command line's
    // switch overrides to features.
    void awake() override;

    void setCurrentLang(std::string lang) { currentLang = std::move(lang); }
    // currentLang for "lang"; none for every other key.
    std::optional<std::string> getSettingDevice(std::string_view setting) const;
    // Activates translation column index and refreshes every active text element at once; inactive
    // ones follow when they are next enabled.
    void langIndexChanged(int index);
    // True when the music volume of the sound player is above -79 dB (false without a sound player).
    bool GiveMusicEnabled() const;

    // Applies --set name=value pairs whose name is a switch of features. The engine's own "language"
    // is skipped; an unknown switch or a value that does not fit gives one error line and is ignored.
    // Returns how many were applied.
    static int applySwitches(FeatureOnOff& features, const std::vector<std::pair<std::string, std::string>>& switches);
};
