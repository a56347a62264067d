#pragma once
// The underwater look of the camera: the water depth it is fed.
#include "engine/core/Behaviour.h"

namespace Game::GlobalComponent {

class UnderwaterEffect : public Engine::Behaviour {
    ENGINE_COMPONENT(UnderwaterEffect)
public:
    static constexpr float NoWater = -1000.0f;

    // The water surface height above the camera's position; NoWater when none.
    float depth = NoWater;

    // The registered effect, else the first found in the scene; null when none.
    static UnderwaterEffect* Instance();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::GlobalComponent
