/*
 * Builds an AnimationClip from one clip's JSON object and reports faults as AnimationErrors that
 * say where in the text they lie. ParseText comes first and gives the JSON that ReadClip walks;
 * the text itself travels along in ClipSource so that lines can be looked up. ReadClip fetches
 * values through a ClipReader, which checks them on the way, and fills the clip in order: name and
 * settings, raw bone tracks, root motion, curves, events, then poses. ReadPoses gathers the key
 * poses by bone, and BakePoses samples them into the clip once the final length is known.
 */
#include "engine/animation/AnimationJsonClip.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationError.h"
#include "engine/animation/KeyPoseCurve.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <initializer_list>
#include <map>

namespace Engine::Detail {

namespace {

using Json = nlohmann::json;

// Sampling a key-pose curve must not be a way to ask for unbounded memory.
constexpr std::size_t kMaxSamplesPerCurve = 100000;
constexpr float kMaxFrameRate = 1000.0f;

// Typed access to the clip's JSON. A getter returns a checked value or throws through Fail, so
// callers need no tests of their own. The paths passed in start at the clip object, not at the top
// of the text; Fail puts source_.at in front when it looks for the line.
class ClipReader {
public:
    explicit ClipReader(const ClipSource& source) : source_(source) {}

    // Until this is called, messages carry no clip name, so ReadClip calls it as soon as the name
    // has been read.
    void SetClipName(std::string name) { clip_ = std::move(name); }
    const std::string& clipName() const { return clip_; }

    [[noreturn]] void Fail(const JsonPath& at, const std::string& what) const {
        const int line = AnimationJsonSource::LineOf(source_.text, source_.at.Then(at));
        std::string message = Label(source_.asset, "clip", clip_);
        if (line > 0) message += fmt::format("{}line {}", message.empty() ? "" : ": ", line);
        const std::string where = at.ToString();
        if (!where.empty()) message += fmt::format("{}{}", message.empty() ? "" : ": ", where);
        message += fmt::format("{}{}", message.empty() ? "" : ": ", what);
        throw AnimationError(message);
    }

    void Object(const Json& v, const JsonPath& at) const {
        if (!v.is_object()) Fail(at, "expected an object");
    }

    // Members outside `known` are typing mistakes that would otherwise go unnoticed.
    void OnlyKnown(const Json& obj, std::initializer_list<const char*> known, const JsonPath& at) const {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool ok = false;
            for (const char* k : known) ok = ok || it.key() == k;
            if (!ok) Fail(at.Key(it.key()), fmt::format("unknown field \"{}\"", it.key()));
        }
    }

    // A missing key is reported at the object that lacks it, since the key itself has no place in
    // the text. The reference points into obj and lives as long as it does.
    const Json& Field(const Json& obj, const char* key, const JsonPath& at) const {
        Object(obj, at);
        auto it = obj.find(key);
        if (it == obj.end()) Fail(at, fmt::format("missing \"{}\"", key));
        return *it;
    }

    // JSON numbers are doubles. The bound lies just under the largest float (about 3.4e38), so the
    // cast below cannot turn a finite double into infinity: 1e39 is refused here.
    float Number(const Json& v, const JsonPath& at) const {
        if (!v.is_number()) Fail(at, "expected a number");
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > 3.0e38) Fail(at, "number is not finite");
        return static_cast<float>(d);
    }

    // The fallback stands for an absent key only. A key that is present with the wrong type, null
    // included, is an error.
    float Number(const Json& obj, const char* key, float fallback, const JsonPath& at) const {
        if (!obj.contains(key)) return fallback;
        return Number(obj[key], at.Key(key));
    }

    float Time(const Json& v, const JsonPath& at) const {
        const float t = Number(v, at);
        if (t < 0.0f) Fail(at, fmt::format("bad time {}: times are seconds from the clip's start", t));
        return t;
    }

    // An absent optional string comes back empty, so a caller cannot tell it from "". Even with
    // `required` set, an empty string passes; a caller that needs text has to test for that, as
    // the event reader does.
    std::string String(const Json& obj, const char* key, const JsonPath& at, bool required = false) const {
        if (!obj.contains(key)) {
            if (required) Fail(at, fmt::format("missing \"{}\"", key));
            return {};
        }
        if (!obj[key].is_string()) Fail(at.Key(key), fmt::format("\"{}\" must be a string", key));
        return obj[key].get<std::string>();
    }

