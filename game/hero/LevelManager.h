#pragma once
// Adds the experience the hero earns and performs the level-ups it causes; every level gives one upgrade
// point. Experience, level and points are counters of PlayerInfoManager.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Game::Character::CharacterController {

class LevelManager : public Engine::Behaviour {
    ENGINE_COMPONENT(LevelManager)
public:
    // The need at level 0 and its growth per level.
    int ExpForFirstLevel = 1000;
    float PercenOfExpForNextLevel = 0.1f;
    // Experience needed to leave the current level.
    int ExpForNextLevel = 0;
    // Raised after each level-up.
    Engine::Event<> OnLevelUpAction;

    // The registered manager, else one found in the scene; null when none.
    static LevelManager* Instance();

    // Adds experience (with the VIP bonus on the amount first added only, when asked) and levels up while the
    // need is reached, carrying the excess. A need of 0 or less stops the climb with a logged error.
    void AddExperience(int exp, bool useVIPmult);
    void LevelUp();
    // The need at level lvl, growing from exp at level 0 (single precision, truncated at every level).
    int CalculateExpForLvl(int lvl, int exp) const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Character::CharacterController
