#include "game/camera/CameraCollision.h"

#include "game/camera/CameraManager.h"
#include "game/camera/CollisionConfig.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Game::Character {

namespace {
Engine::Ref<CameraCollision> g_instance;
}

CameraCollision::CameraCollision(const CameraCollision& other) : Behaviour(other), Enabled(other.Enabled) {}

CameraCollision* CameraCollision::Instance() { return g_instance.Get(); }

void CameraCollision::Awake() {
    g_instance = this;
    Enabled = true;
    if (CameraManager* manager = CameraManager::Instance()) viewCamera = manager->ViewCamera.Get();
    config = GetComponent<Config::CollisionConfig>();
    const Engine::Ref<Config::Config> store(config.Get());
    targetCollision = std::make_unique<TargetCollision>(store);
    simpleCollision = std::make_unique<SimpleCollision>(store);
    volumetricCollision = std::make_unique<VolumetricCollision>(store);
    sphericalCollision = std::make_unique<SphericalCollision>(store);
}

void CameraCollision::Start() {
    // The manager may wake after this component: take its camera now if it was not there yet.
    if (!viewCamera.Get()) {
        if (CameraManager* manager = CameraManager::Instance()) viewCamera = manager->ViewCamera.Get();
    }
    nearClipPlane = Value("NearClipPlane");
    cameraNearClipPlanes = nearClipPlane;
    if (Engine::Camera* c = viewCamera.Get()) c->SetNearClipPlane(nearClipPlane);
}

void CameraCollision::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

Engine::Camera* CameraCollision::camera() const { return viewCamera.Get(); }

float CameraCollision::Value(std::string_view key) const {
    const Config::CollisionConfig* c = config.Get();
    return c ? c->GetFloat(key) : 0.0f;
}

void CameraCollision::ProcessCollision(const Engine::Vector3& cameraTarget, const Engine::Vector3& targetHead,
                                       const Engine::Vector3& dir, float distance, float& targetFraction,
                                       float& collisionDistance) {
    if (!Enabled || !config.Get()) {
        targetFraction = 1.0f;
        collisionDistance = distance;
    } else {
        targetFraction = targetCollision->CalculateTarget(targetHead, cameraTarget);
        const std::string name = config->GetSelection("CollisionAlgorithm");
        ViewCollision* algorithm = GetCollisionAlgorithm(name);
        if (!algorithm) {
            if (!reportedUnknownAlgorithm)
                Engine::Log::Error("Camera collision: no algorithm \"{}\"; the simple one is used", name);
            reportedUnknownAlgorithm = true;
            algorithm = simpleCollision.get();
        }
        collisionDistance = algorithm->Process(targetHead + (cameraTarget - targetHead) * targetFraction, dir, distance);
    }
    const float nearClip = collisionDistance < DistanceToSwitchNearClipPlanes ? LowDistanceNearClipPlanes : nearClipPlane;
    if (nearClip != cameraNearClipPlanes) {
        cameraNearClipPlanes = nearClip;
        if (Engine::Camera* c = viewCamera.Get()) c->SetNearClipPlane(nearClip);
    }
}

void CameraCollision::SetCollisionConfig(const std::string& name) {
    if (Config::CollisionConfig* c = config.Get()) c->SetCameraMode(name);
}

float CameraCollision::StepDistance(float current, float allowed) const {
    const float k = allowed >= current ? GetReturnSpeed() : GetClipSpeed();
    const float next = current * (1.0f - k) + allowed * k;
    return std::min(next, allowed);
}

float CameraCollision::GetRaycastTolerance() const { return Value("RaycastTolerance"); }
float CameraCollision::GetClipSpeed() const { return Value("ClipSpeed"); }
float CameraCollision::GetTargetClipSpeed() const { return Value("TargetClipSpeed"); }
float CameraCollision::GetReturnSpeed() const { return Value("ReturnSpeed"); }
float CameraCollision::GetReturnTargetSpeed() const { return Value("ReturnTargetSpeed"); }
float CameraCollision::GetHeadOffset() const { return Value("HeadOffset"); }

ViewCollision::CollisionClass CameraCollision::GetCollisionClass(const Engine::Collider& collider) const {
    const Config::CollisionConfig* c = config.Get();
    if (!c) return ViewCollision::GetCollisionClass(collider, "", "");
    return ViewCollision::GetCollisionClass(collider, c->GetString("IgnoreCollisionTag"), c->GetString("TransparentCollisionTag"));
}

ViewCollision* CameraCollision::GetCollisionAlgorithm(std::string_view name) {
    if (name == "Simple") return simpleCollision.get();
    if (name == "Spherical") return sphericalCollision.get();
    if (name == "Volumetric") return volumetricCollision.get();
    return nullptr;
}

}  // namespace Game::Character
