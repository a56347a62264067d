#pragma once
// The garage: the vehicle the player chose in the shop waits there. Its item is remembered as "MainVehicle",
// and the garage's respawner spawns it again at every start while the item is owned.
#include "game/foundation/ObjectRespawner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace Game::Vehicle {
class GarageSensor;
}

namespace Game::Items {

class GameItemVehicle;

class GarageManager : public Engine::Behaviour {
    ENGINE_COMPONENT(GarageManager)
public:
    static constexpr std::string_view VehicleKey = "MainVehicle";

    // The registered garage, else the scene's (then registered).
    static GarageManager* Instance();

    Engine::Ref<Game::GlobalComponent::ControlableObjectRespawner> MainRespawner;
    Engine::Ref<Game::Vehicle::GarageSensor> GarageSensor;

    // The equipment manager's choice: stored and put in the garage, unless it waits there already.
    void SetVehicle(GameItemVehicle* vehicle);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ResetVehicle();
};

}  // namespace Game::Items
