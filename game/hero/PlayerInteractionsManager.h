#pragma once
// The hub through which other subsystems reach the hero. Only what the foundation calls exists so far;
// completed with the hero subsystem.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class PlayerInteractionsManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerInteractionsManager)
public:
    static PlayerInteractionsManager* Instance();

    // The hero's transform.
    Engine::Ref<Engine::Transform> Player;

    // The driven vehicle's position, else the hero's ragdoll hips, else the hero's position (here: the hero's
    // position, or the origin without a hero).
    Engine::Vector3 GetPlayerPosition() const;

    void Awake() override;
    void OnDestroy() override;
};
