#pragma once
// An audio mixer: named groups and exposed parameters (in dB). Authored as a data asset:
//   {"$type": "AudioMixer", "groups": ["Master", "Master/Music"], "parameters": {"Volume": 0}}
// A parameter reads back exactly the float written to it.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/content/Asset.h"

namespace engine {

class AudioMixer : public Asset {
public:
    AudioMixer();

    // False (nothing stored) when no parameter of that name is exposed.
    bool setFloat(std::string_view name, float value);
    bool getFloat(std::string_view name, float& value) const;
    // Back to the authored value; false for an unknown name.
    bool clearFloat(std::string_view name);
    bool hasParameter(std::string_view name) const { return values_.find(name) != values_.end(); }

    // Groups whose path is subPath, lies below it, or whose own name is subPath; every group for
    // an empty subPath. In authored order.
    std::vector<std::shared_ptr<AudioMixerGroup>> findMatchingGroups(std::string_view subPath) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }
    // The group with exactly this path or name, or null.
    std::shared_ptr<AudioMixerGroup> group(std::string_view pathOrName) const;

    // For building mixers in code (and the content reader).
    void addGroup(const std::string& path);
    void exposeParameter(const std::string& name, float defaultValue);

private:
    friend struct AudioMixerFields;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, float, std::less<>> defaults_;
    std::map<std::string, float, std::less<>> values_;
};

} // namespace engine
