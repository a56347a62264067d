#pragma once
// Matches a model's pose to an ideal one: the whole tree by child names, or the humanoid body bones through both
// animators (context menus "Match Pose" and "Match Pose by animator").
#include "engine/core/Behaviour.h"
#include "engine/core/Inspector.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Tools {

class Ed_MatchPoseHeir : public Engine::Behaviour {
    ENGINE_COMPONENT(Ed_MatchPoseHeir)
public:
    Engine::Ref<Engine::Transform> source;
    Engine::Ref<Engine::Transform> target;

    void Start123();
    static void CopyTransformRecurse(Engine::Transform* ideal, Engine::Transform* model);
    void MatPose_Animator();
    static void CopyTransform_POSE(Engine::Transform* ideal, Engine::Transform* model);

    static void DeclareMessages(Engine::MessageTable& m);
    static void DeclareInspector(Engine::InspectorTable& t);
};

}  // namespace Game::Tools
