#pragma once
// The scene's targeting service. Only what the camera's auto-aim reads exists so far; completed with the
// combat subsystem.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class TargetManager : public Engine::Behaviour {
    ENGINE_COMPONENT(TargetManager)
public:
    // The shared instance; null when the scene has no targeting manager.
    static TargetManager* Instance();

    bool UseAutoAim = false;
    Engine::Ref<Engine::Transform> AutoAimTarget;
    // Aim offset of the current target, in its own axes.
    Engine::Vector3 autoAimOffset;

    // The aim offset turned into the target's axes (world space); zero without a target.
    Engine::Vector3 TargetLocalOffset() const;

    void Awake() override;
    void OnDestroy() override;
};
