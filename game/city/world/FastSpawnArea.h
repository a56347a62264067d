#pragma once
// A trigger volume of dense traffic spawning: while the player stays inside, the traffic spawner knows it.
#include "engine/core/Behaviour.h"

namespace Game::World {

class FastSpawnArea : public Engine::Behaviour {
    ENGINE_COMPONENT(FastSpawnArea)
public:
    static constexpr float dt = 1.0f;
    // Game time the player last stayed in any area; 0 until he first does.
    static inline float lastTimeTriggerStay = 0.0f;
    bool DebugLog = false;

    // The player stayed in an area less than dt seconds ago.
    static bool PlayerInArea();

    void OnTriggerStay(Engine::Collider& other) override;
};

}  // namespace Game::World
