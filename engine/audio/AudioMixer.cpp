/*
 * Stores a mixer's groups in a flat list, where the hierarchy exists only in their paths, and its
 * parameters in two maps, one of authored values and one of current values. The content readers at
 * the end fill both through addGroup and exposeParameter, the same calls that code uses.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {

AudioMixer* AudioMixerGroup::audioMixer() const { return mixer_.get(); }

// Every mixer has a "Master" group, and it comes first. Authoring "Master" again is harmless, as
// addGroup ignores a path it already has.
AudioMixer::AudioMixer() { addGroup("Master"); }

bool AudioMixer::setFloat(std::string_view name, float value) {
    auto it = values_.find(name);
    if (it == values_.end()) return false;
    it->second = value;
    return true;
}

bool AudioMixer::getFloat(std::string_view name, float& value) const {
    auto it = values_.find(name);
    if (it == values_.end()) return false;
    value = it->second;
    return true;
}

bool AudioMixer::clearFloat(std::string_view name) {
    auto it = values_.find(name);
    if (it == values_.end()) return false;
    // Needs no check: exposeParameter is the only place that adds names, and it adds each to both
    // maps.
    it->second = defaults_.find(name)->second;
    return true;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::findMatchingGroups(std::string_view sub) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    for (auto& g : groups_) {
        std::string_view p = g->path();
        // The character after the prefix must be a slash, so "Master/Mu" does not match
        // "Master/Music" while "Master" does. The size test comes first and keeps p[sub.size()] in
        // range.
        bool below = p.size() > sub.size() && p.substr(0, sub.size()) == sub && p[sub.size()] == '/';
        if (sub.empty() || p == sub || below || g->name() == sub) out.push_back(g);
    }
    return out;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::group(std::string_view pathOrName) const {
    // An exact path wins over a name anywhere in the list. Names can repeat, as in "Master/Music"
    // and "Master/Menu/Music"; the second loop then returns the one added first.
    for (auto& g : groups_)
        if (g->path() == pathOrName) return g;
    for (auto& g : groups_)
        if (g->name() == pathOrName) return g;
    return nullptr;
}

void AudioMixer::addGroup(const std::string& path) {
    if (path.empty()) return;
    for (auto& g : groups_)
        if (g->path() == path) return;
    auto g = std::make_shared<AudioMixerGroup>();
    g->path_ = path;
    size_t slash = path.rfind('/');
    g->setName(slash == std::string::npos ? path : path.substr(slash + 1));
    g->mixer_ = this;
    groups_.push_back(std::move(g));
}

// Exposing a name again replaces its default and also discards the value set since.
void AudioMixer::exposeParameter(const std::string& name, float defaultValue) {
    defaults_[name] = defaultValue;
    values_[name] = defaultValue;
}

struct AudioMixerFields {
    static void groups(AudioMixer& m, const Json& j, ReadContext& ctx) {
        std::vector<std::string> paths;
        FieldCodec<std::vector<std::string>>::read(paths, j, ctx);
        for (size_t i = 0; i < paths.size(); ++i) {
            if (paths[i].empty()) {
                // Adds the entry's index to the place that the error reports; the remaining groups
                // are still read.
                ReadContext::Scope s(ctx, "[" + std::to_string(i) + "]");
                ctx.error("a group needs a name");
                continue;
            }
            m.addGroup(paths[i]);
        }
    }
    static void parameters(AudioMixer& m, const Json& j, ReadContext& ctx) {
        std::map<std::string, float> values;
        FieldCodec<std::map<std::string, float>>::read(values, j, ctx);
        for (auto& [name, v] : values) m.exposeParameter(name, v);
    }
};

} // namespace engine

ENGINE_REGISTER_AS(engine::AudioMixerGroup, "AudioMixerGroup") { t.base<engine::Asset>(); }
ENGINE_REGISTER_AS(engine::AudioMixer, "AudioMixer") {
    using engine::AudioMixer;
    // The copy step for both fields does nothing. Groups refer back to their mixer, so sharing the
    // pointers would give a copy groups that name the source as their owner.
    auto none = [](AudioMixer&, const AudioMixer&, engine::CloneContext&) {};
    t.base<engine::Asset>();
    t.field("groups", &engine::AudioMixerFields::groups, none);
    t.field("parameters", &engine::AudioMixerFields::parameters, none);
}
