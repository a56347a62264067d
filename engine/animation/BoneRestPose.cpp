/*
 * Returns the local pose a bone had when first asked for; later calls find the entry by the bone's
 * address and ignore how it has moved since.
 */
#include "engine/animation/BoneRestPose.h"

#include "engine/core/Transform.h"

namespace Engine {

std::pair<Vector3, Quaternion> BoneRestPose::Of(Transform& bone) {
    for (const Entry& e : entries_)
        if (e.bone.Get() == &bone) return {e.position, e.rotation};
    // Bones gone with their objects make room first.
    std::erase_if(entries_, [](const Entry& e) { return !e.bone.Get(); });
    entries_.push_back({Ref<Transform>(&bone), bone.localPosition(), bone.localRotation()});
    return {bone.localPosition(), bone.localRotation()};
}

}  // namespace Engine
