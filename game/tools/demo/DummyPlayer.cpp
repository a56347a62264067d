/*
 * Each physics step picks a movement routine from the current camera mode and moves the transform
 * directly. Start takes the body's own position as the target, so the waypoint routine stands
 * still until a waypoint arrives. The routines set an input preset before reading their values,
 * and the third-person one also hands the camera mode a named configuration to use.
 */
#include "game/tools/demo/DummyPlayer.h"

#include "game/camera/CameraManager.h"
#include "game/camera/CameraMode.h"
#include "game/camera/InputManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

namespace Game::Character::CharacterController {

using Engine::Vector3;
using Game::Character::Input::InputPreset;
using Game::Character::Input::InputType;
using Game::Character::Modes::Type;

void DummyPlayer::Start() {
    if (CameraManager* cameras = CameraManager::Instance())
        if (Engine::Camera* view = cameras->GetViewCamera()) cam = view->transform();
    inputManager = Game::Character::Input::InputManager::Instance();
    targetPos = transform()->position();
}

void DummyPlayer::FixedUpdate() {
    Game::Character::Input::InputManager* input = inputManager.Get();
    CameraManager* cameras = CameraManager::Instance();
    // The step methods use the input manager, the camera manager and its mode without checking
    // them again, so they rely on this test.
    if (!input || !input->IsValid || !cameras || !cameras->currMode) return;
    switch (cameras->currMode->Type()) {
        case Type::ThirdPerson:
            ThirdPersonStep();
            break;
        case Type::RTS:
            input->SetInputPreset(InputPreset::RTS);
            RpgStep();
            break;
        case Type::RPG:
            RpgStep();
            break;
        default:
            break;
    }
}

void DummyPlayer::ThirdPersonStep() {
    Game::Character::Input::InputManager* input = inputManager.Get();
    input->SetInputPreset(InputPreset::ThirdPerson);
    const Engine::Vector2 stick = input->GetInput<Engine::Vector2>(InputType::Move, Engine::Vector2(0, 0));
    const bool sprint = input->GetInput<bool>(InputType::Sprint, false);
    Vector3 forward = cam ? cam->forward() : Vector3::forward;
    forward.y = 0.0f;
    // Flattening shortens the vector when the camera looks up or down; normalising it again keeps
    // the walking pace independent of camera pitch.
    forward = forward.normalized();
    const Vector3 right = cam ? cam->right() : Vector3::right;
    Vector3 move = forward * stick.y + right * stick.x;
    // A diagonal stick of (1, 1) would give a length of about 1.41; shorter moves keep their
    // length, so a half-pushed stick still walks slowly.
    if (move.magnitude() > 1.0f) move = move.normalized();
    if (input->GetInput<bool>(InputType::Walk, false)) move = move * 0.5f;
    const bool aim = input->GetInput<bool>(InputType::Aim, false);
    Modes::CameraMode* mode = CameraManager::Instance()->currMode.Get();
    // The limit is on the squared length, so sprint needs a move longer than about 0.71. The walk
    // modifier leaves at most 0.5 (0.25 squared), so walking never turns into sprinting.
    if (move.sqrMagnitude() > 0.5f && sprint) {
        move = move * 1.5f;
        mode->SetCameraConfigMode("Sprint");
    } else {
        mode->SetCameraConfigMode(aim ? "Aim" : "Default");
    }
    Engine::Transform* body = transform();
    body->SetPosition(body->position() + move * 0.1f);
    if (move != Vector3::zero) body->SetRotation(Engine::Quaternion::LookRotation(move));
    // Comes after the turn along the move, so an aiming body faces where the camera looks and can
    // step sideways or backwards.
    if (aim && forward != Vector3::zero) body->SetRotation(Engine::Quaternion::LookRotation(forward));
}

void DummyPlayer::RpgStep() {
    Game::Character::Input::InputManager* input = inputManager.Get();
    input->SetInputPreset(InputPreset::RPG);
    const auto& waypoint = input->GetInput(InputType::WaypointPos);
    // An invalid input, or one holding another type, leaves the previous target in force, so the
    // body keeps walking between clicks.
    if (const Vector3* w = waypoint.Valid ? std::get_if<Vector3>(&waypoint.Value) : nullptr) targetPos = *w;
    Engine::Transform* body = transform();
    const Vector3 gap = targetPos - body->position();
    if (gap.sqrMagnitude() > 1.0f) {
        const Vector3 flat(gap.x, 0.0f, gap.z);
        if (flat != Vector3::zero) body->SetRotation(Engine::Quaternion::LookRotation(flat));
        // The step is proportional to the gap, so the body slows as it nears: 5 m away at a delta
        // of 0.02 it moves 0.1 m. It stops within 1 m. The gap includes height, while the facing
        // above uses only its flat part.
        body->SetPosition(body->position() + gap * Engine::Time::deltaTime());
    }
    if (auto* rigid = GetComponent<Engine::RigidBody>()) rigid->SetPosition(body->position());
}

}  // namespace Game::Character::CharacterController
