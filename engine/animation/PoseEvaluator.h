#pragma once
// The pose side of an animator: finds the bones and fields the clips drive, samples and blends the
// clips of every layer into them, and measures root motion and the events passed.
#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorPlayback.h"
#include "engine/animation/BoneRestPose.h"
#include "engine/animation/FootPlacement.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <array>
#include <span>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Engine {

class AnimationClip;
class Avatar;
class Component;
class GameObject;
class AnimatorController;
class Transform;

class PoseEvaluator {
public:
    // `layers` gives the blending and masks of each layer (null: one plain layer); `rest` (may be null: the
    // bones' poses now) the rest pose to bind with.
    void Bind(Transform& root, const Avatar* avatar, const std::vector<const AnimationClip*>& clips,
              const AnimatorController* layers, BoneRestPose* rest = nullptr);
    void Clear();

    Transform* HumanBone(int bone) const;
    int boundCount() const { return static_cast<int>(bones_.size()); }

    // Samples and blends the playback's clips, writes the bones and remembers field values. Without writePose the
    // bones are neither sampled nor written (a culled animator): root motion, fields and events still are.
    void Evaluate(const std::vector<ClipPlay>& plays, std::span<const float> layerWeights, bool collectEvents,
                  bool writePose = true);
    // Writes the sampled field values (after the pose, since a field may switch objects off).
    void ApplyFields();

    // Root motion of the last evaluation in the root's own frame.
    bool hasRootMotion() const { return hasRootMotion_; }
    const Vector3& rootDeltaPosition() const { return rootDeltaPosition_; }
    const Quaternion& rootDeltaRotation() const { return rootDeltaRotation_; }

    std::vector<AnimationEvent>& events() { return events_; }

    // The legs' goals of the states with foot placement, mixed during Evaluate; solved by the IK pass.
    FootPlacement& feet() { return feet_; }

private:
    struct Bone {
        Ref<Transform> transform;
        Quaternion defaultRotation;
        Vector3 defaultPosition;
        bool rotation = false;
        bool position = false;
        int humanBone = -1;
        std::string name;
    };
    struct Field {
        Ref<Component> component;
        Ref<GameObject> object;  // for the active flag of an object
        const AnimatedProperty::Entry* entry = nullptr;
        float value = 0.0f;
        bool written = false;
    };
    struct ClipBinding {
        std::vector<int> rotation;  // bone index per rotation track, -1 when not found
        std::vector<int> position;
        std::vector<int> field;
        std::array<int, FootPlacement::kChain> legRotation{};  // rotation track per leg-chain bone, -1: none
        int hipsPosition = -1;                                 // position track of the hips, -1: none
        bool legs = false;                                     // moves some bone of the leg chain
        // The root's pose at the clip time last sampled, and the clip edits it was sampled under.
        float rootTime = std::numeric_limits<float>::quiet_NaN();
        std::uint64_t rootEdits = 0;
        int rootKey = -1;  // the root position keys last sampled between
        Vector3 rootPosition;
        Quaternion rootRotation = Quaternion::identity;
        // Where the last forward span of a looping clip ended (its pose is the one sampled last), and its cycle.
        float spanEnd = std::numeric_limits<float>::quiet_NaN();
        float spanCycle = 0.0f;
    };

    int BoneFor(Transform& root, const Avatar* avatar, int humanBone, const std::string& path);
    void BindClip(Transform& root, const Avatar* avatar, const AnimationClip& clip);
    // The binding of the clip at a position of the play list. The list is much the same from one frame to the
    // next, so the answer is kept per position.
    ClipBinding* FindBinding(const AnimationClip* clip, std::size_t position) {
        if (position < found_.size() && found_[position].clip == clip && clip) return found_[position].binding;
        return SearchBinding(clip, position);
    }
    ClipBinding* SearchBinding(const AnimationClip* clip, std::size_t position);
    class RootMix;
    void EvaluateUnposed(const std::vector<ClipPlay>& plays, std::span<const float> layerWeights, bool collectEvents);
    void FinishRoot(const RootMix& root);
    void LocateKeys(const ClipPlay& play);
    void BeginFields();
    void SampleFields(const AnimationClip& clip, const ClipBinding& binding, float weight);
    void BlendFields(float layerWeight);
    void CollectEvents(const ClipPlay& play);
    void BindFeet(Transform& root, const AnimatorController* layers);
    FootPlacement::LegSample SampleLegs(const AnimationClip& clip, const ClipBinding& binding) const;

    std::vector<Bone> bones_;
    BoneRestPose* rest_ = nullptr;  // during Bind only
    std::vector<Field> fields_;
    // Bound clips sorted by address, their bindings beside them: one short search per clip played.
    std::vector<const AnimationClip*> clipKeys_;
    std::vector<ClipBinding> clipBindings_;
    struct Found {
        const AnimationClip* clip = nullptr;
        ClipBinding* binding = nullptr;  // null: the clip is not bound
    };
    std::vector<Found> found_;  // the last binding found per position in the play list
    std::array<int, 55> human_{};
    std::vector<std::vector<std::uint8_t>> allowed_;  // per layer, per bone
    struct LayerBlend {
        bool additive = false;
        bool root = true;  // its mask lets it move the root
    };
    std::vector<LayerBlend> layerBlend_;
    std::array<int, FootPlacement::kChain> legBone_{};  // bone index of each leg-chain bone, -1: none
    FootPlacement feet_;

    // Scratch, kept to avoid allocations per frame.
    std::vector<Quaternion> rot_, accRot_;
    std::vector<Vector3> pos_, accPos_;
    std::vector<float> rotW_, posW_;
    std::vector<float> fieldValue_, fieldAcc_, fieldW_;
    std::vector<int> keys_;
    std::vector<float> alphas_;

    bool hasRootMotion_ = false;
    Vector3 rootDeltaPosition_;
    Quaternion rootDeltaRotation_;
    std::vector<AnimationEvent> events_;
};

}  // namespace Engine
