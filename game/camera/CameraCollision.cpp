/*
 * Limits where the camera may look and stand. ProcessCollision runs the target test first, because
 * the chosen algorithm starts its distance test from the point that fraction gives. StepDistance
 * and ClearPosition then help the caller to move and place the camera. Awake has to run before the
 * queries, since it creates the algorithms and finds the CollisionConfig that supplies the speeds,
 * offsets and tags.
 */
#include "game/camera/CameraCollision.h"

#include "game/camera/CameraManager.h"
#include "game/camera/CollisionConfig.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Game::Character {

namespace {
Engine::Ref<CameraCollision> g_instance;
}

// The algorithms are held by unique_ptr and cannot be copied, so only the base and Enabled carry
// over; the other fields start from their defaults.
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
    // Records what the camera was given, so that ProcessCollision writes the plane again only when
    // the wanted value differs.
    cameraNearClipPlanes = nearClipPlane;
    if (Engine::Camera* c = viewCamera.Get()) c->SetNearClipPlane(nearClipPlane);
}

void CameraCollision::OnDestroy() {
    // An instance that woke later has replaced this one in g_instance and must stay registered.
    if (g_instance == this) g_instance = nullptr;
}

Engine::Camera* CameraCollision::camera() const { return viewCamera.Get(); }

float CameraCollision::Value(std::string_view key) const {
    // Without a configuration each value reads 0; StepDistance then keeps the current distance,
    // cut to the allowed one.
    const Config::CollisionConfig* c = config.Get();
    return c ? c->GetFloat(key) : 0.0f;
}

void CameraCollision::ProcessCollision(const Engine::Vector3& cameraTarget, const Engine::Vector3& targetHead,
                                       const Engine::Vector3& dir, float distance, float& targetFraction,
                                       float& collisionDistance) {
    // Switched off or unconfigured, nothing is tested: the look-at point stays at cameraTarget and
    // the distance is unchanged.
    if (!Enabled || !config.Get()) {
        targetFraction = 1.0f;
        collisionDistance = distance;
    } else {
        targetFraction = targetCollision->CalculateTarget(targetHead, cameraTarget);
        const std::string name = config->GetSelection("CollisionAlgorithm");
        ViewCollision* algorithm = GetCollisionAlgorithm(name);
        if (!algorithm) {
            // The flag keeps an unknown name to one log line per component, however often the
            // query is repeated.
            if (!reportedUnknownAlgorithm)
                Engine::Log::Error("Camera collision: no algorithm \"{}\"; the simple one is used", name);
            reportedUnknownAlgorithm = true;
            algorithm = simpleCollision.get();
        }
        // The start point lies between head and target: with the head at x = 0, the target at x =
        // 1 and a fraction of 0.5, the test starts at x = 0.5.
        collisionDistance = algorithm->Process(targetHead + (cameraTarget - targetHead) * targetFraction, dir, distance);
    }
    // A distance of 1.5 selects 0.07; exactly 2 keeps the configured plane, as the comparison is
    // strict.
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
    // From 2 toward 4 with a ReturnSpeed of 0.1 gives 2 × 0.9 + 4 × 0.1 = 2.2. From 4 toward 2
    // with a ClipSpeed of 0.25 the blend gives 3.5, which the min below cuts to 2, so a pull-in
    // takes effect at once.
    const float k = allowed >= current ? GetReturnSpeed() : GetClipSpeed();
    const float next = current * (1.0f - k) + allowed * k;
    return std::min(next, allowed);
}

namespace {
// Room for the near plane's corners at the widest view: a sphere of a few near-plane sizes.
constexpr float kClearRadius = 0.12f;
}  // namespace

float CameraCollision::ClearDistance(const Engine::Vector3& from, const Engine::Vector3& dir, float distance) {
    const int n = Engine::Physics::SphereCastNonAlloc(from, kClearRadius, dir, clearHits, distance);
    float allowed = distance;
    // The hits are not assumed to be sorted, so the nearest blocking one is found by the minimum.
    // At most 16 are seen, the size of clearHits; transparent and ignored colliders do not shorten
    // the way.
    for (int i = 0; i < n; ++i) {
        const Engine::RaycastHit& hit = clearHits[static_cast<std::size_t>(i)];
        const Engine::Collider* collider = hit.collider();
        if (!collider || GetCollisionClass(*collider) != ViewCollision::CollisionClass::Collision) continue;
        allowed = std::min(allowed, hit.distance());
    }
    return std::max(allowed, 0.0f);
}

bool CameraCollision::InsideIgnoredBody(const Engine::Vector3& at) {
    const int n = Engine::Physics::OverlapSphereNonAlloc(at, kClearRadius, clearOverlaps);
    for (int i = 0; i < n; ++i) {
        const Engine::Collider* collider = clearOverlaps[static_cast<std::size_t>(i)];
        if (collider && GetCollisionClass(*collider) == ViewCollision::CollisionClass::Ignore) return true;
    }
    return false;
}

Engine::Vector3 CameraCollision::ClearPosition(const Engine::Vector3& lookAt, const Engine::Vector3& position) {
    const Engine::Vector3 offset = position - lookAt;
    const float distance = offset.magnitude();
    // Below this length the offset gives no usable direction to divide out, so the position is
    // returned as it is.
    if (!Enabled || !config.Get() || distance < 1e-4f) return position;
    const Engine::Vector3 dir = offset / distance;
    Engine::Vector3 clear = lookAt + dir * ClearDistance(lookAt, dir, distance);
    // A wall that presses the camera into the hero's own body (which the view ignores) lifts it over his
    // head instead, as far as the space above allows.
    for (int i = 0; i < 10 && InsideIgnoredBody(clear); ++i) {
        // Each lift is at most 0.15, so ten passes raise the camera by no more than 1.5; a
        // blocking ceiling shortens the step.
        const float up = ClearDistance(clear, Engine::Vector3::up, 0.15f);
        if (up <= 1e-3f) break;
        clear += Engine::Vector3::up * up;
    }
    return clear;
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
