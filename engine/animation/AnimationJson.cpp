#include "engine/animation/AnimationJson.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationError.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AvatarMask.h"
#include "engine/animation/BlendTree.h"

#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine {

namespace {

using Json = nlohmann::json;

struct Reader {
    std::string asset;

    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw AnimationError(fmt::format("{}: {}: {}", asset, where, what));
    }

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

    float Number(const Json& obj, const char* key, float fallback, const std::string& where) const {
        if (!obj.contains(key)) return fallback;
        return Number(obj[key], where + "." + key);
    }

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
        static const Json empty = Json::array();
        if (!obj.contains(key)) return empty;
        if (!obj[key].is_array()) Fail(where, fmt::format("\"{}\" must be an array", key));
        return obj[key];
    }

    // A key row [t, v0, v1, …] with exactly n values.
    std::vector<float> Row(const Json& row, std::size_t n, const std::string& where) const {
        if (!row.is_array() || row.size() != n + 1)
            Fail(where, fmt::format("a key must be [time, {} value{}]", n, n == 1 ? "" : "s"));
        std::vector<float> out;
        for (const auto& v : row) out.push_back(Number(v, where));
        return out;
    }
};

std::shared_ptr<AnimationClip> ClipFrom(const Json& j, const Reader& r) {
    auto clip = std::make_shared<AnimationClip>();
    const std::string name = r.String(j, "name", "clip", true);
    clip->SetName(name);
    Reader rc{r.asset + ": clip '" + name + "'"};
    clip->SetIsLooping(rc.Bool(j, "loop", false, "loop"));
    clip->SetLength(rc.Number(j, "length", 0.0f, "length"));
    clip->frameRate = rc.Number(j, "frameRate", 30.0f, "frameRate");
    const Json& bones = rc.Array(j, "bones", "bones");
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Json& b = bones[i];
        const std::string where = fmt::format("bones[{}]", i);
        BoneTarget target;
        if (b.contains("bone")) {
            const std::string boneName = rc.String(b, "bone", where);
            target.humanBone = HumanTrait::BoneFromName(boneName);
            if (target.humanBone < 0) rc.Fail(where, fmt::format("unknown humanoid bone '{}'", boneName));
        } else {
            target.path = rc.String(b, "path", where, true);
        }
        if (b.contains("rotation")) {
            std::vector<QuaternionKey> keys;
            for (const auto& row : rc.Array(b, "rotation", where)) {
                const auto v = rc.Row(row, 4, where + ".rotation");
                keys.push_back({v[0], Quaternion(v[1], v[2], v[3], v[4])});
            }
            clip->SetRotationKeys(target, keys);
        } else if (b.contains("euler")) {
            std::vector<QuaternionKey> keys;
            for (const auto& row : rc.Array(b, "euler", where)) {
                const auto v = rc.Row(row, 3, where + ".euler");
                keys.push_back({v[0], Quaternion::Euler(v[1], v[2], v[3])});
            }
            clip->SetRotationKeys(target, keys);
        }
        if (b.contains("position")) {
            std::vector<Vector3Key> keys;
            for (const auto& row : rc.Array(b, "position", where)) {
                const auto v = rc.Row(row, 3, where + ".position");
                keys.push_back({v[0], Vector3(v[1], v[2], v[3])});
            }
            clip->SetPositionKeys(target, keys);
        }
    }
    if (j.contains("root")) {
        const Json& root = j["root"];
        std::vector<Vector3Key> pos;
        std::vector<QuaternionKey> rot;
        for (const auto& row : rc.Array(root, "position", "root")) {
            const auto v = rc.Row(row, 3, "root.position");
            pos.push_back({v[0], Vector3(v[1], v[2], v[3])});
        }
        for (const auto& row : rc.Array(root, "euler", "root")) {
            const auto v = rc.Row(row, 3, "root.euler");
            rot.push_back({v[0], Quaternion::Euler(v[1], v[2], v[3])});
        }
        clip->SetRootMotionKeys(pos, rot);
    }
    const Json& curves = rc.Array(j, "curves", "curves");
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const std::string where = fmt::format("curves[{}]", i);
        const Json& c = curves[i];
        std::vector<FloatKey> keys;
        for (const auto& row : rc.Array(c, "keys", where)) {
            const auto v = rc.Row(row, 1, where + ".keys");
            keys.push_back({v[0], v[1]});
        }
        clip->SetCurve(rc.String(c, "path", where), rc.String(c, "component", where, true),
                       rc.String(c, "property", where, true), keys);
    }
    const Json& events = rc.Array(j, "events", "events");
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string where = fmt::format("events[{}]", i);
        const Json& e = events[i];
        AnimationEvent ev;
        ev.time = rc.Number(rc.Field(e, "time", where), where + ".time");
        ev.functionName = rc.String(e, "function", where, true);
        if (e.contains("string")) {
            ev.parameter = AnimationEventParameter::String;
            ev.stringParameter = rc.String(e, "string", where);
        } else if (e.contains("float")) {
            ev.parameter = AnimationEventParameter::Float;
            ev.floatParameter = rc.Number(e["float"], where + ".float");
        } else if (e.contains("int")) {
            ev.parameter = AnimationEventParameter::Int;
            if (!e["int"].is_number_integer()) rc.Fail(where, "\"int\" must be a whole number");
            ev.intParameter = e["int"].get<int>();
        }
        clip->AddEvent(std::move(ev));
    }
    clip->Validate();
    return clip;
}

Json ParseText(std::string_view text, const std::string& asset) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {  // syntax errors, and numbers too large for a double
        throw AnimationError(fmt::format("{}: not valid JSON: {}", asset, e.what()));
    }
}

struct ControllerReader {
    Reader r;
    std::map<std::string, std::shared_ptr<AnimationClip>> local;
    const AnimationJson::ClipResolver& resolver;

