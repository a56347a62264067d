/*
 * Blends weighted clip plays, layer by layer, into a pose, field values, a root move and events.
 * Bind resolves the clips' tracks to indexes into shared bone and field lists, so Evaluate only
 * locates keys, sums weighted samples and blends each layer over the result below. Evaluate writes
 * the transforms itself, while field values wait for ApplyFields and the root move is stored.
 * EvaluateUnposed does the same work without bones. keys_ and alphas_ hold the clip located last,
 * so LocateKeys must come before any track, field or leg sampling of that clip.
 */
#include "engine/animation/PoseEvaluator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Avatar.h"
#include "engine/animation/AvatarMask.h"
#include "engine/animation/QuaternionBlend.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <type_traits>

namespace Engine {

namespace {

using QuaternionBlend::Accumulate;
using QuaternionBlend::Nlerp;
using QuaternionBlend::NormalizeOr;

// Checks the direct children before going deeper, so a direct child wins over a deeper object of
// the same name. The starting transform itself is not compared.
Transform* FindByName(Transform& t, const std::string& name) {
    for (Transform* child : t.children()) {
        if (child->gameObject()->name() == name) return child;
    }
    for (Transform* child : t.children())
        if (Transform* found = FindByName(*child, name)) return found;
    return nullptr;
}

// An empty path means the root, a path with a slash is followed from the root, and a bare name
// matches at any depth.
Transform* FindPath(Transform& root, const std::string& path) {
    if (path.empty()) return &root;
    if (path.find('/') != std::string::npos) return root.Find(path);
    return FindByName(root, path);
}

// std::floor without the library call, for the cycle counts of clip times (exact while they fit an int).
inline float FloorOf(float x) {
    if (!(std::fabs(x) < 8388608.0f)) return std::floor(x);  // beyond 2^23 every float is whole (NaN goes too)
    // The cast cuts towards zero, so negatives need the step down: -2.3 becomes -2, which is
    // greater than x, and the result is -3.
    const float t = static_cast<float>(static_cast<int>(x));
    return t > x ? t - 1.0f : t;
}

// Clip time of an unwrapped playback time.
inline float LocalTime(float t, float length, bool looping) {
    if (length <= 0.0f) return 0.0f;
    if (looping) {
        // fmod keeps the sign of t: with length 1, -0.25 stays -0.25 and the next line lifts it to
        // 0.75.
        float r = std::fmod(t, length);
        if (r < 0.0f) r += length;
        // The end of a cycle samples the last key, not the first.
        if (r == 0.0f && t > 0.0f) r = length;
        return r;
    }
    return std::clamp(t, 0.0f, length);
}

// A rotation track's value at the keys located for this evaluation.
inline Quaternion SampleTrack(const AnimationClip::RotationTrack& track, const std::vector<int>& keys,
                              const std::vector<float>& alphas) {
    // Tracks name a timeline and share its located key. values[k + 1] is read only when alpha is
    // above 0, so a sample exactly on a key needs no key after it.
    const std::size_t k = static_cast<std::size_t>(keys[static_cast<std::size_t>(track.timeline)]);
    const float a = alphas[static_cast<std::size_t>(track.timeline)];
    return a > 0.0f ? Nlerp(track.values[k], track.values[k + 1], a) : track.values[k];
}

// The order must agree with the indexes from FootPlacement's kHips, Upper, Lower and Foot, because
// legBone_ is filled from this list and read through them.
constexpr HumanBodyBones kLegChain[FootPlacement::kChain] = {
    HumanBodyBones::Hips,          HumanBodyBones::LeftUpperLeg,  HumanBodyBones::LeftLowerLeg, HumanBodyBones::LeftFoot,
    HumanBodyBones::RightUpperLeg, HumanBodyBones::RightLowerLeg, HumanBodyBones::RightFoot};

// A rigid move, with the rotation starting as identity so that a position alone can be given.
struct Delta {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
};

// The second move is expressed in the frame the first one ends in. One unit forward with a half
// turn about the vertical, followed by one unit forward, ends back at the start, facing the other
// way.
Delta Then(const Delta& first, const Delta& second) {
    return Delta{first.position + first.rotation * second.position, first.rotation * second.rotation};
}

// The position is turned into the end frame as well as negated, so that Then(d, Inverse(d)) gives
// no move at all.
Delta Inverse(const Delta& d) {
    const Quaternion inv = Quaternion::Inverse(d.rotation);
    return Delta{inv * -d.position, inv};
}

// The same for a root that moves without turning: a delta is a position alone.
Vector3 Then(const Vector3& first, const Vector3& second) { return first + second; }
Vector3 Inverse(const Vector3& d) { return -d; }

// Calls fn(layer, layer weight, its plays) for each layer that has plays and weight; the plays come grouped by
// layer, in layer order.
template <typename Fn>
void ForEachLayer(const std::vector<ClipPlay>& plays, std::span<const float> layerWeights, const Fn& fn) {
    const std::span<const ClipPlay> all(plays);
    std::size_t p = 0;
    // p advances only over plays of the current layer, which is why the grouping matters: a layer
    // 0 play placed after those of layer 1 would stop p and drop everything behind it.
    for (std::size_t layer = 0; layer < layerWeights.size() && p < plays.size(); ++layer) {
        const std::size_t first = p;
        while (p < plays.size() && plays[p].layer == static_cast<int>(layer)) ++p;
        if (first != p && layerWeights[layer] > 0.0f)
            fn(static_cast<int>(layer), layerWeights[layer], all.subspan(first, p - first));
    }
}

}  // namespace

// Root motion mixed as the pose is: a layer's clips weighted together, then laid over the layers below by the
// layer's weight (the first layer that moves the root takes it whole).
class PoseEvaluator::RootMix {
public:
    void BeginLayer() {
        layerPosition_ = Vector3::zero;
        // A zero sum, not identity: identity would count as an extra clip of weight 1.
        layerRotation_ = Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
        layerWeight_ = 0.0f;
        layerTurns_ = false;
    }
    // Must run between BeginLayer and EndLayer. It also updates the root pose cached in the
    // binding, which the next evaluation can continue from.
    void Add(const ClipPlay& play, ClipBinding& binding, float weight) {
        const AnimationClip& clip = *play.clip;
        if (clip.hasRootRotation()) {
            const Delta d = Played<Delta>(play, binding);
            layerPosition_ += d.position * weight;
            Accumulate(layerRotation_, d.rotation, weight, Quaternion::identity);
        } else {
            layerPosition_ += Moved(play, binding) * weight;
            layerRotation_.w += weight;  // an unturned move adds the identity
        }
        layerWeight_ += weight;
        layerTurns_ = layerTurns_ || clip.hasRootRotation();
    }
    void EndLayer(float layerWeight) {
        if (layerWeight_ <= 0.0f) return;
        // Weight the clips leave open is filled from below. With clips summing to 0.3 units at
        // weight 0.6 over a move of 1, the layer's move is 0.3 + 0.4 = 0.7; at layer weight 0.5
        // the result is 0.85.
        const float cover = std::min(layerWeight_, 1.0f);
        const Vector3 lp = layerPosition_ + position_ * (1.0f - cover);
        const float wgt = moved_ ? layerWeight : 1.0f;
        position_ = Vector3::LerpUnclamped(position_, lp, wgt);
        // Clips that only move the root leave it unturned: no rotations to mix.
        if (layerTurns_ || turns_) {
            // The open share takes the rotation from below, which is still identity when no lower
            // layer turned the root.
            Accumulate(layerRotation_, rotation_, 1.0f - cover, rotation_);
            const Quaternion lr = NormalizeOr(layerRotation_, rotation_);
            rotation_ = Nlerp(rotation_, lr, wgt);
            turns_ = true;
        }
        moved_ = true;
    }
    bool moved() const { return moved_; }
    const Vector3& position() const { return position_; }
    const Quaternion& rotation() const { return rotation_; }

private:
    // The root's move over a play's span. Played backwards, the move is the inverse of the forward one over it.
    template <typename D>
    static D Played(const ClipPlay& play, ClipBinding& binding) {
        if (play.time < play.prevTime) {
            binding.spanEnd = std::numeric_limits<float>::quiet_NaN();  // the last sample is not at its end
            return Inverse(Span<D>(*play.clip, binding, play.time, play.prevTime, play.looping));
        }
        const D d = Span<D>(*play.clip, binding, play.prevTime, play.time, play.looping);
        NoteSpanEnd(play, binding);
        return d;
    }
    // A root that moves without turning. Most frames play a looping clip forwards inside the cycle where the last
    // frame ended: its start is the pose sampled last, so only the new end is sampled (the same sums as Played).
    static Vector3 Moved(const ClipPlay& play, ClipBinding& at) {
        const AnimationClip& clip = *play.clip;
        // A spanEnd of NaN equals nothing, so it sends the play down the general path. The edit
        // count must match too, or the cached start pose could come from keys that have since
        // changed.
        if (play.looping && play.prevTime == at.spanEnd && play.time >= play.prevTime &&
            at.rootEdits == AnimationClip::editCount()) {
            const float len = clip.length();
            // With length 2 and a last span ending at 5, spanCycle is 2: time 5.5 gives 1.5 and
            // takes the short way, while 6.1 gives 2.1 and is left to Played, which crosses the
            // seam.
            const float f1 = play.time - at.spanCycle * len;
            if (f1 < len) {  // still in that cycle
                const Vector3 p = clip.SampleRootPosition(f1, at.rootKey);
                const Vector3 d = p - at.rootPosition;
                // Keeps the cache that RootAt tests in step, so a later call through Played can
                // start from this pose.
                at.rootTime = f1;
                at.rootPosition = p;
                at.spanEnd = play.time;
                return d;
            }
        }
        return Played<Vector3>(play, at);
    }
    // After a forward span of a looping clip the last pose sampled is at its end.
    static void NoteSpanEnd(const ClipPlay& play, ClipBinding& at) {
        // Only looping clips of positive length get a usable end, since the shortcut in Moved
        // works with whole cycles. For others NaN switches it off.
        const float len = play.clip->length();
        if (play.looping && len > 0.0f) {
            at.spanEnd = play.time;
            at.spanCycle = FloorOf(play.time / len);
        } else {
            at.spanEnd = std::numeric_limits<float>::quiet_NaN();
        }
    }
    // The root's move from `from` to `to` (not before it).
    template <typename D>
    static D Span(const AnimationClip& clip, ClipBinding& at, float from, float to, bool looping) {
        const float len = clip.length();
        // Without looping both ends are held inside the clip, so time running past the end adds no
        // further movement.
        if (!looping || len <= 0.0f) return Between<D>(clip, at, std::clamp(from, 0.0f, len), std::clamp(to, 0.0f, len));
        const double c0 = FloorOf(from / len), c1 = FloorOf(to / len);
        const float f0 = from - static_cast<float>(c0) * len, f1 = to - static_cast<float>(c1) * len;
        if (c0 == c1) return Between<D>(clip, at, f0, f1);
        D d = Between<D>(clip, at, f0, len);
        const D cycle = Between<D>(clip, at, 0.0f, len);
        // With length 1, a span from 0.8 to 3.3 is the tail 0.8 to 1, two whole cycles and the
        // head 0 to 0.3. The cap bounds the loop when a huge time step passes very many cycles.
        const int whole = static_cast<int>(std::min(c1 - c0 - 1.0, 1000.0));
        for (int i = 0; i < whole; ++i) d = Then(d, cycle);
        // The head comes last both for the order of the moves and so that the cached pose is the
        // one at the span's end, as NoteSpanEnd records.
        return Then(d, Between<D>(clip, at, 0.0f, f1));
    }
    template <typename D>
    static D Between(const AnimationClip& clip, ClipBinding& at, float a, float b) {
        // Sampled in this order so that the pose at b is the one left in the cache.
        const Delta pa = RootAt(clip, at, a);
        const Delta pb = RootAt(clip, at, b);
        if constexpr (std::is_same_v<D, Vector3>) {
            return pb.position - pa.position;
        } else {
            if (!clip.hasRootRotation()) return Delta{pb.position - pa.position};
            const Quaternion inv = Quaternion::Inverse(pa.rotation);
            // The move is expressed in the root's own frame at a, which is what Then needs to
            // chain spans and cycles that turn the root.
            return Delta{inv * (pb.position - pa.position), inv * pb.rotation};
        }
    }
    // The root's pose at a time of the clip. The last one sampled is kept: the next evaluation's span starts
    // where this one ended.
    static Delta RootAt(const AnimationClip& clip, ClipBinding& at, float time) {
        // The count is not kept per clip, so an edit elsewhere may also cause a new sample here;
        // that costs time but does not change the result.
        const std::uint64_t edits = AnimationClip::editCount();
        if (time != at.rootTime || edits != at.rootEdits) {
            at.rootTime = time;
            at.rootEdits = edits;
            at.rootPosition = clip.SampleRootPosition(time, at.rootKey);
            at.rootRotation = clip.hasRootRotation() ? clip.SampleRootRotation(time) : Quaternion::identity;
        }
        return Delta{at.rootPosition, at.rootRotation};
    }

