#pragma once
// The scene's targeting service. Only what the camera's auto-aim reads exists so far; completed with the
// combat subsystem.
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class TargetManager : public Engine::Behaviour {
    ENGINE_COMPONENT(TargetManager)
public:
    // The shared instance; null when the scene has no targeting manager.
    static TargetManager* Instance();

    // Layers a shot and the hero's look for robots in front of him test against.
    Engine::LayerMask ShootingLayerMask = ~0;
    // Written true while a melee attack runs, false when it ends.
    bool HideCrosshair = false;
    bool UseAutoAim = false;
    // Written by the hero's physics step: the crosshair follows and colours for the auto-aim target.
    bool MoveCrosshair = false;
    bool ColorCrosshair = false;
    Engine::Ref<Engine::Transform> AutoAimTarget;
    // Aim offset of the current target, in its own axes.
    Engine::Vector3 autoAimOffset;

    // The aim offset turned into the target's axes (world space); zero without a target.
    Engine::Vector3 TargetLocalOffset() const;

    void Awake() override;
    void OnDestroy() override;
};
