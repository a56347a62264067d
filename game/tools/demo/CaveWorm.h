#pragma once
// The demo's worm: an EnemyAI that plays one of four legacy clips by its state.
#include "game/tools/demo/EnemyAI.h"

#include <string>

namespace Game::Character::Extras {

class CaveWorm : public EnemyAI {
    ENGINE_COMPONENT(CaveWorm)
public:
    // Names of clips on the object's Animation.
    std::string ClipIdle;
    std::string ClipMove;
    std::string ClipAttack;
    std::string ClipDead;

    void OnDie() override;
    void UpdateAnimState() override;
};

}  // namespace Game::Character::Extras