    // The result of the layers finished so far; EndLayer alone changes it.
    Vector3 position_ = Vector3::zero;
    Quaternion rotation_ = Quaternion::identity;
    bool turns_ = false;  // rotation_ may differ from identity
    bool moved_ = false;
    // Sums for the layer in progress, not yet divided or blended.
    Vector3 layerPosition_;
    Quaternion layerRotation_;
    // The sum of the clips' weights, not the weight of the layer, which EndLayer receives as an
    // argument.
    float layerWeight_ = 0.0f;
    bool layerTurns_ = false;
};

// Drops the bindings and the last results. Index tables are filled with -1 because 0 is a valid
// bone index. The per-bone work arrays are left alone, as Bind sizes them afresh.
void PoseEvaluator::Clear() {
    bones_.clear();
    fields_.clear();
    clipKeys_.clear();
    clipBindings_.clear();
    found_.clear();
    human_.fill(-1);
    allowed_.clear();
    layerBlend_.clear();
    legBone_.fill(-1);
    feet_.Clear();
    events_.clear();
    hasRootMotion_ = false;
}

// Returns the index of the bone, adding it on first use, or -1 when it cannot be resolved. A
// humanoid id of 0 or more is looked up through the avatar and the path is then ignored.
int PoseEvaluator::BoneFor(Transform& root, const Avatar* avatar, int humanBone, const std::string& path) {
    std::string name = path;
    if (humanBone >= 0) {
        if (human_[static_cast<std::size_t>(humanBone)] >= 0) return human_[static_cast<std::size_t>(humanBone)];
        if (!avatar || !avatar->isHuman()) return -1;
        name = avatar->GetHumanBoneName(humanBone);
        if (name.empty()) return -1;
    }
    Transform* t = FindPath(root, name);
    if (!t) return -1;
    // A transform can be reached both by humanoid id and by path. Sharing one entry lets both
    // kinds of track blend together; two entries would overwrite each other when the pose is
    // written.
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].transform.Get() == t) {
            if (humanBone >= 0) {
                bones_[i].humanBone = humanBone;
                human_[static_cast<std::size_t>(humanBone)] = static_cast<int>(i);
            }
            return static_cast<int>(i);
        }
    Bone b;
    b.transform = t;
    // Without a rest pose source, the local pose the transform has at this moment becomes the
    // default, so binding in the middle of an animation would keep that pose as the default.
    if (rest_) {
        std::tie(b.defaultPosition, b.defaultRotation) = rest_->Of(*t);
    } else {
        b.defaultRotation = t->localRotation();
        b.defaultPosition = t->localPosition();
    }
    b.humanBone = humanBone;
    b.name = t->gameObject()->name();
    bones_.push_back(std::move(b));
    const int index = static_cast<int>(bones_.size()) - 1;
    if (humanBone >= 0) human_[static_cast<std::size_t>(humanBone)] = index;
    return index;
}

