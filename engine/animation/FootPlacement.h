#pragma once
// Foot placement for states that ask for it (AnimatorState::iKOnFeet). Mixing the joint rotations of two
// gaits does not mix where their feet are: the legs come out straighter than either clip and a planted foot
// slides and sinks. So each clip's own ankle goal (its leg chain alone, relative to the model) is mixed by
// the clip weights as the rotations are, and the legs are solved to the mixed goal. Gaits whose feet land
// at the same normalised time (a blend tree keeps its children in step) then agree wherever every foot of
// the mix is down, and the mixed foot is in the air wherever one of them is not.
//
// The ground is the model's own plane at the height the soles have in the bind pose; a sole never goes
// below it. What mixing goals cannot settle (a mix changing while a foot is down, a transition between
// states that are not in step) is held by the contact: a foot whose sole the mixed goal puts on the ground
// keeps its place there, measured in the animation's own frame (its root motion), so it holds whether or
// not the game applies the motion. Once the foot lifts the hold lets go within a fraction of a second;
// while it stays down it creeps back under its animated place too slowly to be seen. A pose that jumps
// (a state played from a new time) or an evaluation the legs were not solved after (a culled animator)
// starts the holds over.
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace Engine {

class Transform;

class FootPlacement {
public:
    // The chain: hips, then upper leg, lower leg and foot of the left and then the right side.
    static constexpr int kChain = 7;
    static constexpr int kHips = 0;
    static constexpr int Upper(int side) { return 1 + side * 3; }
    static constexpr int Lower(int side) { return 2 + side * 3; }
    static constexpr int Foot(int side) { return 3 + side * 3; }

    // A foot within this height of its standing height carries the body.
    static constexpr float kContactHeight = 0.005f;
    // Time over which a lifted foot lets go of where it stood.
    static constexpr float kReleaseTime = 0.05f;
    // Speed at which a held foot creeps back under its animated place while it stays down.
    static constexpr float kCreepSpeed = 0.04f;
    // A foot the pose already has this close to its place is left as it is.
    static constexpr float kSettled = 0.001f;
    // Farthest a held foot stays from its animated place; beyond it the foot follows.
    static constexpr float kMaxHold = 0.25f;

    struct ChainBone {
        Transform* transform = nullptr;
        Vector3 localPosition;     // bind pose
        Quaternion localRotation;
    };
    // One clip's leg chain: local rotations (the bind rotation where the clip has no track) and the hips'
    // local position.
    struct LegSample {
        Vector3 hipsPosition;
        std::array<Quaternion, kChain> rotation;
    };

    // `root` is the animator's transform; `toes` the toe bones' bind positions in their foot's frame (zero
    // without toes); `layerLegs` which legs each layer may move (masks).
    void Bind(Transform& root, const std::array<ChainBone, kChain>& chain, const std::array<Vector3, 2>& toes,
              std::vector<std::array<bool, 2>> layerLegs);
    void Clear();
    bool bound() const { return bound_; }

    // Mixing, once per evaluation, in the pose's layer order. Additive layers leave the goals alone (the
    // legs are solved to them over whatever an additive layer did).
    // `jumped`: the pose jumped (a state played from a new time): the feet start over where it puts them.
    void BeginEvaluation(bool active, bool jumped);
    // An evaluation that writes no pose (a culled animator): nothing is mixed or solved, and the feet start over
    // where the next pose puts them.
    void SkipEvaluation();
    bool active() const { return active_; }
    void AddClip(int layer, const LegSample& sample, float weight, bool footIK);
    void AddAdditiveClip(int layer);
    void EndLayer(float layerWeight);
    // The leg chain as the pose wrote it (the legs are solved from it).
    void SetPose(const LegSample& pose);

    // Solves the legs to the mixed goals (after the pose, before the game's IK call). The root delta is
    // the evaluation's root motion in the root's frame; deltaTime the animation time it covered.
    void Solve(const Vector3& rootDeltaPosition, const Quaternion& rootDeltaRotation, float deltaTime);

private:
    struct Goal {
        Vector3 position;  // ankle, model frame
        Quaternion rotation = Quaternion::identity;
        float weight = 0.0f;
        bool posed = false;  // one clip alone made it, so the pose already has the foot there
    };
    struct Mix {
        Vector3 position;
        Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};
        float weight = 0.0f;
        float footIK = 0.0f;
        int clips = 0;
        bool additive = false;
    };
    struct Hold {
        bool valid = false;
        bool down = false;  // on the ground at the last evaluation
        Vector3 heel, tip;  // last evaluation's ends of the animated sole, model frame
        Vector3 offset;     // horizontal shift from the animated ankle to where the foot is held
    };

    struct Leg {  // a leg chain in the model's frame
        Vector3 hip, knee, ankle;
        Quaternion hips, thigh, shin, foot;
    };
    Leg Chain(const LegSample& sample, int side) const;
    Goal ChainGoal(const LegSample& sample, int side) const;
    bool Moves(int layer, std::size_t side) const;  // the layer's mask lets it move that leg
    void SolveLeg(int side, const Vector3& target, const Quaternion& rotation, float weight) const;

    bool bound_ = false;
    bool active_ = false;
    bool solved_ = false;      // the last evaluation was followed by a solve
    bool continuous_ = false;  // ... and so the holds may carry on from it
    std::array<Ref<Transform>, kChain> bones_;
    std::array<Vector3, kChain> localPosition_{};
    // From the hips' parent frame to the model frame (bind time; the bones above the hips stay put).
    Vector3 parentOffset_;
    Quaternion parentRotation_ = Quaternion::identity;
    std::array<Vector3, 2> heel_{}, tip_{};  // ends of the sole in the foot's frame
    float ground_ = 0.0f;  // standing height of the sole points, model frame
    std::vector<std::array<bool, 2>> layerLegs_;
    std::array<Goal, 2> rest_{}, goal_{};
    std::array<Mix, 2> mix_{};
    std::array<Hold, 2> hold_{};
    LegSample pose_{};
};

}  // namespace Engine
