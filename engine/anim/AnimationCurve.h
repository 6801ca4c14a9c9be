#pragma once
// A curve of keyframes evaluated with cubic Hermite segments and the keys' authored tangents.
// Outside the keys the pre- and post-wrap modes
// apply (Clamp by default; Once and ClampForever also clamp; Loop repeats; PingPong bounces).
// A curve without keys evaluates to 0; with one key to that key's value.
//
// Authored as JSON:
//   {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...],
//    "preWrapMode": "Clamp", "postWrapMode": "Loop"}
// or as a bare array of keys; a key may also be written [time, value] or
// [time, value, inTangent, outTangent]. An infinite tangent ("Infinity") makes the segment a
// step that holds the left key's value. Weights ("inWeight", "outWeight", "weightedMode") and
// "tangentMode" are accepted and ignored.

#include <vector>

#include "engine/anim/WrapMode.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    Keyframe() = default;
    Keyframe(float t, float v) : time(t), value(v) {}
    Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys are sorted by time (stable).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    void setKeys(std::vector<Keyframe> keys);
    int keyCount() const { return int(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[size_t(index)]; }

    // Inserts the key in time order; returns its index, or -1 when a key already has that time.
    int addKey(const Keyframe& key);
    // A key with smooth tangents: the slope towards its neighbours (the average of both slopes
    // for an inner key, 0 for a lone key).
    int addKey(float time, float value);

    // The time of the last key (0 without keys).
    float length() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    WrapMode preWrapMode() const { return preWrap_; }
    WrapMode postWrapMode() const { return postWrap_; }
    void setPreWrapMode(WrapMode m) { preWrap_ = m; }
    void setPostWrapMode(WrapMode m) { postWrap_ = m; }

    // A straight line from (t0, v0) to (t1, v1): the in tangent of the first key and the out
    // tangent of the last are 0. One key when t0 equals t1.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // Flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    bool operator==(const AnimationCurve&) const = default;

private:
    float wrapTime(float t) const;
    std::vector<Keyframe> keys_;
    WrapMode preWrap_ = WrapMode::Clamp;
    WrapMode postWrap_ = WrapMode::Clamp;
};

template <>
struct FieldCodec<Keyframe> {
    static void read(Keyframe& v, const Json& j, ReadContext& ctx);
    static void copy(Keyframe& d, const Keyframe& s, CloneContext&) { d = s; }
};

template <>
struct FieldCodec<AnimationCurve> {
    static void read(AnimationCurve& v, const Json& j, ReadContext& ctx);
    static void copy(AnimationCurve& d, const AnimationCurve& s, CloneContext&) { d = s; }
};

} // namespace engine