void PoseEvaluator::BindClip(Transform& root, const Avatar* avatar, const AnimationClip& clip) {
    // clipKeys_ is sorted by address and runs parallel to clipBindings_, which allows binary
    // search. A clip listed twice is bound once.
    const auto at = std::lower_bound(clipKeys_.begin(), clipKeys_.end(), &clip);
    if (at != clipKeys_.end() && *at == &clip) return;
    const auto slot = at - clipKeys_.begin();
    ClipBinding binding;
    binding.legRotation.fill(-1);
    for (const auto& t : clip.rotationTracks()) {
        const int b = BoneFor(root, avatar, t.target.humanBone, t.target.path);
        // Marks the rotation as one Evaluate writes; a bone whose flags both stay false is left
        // untouched.
        if (b >= 0) bones_[static_cast<std::size_t>(b)].rotation = true;
        for (int k = 0; k < FootPlacement::kChain; ++k)
            if (b >= 0 && b == legBone_[static_cast<std::size_t>(k)] && !t.values.empty()) {
                // binding.rotation has one entry per track handled so far, so its size is the
                // index of the current track.
                binding.legRotation[static_cast<std::size_t>(k)] = static_cast<int>(binding.rotation.size());
                binding.legs = true;
            }
        // Pushed even when it is -1, because sampling pairs the binding and the clip's tracks by
        // index.
        binding.rotation.push_back(b);
    }
    for (const auto& t : clip.positionTracks()) {
        const int b = BoneFor(root, avatar, t.target.humanBone, t.target.path);
        if (b >= 0) bones_[static_cast<std::size_t>(b)].position = true;
        // The hips' position track is remembered separately, since the leg sample needs the height
        // and place of the hips as well as the rotations.
        if (b >= 0 && b == legBone_[FootPlacement::kHips] && !t.values.empty())
            binding.hipsPosition = static_cast<int>(binding.position.size());
        binding.position.push_back(b);
    }
    for (const auto& c : clip.fieldCurves()) {
        int index = -1;
        Transform* t = FindPath(root, c.path);
        if (t) {
            Field f;
            // The active flag belongs to the object and not to a component, so it is stored as an
            // object reference with no property entry.
            if (c.componentType == "GameObject") {
                if (c.propertyName == "m_IsActive") f.object = t->gameObject();
            } else if (const AnimatedProperty::Entry* entry = AnimatedProperty::Find(c.componentType, c.propertyName)) {
                if (Component* comp = entry->find(*t->gameObject())) {
                    f.component = comp;
                    f.entry = entry;
                }
            }
            if (f.object.isAssigned() || f.component.isAssigned()) {
                // Curves from different clips that drive the same property share one field, so
                // that their values are blended and written once.
                for (std::size_t i = 0; i < fields_.size() && index < 0; ++i)
                    if (fields_[i].object == f.object && fields_[i].component == f.component && fields_[i].entry == f.entry)
                        index = static_cast<int>(i);
                if (index < 0) {
                    fields_.push_back(std::move(f));
                    index = static_cast<int>(fields_.size()) - 1;
                }
            }
        }
        // An unresolved curve keeps its place with -1, and SampleFields skips it.
        binding.field.push_back(index);
    }
    // Both insertions use the same slot, which keeps the two lists parallel and sorted.
    clipKeys_.insert(clipKeys_.begin() + slot, &clip);
    clipBindings_.insert(clipBindings_.begin() + slot, std::move(binding));
    found_.clear();  // the bindings moved
}

