#pragma once
// The car form of a robot car: a car the transformer enters for the hero at once. Its health is the robot's
// (not refilled when taken), it can always be entered, and a hero who drives it deep under water (below −14)
// loses 10 health a second.
#include "game/vehicles/DrivableCar.h"

namespace Game::Vehicle {

class DrivableCarForTransformer : public DrivableCar {
    ENGINE_COMPONENT(DrivableCarForTransformer)
public:
    static constexpr float DamagePerDrow = 10.0f;
    static constexpr float waterDepth = -14.0f;

    VehicleType GetVehicleType() override { return VehicleType::Car; }
    bool HasEnterAnimation() override { return false; }
    bool HasExitAnimation() override { return false; }
    bool IsControlsPlayerAnimations() override { return true; }
    bool IsAbleToEnter() override { return true; }
    void Init() override;
    void FixedUpdate() override;
};

}  // namespace Game::Vehicle
