/*
 * Builds clips and animator controllers from JSON held in a string, a file or a named resource.
 * The file and resource loaders only fetch text; ParseClip() and ParseController() do the work
 * inside Guarded(), so JSON library errors surface as AnimationError too. Reader fetches typed
 * fields and reports a fault with the asset and the place in it. ControllerReader uses it to read
 * clips, then parameters, then layers with their machines and states, in that order because
 * motions look up clips and states look up machines by name. The finished controller is validated
 * before it is returned.
 */
#include "engine/animation/AnimationJson.h"

#include "engine/animation/AnimationJsonClip.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationError.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AvatarMask.h"
#include "engine/animation/BlendTree.h"
#include "engine/core/Resources.h"

#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine {

namespace {

using Json = nlohmann::json;

// Typed access to JSON fields. The asset starts each message and `where` names the place inside
// it, so callers pass a `where` that grows as they descend.
struct Reader {
    std::string asset;

    // Never returning is part of the contract: callers use an iterator or value straight after
    // their check, with no return of their own.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw AnimationError(fmt::format("{}: {}: {}", asset, where, what));
    }

    // For fields that must be present. The object test comes first so that a wrong kind of value
    // is not reported as a missing key.
    const Json& Field(const Json& obj, const char* key, const std::string& where) const {
        if (!obj.is_object()) Fail(where, "expected an object");
        auto it = obj.find(key);
        if (it == obj.end()) Fail(where, fmt::format("missing \"{}\"", key));
        return *it;
    }

    float Number(const Json& v, const std::string& where) const {
        if (!v.is_number()) Fail(where, "expected a number");
        const double d = v.get<double>();
        if (!std::isfinite(d)) Fail(where, "number is not finite");
        return static_cast<float>(d);
    }

    // The fallback covers only an absent key. A key that is present with null or a string still
    // fails, and the message gets the key appended, as in "layer 'Base' state 'Run'.speed". A
    // value that is not an object contains no keys, so it yields the fallback as well.
    float Number(const Json& obj, const char* key, float fallback, const std::string& where) const {
        if (!obj.contains(key)) return fallback;
        return Number(obj[key], where + "." + key);
    }

    // An absent optional string comes back empty, so callers cannot tell it from one written as
    // "". `required` demands presence only; an empty string passes.
    std::string String(const Json& obj, const char* key, const std::string& where, bool required = false) const {
        if (!obj.contains(key)) {
            if (required) Fail(where, fmt::format("missing \"{}\"", key));
            return {};
        }
        if (!obj[key].is_string()) Fail(where, fmt::format("\"{}\" must be a string", key));
        return obj[key].get<std::string>();
    }

    bool Bool(const Json& obj, const char* key, bool fallback, const std::string& where) const {
        if (!obj.contains(key)) return fallback;
        if (!obj[key].is_boolean()) Fail(where, fmt::format("\"{}\" must be true or false", key));
        return obj[key].get<bool>();
    }

    const Json& Array(const Json& obj, const char* key, const std::string& where) const {
        // The result is a reference, so a missing key needs an array that outlives the call.
        // Callers can then loop without a test, running zero times.
        static const Json empty = Json::array();
        if (!obj.contains(key)) return empty;
        if (!obj[key].is_array()) Fail(where, fmt::format("\"{}\" must be an array", key));
        return obj[key];
    }
};

// State for reading one controller. The text and the resolver are borrowed and must outlive the
// reader. Read() lengthens r.asset, so a reader serves a single call.
struct ControllerReader {
    Reader r;
    std::string_view text;
    std::map<std::string, std::shared_ptr<AnimationClip>> local;
    const AnimationJson::ClipResolver& resolver;