// Remembers the answer by the play's position in the list, a null one included. The pointers lead
// into clipBindings_, so found_ must be emptied whenever that list changes.
PoseEvaluator::ClipBinding* PoseEvaluator::SearchBinding(const AnimationClip* clip, std::size_t position) {
    const auto at = std::lower_bound(clipKeys_.begin(), clipKeys_.end(), clip);
    ClipBinding* binding =
        at != clipKeys_.end() && *at == clip ? &clipBindings_[static_cast<std::size_t>(at - clipKeys_.begin())] : nullptr;
    if (position >= found_.size()) found_.resize(position + 1);
    found_[position] = {clip, binding};
    return binding;
}

void PoseEvaluator::Bind(Transform& root, const Avatar* avatar, const std::vector<const AnimationClip*>& clips,
                         const AnimatorController* def, BoneRestPose* rest) {
    Clear();
    // Set only for the duration of Bind, where BoneFor reads it; it is reset to null further down.
    rest_ = rest;
    // Humanoid bones first, so IK and bone lookups work even when no clip moves them.
    // They are all written every frame (in their default pose when no clip moves them), so what IK did
    // to them last frame does not feed into this one.
    if (avatar && avatar->isHuman())
        for (int b = 0; b < kHumanBoneCount; ++b)
            if (const int i = BoneFor(root, avatar, b, {}); i >= 0) bones_[static_cast<std::size_t>(i)].rotation = true;
    // Must follow the humanoid bones, which fill human_, and precede the clips, since BindClip
    // compares its bones with legBone_.
    for (int k = 0; k < FootPlacement::kChain; ++k)
        legBone_[static_cast<std::size_t>(k)] = human_[static_cast<std::size_t>(kLegChain[k])];
    for (const AnimationClip* clip : clips) BindClip(root, avatar, *clip);
    // Without a controller there is a single layer that is unmasked and not additive.
    const std::size_t layers = def ? def->layers().size() : 1;
    // Sized by bones_, so it has to wait until the clips have added theirs. Everything is allowed
    // until a mask says otherwise.
    allowed_.assign(layers, std::vector<std::uint8_t>(bones_.size(), 1));
    layerBlend_.assign(layers, LayerBlend{});
    for (std::size_t l = 0; l < layers && def; ++l) {
        const auto& layer = def->layers()[l];
        layerBlend_[l].additive = layer.blendingMode == AnimatorLayerBlendingMode::Additive;
        const AvatarMask* mask = layer.avatarMask.get();
        if (!mask) continue;
        layerBlend_[l].root = mask->AllowsRoot();
        for (std::size_t b = 0; b < bones_.size(); ++b) {
            // A humanoid bone must pass both tests, by name and by humanoid id; another bone is
            // tested by name alone.
            bool ok = mask->AllowsTransform(bones_[b].name);
            if (bones_[b].humanBone >= 0) ok = ok && mask->AllowsHumanBone(bones_[b].humanBone);
            allowed_[l][b] = ok;
        }
    }
    // Needs the finished masks in allowed_ and the default poses in bones_.
    BindFeet(root, def);
    rest_ = nullptr;
    const std::size_t n = bones_.size();
    // The work arrays are sized once here, so evaluating does not need to resize them per frame;
    // bones_ and fields_ must not grow afterwards without them.
    rot_.assign(n, Quaternion::identity);
    accRot_.assign(n, Quaternion::identity);
    pos_.assign(n, Vector3::zero);
    accPos_.assign(n, Vector3::zero);
    rotW_.assign(n, 0.0f);
    posW_.assign(n, 0.0f);
    fieldValue_.assign(fields_.size(), 0.0f);
    fieldAcc_.assign(fields_.size(), 0.0f);
    fieldW_.assign(fields_.size(), 0.0f);
}

