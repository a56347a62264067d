/*
 * Keeps one camera mode active at a time and runs the camera's frame around it. Awake collects the
 * modes found beside the manager and activates the starting one; SetMode swaps modes and captures
 * the camera's pose, which LateUpdate then blends toward the new mode's. currMode steers the
 * frame: while it is empty, the update methods do nothing. The stored CameraTarget is handed to a
 * mode when it is activated.
 */
#include "game/camera/CameraManager.h"

#include "game/camera/EffectManager.h"
#include "game/camera/InputManager.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"

#include <string>

namespace Game::Character {

namespace {
Engine::Ref<CameraManager> g_instance;
}

CameraManager* CameraManager::Instance() {
    if (CameraManager* m = g_instance.Get()) return m;
    CameraManager* found = Engine::FindObjectOfType<CameraManager>();
    if (found) g_instance = found;
    return found;
}

void CameraManager::Awake() {
    if (!CameraTarget.Get()) {
        Engine::Log::Warning("Empty CameraTarget! Creating dummy one...");
        CameraTarget = Engine::GameObject::Create("DummyTarget")->transform();
    }
    // Registered before SetMode, because a mode's Init looks the manager up through Instance. With
    // currMode cleared, the first activation finds no earlier mode and so starts without a blend.
    g_instance = this;
    cameraModes.clear();
    currMode = nullptr;
    if (!ViewCamera.Get()) ViewCamera = GetComponent<Engine::Camera>();
    if (!ViewCamera.Get()) ViewCamera = Engine::Camera::main();
    // Register switches off the object of each mode it finds, so it has to come before SetMode
    // switches the starting one on.
    Register();
    SetMode(ActivateModeOnStart.Get(), false);
}

void CameraManager::Register() {
    Engine::Transform* parent = transform()->parent();
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::GameObject* child = parent->GetChild(i)->gameObject();
        auto* mode = child->GetComponent<Modes::CameraMode>();
        if (!mode) continue;
        if (!cameraModes.emplace(mode->Type(), mode).second)
            throw Engine::Error(std::string("Camera Manager has two modes of type '") + Modes::TypeName(mode->Type()) + "'.");
        child->SetActive(false);
    }
}

void CameraManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

Modes::CameraMode* CameraManager::SetMode(Modes::CameraMode* mode, bool fast) {
    Modes::CameraMode* current = currMode.Get();
    if (mode == current) return current;
    FastTranslation = fast;
    if (current) {
        current->OnDeactivate();
        current->gameObject()->SetActive(false);
        if (Engine::Camera* camera = ViewCamera.Get()) {
            // Read from the camera rather than from the old mode, so a switch during a blend
            // starts from the part-blended pose, with the velocities back at 0.
            oldModeTransform = CameraTransform(*camera);
            transition = true;
        }
    }
    currMode = mode;
    if (mode) {
        // The target goes in before Init, which measures the look-at point and distance from it.
        // Init still runs with the mode's object inactive; OnActivate and Reset run once it is
        // active.
        mode->SetCameraTarget(CameraTarget.Get());
        mode->Init();
        mode->gameObject()->SetActive(true);
        mode->OnActivate();
        mode->Reset();
    }
    return currMode.Get();
}

// The lookup comes first, so a type without a mode raises its error before the current mode is
// touched.
Modes::CameraMode* CameraManager::SetMode(Modes::Type type, bool fast) { return SetMode(GetCameraModeByType(type), fast); }

Modes::CameraMode* CameraManager::GetCameraModeByType(Modes::Type type) const {
    const auto it = cameraModes.find(type);
    if (it == cameraModes.end())
        throw Engine::Error(std::string("Camera Manager not contains moode for '") + Modes::TypeName(type) + "' mode type.");
    return it->second.Get();
}

void CameraManager::ResetCameraMode() { SetMode(ActivateModeOnStart.Get(), false); }

void CameraManager::SetCameraTarget(Engine::Transform* target) {
    CameraTarget = target;
    if (Modes::CameraMode* mode = currMode.Get()) mode->SetCameraTarget(target);
}

void CameraManager::SetDefaultConfiguration(Modes::Type type, const std::string& name) {
    const auto it = cameraModes.find(type);
    if (it == cameraModes.end())
        throw Engine::Error(std::string("The given key '") + Modes::TypeName(type) + "' was not present in the dictionary.");
    if (Modes::CameraMode* mode = it->second.Get()) mode->DefaultConfiguration = name;
}

void CameraManager::SetCameraStatus(bool on) {
    if (Engine::Camera* camera = ViewCamera.Get()) camera->gameObject()->SetActive(on);
}

bool CameraManager::IsInCameraFrustrum(const Engine::Vector3& point) const {
    const Engine::Camera* camera = ViewCamera.Get();
    if (!camera) return false;
    const auto planes = Engine::GeometryUtility::CalculateFrustumPlanes(*camera);
    return Engine::GeometryUtility::TestPlanesAABB(planes, Engine::Bounds(point, PointBounds));
}

void CameraManager::Update() {
    Modes::CameraMode* mode = currMode.Get();
    if (!mode) return;
    if (Input::InputManager* input = Input::InputManager::Instance()) input->GameUpdate();
    mode->GameUpdate();
}

void CameraManager::FixedUpdate() {
    if (Modes::CameraMode* mode = currMode.Get()) mode->FixedStepUpdate();
}

void CameraManager::LateUpdate() {
    Modes::CameraMode* mode = currMode.Get();
    if (!mode) return;
    // The order matters: the mode writes its pose to the camera, the blend reads that pose as its
    // goal and overwrites it, and the effects run last. At a delta time of 0 the mode does not
    // place the camera.
    if (Engine::Time::deltaTime() > 0.0f) mode->PostUpdate();
    if (transition) {
        Engine::Camera* camera = ViewCamera.Get();
        transition = camera && oldModeTransform.Interpolate(*camera, TransitionSpeed(), TransitionTimeMax());
        // Also reached when the camera is gone, so listeners hear of the end either way.
        if (!transition) finishedCallbak.Invoke();
    }
    if (CameraEffects::EffectManager* effects = CameraEffects::EffectManager::Instance()) effects->PostUpdate();
}

}  // namespace Game::Character
