#pragma once
// Holds the demo character's health for a bar at a screen position; a negative value keeps a sliver. Its drawing
// pass, when a fill image is set, places the bar at (PosX, PosY) from the top-left and fills it by health out of
// 100.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

#include <memory>

namespace Game::Character::Extras {

class HealthBar : public Engine::Behaviour {
    ENGINE_COMPONENT(HealthBar)
public:
    static inline Engine::Ref<HealthBar> Instance;
    static constexpr float FullHealth = 100.0f;

    float PosX = 0.0f;
    float PosY = 0.0f;
    std::shared_ptr<Engine::Texture> HealthBarFull;
    std::shared_ptr<Engine::Texture> HealthBarEmpty;
    float health = 0.0f;
    // The drawn bar: a filled image over the empty one (its parent).
    Engine::Ref<Engine::UI::Image> fill;

    void Awake() override { Instance = this; }
    void LateUpdate() override;
    void SetHealth(float value) { health = value < 0.0f ? 0.1f : value; }
};

}  // namespace Game::Character::Extras