// Hands the leg chain, its default pose and the per-layer permissions to feet_. One missing bone
// out of the chain gives up foot placement for both legs.
void PoseEvaluator::BindFeet(Transform& root, const AnimatorController* def) {
    std::array<FootPlacement::ChainBone, FootPlacement::kChain> chain;
    for (int k = 0; k < FootPlacement::kChain; ++k) {
        const int b = legBone_[static_cast<std::size_t>(k)];
        if (b < 0) return;  // no legs to place
        const Bone& bone = bones_[static_cast<std::size_t>(b)];
        chain[static_cast<std::size_t>(k)] = {bone.transform.Get(), bone.defaultPosition, bone.defaultRotation};
    }
    std::array<Vector3, 2> toes{};
    for (int side = 0; side < 2; ++side) {
        const int b = human_[static_cast<std::size_t>(side == 0 ? HumanBodyBones::LeftToes : HumanBodyBones::RightToes)];
        // Toes are optional: a side without them keeps the initial value.
        if (b >= 0) toes[static_cast<std::size_t>(side)] = bones_[static_cast<std::size_t>(b)].defaultPosition;
    }
    // A layer places a foot when its mask lets it move the whole leg and that foot's IK.
    std::vector<std::array<bool, 2>> layerLegs(allowed_.size(), {true, true});
    for (std::size_t l = 0; l < allowed_.size(); ++l) {
        const AvatarMask* mask = def ? def->layers()[l].avatarMask.get() : nullptr;
        for (int side = 0; side < 2; ++side) {
            bool ok = !mask || mask->GetHumanoidBodyPartActive(side == 0 ? AvatarMaskBodyPart::LeftFootIK
                                                                         : AvatarMaskBodyPart::RightFootIK);
            // The hips are not tested, so a mask that blocks them can still let a layer place its
            // feet.
            for (int k : {FootPlacement::Upper(side), FootPlacement::Lower(side), FootPlacement::Foot(side)})
                ok = ok && allowed_[l][static_cast<std::size_t>(legBone_[static_cast<std::size_t>(k)])];
            layerLegs[l][static_cast<std::size_t>(side)] = ok;
        }
    }
    feet_.Bind(root, chain, toes, std::move(layerLegs));
}

// Reads keys_ and alphas_, so LocateKeys must have run for this same clip. Parts the clip does not
// animate come from the default pose, and all leg bones must be bound.
FootPlacement::LegSample PoseEvaluator::SampleLegs(const AnimationClip& clip, const ClipBinding& binding) const {
    FootPlacement::LegSample sample;
    for (int k = 0; k < FootPlacement::kChain; ++k) {
        const int r = binding.legRotation[static_cast<std::size_t>(k)];
        sample.rotation[static_cast<std::size_t>(k)] =
            r >= 0 ? SampleTrack(clip.rotationTracks()[static_cast<std::size_t>(r)], keys_, alphas_)
                   : bones_[static_cast<std::size_t>(legBone_[static_cast<std::size_t>(k)])].defaultRotation;
    }
    const Bone& hips = bones_[static_cast<std::size_t>(legBone_[FootPlacement::kHips])];
    sample.hipsPosition = hips.defaultPosition;
    if (binding.hipsPosition >= 0) {
        const auto& track = clip.positionTracks()[static_cast<std::size_t>(binding.hipsPosition)];
        const std::size_t k = static_cast<std::size_t>(keys_[static_cast<std::size_t>(track.timeline)]);
        const float a = alphas_[static_cast<std::size_t>(track.timeline)];
        sample.hipsPosition = a > 0.0f ? Vector3::LerpUnclamped(track.values[k], track.values[k + 1], a) : track.values[k];
    }
    return sample;
}

// Gives null for an id out of range as well as for a bone that was not bound.
Transform* PoseEvaluator::HumanBone(int bone) const {
    if (bone < 0 || bone >= kHumanBoneCount) return nullptr;
    const int i = human_[static_cast<std::size_t>(bone)];
    return i >= 0 ? bones_[static_cast<std::size_t>(i)].transform.Get() : nullptr;
}

