#pragma once
// Adds the experience the hero earns. Only the experience gain exists so far; the level-ups and the upgrade
// points come with the hero's levels and upgrades.
#include "engine/core/Behaviour.h"

class LevelManager : public Engine::Behaviour {
    ENGINE_COMPONENT(LevelManager)
public:
    // The registered manager, else one found in the scene; null when none.
    static LevelManager* Instance();

    // Adds experience to the player's counters, with the VIP bonus when asked.
    void AddExperience(int exp, bool useVIPmult);

    void Awake() override;
    void OnDestroy() override;
};
