#pragma once
// What the player's and the AI's derby cars share: the body parts that come off in hard hits, the smoke that
// shows how hurt a car is, and the tyre guards that ride on the tyres.
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Game::Missions {

class DerbyCarParts {
public:
    enum class Smoke { None, Light, Heavy };

    // One part drawn uniformly comes off: out of the list, its box collider on, its body dynamic, unparented.
    static void DetachOne(std::vector<Engine::Ref<Engine::GameObject>>& parts);
    // Heavy smoke below 30 health, light below 60, none above.
    static Smoke SmokeFor(float health);
    static void ShowSmoke(Smoke smoke, const Engine::Ref<Engine::ParticleSystem>& dark,
                          const Engine::Ref<Engine::ParticleSystem>& white);
    // Each guard goes under the tyre of the same index.
    static void ParentTyreGuards(const std::vector<Engine::Ref<Engine::Transform>>& guards,
                                 const std::vector<Engine::Ref<Engine::Transform>>& tyres);
};

}  // namespace Game::Missions
