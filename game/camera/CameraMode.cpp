/*
 * Gives the camera modes their shared groundwork: Init links a mode to the manager's cameras, the
 * input hub and the collision service, and GameUpdate handles projection, target marker and
 * parameter blending each frame. cameraTarget, the look-at point, is the shared state: the
 * projection switch, the marker and the zoom factor work from it. Without a camera or parameter
 * store the helpers skip that work or return a fallback.
 */
#include "game/camera/CameraMode.h"

#include "game/camera/CameraCollision.h"
#include "game/camera/CameraManager.h"
#include "game/camera/Config.h"
#include "game/camera/InputManager.h"
#include "game/camera/Math.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

#include <algorithm>
#include <cmath>

namespace Game::Character::Modes {

const char* TypeName(Modes::Type type) {
    switch (type) {
        case Modes::Type::ThirdPerson: return "ThirdPerson";
        case Modes::Type::ThirdPersonVehicle: return "ThirdPersonVehicle";
        case Modes::Type::RTS: return "RTS";
        case Modes::Type::RPG: return "RPG";
        case Modes::Type::LookAt: return "LookAt";
        case Modes::Type::Orbit: return "Orbit";
        case Modes::Type::Dead: return "Dead";
        case Modes::Type::FPS: return "FPS";
        case Modes::Type::Debug: return "Debug";
        case Modes::Type::None: return "None";
        case Modes::Type::Shop: return "Shop";
        case Modes::Type::Fly: return "Fly";
        case Modes::Type::ThirdPersonBig: return "ThirdPersonBig";
    }
    return "?";
}

namespace {
// The head height the collision configuration starts with, for a scene without collision service.
constexpr float kDefaultHeadOffset = 1.6f;
constexpr float kCrouchHeadOffset = 1.2f;
}  // namespace

Engine::Camera* CameraMode::camera() const { return ViewCamera.Get(); }
Engine::Transform* CameraMode::cameraTransform() const {
    Engine::Camera* c = ViewCamera.Get();
    return c ? c->transform() : nullptr;
}

// Without a camera only the height survives. With a camera whose forward is (1, 0, 0) and right
// (0, 0, -1), the offset (1, 2, 3) becomes (3, 2, -1).
Engine::Vector3 CameraMode::HorizontalOffset(const Engine::Vector3& o) const {
    const Engine::Transform* cam = cameraTransform();
    if (!cam) return Engine::Vector3::up * o.y;
    const Engine::Vector3 f = Utils::Math::VectorXZ(cam->forward());
    const Engine::Vector3 r = Utils::Math::VectorXZ(cam->right());
    return r * o.x + f * o.z + Engine::Vector3::up * o.y;
}

float CameraMode::TargetYaw(float fallback) const {
    const Engine::Transform* target = Target.Get();
    if (!target) return fallback;
    const Engine::Vector3 f = target->forward();
    // x comes first so that 0 means facing +z; a forward of (1, 0, 0) gives about 1.57.
    return std::atan2(f.x, f.z);
}

void CameraMode::SetCameraForward(const Engine::Vector3& dir) const {
    if (Engine::Transform* cam = cameraTransform()) cam->SetRotation(Engine::Quaternion::LookRotation(dir, Engine::Vector3::up));
}

void CameraMode::Init() {
    if (CameraManager* manager = CameraManager::Instance()) {
        ViewCamera = manager->ViewCamera.Get();
        farSeenCamera = manager->farSeenCamera.Get();
        // A target the mode already has wins over the manager's. The cameras are linked first
        // because the distance below needs one.
        if (!Target.Get()) Target = manager->CameraTarget.Get();
    }
    InputManager = Input::InputManager::Instance();
    if (Engine::Transform* target = Target.Get()) {
        cameraTarget = target->position();
        if (Engine::Transform* cam = cameraTransform()) targetDistance = Engine::Vector3::Distance(cam->position(), cameraTarget);
    }
    collision = CameraCollision::Instance();
}

void CameraMode::SetCameraConfigMode(const std::string& name) {
    if (Config::Config* c = config.Get()) c->SetCameraMode(name);
}

void CameraMode::GameUpdate() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::O)) {
        if (Engine::Camera* cam = camera()) EnableOrthoCamera(!cam->orthographic());
    }
    UpdateTargetDummy();
    if (Config::Config* c = config.Get()) {
        c->EnableLiveGUI(EnableLiveGUI);
        c->BlendStep();
        // Applied after the key, so in a set that has this parameter its value decides the
        // projection, every frame.
        if (c->IsBool("Orthographic")) EnableOrthoCamera(c->GetBool("Orthographic"));
    }
}