    bool Bool(const Json& obj, const char* key, bool fallback, const JsonPath& at) const {
        if (!obj.contains(key)) return fallback;
        if (!obj[key].is_boolean()) Fail(at.Key(key), fmt::format("\"{}\" must be true or false", key));
        return obj[key].get<bool>();
    }

    // An absent list reads as an empty one, so callers can loop without a test. The empty array is
    // static because a reference to it is returned.
    const Json& Array(const Json& obj, const char* key, const JsonPath& at) const {
        static const Json empty = Json::array();
        if (!obj.contains(key)) return empty;
        if (!obj[key].is_array()) Fail(at.Key(key), fmt::format("\"{}\" must be an array", key));
        return obj[key];
    }

    Vector3 Vec3(const Json& v, const JsonPath& at) const {
        if (!v.is_array() || v.size() != 3) Fail(at, "expected [x, y, z]");
        return {Number(v[0], at.Index(0)), Number(v[1], at.Index(1)), Number(v[2], at.Index(2))};
    }

    // Used at two levels: the clip's "tangents" falls back to smooth, and a pose's "tangent" falls
    // back to what the clip chose. An empty name counts as absent.
    KeyTangent Tangent(const Json& obj, const char* key, KeyTangent fallback, const JsonPath& at) const {
        const std::string name = String(obj, key, at);
        if (name.empty()) return fallback;
        const auto t = KeyTangentFromName(name);
        if (!t) Fail(at.Key(key), fmt::format("unknown tangent '{}' (smooth, linear, flat or step)", name));
        return *t;
    }

    // Key rows [t, v0, v1, …] with exactly n values each, times from 0 and increasing.
    std::vector<std::vector<float>> Rows(const Json& obj, const char* key, std::size_t n, const JsonPath& at) const {
        std::vector<std::vector<float>> rows;
        const Json& list = Array(obj, key, at);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const JsonPath rowAt = at.Key(key).Index(i);
            const Json& row = list[i];
            if (!row.is_array() || row.size() != n + 1)
                Fail(rowAt, fmt::format("a key must be [time, {} value{}]", n, n == 1 ? "" : "s"));
            std::vector<float> v;
            v.push_back(Time(row[0], rowAt.Index(0)));
            for (std::size_t k = 1; k < row.size(); ++k) v.push_back(Number(row[k], rowAt.Index(k)));
            // Strictly increasing: with times 0, 0.5, 0.5 the third row fails, because 0.5 > 0.5
            // is false. Two keys at one time would leave no span to interpolate over.
            if (!rows.empty() && !(v[0] > rows.back()[0]))
                Fail(rowAt, fmt::format("keys are not sorted by time (key {} at {} after {})", i, v[0], rows.back()[0]));
            rows.push_back(std::move(v));
        }
        return rows;
    }

private:
    // Held by reference, so the ClipSource must outlive the reader.
    const ClipSource& source_;
    std::string clip_;
};

// The curves of one bone, gathered from the poses that name it.
struct PoseTrack {
    // Runs parallel to `where`: keys[i] came from where[i], so both must be pushed together.
    std::vector<CurveKey> keys;
    std::vector<JsonPath> where;  // the pose entry of each key
};

// A bone has an entry only if some pose names it, so the tracks in these maps have at least one
// key. lastTime is the time of the last pose, even when that pose names no bone.
struct PoseTracks {
    std::map<int, PoseTrack> rotation, position;  // by humanoid bone
    float lastTime = 0.0f;
    bool any = false;
};

