#pragma once
// The package car swap: while the scene holds this manager, a car the hero takes (not a police car) is handed
// to the car-physics package instead of the game's own controller. The manager hides the game's car, puts a
// pooled package car in its place, seats the hero in it and switches to the package's follow camera; when he
// gets out it puts the game's car back where the package car stands and returns the package car.
#include "engine/render/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <string>

namespace Game::Vehicle {

class DrivableVehicle;
class PackageFollowCamera;

class FCarManager : public Engine::Behaviour {
    ENGINE_COMPONENT(FCarManager)
public:
    static constexpr float SitDelay = 1.0f;
    static constexpr float SeatedDelay = 0.5f;
    static constexpr float ExitDelay = 0.5f;

    static inline Engine::Ref<FCarManager> instance;
    Engine::Ref<Engine::GameObject> rccCar;
    Engine::Ref<Engine::GameObject> rccCamera;
    Engine::Ref<PackageFollowCamera> rccCameraScript;
    Engine::Ref<Engine::Camera> rccCameraComponent;
    Engine::Ref<Engine::GameObject> origCamManager;
    Engine::Ref<Engine::GameObject> origCamera;
    Engine::Ref<Engine::GameObject> playerGO;
    Engine::Ref<Engine::GameObject> playerContainer;
    // The hero's entry code hands cars to the package while this is on.
    static inline bool rccOverride = false;
    Engine::Ref<Engine::GameObject> orignalCar_;

    virtual void SetCameraFollowTarget(Engine::Transform* target);

    // Replaces the vehicle by a package car with the hero in it; false (nothing changed) when the vehicle
    // names no package car or none can be taken.
    bool sitOnCar(DrivableVehicle* orignalCar);
    // Puts the game's car back where the package car stands and the hero beside it.
    void exitCar();
    // The hero's holder back under the manager.
    void reset_rcContainer();

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine SeatingRoutine();
    Engine::Routine ExitRoutine();

    // The game car's own tag, given back when it returns.
    std::string originalTag_;
};

}  // namespace Game::Vehicle