Config::Config* CameraMode::Configuration() const { return config.Get(); }

void CameraMode::EnableCollision(bool on) {
    if (CameraCollision* c = collision.Get()) c->Enable(on);
}

void CameraMode::EnableOrthoCamera(bool on) {
    Engine::Camera* cam = camera();
    // GameUpdate can call this every frame; stopping when nothing changes keeps the size and
    // position from being reset each time.
    if (!cam || cam->orthographic() == on) return;
    Engine::Transform* t = cam->transform();
    if (on) {
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(Engine::Vector3::Distance(t->position(), cameraTarget) * 0.5f);
    } else {
        cam->SetOrthographic(false);
        // Undoes the halving above: a camera 10 units away gets size 5, and going back places it 2
        // * 5 = 10 units behind cameraTarget. A size changed meanwhile to 3 brings it back at 6.
        t->SetPosition(cameraTarget - t->forward() * (2.0f * cam->orthographicSize()));
    }
}

bool CameraMode::IsOrthoCamera() const {
    Engine::Camera* cam = camera();
    return cam && cam->orthographic();
}

void CameraMode::CreateTargetDummy() {
    Engine::GameObject* dummy = Engine::CreatePrimitive(Engine::PrimitiveType::Sphere);
    dummy->SetName("TargetDummy");
    dummy->transform()->SetParent(transform(), false);
    if (auto* renderer = dummy->GetComponent<Engine::MeshRenderer>()) {
        auto material = Engine::Material::Create("Diffuse");
        if (material) material->SetColor(Engine::Color(1, 0, 1, 1));
        renderer->SetSharedMaterial(material);
    }
    dummy->transform()->SetPosition(cameraTarget);
    dummy->SetActive(ShowTargetDummy);
    targetDummy = dummy;
}

Engine::Vector3 CameraMode::GetTargetHeadPos() const {
    const Engine::Transform* target = Target.Get();
    const Engine::Vector3 base = target ? target->position() : cameraTarget;
    float offset = kDefaultHeadOffset;
    const Input::InputManager* input = InputManager.Get();
    // Crouch input takes precedence over the collision service; the default 1.6 is left only when
    // there is neither.
    if (input && input->GetInput<bool>(Input::InputType::Crouch, false)) offset = kCrouchHeadOffset;
    else if (const CameraCollision* c = collision.Get()) offset = c->GetHeadOffset();
    return base + Engine::Vector3::up * offset;
}

void CameraMode::UpdateTargetDummy() {
    Engine::GameObject* dummy = targetDummy.Get();
    if (!dummy) return;
    dummy->SetActive(ShowTargetDummy);
    if (Engine::Transform* cam = cameraTransform()) {
        // Growing in step with distance keeps the marker about the same size in a perspective
        // view: scale 0.5 at 35 units and 1 from 70 on, beyond which it looks smaller.
        const float scale = std::min(Engine::Vector3::Distance(cam->position(), dummy->transform()->position()), 70.0f) / 70.0f;
        dummy->transform()->SetLocalScale(Engine::Vector3(scale, scale, scale));
    }
    dummy->transform()->SetPosition(cameraTarget);
}

float CameraMode::GetZoomFactor() const {
    const Engine::Camera* cam = camera();
    if (!cam) return 0.0f;
    const float d = cam->orthographic() ? cam->orthographicSize()
                                        : Engine::Vector3::Distance(cam->transform()->position(), cameraTarget);
    // Dampens large distances: 10 gives 10 / 3.30 = 3.03 and 100 gives about 17.8. Both branches
    // give 1 at 1, so there is no jump, and small distances stay clear of the divisor's zero near
    // 0.37.
    return d > 1.0f ? d / (std::log(d) + 1.0f) : d;
}

}  // namespace Game::Character::Modes
