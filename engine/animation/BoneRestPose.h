#pragma once
// The rest pose of the bones an animator has bound, kept from the first binding of each bone. An animator
// switched off in the middle of a clip (its object hidden) and on again binds anew; taking the bones' poses of
// that moment for their rest would leave that clip's pose on every bone no clip keys, and under the feet.
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <utility>
#include <vector>

namespace Engine {

class Transform;

class BoneRestPose {
public:
    // The bone's rest pose (local position and rotation), taken from it now when it has none yet.
    std::pair<Vector3, Quaternion> Of(Transform& bone);

private:
    struct Entry {
        Ref<Transform> bone;
        Vector3 position;
        Quaternion rotation;
    };
    std::vector<Entry> entries_;
};

}  // namespace Engine