// Turns the list of poses (time first, then bones) into tracks (bone first, then times). Because
// pose times must increase, each track's keys come out in time order without sorting.
PoseTracks ReadPoses(const Json& j, const ClipReader& r) {
    PoseTracks out;
    const JsonPath posesAt = JsonPath().Key("poses");
    const KeyTangent defaultTangent = r.Tangent(j, "tangents", KeyTangent::Smooth, JsonPath());
    const Json& poses = r.Array(j, "poses", JsonPath());
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const JsonPath at = posesAt.Index(i);
        const Json& pose = poses[i];
        r.Object(pose, at);
        r.OnlyKnown(pose, {"time", "tangent", "rotation", "position"}, at);
        const float time = r.Time(r.Field(pose, "time", at), at.Key("time"));
        // `any` lets the first pose through: lastTime starts at 0, so a first pose at time 0 would
        // otherwise fail the comparison.
        if (out.any && !(time > out.lastTime))
            r.Fail(at.Key("time"), fmt::format("poses are not sorted by time (pose {} at {} after {})", i, time, out.lastTime));
        out.any = true;
        out.lastTime = time;
        const KeyTangent tangent = r.Tangent(pose, "tangent", defaultTangent, at);
        for (const char* kind : {"rotation", "position"}) {
            if (!pose.contains(kind)) continue;
            const JsonPath mapAt = at.Key(kind);
            const Json& bones = pose[kind];
            if (!bones.is_object()) r.Fail(mapAt, fmt::format("\"{}\" maps humanoid bone names to [x, y, z]", kind));
            auto& tracks = std::string_view(kind) == "rotation" ? out.rotation : out.position;
            for (auto it = bones.begin(); it != bones.end(); ++it) {
                const JsonPath boneAt = mapAt.Key(it.key());
                const int bone = HumanTrait::BoneFromName(it.key());
                if (bone < 0) r.Fail(boneAt, fmt::format("unknown humanoid bone '{}'", it.key()));
                // Creates the track on first use. The key pushed next keeps it from staying empty,
                // which BakePoses relies on when it calls front() and back().
                PoseTrack& track = tracks[bone];
                track.keys.push_back({time, r.Vec3(it.value(), boneAt), tangent});
                track.where.push_back(boneAt);
            }
        }
    }
    return out;
}

// Samples the pose curves into the clip's linear tracks.
void BakePoses(const PoseTracks& poses, AnimationClip& clip, float length, float frameRate, const ClipReader& r) {
    // A clip of length 0, such as a single pose at time 0, has no cycle to wrap round, so its
    // curves are built as if it did not loop.
    const bool loop = clip.isLooping() && length > 0.0f;
    auto check = [&](int bone, const PoseTrack& track, bool rotation) {
        const auto& first = track.keys.front();
        const auto& last = track.keys.back();
        // The ends have to agree only when the bone is keyed at both: the first key at 0 and the
        // last at the clip's length, give or take 1e-5. In a clip of length 1, a bone last keyed
        // at 0.8 is not compared.
        if (!loop || track.keys.size() < 2 || first.time > 1e-5f || last.time < length - 1e-5f) return;
        // Rotations are compared as quaternions rather than by their Euler numbers, since
        // different angles can describe the same rotation. Positions may differ by less than a
        // millimetre.
        const bool same = rotation ? Quaternion::Angle(Quaternion::Euler(first.value), Quaternion::Euler(last.value)) < 0.5f
                                   : Vector3::Distance(first.value, last.value) < 1e-3f;
        if (!same)
            r.Fail(track.where.back(), fmt::format("a looping clip must end as it starts: {} at {} differs from its pose at 0",
                                                   HumanTrait::BoneName(bone), last.time));
    };
    auto sample = [&](const PoseTrack& track) {
        KeyPoseCurve curve(track.keys, loop, length);
        // The count is tested before SampleTimes builds its list, so an enormous length is refused
        // before memory is spent on it.
        if (curve.SampleCount(frameRate) > kMaxSamplesPerCurve)
            r.Fail(JsonPath().Key("poses"), fmt::format("too long to sample at {} frames per second", frameRate));
        return std::make_pair(curve, curve.SampleTimes(frameRate));
    };
    for (const auto& [bone, track] : poses.rotation) {
        check(bone, track, true);
        const auto [curve, times] = sample(track);
        std::vector<QuaternionKey> keys;
        keys.reserve(times.size());
        // The curve runs through Euler angles, and each sampled value is converted by itself. The
        // clip's own tracks are linear between keys, so the easing survives only through these
        // samples.
        for (float t : times) keys.push_back({t, Quaternion::Euler(curve.Evaluate(t))});
        clip.SetRotationKeys(BoneTarget::Human(static_cast<HumanBodyBones>(bone)), keys);
    }
    for (const auto& [bone, track] : poses.position) {
        check(bone, track, false);
        const auto [curve, times] = sample(track);
        std::vector<Vector3Key> keys;
        keys.reserve(times.size());
        for (float t : times) keys.push_back({t, curve.Evaluate(t)});
        clip.SetPositionKeys(BoneTarget::Human(static_cast<HumanBodyBones>(bone)), keys);
    }
}

}  // namespace

// Also used by ParseText, where the asset, the name or both may be unknown. With both empty the
// result is empty, and callers then drop the ": " that would follow it.
std::string Label(const std::string& asset, const char* kind, const std::string& name) {
    std::string out = asset;
    if (!name.empty()) out += fmt::format("{}{} '{}'", out.empty() ? "" : ": ", kind, name);
    return out;
}