void PoseEvaluator::CollectEvents(const ClipPlay& play) {
    const auto& events = play.clip->events();
    if (events.empty()) return;
    const float len = play.clip->length();
    float from = play.prevTime, to = play.time;
    if (to < from) return;  // playing backwards raises no events
    auto fire = [&](const AnimationEvent& e) {
        // The event is copied so that the play's clip and weight can be attached without touching
        // the one stored in the clip.
        AnimationEvent copy = e;
        copy.clip = play.clip;
        copy.animatorClipWeight = play.weight;
        events_.push_back(std::move(copy));
    };
    // The start is left out and the end included, so an event on the border of two frames is
    // raised once. startInclusive closes the start, which lets an event at time 0 fire when a play
    // begins.
    auto inSpan = [&](float t) { return (t > from || (play.startInclusive && t >= from)) && t <= to; };
    if (!play.looping || len <= 0.0f) {
        // An event placed beyond the clip's end is treated as if it sat on the end, so it can
        // still be reached.
        for (const auto& e : events)
            if (inSpan(std::min(e.time, len))) fire(e);
        return;
    }
    // Each cycle passed raises its events once, even when a long frame skips over several.
    const double c0 = FloorOf(from / len), c1 = FloorOf(to / len);
    // Walks at most 101 cycles, which bounds the work and the number of events after an extreme
    // time step.
    const double last = std::min(c1, c0 + 100.0);
    for (double c = c0; c <= last; c += 1.0)
        for (const auto& e : events) {
            if (e.time >= len && c != c0) continue;  // an event at the very end is the next cycle's start
            // With length 1, an event at 0.25 and a span from 0.9 to 2.3, cycle 0 gives 0.25,
            // which is too early, and cycles 1 and 2 give 1.25 and 2.25, which both fire.
            if (inSpan(static_cast<float>(c) * len + e.time)) fire(e);
        }
}

// Searches once per timeline instead of once per track, and overwrites the keys of the clip
// before. The play's unwrapped time is first brought into the clip.
void PoseEvaluator::LocateKeys(const ClipPlay& play) {
    const AnimationClip& clip = *play.clip;
    const float t = LocalTime(play.time, clip.length(), play.looping);
    const int timelines = clip.timelineCount();
    keys_.resize(static_cast<std::size_t>(timelines));
    alphas_.resize(static_cast<std::size_t>(timelines));
    for (int k = 0; k < timelines; ++k)
        AnimationClip::Locate(clip.timeline(k), t, keys_[static_cast<std::size_t>(k)], alphas_[static_cast<std::size_t>(k)]);
}

// Clearing the written flags makes the first layer that touches a field take it whole, and makes
// ApplyFields pass over fields nothing drove.
void PoseEvaluator::BeginFields() {
    std::fill(fieldValue_.begin(), fieldValue_.end(), 0.0f);
    for (auto& f : fields_) f.written = false;
}

// Adds to sums that BlendFields later consumes. The keys in use are those of the latest LocateKeys
// call, so the two must be called for the same play.
void PoseEvaluator::SampleFields(const AnimationClip& clip, const ClipBinding& binding, float weight) {
    const auto& curves = clip.fieldCurves();
    for (std::size_t c = 0; c < curves.size(); ++c) {
        const int f = binding.field[c];
        if (f < 0 || curves[c].values.empty()) continue;
        const std::size_t k = static_cast<std::size_t>(keys_[static_cast<std::size_t>(curves[c].timeline)]);
        const float a = alphas_[static_cast<std::size_t>(curves[c].timeline)];
        const float v = a > 0.0f ? curves[c].values[k] + (curves[c].values[k + 1] - curves[c].values[k]) * a
                                 : curves[c].values[k];
        fieldAcc_[static_cast<std::size_t>(f)] += v * weight;
        fieldW_[static_cast<std::size_t>(f)] += weight;
    }
}

void PoseEvaluator::BlendFields(float layerWeight) {
    for (std::size_t f = 0; f < fields_.size(); ++f) {
        if (fieldW_[f] <= 0.0f) continue;
        const float cover = std::min(fieldW_[f], 1.0f);
        // With nothing below, the layer's own average stands in: a sum of 0.3 at weight 0.6 gives
        // 0.5, and filling the open 0.4 with it gives 0.5 again. A partly weighted first layer
        // thus does not pull the value towards zero.
        const float below = fields_[f].written ? fieldValue_[f] : fieldAcc_[f] / fieldW_[f];
        const float layerValue = fieldAcc_[f] + below * (1.0f - cover);
        // Over an existing value of 1, the same sums give 0.3 + 0.4 = 0.7, and layer weight 0.5
        // moves the field to 0.85. The first layer ignores its weight.
        fieldValue_[f] = fields_[f].written ? below + (layerValue - below) * layerWeight : layerValue;
        fields_[f].written = true;
    }
    // The next layer adds to these sums without clearing them, so they must be left at zero.
    std::fill(fieldAcc_.begin(), fieldAcc_.end(), 0.0f);
    std::fill(fieldW_.begin(), fieldW_.end(), 0.0f);
}

