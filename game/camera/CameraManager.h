#pragma once
// CameraManager: drives the one game camera. Its modes are the other children of the rig's parent, one per
// mode type; exactly one is current. Every frame it runs the input hub and the current mode, every physics
// step the mode's physics step, and after the frame's updates the mode places the camera, the mode-switch
// blend corrects it (from the pose at the switch toward the new mode's pose) and the camera effects run.
#include "game/camera/CameraMode.h"
#include "game/camera/CameraTransform.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

#include <map>

namespace Game::Character {

class CameraManager : public Engine::Behaviour {
    ENGINE_COMPONENT(CameraManager)
public:
    using OnTransitionFinished = Engine::Event<>;
    // Size of the test box of IsInCameraFrustrum.
    static inline const Engine::Vector3 PointBounds = Engine::Vector3(1, 1, 1) * 0.1f;

    Engine::Ref<Engine::Camera> ViewCamera;
    Engine::Ref<Engine::Camera> farSeenCamera;
    float NormalTransitionSpeed = 0.5f;
    float NormalTransitionTimeMax = 1.0f;
    float FastTransitionSpeed = 0.2f;
    float FastTransitionTimeMax = 0.5f;
    bool FastTranslation = false;
    Engine::Ref<Modes::CameraMode> ActivateModeOnStart;
    Engine::Ref<Engine::Transform> CameraTarget;
    Engine::Ref<Modes::CameraMode> currMode;

    // The registered manager, else the first one in the scene (then kept). Null when there is none.
    static CameraManager* Instance();

    float TransitionSpeed() const { return FastTranslation ? FastTransitionSpeed : NormalTransitionSpeed; }
    float TransitionTimeMax() const { return FastTranslation ? FastTransitionTimeMax : NormalTransitionTimeMax; }
    // The engine camera the manager drives.
    Engine::Camera* GetViewCamera() const { return ViewCamera.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // Switches to the mode (registered or not; none leaves the manager idle) and returns the current mode.
    // The mode already current changes nothing, not even the fast flag.
    Modes::CameraMode* SetMode(Modes::CameraMode* mode, bool fast = false);
    Modes::CameraMode* SetMode(Modes::Type type, bool fast = false);
    // Raises "Camera Manager not contains moode for '<type>' mode type." for a type without mode.
    Modes::CameraMode* GetCameraModeByType(Modes::Type type) const;
    void ResetCameraMode();
    void SetCameraTarget(Engine::Transform* target);
    void SetDefaultConfiguration(Modes::Type type, const std::string& name);
    // Shows or hides the game camera's object.
    void SetCameraStatus(bool on);
    Modes::CameraMode* GetCurrentCameraMode() const { return currMode.Get(); }
    void RegisterTransitionCallback(const Engine::Delegate<>& callback) { finishedCallbak.Add(callback); }
    void UnregisterTransitionCallback(const Engine::Delegate<>& callback) { finishedCallbak.Remove(callback); }
    // Whether a box of PointBounds around the point is inside or crosses the view frustum.
    bool IsInCameraFrustrum(const Engine::Vector3& point) const;
    void Initialize() {}

    bool inTransition() const { return transition; }
    const CameraTransform& blendState() const { return oldModeTransform; }

private:
    void Register();

    std::map<Modes::Type, Engine::Ref<Modes::CameraMode>> cameraModes;
    bool transition = false;
    CameraTransform oldModeTransform;
    OnTransitionFinished finishedCallbak;
};

}  // namespace Game::Character