    // Accepts a clip name or an object with a blend tree, and calls itself for the children of a
    // tree. It either returns a motion or throws; states without a motion are handled by the
    // caller.
    std::shared_ptr<Motion> MotionFrom(const Json& m, const std::string& where) {
        if (m.is_string()) {
            const std::string name = m.get<std::string>();
            // The controller's own clips come first, so they hide a clip of the same name that the
            // resolver could supply.
            if (auto it = local.find(name); it != local.end()) return it->second;
            // The resolver may be empty. One that finds nothing ends in the same failure as having
            // none.
            if (resolver)
                if (auto clip = resolver(name)) return clip;
            r.Fail(where, fmt::format("names the missing clip '{}'", name));
        }
        if (!m.is_object() || !m.contains("blendTree")) r.Fail(where, "a motion is a clip name or {\"blendTree\": …}");
        const Json& t = m["blendTree"];
        auto tree = std::make_shared<BlendTree>();
        tree->SetName(r.String(t, "name", where));
        const std::string type = r.String(t, "type", where, true);
        static const std::map<std::string, BlendTreeType> kTypes = {
            {"1d", BlendTreeType::Simple1D},
            {"2d-simple", BlendTreeType::SimpleDirectional2D},
            {"2d-directional", BlendTreeType::FreeformDirectional2D},
            {"2d-cartesian", BlendTreeType::FreeformCartesian2D},
            {"direct", BlendTreeType::Direct}};
        auto it = kTypes.find(type);
        if (it == kTypes.end()) r.Fail(where, fmt::format("unknown blend tree type '{}'", type));
        tree->blendType = it->second;
        tree->blendParameter = r.String(t, "parameter", where);
        tree->blendParameterY = r.String(t, "parameterY", where);
        const Json& children = r.Array(t, "children", where);
        for (std::size_t i = 0; i < children.size(); ++i) {
            // The place is extended at each level, so a fault in a nested tree reads like "layer
            // 'Base' state 'Move'.children[1].children[0]".
            const std::string cw = fmt::format("{}.children[{}]", where, i);
            const Json& c = children[i];
            ChildMotion child;
            // A child must have a motion, unlike a state. It may itself be a blend tree.
            child.motion = MotionFrom(r.Field(c, "motion", cw), cw);
            child.threshold = r.Number(c, "threshold", 0.0f, cw);
            if (c.contains("position")) {
                const Json& p = c["position"];
                if (!p.is_array() || p.size() != 2) r.Fail(cw, "\"position\" must be [x, y]");
                child.position = {r.Number(p[0], cw), r.Number(p[1], cw)};
            }
            child.timeScale = r.Number(c, "timeScale", 1.0f, cw);
            child.directBlendParameter = r.String(c, "parameter", cw);
            tree->children.push_back(std::move(child));
        }
        return tree;
    }