// Plays must be grouped by layer in rising order. Without writePose the transforms stay as they
// are, and only the root move, fields and events are produced.
void PoseEvaluator::Evaluate(const std::vector<ClipPlay>& plays, std::span<const float> layerWeights,
                             bool collectEvents, bool writePose) {
    if (!writePose) {
        EvaluateUnposed(plays, layerWeights, collectEvents);
        return;
    }
    events_.clear();
    const std::size_t n = bones_.size();
    for (std::size_t b = 0; b < n; ++b) {
        // Starting from the default pose rather than the transforms keeps last frame's result out
        // of this one.
        rot_[b] = bones_[b].defaultRotation;
        pos_[b] = bones_[b].defaultPosition;
    }
    BeginFields();
    RootMix root;
    bool placeFeet = false, jumped = false;
    if (feet_.bound())
        for (const ClipPlay& play : plays) {
            placeFeet = placeFeet || (play.footIK && play.weight > 0.0f);
            // A state that starts carrying most of its layer was played, not faded in.
            jumped = jumped || (play.startInclusive && play.weight > 0.5f);
        }
    // Comes before the layers, because the active state decides whether they sample legs at all.
    feet_.BeginEvaluation(placeFeet, jumped);

    ForEachLayer(plays, layerWeights, [&](int layer, float layerWeight, std::span<const ClipPlay> layerPlays) {
        // A layer beyond those known at binding gets the default blend and no mask.
        const LayerBlend blend =
            static_cast<std::size_t>(layer) < layerBlend_.size() ? layerBlend_[static_cast<std::size_t>(layer)] : LayerBlend{};
        const bool additive = blend.additive;
        const std::vector<std::uint8_t>* allowed =
            static_cast<std::size_t>(layer) < allowed_.size() ? &allowed_[static_cast<std::size_t>(layer)] : nullptr;

        std::fill(rotW_.begin(), rotW_.end(), 0.0f);
        std::fill(posW_.begin(), posW_.end(), 0.0f);
        for (std::size_t b = 0; b < n; ++b) {
            // The rotation sum starts at zero so that only the clips' weights count in it; rotW_
            // tells later whether anything was added.
            accRot_[b] = Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
            accPos_[b] = Vector3::zero;
        }
        root.BeginLayer();

        for (const ClipPlay& play : layerPlays) {
            // layerPlays is a view into plays, so the address difference gives the play's position
            // in the whole list, as the lookup expects.
            ClipBinding* found = FindBinding(play.clip, static_cast<std::size_t>(&play - plays.data()));
            if (!found) continue;  // a clip swapped in after binding waits for the rebind
            const AnimationClip& clip = *play.clip;
            ClipBinding& binding = *found;
            const float w = play.weight;
            LocateKeys(play);

            const auto& rotations = clip.rotationTracks();
            for (std::size_t r = 0; r < rotations.size(); ++r) {
                const int b = binding.rotation[r];
                if (b < 0 || (allowed && !(*allowed)[static_cast<std::size_t>(b)])) continue;
                const auto& track = rotations[r];
                if (track.values.empty()) continue;
                Quaternion q = SampleTrack(track, keys_, alphas_);
                // An additive clip contributes its difference from its first key, so at that key
                // it changes nothing.
                if (additive) q = Quaternion::Inverse(track.values[0]) * q;
                Accumulate(accRot_[static_cast<std::size_t>(b)], q, w,
                           additive ? Quaternion::identity : rot_[static_cast<std::size_t>(b)]);
                rotW_[static_cast<std::size_t>(b)] += w;
            }
            const auto& positions = clip.positionTracks();
            for (std::size_t r = 0; r < positions.size(); ++r) {
                const int b = binding.position[r];
                if (b < 0 || (allowed && !(*allowed)[static_cast<std::size_t>(b)])) continue;
                const auto& track = positions[r];
                if (track.values.empty()) continue;
                const std::size_t k = static_cast<std::size_t>(keys_[static_cast<std::size_t>(track.timeline)]);
                const float a = alphas_[static_cast<std::size_t>(track.timeline)];
                Vector3 v = a > 0.0f ? Vector3::LerpUnclamped(track.values[k], track.values[k + 1], a) : track.values[k];
                // As with rotations, the first key is the reference: a track that goes from 2 to
                // 2.5 adds 0.5.
                if (additive) v = v - track.values[0];
                accPos_[static_cast<std::size_t>(b)] += v * w;
                posW_[static_cast<std::size_t>(b)] += w;
            }
            SampleFields(clip, binding, w);
            // The layer's mask decides about the root separately from the bones.
            if (clip.hasRootMotion() && blend.root) root.Add(play, binding, w);
            // Restricting this to the play marked heaviest in its state keeps blended clips of one
            // state from each raising their events.
            if (collectEvents && play.heaviestOfState && w > 0.0f && !clip.events().empty()) CollectEvents(play);
            if (feet_.active() && binding.legs) {
                if (additive) feet_.AddAdditiveClip(layer);
                else feet_.AddClip(layer, SampleLegs(clip, binding), w, play.footIK);
            }
        }
        // Called once the layer's clips have all been added, so their leg samples are complete.
        if (feet_.active()) feet_.EndLayer(layerWeight);

        // Blend the layer over what the layers below made; bones the layer's clips leave out keep it.
        for (std::size_t b = 0; b < n; ++b) {
            if (rotW_[b] > 0.0f) {
                const float cover = std::min(rotW_[b], 1.0f);
                if (additive) {
                    Quaternion acc = accRot_[b];
                    // The open share is filled with identity, so a clip at weight 0.5 adds roughly
                    // half its turn instead of being normalised back to a whole one.
                    Accumulate(acc, Quaternion::identity, 1.0f - cover, Quaternion::identity);
                    const Quaternion delta = NormalizeOr(acc, Quaternion::identity);
                    // Multiplied on the right, the difference turns the bone in its own frame, on
                    // top of what the lower layers gave it.
                    rot_[b] = rot_[b] * Nlerp(Quaternion::identity, delta, layerWeight);
                } else {
                    Quaternion acc = accRot_[b];
                    // Weight missing from a full 1 goes to the rotation from below, so clips that
                    // sum to 0.7 leave 0.3 to the lower layers even at full layer weight.
                    Accumulate(acc, rot_[b], 1.0f - cover, rot_[b]);
                    rot_[b] = Nlerp(rot_[b], NormalizeOr(acc, rot_[b]), layerWeight);
                }
            }
            if (posW_[b] > 0.0f) {
                const float cover = std::min(posW_[b], 1.0f);
                if (additive) {
                    // Offsets need no filling: a missing share would add zero.
                    pos_[b] += accPos_[b] * layerWeight;
                } else {
                    const Vector3 layerPos = accPos_[b] + pos_[b] * (1.0f - cover);
                    pos_[b] = Vector3::LerpUnclamped(pos_[b], layerPos, layerWeight);
                }
            }
        }
        // Fields and root close after the layer's last clip, as both blend the finished sums over
        // the layers below.
        BlendFields(layerWeight);
        root.EndLayer(layerWeight);
    });

    for (std::size_t b = 0; b < n; ++b) {
        const Bone& bone = bones_[b];
        // Flags set at binding decide what is written, so a bone with only position tracks keeps
        // the rotation its transform has.
        if (!bone.rotation && !bone.position) continue;
        Transform* t = bone.transform.Get();
        // A transform that no longer exists is skipped, while its entry stays and the indexes
        // remain valid.
        if (!t) continue;
        if (bone.rotation && bone.position) t->SetLocalPositionAndRotation(pos_[b], rot_[b]);
        else if (bone.rotation) t->SetLocalRotation(rot_[b]);
        else t->SetLocalPosition(pos_[b]);
    }
    if (feet_.active()) {
        // The blended result of all layers, taken from the same arrays as the transforms, so feet_
        // knows the legs as they were just written.
        FootPlacement::LegSample written;
        for (int k = 0; k < FootPlacement::kChain; ++k)
            written.rotation[static_cast<std::size_t>(k)] = rot_[static_cast<std::size_t>(legBone_[static_cast<std::size_t>(k)])];
        written.hipsPosition = pos_[static_cast<std::size_t>(legBone_[FootPlacement::kHips])];
        feet_.SetPose(written);
    }
    FinishRoot(root);
}