    std::shared_ptr<Motion> MotionFrom(const Json& m, const std::string& where) {
        if (m.is_string()) {
            const std::string name = m.get<std::string>();
            if (auto it = local.find(name); it != local.end()) return it->second;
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
            const std::string cw = fmt::format("{}.children[{}]", where, i);
            const Json& c = children[i];
            ChildMotion child;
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

    void TransitionFrom(const Json& t, AnimatorStateTransition& out, const std::string& where) {
        out.name = r.String(t, "name", where);
        out.destinationState = r.String(t, "to", where);
        out.destinationStateMachine = r.String(t, "toMachine", where);
        out.isExit = r.Bool(t, "exit", false, where);
        if (t.contains("exitTime")) {
            out.hasExitTime = true;
            out.exitTime = r.Number(t["exitTime"], where + ".exitTime");
        }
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
            out.AddCondition(it->second, r.String(c, "parameter", cw, true), r.Number(c, "threshold", 0.0f, cw));
        }
    }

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
        const std::string origin = r.asset;
        r.asset += ": controller '" + controller->name() + "'";
        for (const auto& c : r.Array(j, "clips", "clips")) {
            auto clip = ClipFrom(c, r);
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
                    if (!d.is_number_integer()) r.Fail(where, "an int default must be a whole number");
                    param.defaultInt = d.get<int>();
                } else {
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
            auto& layer = controller->AddLayer(r.String(lj, "name", lw, true));
            const std::string where = "layer '" + layer.name + "'";
            layer.defaultWeight = r.Number(lj, "weight", li == 0 ? 1.0f : 0.0f, where);
            const std::string blending = r.String(lj, "blending", where);
            if (blending == "additive") layer.blendingMode = AnimatorLayerBlendingMode::Additive;
            else if (!blending.empty() && blending != "override") r.Fail(where, fmt::format("unknown blending '{}'", blending));
            layer.iKPass = r.Bool(lj, "ikPass", false, where);
            if (lj.contains("mask")) {
                const Json& mj = lj["mask"];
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
            layer.stateMachines[0].defaultState = r.String(lj, "defaultState", where);
            layer.stateMachines[0].behaviours = Behaviours(lj, where);
            const Json& machines = r.Array(lj, "stateMachines", where);
            for (std::size_t mi = 0; mi < machines.size(); ++mi) {
                const Json& mj = machines[mi];
                const std::string mw = fmt::format("{} stateMachines[{}]", where, mi);
                const std::string parentName = r.String(mj, "parent", mw);
                int parent = 0;
                if (!parentName.empty()) {
                    parent = layer.FindStateMachine(parentName);
                    if (parent < 0) r.Fail(mw, fmt::format("names the missing parent machine '{}'", parentName));
                }
                const int m = layer.AddStateMachine(r.String(mj, "name", mw, true), parent);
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
                const std::string sname = r.String(sj, "name", fmt::format("{} states[{}]", where, si), true);
                const std::string sw = where + " state '" + sname + "'";
                int machine = 0;
                const std::string machineName = r.String(sj, "machine", sw);
                if (!machineName.empty()) {
                    machine = layer.FindStateMachine(machineName);
                    if (machine < 0) r.Fail(sw, fmt::format("names the missing state machine '{}'", machineName));
                }
                std::shared_ptr<Motion> motion;
                if (sj.contains("motion") && !sj["motion"].is_null()) motion = MotionFrom(sj["motion"], sw);
                auto& state = layer.AddState(sname, motion, machine);
                state.tag = r.String(sj, "tag", sw);
                state.speed = r.Number(sj, "speed", 1.0f, sw);
                state.speedParameter = r.String(sj, "speedParameter", sw);
                state.cycleOffset = r.Number(sj, "cycleOffset", 0.0f, sw);
                state.mirror = r.Bool(sj, "mirror", false, sw);
                state.behaviours = Behaviours(sj, sw);
                const Json& transitions = r.Array(sj, "transitions", sw);
                for (std::size_t ti = 0; ti < transitions.size(); ++ti) {
                    AnimatorStateTransition t;
                    TransitionFrom(transitions[ti], t, fmt::format("{} transitions[{}]", sw, ti));
                    state.transitions.push_back(std::move(t));
                }
            }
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
            throw AnimationError(origin + ": " + e.what());
        }
        return controller;
    }
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AnimationError(fmt::format("{}: cannot be opened", path));
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Any library error left over (a value of an unexpected JSON kind deep inside) still reads as an asset fault.
template <typename F>
auto Guarded(const std::string& asset, F&& f) {
    try {
        return f();
    } catch (const Json::exception& e) {
        throw AnimationError(fmt::format("{}: {}", asset, e.what()));
    }
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationJson::ParseClip(std::string_view text) {
    Reader r{"clip"};
    return Guarded(r.asset, [&] { return ClipFrom(ParseText(text, r.asset), r); });
}

std::shared_ptr<AnimatorController> AnimationJson::ParseController(std::string_view text, const ClipResolver& clips) {
    ControllerReader reader{Reader{"controller"}, {}, clips};
    return Guarded("controller", [&] { return reader.Read(ParseText(text, "controller")); });
}

std::shared_ptr<AnimationClip> AnimationJson::LoadClipFile(const std::string& path) {
    Reader r{path};
    return Guarded(path, [&] { return ClipFrom(ParseText(ReadFile(path), path), r); });
}

std::shared_ptr<AnimatorController> AnimationJson::LoadControllerFile(const std::string& path,
                                                                      const ClipResolver& clips) {
    ControllerReader reader{Reader{path}, {}, clips};
    return Guarded(path, [&] { return reader.Read(ParseText(ReadFile(path), path)); });
}

}  // namespace Engine
