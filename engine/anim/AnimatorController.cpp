/*
 * Validates an authored controller and turns the names in it into the hashes and indices that
 * lookups use. AnimatorController::resolve checks the parameters first, then for each layer its
 * states, its default state and its transitions. It reports each fault under nested scopes and
 * carries on, so one pass can list many faults. The outcome is kept in resolveState_, which
 * ensureResolved consults so that the work is not repeated. State behaviours take a separate path:
 * the codec reads each entry into a typed prototype, and instantiateStateBehaviour makes fresh
 * copies of it. The registrations at the end tie the JSON keys to the members that all of this
 * reads.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/content/Resources.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

// Takes either kind of hash: for state "Run" in layer "Base", the hash of "Run" and the hash of
// "Base.Run" both find it. The hashes are filled in by resolve. Returns the lowest matching index,
// or -1.
int AnimatorControllerLayer::findState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].shortNameHash == hash || states[i].fullPathHash == hash) return int(i);
    return -1;
}

// Compares the hashes that resolve stored, not the names. Returns -1 when nothing matches, so
// check the result before using it as an index.
int AnimatorController::findParameter(int nameHash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].nameHash == nameHash) return int(i);
    return -1;
}

// Lists each clip name once, in layer and state order, with the length of the first state that
// uses it. If "Walk" (length 1) and "Run" (length 0.5) both name the clip "move", the result has
// one "move" of length 1.
std::vector<AnimatorController::Clip> AnimatorController::animationClips() const {
    std::vector<Clip> out;
    std::set<std::string> seen;
    for (auto& layer : layers)
        for (auto& s : layer.states) {
            // A state that names no clip counts as a clip under its own name.
            const std::string& name = s.clip.empty() ? s.name : s.clip;
            if (seen.insert(name).second) out.push_back({name, s.length});
        }
    return out;
}

namespace {

using Scope = ReadContext::Scope;

// Range checks need this first: a comparison with NaN is false, so a test such as "x < 0" alone
// would let NaN through.
bool finite(float f) { return std::isfinite(f); }

// Binds the condition to its parameter, then checks the mode against the parameter's type and last
// the threshold. It returns at the first fault, because the type is only known once the parameter
// is found.
void checkCondition(const AnimatorController& c, AnimatorCondition& cond, ReadContext& ctx) {
    cond.parameterIndex = -1;
    // Without a break, the last of several equal names would win, while findParameter returns the
    // first. The two agree in a controller that resolved, since resolve rejects duplicate names.
    for (size_t i = 0; i < c.parameters.size(); ++i)
        if (c.parameters[i].name == cond.parameter) cond.parameterIndex = int(i);
    if (cond.parameterIndex < 0) {
        Scope s(ctx, "parameter");
        ctx.error(cond.parameter.empty() ? std::string("a condition needs a parameter")
                                         : "no parameter named '" + cond.parameter + "'");
        return;
    }
    using T = AnimatorControllerParameterType;
    using M = AnimatorConditionMode;
    T type = c.parameters[size_t(cond.parameterIndex)].type;
    // Stays false for a type value that no case covers, so such a parameter ends in the error
    // below.
    bool ok = false;
    switch (type) {
        case T::Trigger: ok = cond.mode == M::If; break;
        case T::Bool: ok = cond.mode == M::If || cond.mode == M::IfNot; break;
        case T::Float: ok = cond.mode == M::Greater || cond.mode == M::Less; break;
        case T::Int:
            ok = cond.mode == M::Greater || cond.mode == M::Less || cond.mode == M::Equals || cond.mode == M::NotEqual;
            break;
    }
    if (!ok) {
        Scope s(ctx, "mode");
        ctx.error("mode " + enumName(cond.mode) + " does not apply to the " + enumName(type) + " parameter '" +
                  cond.parameter + "'");
        return;
    }
    // For an Int parameter 3.0 passes, while 2.5 fails because its floor is 2. Bool and Trigger
    // conditions need a finite threshold as well.
    if (!finite(cond.threshold) || (type == T::Int && std::floor(cond.threshold) != cond.threshold)) {
        Scope s(ctx, "threshold");
        ctx.error(type == T::Int ? "the threshold of an Int condition is a whole number" : "the threshold must be finite");
    }
}

// Looks the destination up among the states of the same layer only, by short name, so a transition
// cannot lead into another layer. Unlike checkCondition it goes on after a fault and reports the
// rest too.
void checkTransition(const AnimatorController& c, const AnimatorControllerLayer& layer, AnimatorStateTransition& tr,
                     bool anyState, ReadContext& ctx) {
    tr.destination = -1;
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == tr.to) tr.destination = int(i);
    if (tr.destination < 0) {
        Scope s(ctx, "to");
        ctx.error(tr.to.empty() ? std::string("a transition needs a destination state (\"to\")")
                                : "no state named '" + tr.to + "' in layer '" + layer.name + "'");
    }
    {
        Scope s(ctx, "conditions");
        for (size_t i = 0; i < tr.conditions.size(); ++i) {
            Scope si(ctx, "[" + std::to_string(i) + "]");
            checkCondition(c, tr.conditions[i], ctx);
        }
    }
    // A state's transition with an exit time may have no conditions and then starts on time alone.
    // With neither, nothing would hold it back, so that is an error. Transitions from any state
    // must therefore always have conditions.
    if (anyState && tr.hasExitTime) {
        Scope s(ctx, "hasExitTime");
        ctx.error("a transition from any state has no exit time");
    } else if (!tr.hasExitTime && tr.conditions.empty()) {
        ctx.error("a transition needs conditions or an exit time");
    }
    // There is no upper limit, because normalised time keeps counting past 1: 2.5 means halfway
    // through the third loop.
    if (!finite(tr.exitTime) || tr.exitTime < 0) {
        Scope s(ctx, "exitTime");
        ctx.error("the exit time is a normalised time of 0 or more");
    }
    // Zero is valid and gives a switch without a blend period.
    if (!finite(tr.duration) || tr.duration < 0) {
        Scope s(ctx, "duration");
        ctx.error("the duration is 0 or more");
    }
    if (!finite(tr.offset) || tr.offset < 0 || tr.offset > 1) {
        Scope s(ctx, "offset");
        ctx.error("the offset is a normalised time from 0 to 1");
    }
}

} // namespace

// Every index is set afresh, so it can be called again after an edit. The indices are positions in
// the parameters and states vectors: reordering, inserting or removing elements afterwards leaves
// them stale until resolve runs again.
bool AnimatorController::resolve(ReadContext& ctx) {
    // The context may already hold errors from earlier content, so success is judged by whether
    // this call adds any.
    int before = ctx.errors;
    using T = AnimatorControllerParameterType;
    using K = AnimatorControllerParameter::DefaultKind;
    {
        Scope sp(ctx, "parameters");
        std::set<std::string> names;
        for (size_t i = 0; i < parameters.size(); ++i) {
            Scope si(ctx, "[" + std::to_string(i) + "]");
            auto& p = parameters[i];
            if (p.name.empty()) {
                Scope s(ctx, "name");
                ctx.error("a parameter needs a name");
            } else if (!names.insert(p.name).second) {
                // Nameless parameters never enter the set, so two of them give two missing-name
                // errors and no duplicate error.
                Scope s(ctx, "name");
                ctx.error("a second parameter named '" + p.name + "'");
            }
            if (!enumIsDefined(p.type)) {
                Scope s(ctx, "type");
                ctx.error("the type is Float, Int, Bool or Trigger");
            }
            // A missing default fits every type. Float takes any number, Int only a whole one that
            // fits an int, Bool and Trigger only true or false: 2.5 fails for Int, and 1 fails for
            // Bool.
            bool defaultOk = p.defaultKind == K::None || (p.type == T::Float && p.defaultKind != K::Bool) ||
                             (p.type == T::Int && p.defaultKind == K::Whole) ||
                             ((p.type == T::Bool || p.type == T::Trigger) && p.defaultKind == K::Bool);
            if (!defaultOk) {
                Scope s(ctx, "default");
                ctx.error("the default does not fit the " + enumName(p.type) + " parameter");
            }
            p.nameHash = Animator::stringToHash(p.name);
        }
    }
    {
        Scope sl(ctx, "layers");
        if (layers.empty()) ctx.error("a controller needs at least one layer");
        for (size_t li = 0; li < layers.size(); ++li) {
            Scope sli(ctx, "[" + std::to_string(li) + "]");
            auto& layer = layers[li];
            if (layer.name.empty()) {
                Scope s(ctx, "name");
                ctx.error("a layer needs a name");
            }
            if (!finite(layer.weight)) {
                Scope s(ctx, "weight");
                ctx.error("the weight must be finite");
            }
            if (layer.states.empty()) {
                Scope s(ctx, "states");
                ctx.error("a layer needs at least one state");
            }
            // Names must be unique within one layer only. Two layers may both have "Idle", and
            // their full path hashes tell them apart.
            std::set<std::string> names;
            {
                Scope ss(ctx, "states");
                for (size_t si = 0; si < layer.states.size(); ++si) {
                    Scope ssi(ctx, "[" + std::to_string(si) + "]");
                    auto& st = layer.states[si];
                    if (st.name.empty()) {
                        Scope s(ctx, "name");
                        ctx.error("a state needs a name");
                    } else if (!names.insert(st.name).second) {
                        Scope s(ctx, "name");
                        ctx.error("a second state named '" + st.name + "' in layer '" + layer.name + "'");
                    }
                    // Normalised time is a fraction of this length, so zero would leave it without
                    // meaning. The speed below, by contrast, may be zero or negative.
                    if (!finite(st.length) || st.length <= 0) {
                        Scope s(ctx, "length");
                        ctx.error("the length is a number of seconds above 0");
                    }
                    if (!finite(st.speed)) {
                        Scope s(ctx, "speed");
                        ctx.error("the speed must be finite");
                    }
                    // -1 means that no parameter scales the speed.
                    st.speedParameterIndex = -1;
                    if (!st.speedParameter.empty()) {
                        for (size_t i = 0; i < parameters.size(); ++i)
                            if (parameters[i].name == st.speedParameter) st.speedParameterIndex = int(i);
                        // The index is tested before it is used to read the type. A parameter of
                        // another type is put back to -1 below, so the index never refers to
                        // anything but a Float parameter.
                        if (st.speedParameterIndex < 0 || parameters[size_t(st.speedParameterIndex)].type != T::Float) {
                            Scope s(ctx, "speedParameter");
                            ctx.error("no Float parameter named '" + st.speedParameter + "'");
                            st.speedParameterIndex = -1;
                        }
                    }
                    {
                        Scope se(ctx, "events");
                        for (size_t ei = 0; ei < st.events.size(); ++ei) {
                            Scope sei(ctx, "[" + std::to_string(ei) + "]");
                            auto& ev = st.events[ei];
                            if (!finite(ev.time) || ev.time < 0 || ev.time > 1) {
                                Scope s(ctx, "time");
                                ctx.error("the time of an event is a normalised time from 0 to 1");
                            }
                            if (ev.function.empty()) {
                                Scope s(ctx, "function");
                                ctx.error("an event needs the name of the method it calls");
                            }
                        }
                    }
                    st.shortNameHash = Animator::stringToHash(st.name);
                    // For state "Run" in layer "Base" this hashes "Base.Run". Renaming a layer or
                    // state changes these ids.
                    st.fullPathHash = Animator::stringToHash(layer.name + "." + st.name);
                }
            }
            // Without a named default the layer starts in its first state. An unknown name is an
            // error, and the index still returns to 0 rather than staying at -1.
            layer.defaultStateIndex = 0;
            if (!layer.defaultState.empty()) {
                layer.defaultStateIndex = -1;
                for (size_t i = 0; i < layer.states.size(); ++i)
                    if (layer.states[i].name == layer.defaultState) layer.defaultStateIndex = int(i);
                if (layer.defaultStateIndex < 0) {
                    Scope s(ctx, "defaultState");
                    ctx.error("no state named '" + layer.defaultState + "' in layer '" + layer.name + "'");
                    layer.defaultStateIndex = 0;
                }
            }
            {
                // Opens the same scope a second time, so the faults of all states come before
                // those of their transitions. Destinations are matched by name against the whole
                // layer, so a transition may lead to a state listed later.
                Scope ss(ctx, "states");
                for (size_t si = 0; si < layer.states.size(); ++si) {
                    Scope ssi(ctx, "[" + std::to_string(si) + "]");
                    Scope st(ctx, "transitions");
                    auto& trs = layer.states[si].transitions;
                    for (size_t ti = 0; ti < trs.size(); ++ti) {
                        Scope sti(ctx, "[" + std::to_string(ti) + "]");
                        checkTransition(*this, layer, trs[ti], false, ctx);
                    }
                }
            }
            {
                Scope sa(ctx, "anyStateTransitions");
                for (size_t ti = 0; ti < layer.anyStateTransitions.size(); ++ti) {
                    Scope sti(ctx, "[" + std::to_string(ti) + "]");
                    checkTransition(*this, layer, layer.anyStateTransitions[ti], true, ctx);
                }
            }
        }
    }
    bool ok = ctx.errors == before;
    // Failure is recorded too, which stops ensureResolved from trying again and repeating the same
    // errors.
    resolveState_ = ok ? ResolveState::Ok : ResolveState::Failed;
    return ok;
}

// Resolves on the first call if nothing has done so yet; later calls return the stored outcome.
// After editing a controller call resolve directly, because this will not notice the change.
bool AnimatorController::ensureResolved() {
    if (resolveState_ == ResolveState::Unresolved) {
        ReadContext ctx;
        // A controller without a resource path is identified in errors by its name.
        ctx.file = resourcePath().empty() ? std::string("AnimatorController ") + name() : resourcePath();
        resolve(ctx);
    }
    return resolveState_ == ResolveState::Ok;
}

// ---- state behaviours ----

void FieldCodec<StateBehaviourEntry>::read(StateBehaviourEntry& v, const Json& j, ReadContext& ctx) {
    // Every failure returns before v is assigned, so a bad entry leaves it as it was.
    if (!j.is_object() || !j.contains("$type") || !j["$type"].is_string()) {
        ctx.error("a state behaviour is {\"$type\": name, fields...}");
        return;
    }
    std::string name = j["$type"].get<std::string>();
    const TypeInfo* base = TypeRegistry::instance().of<StateMachineBehaviour>();
    const TypeInfo* ti = TypeRegistry::instance().find(name);
    // The type must be registered, creatable and derived from StateMachineBehaviour; the base
    // itself is refused.
    if (!ti || !ti->createRecord || !base || ti == base || !ti->isA(base)) {
        Scope s(ctx, "$type");
        ctx.error("'" + name + "' is not a state behaviour type");
        return;
    }
    auto proto = ti->createRecord();
    // Faults in the fields show only in the error count, so it is compared before and after the
    // read.
    int before = ctx.errors;
    readRecord(ti->type, proto.get(), j, ctx);
    if (ctx.errors != before) return;
    // The type and the prototype are set together, since instantiateStateBehaviour needs both.
    v.type = ti;
    v.prototype = std::move(proto);
}

// Gives each caller its own object, so state kept in one instance reaches neither the prototype
// nor other instances. Returns null for an entry that was never read successfully.
std::shared_ptr<StateMachineBehaviour> instantiateStateBehaviour(const StateBehaviourEntry& entry) {
    if (!entry.type || !entry.prototype || !entry.type->createRecord) return nullptr;
    std::shared_ptr<void> raw = entry.type->createRecord();
    CloneContext cc;
    // References to objects stay as they are: the copy points at the same objects as the
    // prototype.
    cc.remap = [](Object* o) { return o; };
    // Only registered fields are copied; other members keep the values they were constructed with.
    for (const FieldInfo* f : entry.type->allFields()) f->copy(raw.get(), entry.prototype.get(), cc);
    // registered behaviour types derive from StateMachineBehaviour alone, so the object starts
    // with its base
    auto* smb = static_cast<StateMachineBehaviour*>(raw.get());
    // Shares ownership with raw while pointing at the base, so the object is destroyed through the
    // deleter raw was created with.
    return std::shared_ptr<StateMachineBehaviour>(raw, smb);
}



// ---- registration ----

ENGINE_REGISTER(AnimatorControllerParameter) {
    using P = AnimatorControllerParameter;
    t.field("name", &P::name);
    t.field("type", &P::type);
    // One JSON value fills all three typed defaults and records which kind it was, for resolve to
    // check against the type. The type key may not have been read yet, so nothing is judged here.
    // 2.5 gives float 2.5, bool true, int 0 and kind Real.
    t.field(
        "default",
        [](P& p, const Json& j, ReadContext& ctx) {
            if (j.is_boolean()) {
                p.defaultBool = j.get<bool>();
                p.defaultInt = p.defaultBool ? 1 : 0;
                p.defaultFloat = p.defaultBool ? 1.0f : 0.0f;
                p.defaultKind = P::DefaultKind::Bool;
            } else if (j.is_number()) {
                double d = j.get<double>();
                p.defaultFloat = float(d);
                p.defaultBool = d != 0;
                // The range test comes before the cast, as converting an out-of-range double to
                // int is undefined. 3000000000 becomes Real with int 0, so resolve rejects it for
                // an Int parameter, while 2.0 counts as Whole.
                bool whole = std::floor(d) == d && d >= -2147483648.0 && d <= 2147483647.0;
                p.defaultInt = whole ? int(d) : 0;
                p.defaultKind = whole ? P::DefaultKind::Whole : P::DefaultKind::Real;
            } else {
                ctx.error("expected a number or true/false");
            }
        },
        [](P& d, const P& s, CloneContext&) {
            d.defaultFloat = s.defaultFloat;
            d.defaultInt = s.defaultInt;
            d.defaultBool = s.defaultBool;
            d.defaultKind = s.defaultKind;
        });
}

ENGINE_REGISTER(AnimatorCondition) {
    t.field("parameter", &AnimatorCondition::parameter);
    t.field("mode", &AnimatorCondition::mode);
    t.field("threshold", &AnimatorCondition::threshold);
}

// The destination index is not a field: it is derived from "to" by resolve. The same holds for
// parameterIndex in conditions and for the hashes and indices of states and layers.
ENGINE_REGISTER(AnimatorStateTransition) {
    using T = AnimatorStateTransition;
    t.field("to", &T::to);
    t.field("conditions", &T::conditions);
    t.field("hasExitTime", &T::hasExitTime);
    t.field("exitTime", &T::exitTime);
    t.field("duration", &T::duration);
    t.field("fixedDuration", &T::fixedDuration);
    t.field("offset", &T::offset);
    t.field("canTransitionToSelf", &T::canTransitionToSelf);
}

ENGINE_REGISTER(AnimatorStateEvent) {
    using E = AnimatorStateEvent;
    t.field("time", &E::time);
    t.field("function", &E::function);
    // The keys float and int are reserved words in C++, so they cannot be the names of the members
    // they fill.
    t.field("float", &E::floatParameter);
    t.field("int", &E::intParameter);
    t.field("string", &E::stringParameter);
    t.field("object", &E::objectParameter);
}

ENGINE_REGISTER(AnimatorState) {
    using S = AnimatorState;
    t.field("name", &S::name);
    t.field("length", &S::length);
    t.field("speed", &S::speed);
    t.field("loop", &S::loop);
    t.field("speedParameter", &S::speedParameter);
    t.field("clip", &S::clip);
    t.field("events", &S::events);
    t.field("behaviours", &S::behaviours);
    t.field("transitions", &S::transitions);
}

ENGINE_REGISTER(AnimatorControllerLayer) {
    using L = AnimatorControllerLayer;
    t.field("name", &L::name);
    t.field("weight", &L::weight);
    t.field("defaultState", &L::defaultState);
    t.field("states", &L::states);
    t.field("anyStateTransitions", &L::anyStateTransitions);
}

ENGINE_REGISTER(AnimatorController) {
    t.base<Asset>();
    t.field("parameters", &AnimatorController::parameters);
    t.field("layers", &AnimatorController::layers);
}

} // namespace engine