void PoseEvaluator::EvaluateUnposed(const std::vector<ClipPlay>& plays, std::span<const float> layerWeights,
                                    bool collectEvents) {
    // Only what is seen without the pose: root motion, field values and events. The playback lists only the
    // clips that do one of them, so this walks a short list.
    events_.clear();
    feet_.SkipEvaluation();
    const bool anyFields = !fields_.empty();
    if (anyFields) BeginFields();
    RootMix root;
    // As ForEachLayer walks them (grouped by layer, in layer order), without the per-layer spans: this runs for
    // every figure out of sight, every frame.
    const ClipPlay* play = plays.data();
    const ClipPlay* const end = play + plays.size();
    while (play != end) {
        const int layer = play->layer;
        const std::size_t l = static_cast<std::size_t>(layer);
        // Layers come in rising order, so once one has no weight entry, neither has any after it.
        if (l >= layerWeights.size()) break;
        const ClipPlay* layerEnd = play + 1;
        while (layerEnd != end && layerEnd->layer == layer) ++layerEnd;
        const float layerWeight = layerWeights[l];
        // The whole group is stepped over; its events are not raised either, as in ForEachLayer.
        if (layerWeight <= 0.0f) {
            play = layerEnd;
            continue;
        }
        // The same default as in Evaluate: a layer unknown at binding may move the root.
        const bool movesRoot = l >= layerBlend_.size() || layerBlend_[l].root;
        root.BeginLayer();
        for (; play != layerEnd; ++play) {
            ClipBinding* binding = FindBinding(play->clip, static_cast<std::size_t>(play - plays.data()));
            if (!binding) continue;  // a clip swapped in after binding waits for the rebind
            const AnimationClip& clip = *play->clip;
            if (anyFields && !clip.fieldCurves().empty()) {
                // Needed for field curves only, since root motion finds its keys through the
                // binding and events use the play's times.
                LocateKeys(*play);
                SampleFields(clip, *binding, play->weight);
            }
            if (movesRoot && clip.hasRootMotion()) root.Add(*play, *binding, play->weight);
            if (collectEvents && play->heaviestOfState && play->weight > 0.0f && !clip.events().empty()) CollectEvents(*play);
        }
        // Blends after the last clip of the layer and clears the sums for the next one.
        if (anyFields) BlendFields(layerWeight);
        root.EndLayer(layerWeight);
    }
    FinishRoot(root);
}

// Copies the mix into the stored result. When no layer moved the root, the deltas are zero and
// identity, so they replace those of the evaluation before.
void PoseEvaluator::FinishRoot(const RootMix& root) {
    hasRootMotion_ = root.moved();
    rootDeltaPosition_ = root.position();
    rootDeltaRotation_ = root.rotation();
}

// Writes the values of the last evaluation to their targets, which evaluating alone does not do. A
// field no clip drove this time keeps whatever its target holds.
void PoseEvaluator::ApplyFields() {
    for (std::size_t f = 0; f < fields_.size(); ++f) {
        Field& field = fields_[f];
        if (!field.written) continue;
        if (field.object.isAssigned()) {
            if (GameObject* go = field.object.Get()) {
                // Blended flags become on or off at one half: on at weight 0.6 against off at 0.4
                // gives 0.6, which is on. SetActive is called only when the state changes.
                const bool active = fieldValue_[f] > 0.5f;
                if (go->activeSelf() != active) go->SetActive(active);
            }
        } else if (Component* c = field.component.Get()) {
            // Fields without an object were bound together with a property entry, so entry is set
            // here; a component that has gone is skipped.
            field.entry->set(*c, fieldValue_[f]);
        }
    }
}

}  // namespace Engine
