#pragma once
// Copies position, rotation and scale from a target transform onto a changeable one, and on down through the
// children of the same name (to a depth), as the designer ticks what to copy.
#include "engine/core/Behaviour.h"
#include "engine/core/Inspector.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Tools {

class TransformTweaker : public Engine::Behaviour {
    ENGINE_COMPONENT(TransformTweaker)
public:
    Engine::Ref<Engine::Transform> TargetTransform;
    Engine::Ref<Engine::Transform> ChangeableTransform;
    bool recursive = false;
    bool copyLocalValue = false;
    int howDeep = 0;
    bool copyPosition = false;
    bool copyRotation = false;
    bool copyScale = false;
    bool tweak = false;
    int counterDepth = 0;

    void Tweak();
    void TweakingTransform(Engine::Transform* target, Engine::Transform* changeable);
    void CopyValues(Engine::Transform* target, Engine::Transform* changeable) const;

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("Tweak", &TransformTweaker::Tweak); }
    static void DeclareInspector(Engine::InspectorTable& t);
};

}  // namespace Game::Tools