    // Destinations are stored as plain names and not looked up here, so a transition may lead to a
    // state that is listed further down.
    void TransitionFrom(const Json& t, AnimatorStateTransition& out, const std::string& where) {
        out.name = r.String(t, "name", where);
        out.destinationState = r.String(t, "to", where);
        out.destinationStateMachine = r.String(t, "toMachine", where);
        out.isExit = r.Bool(t, "exit", false, where);
        // The presence of the key is what turns the exit time on: "exitTime": 0 enables it at 0,
        // while leaving the key out keeps the default of the transition.
        if (t.contains("exitTime")) {
            out.hasExitTime = true;
            out.exitTime = r.Number(t["exitTime"], where + ".exitTime");
        }
        // Passing the current value as the fallback keeps the default duration of
        // AnimatorStateTransition in one place.
        out.duration = r.Number(t, "duration", out.duration, where);
        out.hasFixedDuration = r.Bool(t, "fixedDuration", true, where);
        out.offset = r.Number(t, "offset", 0.0f, where);
        out.canTransitionToSelf = r.Bool(t, "canTransitionToSelf", true, where);
        out.mute = r.Bool(t, "mute", false, where);
        static const std::map<std::string, AnimatorConditionMode> kModes = {
            {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
            {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
            {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
        const Json& conditions = r.Array(t, "conditions", where);
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            const std::string cw = fmt::format("{}.conditions[{}]", where, i);
            const Json& c = conditions[i];
            const std::string mode = r.String(c, "mode", cw, true);
            auto it = kModes.find(mode);
            if (it == kModes.end()) r.Fail(cw, fmt::format("unknown condition mode '{}'", mode));
            // Mode and parameter are required, but the threshold may be left out and is then 0.
            out.AddCondition(it->second, r.String(c, "parameter", cw, true), r.Number(c, "threshold", 0.0f, cw));
        }
    }

    // Creates a new instance for each listed name, so two states naming the same type do not share
    // one. The types must be registered before the controller is loaded.
    std::vector<StateMachineBehaviourSlot> Behaviours(const Json& obj, const std::string& where) {
        std::vector<StateMachineBehaviourSlot> out;
        for (const auto& b : r.Array(obj, "behaviours", where)) {
            if (!b.is_string()) r.Fail(where, "behaviours are listed by type name");
            const std::string type = b.get<std::string>();
            if (!StateMachineBehaviourRegistry::Has(type)) r.Fail(where, fmt::format("unknown state behaviour '{}'", type));
            out.push_back(StateMachineBehaviourRegistry::Create(type));
        }
        return out;
    }

    std::shared_ptr<AnimatorController> Read(const Json& j) {
        if (!j.is_object()) r.Fail("controller", "expected an object");
        auto controller = std::make_shared<AnimatorController>(r.String(j, "name", "controller", true));
        // Keeps the plain asset name for the validation error at the end. From the next line on,
        // messages start like "hero.json: controller 'Hero'".
        const std::string origin = r.asset;
        r.asset += ": controller '" + controller->name() + "'";
        const Json& clips = r.Array(j, "clips", "clips");
        for (std::size_t i = 0; i < clips.size(); ++i) {
            // The clip gets the whole text and its own path in it, such as index 2 under "clips",
            // because here it is not the root of the document.
            auto clip = Detail::ReadClip(clips[i], {r.asset, text, JsonPath().Key("clips").Index(i)});
            // A later clip with the same name replaces the earlier one. The map must be filled
            // before the layers are read, since MotionFrom() searches it.
            local[clip->name()] = clip;
        }
        static const std::map<std::string, AnimatorControllerParameterType> kTypes = {
            {"float", AnimatorControllerParameterType::Float},
            {"int", AnimatorControllerParameterType::Int},
            {"bool", AnimatorControllerParameterType::Bool},
            {"trigger", AnimatorControllerParameterType::Trigger}};
        const Json& params = r.Array(j, "parameters", "parameters");
        for (std::size_t i = 0; i < params.size(); ++i) {
            const std::string where = fmt::format("parameters[{}]", i);
            const Json& p = params[i];
            AnimatorControllerParameter param;
            param.name = r.String(p, "name", where, true);
            const std::string type = r.String(p, "type", where, true);
            auto it = kTypes.find(type);
            if (it == kTypes.end()) r.Fail(where, fmt::format("unknown parameter type '{}'", type));
            param.type = it->second;
            if (p.contains("default")) {
                const Json& d = p["default"];
                if (param.type == AnimatorControllerParameterType::Float) param.defaultFloat = r.Number(d, where);
                else if (param.type == AnimatorControllerParameterType::Int) {
                    // A number written as 2.0 is parsed as floating point and is refused here,
                    // although its value is whole.
                    if (!d.is_number_integer()) r.Fail(where, "an int default must be a whole number");
                    param.defaultInt = d.get<int>();
                } else {
                    // Triggers come through this branch too, so their default is also true or
                    // false.
                    if (!d.is_boolean()) r.Fail(where, "a bool default must be true or false");
                    param.defaultBool = d.get<bool>();
                }
            }
            controller->AddParameter(std::move(param));
        }
        const Json& layers = r.Array(j, "layers", "layers");
        for (std::size_t li = 0; li < layers.size(); ++li) {
            const Json& lj = layers[li];
            const std::string lw = fmt::format("layers[{}]", li);
            // The reference is used only within this pass of the loop, before another layer is
            // added.
            auto& layer = controller->AddLayer(r.String(lj, "name", lw, true));
            const std::string where = "layer '" + layer.name + "'";
            // Without a weight the first layer counts fully and later ones start at 0, so an added
            // layer has no say until it is given a weight.
            layer.defaultWeight = r.Number(lj, "weight", li == 0 ? 1.0f : 0.0f, where);
            const std::string blending = r.String(lj, "blending", where);
            // A missing value and "override" both leave the mode that AddLayer() set; other words
            // are refused.
            if (blending == "additive") layer.blendingMode = AnimatorLayerBlendingMode::Additive;
            else if (!blending.empty() && blending != "override") r.Fail(where, fmt::format("unknown blending '{}'", blending));
            layer.iKPass = r.Bool(lj, "ikPass", false, where);
            if (lj.contains("mask")) {
                const Json& mj = lj["mask"];
                // The mask is attached even when it lists neither parts nor transforms, and then
                // has just the defaults of AvatarMask.
                auto mask = std::make_shared<AvatarMask>();
                if (mj.contains("bodyParts")) {
                    static const std::map<std::string, AvatarMaskBodyPart> kParts = {
                        {"Root", AvatarMaskBodyPart::Root}, {"Body", AvatarMaskBodyPart::Body},
                        {"Head", AvatarMaskBodyPart::Head}, {"LeftLeg", AvatarMaskBodyPart::LeftLeg},
                        {"RightLeg", AvatarMaskBodyPart::RightLeg}, {"LeftArm", AvatarMaskBodyPart::LeftArm},
                        {"RightArm", AvatarMaskBodyPart::RightArm}, {"LeftFingers", AvatarMaskBodyPart::LeftFingers},
                        {"RightFingers", AvatarMaskBodyPart::RightFingers}};
                    const Json& parts = mj["bodyParts"];
                    if (!parts.is_object()) r.Fail(where, "mask bodyParts must be an object");
                    // Only the parts named in the object are touched; the others keep the state a
                    // new mask gives them.
                    for (auto it = parts.begin(); it != parts.end(); ++it) {
                        auto p = kParts.find(it.key());
                        if (p == kParts.end()) r.Fail(where, fmt::format("unknown body part '{}'", it.key()));
                        if (!it.value().is_boolean()) r.Fail(where, "mask body parts are true or false");
                        mask->SetHumanoidBodyPartActive(p->second, it.value().get<bool>());
                    }
                }
                for (const auto& t : r.Array(mj, "transforms", where)) {
                    if (!t.is_string()) r.Fail(where, "mask transforms are paths");
                    mask->AddTransformPath(t.get<std::string>());
                }
                layer.avatarMask = mask;
            }
            // Machine 0 is the layer's own root and must exist once AddLayer() returns. The
            // layer's default state and behaviours are stored on it, and it is the parent or owner
            // wherever no machine is named.
            layer.stateMachines[0].defaultState = r.String(lj, "defaultState", where);
            layer.stateMachines[0].behaviours = Behaviours(lj, where);
            const Json& machines = r.Array(lj, "stateMachines", where);
            for (std::size_t mi = 0; mi < machines.size(); ++mi) {
                const Json& mj = machines[mi];
                const std::string mw = fmt::format("{} stateMachines[{}]", where, mi);
                const std::string parentName = r.String(mj, "parent", mw);
                int parent = 0;
                if (!parentName.empty()) {
                    // Finds only machines added so far, so a parent must be listed before its
                    // children.
                    parent = layer.FindStateMachine(parentName);
                    if (parent < 0) r.Fail(mw, fmt::format("names the missing parent machine '{}'", parentName));
                }
                const int m = layer.AddStateMachine(r.String(mj, "name", mw, true), parent);
                // Builds the dotted path from the parent's, which is complete because the parent
                // was read earlier. In layer "Base", "Combat" under a root with an empty path
                // becomes "Base.Combat", and "Melee" inside it "Base.Combat.Melee". Machines are
                // addressed by index throughout, as adding one may move the others.
                layer.stateMachines[static_cast<std::size_t>(m)].fullPath =
                    layer.stateMachines[static_cast<std::size_t>(parent)].fullPath.empty()
                        ? layer.name + "." + layer.stateMachines[static_cast<std::size_t>(m)].name
                        : layer.stateMachines[static_cast<std::size_t>(parent)].fullPath + "." +
                              layer.stateMachines[static_cast<std::size_t>(m)].name;
                layer.stateMachines[static_cast<std::size_t>(m)].defaultState = r.String(mj, "defaultState", mw);
                layer.stateMachines[static_cast<std::size_t>(m)].behaviours = Behaviours(mj, mw);
            }
            const Json& states = r.Array(lj, "states", where);
            for (std::size_t si = 0; si < states.size(); ++si) {
                const Json& sj = states[si];
                // Until the name is known the state is reported by its index; afterwards its name
                // is used, which is easier to find in the asset.
                const std::string sname = r.String(sj, "name", fmt::format("{} states[{}]", where, si), true);
                const std::string sw = where + " state '" + sname + "'";
                int machine = 0;
                const std::string machineName = r.String(sj, "machine", sw);
                if (!machineName.empty()) {
                    // All machines of the layer have been added by now, so the order of the states
                    // does not matter for this lookup.
                    machine = layer.FindStateMachine(machineName);
                    if (machine < 0) r.Fail(sw, fmt::format("names the missing state machine '{}'", machineName));
                }
                std::shared_ptr<Motion> motion;
                // A state may have no motion: a missing key or null passes an empty pointer to
                // AddState().
                if (sj.contains("motion") && !sj["motion"].is_null()) motion = MotionFrom(sj["motion"], sw);
                auto& state = layer.AddState(sname, motion, machine);
                state.tag = r.String(sj, "tag", sw);
                state.speed = r.Number(sj, "speed", 1.0f, sw);
                state.speedParameter = r.String(sj, "speedParameter", sw);
                state.cycleOffset = r.Number(sj, "cycleOffset", 0.0f, sw);
                state.mirror = r.Bool(sj, "mirror", false, sw);
                state.iKOnFeet = r.Bool(sj, "footIK", false, sw);
                state.behaviours = Behaviours(sj, sw);
                const Json& transitions = r.Array(sj, "transitions", sw);
                for (std::size_t ti = 0; ti < transitions.size(); ++ti) {
                    AnimatorStateTransition t;
                    TransitionFrom(transitions[ti], t, fmt::format("{} transitions[{}]", sw, ti));
                    state.transitions.push_back(std::move(t));
                }
            }
            // These transitions belong to the layer as a whole and are kept apart from those of
            // its states.
            const Json& any = r.Array(lj, "anyState", where);
            for (std::size_t ti = 0; ti < any.size(); ++ti) {
                AnimatorStateTransition t;
                TransitionFrom(any[ti], t, fmt::format("{} anyState[{}]", where, ti));
                layer.anyStateTransitions.push_back(std::move(t));
            }
        }
        // Names are checked here, at load, not when a character first plays the state.
        try {
            controller->Validate();
        } catch (const AnimationError& e) {
            // Rethrown with the asset in front, since Validate() works on the controller and is
            // not told where it came from. The shorter origin is used instead of r.asset, which
            // already carries the controller's name.
            throw AnimationError(origin + ": " + e.what());
        }
        return controller;
    }
};

// Tests the name before loading, so a malformed name and a missing resource give different
// messages. `kind` only words those messages.
std::string ResourceText(std::string_view name, const char* kind) {
    if (!Resources::IsValidName(name)) throw AnimationError(fmt::format("'{}' is not a valid {} resource name", name, kind));
    auto text = Resources::TryLoadText(name);
    if (!text) throw AnimationError(fmt::format("{}: no such {} resource", name, kind));
    return std::move(*text);
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps line endings as they are in the file, so the parser sees the same bytes on
    // each platform.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AnimationError(fmt::format("{}: cannot be opened", path));
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Any library error left over (a value of an unexpected JSON kind deep inside) still reads as an asset fault.
template <typename F>
auto Guarded(const std::string& asset, F&& f) {
    // Only JSON library exceptions are converted. An AnimationError from the readers passes
    // through unchanged, with its more exact place. Parsing must happen inside f, or its errors
    // would escape this.
    try {
        return f();
    } catch (const Json::exception& e) {
        throw AnimationError(fmt::format("{}: {}", asset, e.what()));
    }
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationJson::ParseClip(std::string_view text, std::string_view asset) {
    const std::string name(asset);
    return Guarded(name, [&] {
        // The empty path marks the clip as the root of the text. The text is only viewed, so the
        // caller must keep it alive during the call.
        return Detail::ReadClip(Detail::ParseText(text, name, "clip"), {name, text, {}});
    });
}

std::shared_ptr<AnimatorController> AnimationJson::ParseController(std::string_view text, const ClipResolver& clips,
                                                                   std::string_view asset) {
    const std::string name(asset);
    // Text without an asset name still needs something to start its messages with; ParseText() is
    // given the name as it came.
    const std::string label = name.empty() ? std::string("controller") : name;
    // The initialisers follow the member order: reader, text, an empty clip map, resolver. The
    // resolver is held by reference, which is enough because the reader does not outlive this
    // call.
    ControllerReader reader{Reader{label}, text, {}, clips};
    return Guarded(label, [&] { return reader.Read(Detail::ParseText(text, name, "controller")); });
}

std::shared_ptr<AnimationClip> AnimationJson::LoadClipFile(const std::string& path) {
    // The path doubles as the asset name in messages. The temporary string lives until ParseClip()
    // returns, so the view of it stays valid.
    return ParseClip(ReadFile(path), path);
}

std::shared_ptr<AnimatorController> AnimationJson::LoadControllerFile(const std::string& path,
                                                                      const ClipResolver& clips) {
    return ParseController(ReadFile(path), clips, path);
}

std::shared_ptr<AnimationClip> AnimationJson::LoadClipResource(std::string_view name) {
    return ParseClip(ResourceText(name, "clip"), name);
}

std::shared_ptr<AnimatorController> AnimationJson::LoadControllerResource(std::string_view name,
                                                                          const ClipResolver& clips) {
    // The resolver is handed on untouched; it is asked only for clip names that the controller
    // does not define itself.
    return ParseController(ResourceText(name, "controller"), clips, name);
}

}  // namespace Engine
