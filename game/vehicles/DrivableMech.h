#pragma once
// The walking mech kind: its animator moves it (root motion), its tilt is frozen while driven, and it carries a
// pooled gun while the hero drives. A mech without its animation controller cannot be driven.
#include "game/vehicles/DrivableVehicle.h"

namespace Game::Mech {

class MechAnimationController;
class MechGunController;

class DrivableMech : public Game::Vehicle::DrivableVehicle {
    ENGINE_COMPONENT(DrivableMech)
public:
    Engine::Ref<Engine::GameObject> GunControllerPrefab;
    Engine::Ref<MechAnimationController> AnimationController;
    Engine::Ref<Engine::Transform> rotatedPart;
    Engine::Ref<Engine::Transform> LasergunPoint1;
    Engine::Ref<Engine::Transform> LasergunPoint2;
    Engine::Ref<Engine::Transform> LauncherPoint1;
    Engine::Ref<MechGunController> gunControll;

    MechGunController* GunController() const;
    // True: only the tilt (rotation about x and z) is frozen; false: the rotation constraints are lifted.
    void FreezeRotation(bool freeze);

    Game::Vehicle::VehicleType GetVehicleType() override { return Game::Vehicle::VehicleType::Mech; }
    bool HasEnterAnimation() override { return false; }
    bool HasExitAnimation() override { return false; }
    void Init() override;
    void DeInit() override;
    // Logs why and stays undriven when the mech has no animation controller.
    void Drive(Game::Character::CharacterController::Player* driver) override;
    void GetOut() override;

private:
    void ReturnGun();
};

}  // namespace Game::Mech