std::shared_ptr<AnimationClip> ReadClip(const Json& j, const ClipSource& source) {
    ClipReader r(source);
    const JsonPath top;
    r.Object(j, top);
    // The name is read before the other fields are checked, so that an unknown field is already
    // reported with the clip's name.
    const std::string name = r.String(j, "name", top, true);
    r.SetClipName(name);
    r.OnlyKnown(j, {"name", "loop", "length", "frameRate", "tangents", "poses", "bones", "root", "curves", "events"}, top);
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetIsLooping(r.Bool(j, "loop", false, top));
    // 0 stands for "not given", so an explicit length of 0 acts the same as leaving it out: the
    // content then sets the length.
    const float explicitLength = r.Number(j, "length", 0.0f, top);
    if (explicitLength < 0.0f) r.Fail(top.Key("length"), "a clip's length cannot be negative");
    clip->SetLength(explicitLength);
    clip->frameRate = r.Number(j, "frameRate", 30.0f, top);
    if (!(clip->frameRate > 0.0f) || clip->frameRate > kMaxFrameRate)
        r.Fail(top.Key("frameRate"), fmt::format("frameRate must be above 0 and at most {}", kMaxFrameRate));

    const JsonPath bonesAt = top.Key("bones");
    const Json& bones = r.Array(j, "bones", top);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Json& b = bones[i];
        const JsonPath at = bonesAt.Index(i);
        r.Object(b, at);
        BoneTarget target;
        // "bone" wins over "path" when both are present; with neither, the error asks for "path".
        if (b.contains("bone")) {
            const std::string boneName = r.String(b, "bone", at);
            target.humanBone = HumanTrait::BoneFromName(boneName);
            if (target.humanBone < 0) r.Fail(at.Key("bone"), fmt::format("unknown humanoid bone '{}'", boneName));
        } else {
            target.path = r.String(b, "path", at, true);
        }
        // One rotation track per entry: when "rotation" is present, "euler" is not read.
        if (b.contains("rotation")) {
            std::vector<QuaternionKey> keys;
            for (const auto& v : r.Rows(b, "rotation", 4, at)) keys.push_back({v[0], Quaternion(v[1], v[2], v[3], v[4])});
            clip->SetRotationKeys(target, keys);
        } else if (b.contains("euler")) {
            std::vector<QuaternionKey> keys;
            for (const auto& v : r.Rows(b, "euler", 3, at)) keys.push_back({v[0], Quaternion::Euler(v[1], v[2], v[3])});
            clip->SetRotationKeys(target, keys);
        }
        if (b.contains("position")) {
            std::vector<Vector3Key> keys;
            for (const auto& v : r.Rows(b, "position", 3, at)) keys.push_back({v[0], Vector3(v[1], v[2], v[3])});
            clip->SetPositionKeys(target, keys);
        }
    }
    // Either list may be absent and is then passed on empty.
    if (j.contains("root")) {
        const JsonPath at = top.Key("root");
        const Json& root = j["root"];
        r.Object(root, at);
        std::vector<Vector3Key> pos;
        std::vector<QuaternionKey> rot;
        for (const auto& v : r.Rows(root, "position", 3, at)) pos.push_back({v[0], Vector3(v[1], v[2], v[3])});
        for (const auto& v : r.Rows(root, "euler", 3, at)) rot.push_back({v[0], Quaternion::Euler(v[1], v[2], v[3])});
        clip->SetRootMotionKeys(pos, rot);
    }
    const Json& curves = r.Array(j, "curves", top);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const JsonPath at = top.Key("curves").Index(i);
        const Json& c = curves[i];
        r.Object(c, at);
        std::vector<FloatKey> keys;
        for (const auto& v : r.Rows(c, "keys", 1, at)) keys.push_back({v[0], v[1]});
        clip->SetCurve(r.String(c, "path", at), r.String(c, "component", at, true), r.String(c, "property", at, true), keys);
    }
    const Json& events = r.Array(j, "events", top);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const JsonPath at = top.Key("events").Index(i);
        const Json& e = events[i];
        AnimationEvent ev;
        ev.time = r.Time(r.Field(e, "time", at), at.Key("time"));
        ev.functionName = r.String(e, "function", at, true);
        if (ev.functionName.empty()) r.Fail(at.Key("function"), "the event names no method");
        // An event carries one parameter at most. The first of "string", "float" and "int" that is
        // present decides; the others are not read.
        if (e.contains("string")) {
            ev.parameter = AnimationEventParameter::String;
            ev.stringParameter = r.String(e, "string", at);
        } else if (e.contains("float")) {
            ev.parameter = AnimationEventParameter::Float;
            ev.floatParameter = r.Number(e["float"], at.Key("float"));
        } else if (e.contains("int")) {
            ev.parameter = AnimationEventParameter::Int;
            // The test goes by how the number is written: 3 passes, while 3.0 is parsed as a
            // floating-point number and fails.
            if (!e["int"].is_number_integer()) r.Fail(at.Key("int"), "\"int\" must be a whole number");
            ev.intParameter = e["int"].get<int>();
        }
        clip->AddEvent(std::move(ev));
    }

    // The clip holds only the tracks from "bones" at this point, so a match below means that both
    // lists key the same bone. The check has to come before BakePoses, which sets tracks on these
    // very targets.
    const PoseTracks poses = ReadPoses(j, r);
    for (const auto* tracks : {&poses.rotation, &poses.position})
        for (const auto& [bone, track] : *tracks) {
            const BoneTarget target = BoneTarget::Human(static_cast<HumanBodyBones>(bone));
            const bool rotation = tracks == &poses.rotation;
            bool twice = false;
            if (rotation)
                for (const auto& t : clip->rotationTracks()) twice = twice || t.target == target;
            else
                for (const auto& t : clip->positionTracks()) twice = twice || t.target == target;
            if (twice)
                r.Fail(track.where.front(), fmt::format("{} of {} is keyed both in \"poses\" and in \"bones\"",
                                                        rotation ? "the rotation" : "the position", HumanTrait::BoneName(bone)));
        }
    // The poses are not in the clip yet, so their last time has to be counted separately. With no
    // "length", other content ending at 0.5 and a last pose at 1.2, the result is 1.2. BakePoses
    // needs this final value, because a looping curve wraps at it.
    const float length = std::max({explicitLength, clip->length(), poses.lastTime});
    BakePoses(poses, *clip, length, clip->frameRate, r);
    // Covers a clip that the baked tracks leave short, for example when the last pose names no
    // bone and so adds no key.
    if (poses.any && clip->length() < length) clip->SetLength(length);

    // The final check of the assembled clip (what code-built clips go through too).
    try {
        clip->Validate();
    } catch (const AnimationError& e) {
        // Validate works on the finished clip and knows nothing of the JSON, so only the asset can
        // be added to its message, not a line.
        throw AnimationError((source.asset.empty() ? std::string() : source.asset + ": ") + e.what());
    }
    return clip;
}

