#pragma once
// Holds the demo character's health for a bar at a screen position; a negative value keeps a sliver.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

#include <memory>

namespace Game::Character::Extras {

class HealthBar : public Engine::Behaviour {
    ENGINE_COMPONENT(HealthBar)
public:
    static inline Engine::Ref<HealthBar> Instance;

    float PosX = 0.0f;
    float PosY = 0.0f;
    std::shared_ptr<Engine::Texture> HealthBarFull;
    std::shared_ptr<Engine::Texture> HealthBarEmpty;
    float health = 0.0f;

    void Awake() override { Instance = this; }
    void SetHealth(float value) { health = value < 0.0f ? 0.1f : value; }
};

}  // namespace Game::Character::Extras
