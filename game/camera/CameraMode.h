#pragma once
// CameraMode: base of the camera modes. A mode lives on its own object under the camera rig's parent,
// beside its parameter store (Config), and turns the followed transform and its current parameter set into
// the camera's position, direction and field of view. The CameraManager calls it: GameUpdate every frame,
// FixedStepUpdate every physics step, PostUpdate after the frame's updates.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <string>

namespace Engine {
class Camera;
}

namespace Game::Character {
class CameraCollision;
namespace Config {
class Config;
}
namespace Input {
class InputManager;
}
}  // namespace Game::Character

namespace Game::Character::Modes {

// Camera mode kinds; the game selects ThirdPersonBig, ThirdPersonVehicle, Fly, Dead and Shop.
enum class Type {
    ThirdPerson = 0, ThirdPersonVehicle = 1, RTS = 2, RPG = 3, LookAt = 4, Orbit = 5, Dead = 6, FPS = 7, Debug = 8,
    None = 9, Shop = 10, Fly = 11, ThirdPersonBig = 12,
};
const char* TypeName(Type type);

class CameraMode : public Engine::Behaviour {
    ENGINE_COMPONENT(CameraMode)
public:
    Engine::Ref<Engine::Transform> Target;
    bool ShowTargetDummy = false;
    bool EnableLiveGUI = false;
    std::string DefaultConfiguration = "Default";

    Engine::Ref<CameraCollision> collision;
    Engine::Ref<Input::InputManager> InputManager;
    Engine::Ref<Engine::Camera> ViewCamera;
    Engine::Ref<Engine::Camera> farSeenCamera;
    Engine::Ref<Config::Config> config;
    Engine::Vector3 cameraTarget;
    float targetDistance = 0.0f;
    bool disableInput = false;
    Engine::Ref<Engine::GameObject> targetDummy;

    virtual Modes::Type Type() const = 0;
    // At every activation: the cameras, the input hub and the collision service; the manager's target when
    // the mode has none; the look-at point and distance from the target.
    virtual void Init();
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void SetCameraTarget(Engine::Transform* target) { Target = target; }
    // Selects the store's set of that name (a name it lacks, or the current one, changes nothing).
    virtual void SetCameraConfigMode(const std::string& name);
    virtual void Reset() {}
    // The projection key (O), the target marker, the store's blend step, the "Orthographic" parameter.
    virtual void GameUpdate();
    virtual void FixedStepUpdate() {}
    virtual void PostUpdate() {}

    Config::Config* Configuration() const;
    void EnableCollision(bool on);
    void EnableOrthoCamera(bool on);
    bool IsOrthoCamera() const;
    void CreateTargetDummy();
    // The target's position (cameraTarget without one) raised by the head offset: 1.2 while crouching, else
    // the collision service's.
    Engine::Vector3 GetTargetHeadPos() const;
    void UpdateTargetDummy();
    float GetZoomFactor() const;

protected:
    // o.x along the camera's flattened right, o.z along its flattened forward, o.y up.
    Engine::Vector3 HorizontalOffset(const Engine::Vector3& o) const;
    // The yaw (radians, atan2 of x over z) of the target's forward; fallback without a target.
    float TargetYaw(float fallback) const;
    // The camera looks along dir (with world up).
    void SetCameraForward(const Engine::Vector3& dir) const;
    Engine::Camera* camera() const;
    Engine::Transform* cameraTransform() const;
};

}  // namespace Game::Character::Modes
