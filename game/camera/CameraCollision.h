#pragma once
// CameraCollision: the camera's obstacle service, on the rig object beside its CollisionConfig. Each frame
// the camera mode asks how far its look-at point may move out from the hero's head (the target fraction) and
// how far behind it the camera may stand (by the algorithm "CollisionAlgorithm" names); it also lowers the
// camera's near clip plane to 0.07 while the camera is closer than 2 m.
#include "game/camera/TargetCollision.h"
#include "game/camera/ViewCollision.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

#include <array>

#include <memory>
#include <string_view>

namespace Engine {
class Camera;
class Collider;
}  // namespace Engine

namespace Game::Character {

namespace Config {
class CollisionConfig;
}

class CameraCollision : public Engine::Behaviour {
    ENGINE_COMPONENT(CameraCollision)
public:
    static constexpr float DistanceToSwitchNearClipPlanes = 2.0f;
    static constexpr float LowDistanceNearClipPlanes = 0.07f;

    bool Enabled = true;

    CameraCollision() = default;
    // A copy builds its own algorithms when it wakes.
    CameraCollision(const CameraCollision& other);

    // Set when the component is created; null before.
    static CameraCollision* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // cameraTarget: the point the mode looks at; targetHead: the hero's head; dir: the camera's forward;
    // distance: the mode's distance.
    void ProcessCollision(const Engine::Vector3& cameraTarget, const Engine::Vector3& targetHead, const Engine::Vector3& dir,
                          float distance, float& targetFraction, float& collisionDistance);
    void Enable(bool on) { Enabled = on; }
    // Starts the configuration's blend to that set.
    void SetCollisionConfig(const std::string& name);

    float GetRaycastTolerance() const;
    float GetClipSpeed() const;
    float GetTargetClipSpeed() const;
    float GetReturnSpeed() const;
    float GetReturnTargetSpeed() const;
    float GetHeadOffset() const;

    // The modes' camera distance after one step toward the allowed one: a share of the gap ("ReturnSpeed"
    // when it grows, "ClipSpeed" when it shrinks), but never beyond the allowed distance. The allowed
    // distance keeps the tolerance clear of the obstacle, which absorbs the one frame between the physics
    // step's test and the camera's placement; a pull-in by a share of the gap would let a camera turned
    // toward a wall stand inside it.
    float StepDistance(float current, float allowed) const;

    // The camera placed at `position` looking at `lookAt`, pulled toward `lookAt` until its near plane is
    // clear of every blocking collider. The distance is tested in the physics step, but the camera turns
    // (mouse look) and its target moves after that test: this last check keeps it out of walls whatever
    // the frame rate.
    Engine::Vector3 ClearPosition(const Engine::Vector3& lookAt, const Engine::Vector3& position);

    // With the tags of the current set.
    ViewCollision::CollisionClass GetCollisionClass(const Engine::Collider& collider) const;
    // "Simple", "Spherical" or "Volumetric"; null for any other name.
    ViewCollision* GetCollisionAlgorithm(std::string_view name);

    Engine::Camera* camera() const;
    float configuredNearClipPlane() const { return nearClipPlane; }

private:
    float Value(std::string_view key) const;

    Engine::Ref<Engine::Camera> viewCamera;
    Engine::Ref<Config::CollisionConfig> config;
    std::unique_ptr<TargetCollision> targetCollision;
    std::unique_ptr<SimpleCollision> simpleCollision;
    std::unique_ptr<VolumetricCollision> volumetricCollision;
    std::unique_ptr<SphericalCollision> sphericalCollision;
    float nearClipPlane = 0.01f;
    float cameraNearClipPlanes = -1.0f;
    bool reportedUnknownAlgorithm = false;
    // How far a sphere of the near plane's size goes from `from` along dir before a blocking collider.
    float ClearDistance(const Engine::Vector3& from, const Engine::Vector3& dir, float distance);
    bool InsideIgnoredBody(const Engine::Vector3& at);

    std::array<Engine::RaycastHit, 16> clearHits;
    std::array<Engine::Collider*, 16> clearOverlaps{};
};

}  // namespace Game::Character
