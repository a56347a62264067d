#pragma once
// Marker of rampage-mission enemies: the pools never take one back.
#include "game/foundation/IPoolReturnGuard.h"

#include "engine/core/Behaviour.h"

namespace Game::Missions {

class EnemyRampage : public Engine::Behaviour, public Game::GlobalComponent::IPoolReturnGuard {
    ENGINE_COMPONENT(EnemyRampage)
public:
    bool StaysOutOfPool(bool, bool) override { return true; }
};

}  // namespace Game::Missions