Json ParseText(std::string_view text, const std::string& asset, const char* kind) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        int line = 0, column = 0;
        AnimationJsonSource::LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0, line, column);
        // The library's own text after its position prefix: what it expected and what it found.
        std::string reason = e.what();
        if (const auto at = reason.find("column"); at != std::string::npos)
            if (const auto colon = reason.find(": ", at); colon != std::string::npos) reason = reason.substr(colon + 2);
        std::string label = Label(asset, kind, AnimationJsonSource::FirstName(text));
        throw AnimationError(fmt::format("{}{}line {}, column {}: not valid JSON: {}", label, label.empty() ? "" : ": ",
                                         line, column, reason));
    } catch (const Json::exception& e) {  // numbers too large for a double
        std::string label = Label(asset, kind, AnimationJsonSource::FirstName(text));
        std::string where;
        const std::string what = e.what();
        const auto open = what.find('\'');
        const auto close = open == std::string::npos ? open : what.find('\'', open + 1);
        if (close != std::string::npos) {
            // This exception has no byte position, but its message quotes the number, as in
            // '1e999'. The quoted token is searched for in the text and its first occurrence gives
            // the place; if none is found, the message goes out without one.
            const auto token = text.find(std::string_view(what).substr(open + 1, close - open - 1));
            if (token != std::string_view::npos) {
                int line = 0, column = 0;
                AnimationJsonSource::LineAndColumn(text, token, line, column);
                where = fmt::format("line {}, column {}: ", line, column);
            }
        }
        throw AnimationError(fmt::format("{}{}{}not valid JSON: {}", label, label.empty() ? "" : ": ", where, what));
    }
}

}  // namespace Engine::Detail
