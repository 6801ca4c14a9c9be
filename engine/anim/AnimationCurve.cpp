/*
 * Evaluates keyframe curves and reads them from JSON. Everything rests on keys_ being in time
 * order: setKeys sorts, addKey inserts in place, and evaluation takes the first and last key as
 * the range and searches between them. evaluate folds the time into that range by the wrap modes,
 * finds the two keys around it and blends them. The JSON readers collect keys in a temporary list
 * and pass it to setKeys only when it read without errors.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {

bool earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float hermite(float t, float p0, float m0, float m1, float p1) {
    float t2 = t * t;
    float t3 = t2 * t;
    float a = 2.0f * t3 - 3.0f * t2 + 1.0f;
    float b = t3 - 2.0f * t2 + t;
    float c = t3 - t2;
    float d = -2.0f * t3 + 3.0f * t2;
    return a * p0 + b * m0 + c * m1 + d * p1;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { setKeys(std::move(keys)); }

void AnimationCurve::setKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // Stability matters for keys that share a time: their given order decides which value the
    // curve arrives at and which it leaves from.
    std::stable_sort(keys_.begin(), keys_.end(), earlier);
}

int AnimationCurve::addKey(const Keyframe& key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key, earlier);
    if (it != keys_.end() && it->time == key.time) return -1;
    it = keys_.insert(it, key);
    return int(it - keys_.begin());
}

int AnimationCurve::addKey(float time, float value) {
    // The key goes in with flat tangents first, because its neighbours are known only once it has
    // an index. The neighbours' own tangents are not adjusted.
    int i = addKey(Keyframe(time, value));
    if (i < 0) return i;
    size_t k = size_t(i);
    float slope = 0;
    auto secant = [this](size_t a, size_t b) {
        float dx = keys_[b].time - keys_[a].time;
        return dx != 0.0f ? (keys_[b].value - keys_[a].value) / dx : 0.0f;
    };
    if (keys_.size() >= 2) {
        if (k == 0) slope = secant(0, 1);
        else if (k == keys_.size() - 1) slope = secant(k - 1, k);
        else slope = 0.5f * secant(k - 1, k) + 0.5f * secant(k, k + 1);
    }
    keys_[k].inTangent = slope;
    keys_[k].outTangent = slope;
    return i;
}

float AnimationCurve::wrapTime(float t) const {
    // Needs at least one key; evaluate checks that before calling.
    float first = keys_.front().time;
    float last = keys_.back().time;
    WrapMode mode;
    // A time exactly on the first or last key is returned as it is, so a looping curve still
    // reaches its last value.
    if (t < first) mode = preWrap_;
    else if (t > last) mode = postWrap_;
    else return t;
    float span = last - first;
    // When all keys share one time there is no range to repeat or bounce in.
    if (!(span > 0.0f)) return first;
    switch (mode) {
        // With keys from 1 to 3 and t = 4.5, Loop gives 1 + 1.5 = 2.5 and PingPong gives 1 + 0.5 =
        // 1.5.
        case WrapMode::Loop: return first + Mathf::Repeat(t - first, span);
        case WrapMode::PingPong: return first + Mathf::PingPong(t - first, span);
        default: return Mathf::Clamp(t, first, last);
    }
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    // NaN compares false with every key time, so it would slip past the range checks and make the
    // search below return end().
    if (std::isnan(time)) return keys_.front().value;
    float t = wrapTime(time);
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // Finds the first key strictly later than t. The two checks above guarantee that it exists and
    // has a key before it. Where two keys share time t, the left key is the later one in the list,
    // so the curve jumps to that key's value.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& rhs = *it;
    const Keyframe& lhs = *(it - 1);
    float dx = rhs.time - lhs.time;
    float s = 0, m0 = 0, m1 = 0;
    if (dx != 0.0f) {
        s = (t - lhs.time) / dx;
        // Tangents are stored as value per unit of time and hermite needs value per segment: a
        // tangent of 0.5 over a segment 2 long becomes 1.
        m0 = lhs.outTangent * dx;
        m1 = rhs.inTangent * dx;
    }
    // Infinite tangents would turn the sum into infinity or NaN (0 times infinity at s = 0), so
    // the segment holds the left value instead.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return lhs.value;
    return hermite(s, lhs.value, m0, m1, rhs.value);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // With both inner tangents equal to the slope the cubic reduces to a straight line; from (0,
    // 0) to (2, 6) that tangent is 3.
    float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, tangent), Keyframe(timeEnd, valueEnd, tangent, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // A quarter of the way through the time, the value has covered only about 0.156 of its way; at
    // half time it has covered half.
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

// ---- reading ----

void FieldCodec<Keyframe>::read(Keyframe& v, const Json& j, ReadContext& ctx) {
    if (j.is_array()) {
        if (j.size() != 2 && j.size() != 4) {
            ctx.error("a key is [time, value] or [time, value, inTangent, outTangent]");
            return;
        }
        float f[4] = {0, 0, 0, 0};
        int before = ctx.errors;
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<float>::read(f[i], j[i], ctx);
        // All or nothing: one bad number leaves v as it was. The two-number form leaves both
        // tangents 0.
        if (ctx.errors == before) v = Keyframe(f[0], f[1], f[2], f[3]);
        return;
    }
    if (!j.is_object()) {
        ctx.error("expected a key: {\"time\", \"value\", \"inTangent\", \"outTangent\"} or [time, value, in, out]");
        return;
    }
    // Unlike the array form, members are written into v as they are read, and those not named keep
    // the value v already had.
    bool hasTime = false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        ReadContext::Scope scope(ctx, k);
        if (k == "time") {
            FieldCodec<float>::read(v.time, it.value(), ctx);
            hasTime = true;
        } else if (k == "value") FieldCodec<float>::read(v.value, it.value(), ctx);
        else if (k == "inTangent") FieldCodec<float>::read(v.inTangent, it.value(), ctx);
        else if (k == "outTangent") FieldCodec<float>::read(v.outTangent, it.value(), ctx);
        else if (k == "inWeight" || k == "outWeight" || k == "weightedMode" || k == "tangentMode") continue;
        else if (!k.empty() && k[0] == '#') continue;
        else ctx.error("unknown member of a key");
    }
    if (!hasTime) ctx.error("a key needs a \"time\"");
}

namespace {
void readKeys(AnimationCurve& v, const Json& keys, ReadContext& ctx) {
    std::vector<Keyframe> out;
    // Compares error counts because earlier fields may already have reported errors into the same
    // context.
    int before = ctx.errors;
    FieldCodec<std::vector<Keyframe>>::read(out, keys, ctx);
    if (ctx.errors == before) v.setKeys(std::move(out));
}
} // namespace

void FieldCodec<AnimationCurve>::read(AnimationCurve& v, const Json& j, ReadContext& ctx) {
    if (j.is_null()) {
        v = AnimationCurve();
        return;
    }
    if (j.is_array()) {
        // Starts from a new curve, so a bare array also resets both wrap modes to Clamp.
        AnimationCurve c;
        readKeys(c, j, ctx);
        v = c;
        return;
    }
    if (!j.is_object()) {
        ctx.error("expected a curve: {\"keys\": [...], \"preWrapMode\", \"postWrapMode\"} or an array of keys");
        return;
    }
    // Members left out get the defaults of a new curve, not the values v had before.
    AnimationCurve c;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        if (!k.empty() && (k[0] == '#' || k[0] == '$')) continue;
        ReadContext::Scope scope(ctx, k);
        if (k == "keys") {
            readKeys(c, it.value(), ctx);
        } else if (k == "preWrapMode" || k == "postWrapMode") {
            WrapMode m = WrapMode::Clamp;
            FieldCodec<WrapMode>::read(m, it.value(), ctx);
            // A curve has no owner to take a mode from, so Default is stored as Clamp.
            if (m == WrapMode::Default) m = WrapMode::Clamp;
            if (k == "preWrapMode") c.setPreWrapMode(m);
            else c.setPostWrapMode(m);
        } else {
            ctx.error("unknown member of a curve");
        }
    }
    v = c;
}

ENGINE_REGISTER(Keyframe) {
    t.field("time", &Keyframe::time);
    t.field("value", &Keyframe::value);
    t.field("inTangent", &Keyframe::inTangent);
    t.field("outTangent", &Keyframe::outTangent);
}

ENGINE_REGISTER(AnimationCurve) {
    // These fields change one part of an existing curve, whereas the codec above replaces the
    // whole curve.
    t.field(
        "keys", [](AnimationCurve& c, const Json& j, ReadContext& ctx) { readKeys(c, j, ctx); },
        [](AnimationCurve& d, const AnimationCurve& s, CloneContext&) { d.setKeys(s.keys()); });
    t.field(
        "preWrapMode",
        [](AnimationCurve& c, const Json& j, ReadContext& ctx) {
            WrapMode m = c.preWrapMode();
            FieldCodec<WrapMode>::read(m, j, ctx);
            c.setPreWrapMode(m == WrapMode::Default ? WrapMode::Clamp : m);
        },
        [](AnimationCurve& d, const AnimationCurve& s, CloneContext&) { d.setPreWrapMode(s.preWrapMode()); });
    t.field(
        "postWrapMode",
        [](AnimationCurve& c, const Json& j, ReadContext& ctx) {
            WrapMode m = c.postWrapMode();
            FieldCodec<WrapMode>::read(m, j, ctx);
            c.setPostWrapMode(m == WrapMode::Default ? WrapMode::Clamp : m);
        },
        [](AnimationCurve& d, const AnimationCurve& s, CloneContext&) { d.setPostWrapMode(s.postWrapMode()); });
}

} // namespace engine
