#pragma once
// An optional scene object holding reference drivers posed as a driver should sit: seated NPC driver models
// copy its pose (their own rig's bone rotations), and the hero's get-in takes his seat's hips reference from it.
// The last one created is the scene's; without one, drivers are posed from the vehicle's seat skeleton.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Game::Vehicle {

class DriverPoseHandler : public Engine::Behaviour {
    ENGINE_COMPONENT(DriverPoseHandler)
public:
    Engine::Ref<Engine::Transform> refDriver;
    bool applyPositionOffset = false;
    // World offset added to a posed model.
    Engine::Vector3 offset;
    Engine::Ref<Engine::Transform> playerRefDriver;
    Engine::Ref<Engine::Transform> driverHips;
    Engine::Ref<Engine::Transform> driverSpine;
    Engine::Ref<Engine::Animator> refDriverSourceAnim;

    // The scene's handler, or null.
    static DriverPoseHandler* Instance();

    // Poses a seated NPC driver model like the reference driver (local rotations), then moves it by the offset.
    void setPos(Engine::GameObject* model);
    // Turns the hero's reference driver to the yaw of d only and answers the bone for his seat's hips.
    Engine::Transform* getPlayerDriverHips(const Engine::Transform* d);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Game::Vehicle
