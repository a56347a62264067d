#pragma once
// A humanoid figure's pose in muscle space: where its body is and how it is turned, and one muscle value per
// degree of freedom (HumanTrait::MuscleCount), each -1…1 over that joint's limits. Muscles are measured from
// the standard rig's T-pose and positions in units of the figure's size, so a pose read from one figure and
// written to another of a different size or build puts every limb in the same direction.
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Avatar;
class Transform;

struct HumanPose {
    // The hips in the space of the handler's root, over the figure's size (1 for the standard rig).
    Vector3 bodyPosition;
    // The hips' turn from the T-pose, in the root's space.
    Quaternion bodyRotation = Quaternion::identity;
    std::vector<float> muscles;
};

class HumanPoseHandler {
public:
    // The avatar's bones found under root by name. Throws Engine::Error for a null avatar or root, an avatar
    // that is not humanoid, or a required bone missing under root (naming it).
    HumanPoseHandler(std::shared_ptr<const Avatar> avatar, Transform* root);

    // Muscles of bones the figure lacks read 0; rotations a joint cannot make are left out.
    void GetHumanPose(HumanPose& pose) const;
    // Muscles beyond -1…1 stop at the limit; muscles of bones the figure lacks are ignored. Throws
    // Engine::Error for a muscle list of the wrong length or a value that is not finite (naming it), and when
    // the figure was destroyed.
    void SetHumanPose(const HumanPose& pose);

    // The figure's size against the standard rig (its leg length over the standard one).
    float humanScale() const { return scale_; }
    std::string ToString() const;

private:
    struct Bone {
        Ref<Transform> transform;
        Quaternion referenceLocal;  // local rotation in the T-pose
        Quaternion referenceModel;  // rotation in the root's space in the T-pose
    };
    Transform& Root() const;

    std::shared_ptr<const Avatar> avatar_;
    Ref<Transform> root_;
    std::vector<Bone> bones_;  // by humanoid bone id; null transform where the figure has none
    float scale_ = 1.0f;
};

}  // namespace Engine
