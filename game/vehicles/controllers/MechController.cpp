/*
 * Feeds input to the mech's animation and picks its sounds between Init and DeInit. Each physics
 * step first plays sounds from the inputs of the step before, then reads new ones and passes them
 * to Move. The bigfoot hooks in by overriding Footsteps, the spider by adding work after the base
 * step. While timerForSpecialSound runs, walking and idle sounds hold back.
 */
#include "game/vehicles/controllers/MechController.h"

#include "game/camera/CameraManager.h"
#include "game/camera/Controls.h"
#include "game/camera/InputManager.h"
#include "game/camera/MechControlPanel.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/vehicles/DrivableMech.h"

#include "engine/audio/AudioSettings.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

#include <cmath>

using Game::Character::Controls;
using Game::Character::MechControlPanel;
using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Mech {

namespace {

void PlayAt(const Engine::Vector3& at, const std::shared_ptr<Engine::AudioClip>& clip) {
    auto* sounds = Game::GlobalComponent::PointSoundManager::TryInstance();
    if (sounds && clip) sounds->PlayCustomClipAtPoint(at, clip);
}

}  // namespace

void MechController::Init(Game::Vehicle::DrivableVehicle* vehicle) {
    VehicleController::Init(vehicle);
    drivableMech = dynamic_cast<DrivableMech*>(vehicle);
    animationController = GetComponentInParent<MechAnimationController>();
    inputs = MechInputs{};
    timerForSpecialSound = 0.0f;
    if (MechAnimationController* animation = animationController.Get()) {
        animation->SetEnabled(true);
        animation->StandUp();
    }
    PlayAt(transform()->position(), StadUp);
}

void MechController::FixedUpdate() {
    if (!IsInitialized) return;
    DrivableMech* mech = drivableMech.Get();
    // Deep water ends the ride: the hub is asked to get the driver out, and the step stops before
    // any sound or input.
    if (mech && mech->DeepInWater) {
        if (PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance()) hub->GetOutFromVehicle(false);
        return;
    }
    Footsteps();
    auto* hub = Game::Character::Input::InputManager::Instance();
    inputs.move = hub ? hub->GetInput<Engine::Vector2>(Game::Character::Input::InputType::Move, Engine::Vector2::zero)
                      : Engine::Vector2::zero;
    inputs.fire = Controls::GetButton(FireButton);
    inputs.right90 = Controls::GetButton(TurnRightButton);
    inputs.left90 = Controls::GetButton(TurnLeftButton);
    if (MechAnimationController* animation = animationController.Get()) animation->Move(inputs);
}

void MechController::Footsteps() {
    Engine::AudioSource* source = EngineAudioSource.Get();
    // A turn clip is on the source; its clip and pitch must stay until the timer has run out.
    if (timerForSpecialSound > 0.0f) {
        timerForSpecialSound -= Engine::Time::fixedDeltaTime();
        return;
    }
    if (!source) return;
    const float y = std::abs(inputs.move.y), x = std::abs(inputs.move.x), m = inputs.move.magnitude();
    // Mostly sideways steps get a quicker pace, and a stick length of 1.25 or more, reached only
    // on a diagonal past the unit circle, is damped.
    const float pace = (y <= 0.45f && x >= 0.75f) ? 1.2f : (m >= 1.25f ? 0.7f : 1.0f);
    if (y > 0.2f || x > 0.2f) {
        source->SetClip(FootStepsClip);
        // With the default pitches, full forward gives 0.4 + 1 × 0.8 / 1.2 = 1.07, full sideways
        // 0.4 + 1.2 × 0.8 / 1.2 = 1.2, and a full diagonal of length 1.41 gives 1.06.
        const float pitch = minMovePitch + m * pace * (maxMovePitch - minMovePitch) / 1.2f;
        source->SetPitch(pitch);
        if (!source->isPlaying()) source->PlayScheduled(Engine::AudioSettings::dspTime() + pitch);
        return;
    }
    const MechAnimationController* animation = animationController.Get();
    if (!animation || !animation->isActiveAndEnabled()) return;
    source->SetClip(IdleClip);
    source->SetPitch(IdlePitch);
    if (!source->isPlaying()) source->PlayScheduled(Engine::AudioSettings::dspTime() + IdlePitch);
}

void MechController::DeInit(const Callback& callbackAfterDeInit) {
    if (DrivableMech* mech = drivableMech.Get()) mech->CalculateInertiaTensor();
    inputs.move = Engine::Vector2::zero;
    if (MechAnimationController* animation = animationController.Get()) {
        // Move runs once more with a centred stick, so that Forward and Turn do not keep their
        // last walking values.
        animation->Move(inputs);
        animation->Down();
    }
    PlayAt(transform()->position(), SitDown);
    // The pending animator shut-off runs on the animation controller, so dropping the references
    // here does not cancel it.
    drivableMech = nullptr;
    animationController = nullptr;
    VehicleController::DeInit(callbackAfterDeInit);
}

// --- bigfoot ---------------------------------------------------------------------------------------------------------

void MechBigfootController::Init(Game::Vehicle::DrivableVehicle* vehicle) {
    MechController::Init(vehicle);
    if (auto* panel = MechControlPanel::Instance()) panel->EnableToSideRotationButtons();
}

void MechBigfootController::PlayTurnSound(const std::shared_ptr<Engine::AudioClip>& clip) {
    Engine::AudioSource* source = EngineAudioSource.Get();
    if (!source || !clip) return;
    source->Stop();
    source->SetClip(clip);
    // Footsteps leaves its own pitch on the source; at 1 the clip lasts exactly its length, which
    // is what the timer counts.
    source->SetPitch(1.0f);
    source->Play();
    timerForSpecialSound = clip->length();
}

void MechBigfootController::Footsteps() {
    // A held button starts the clip again each time the timer runs out. If a side turn has just
    // set the timer, the backward sound is skipped.
    if ((inputs.right90 || inputs.left90) && timerForSpecialSound <= 0.0f) PlayTurnSound(toSideRotation);
    if (inputs.move.y <= turnBackInputValue && timerForSpecialSound <= 0.0f) PlayTurnSound(toBackRotation);
    MechController::Footsteps();
}

// --- spider ----------------------------------------------------------------------------------------------------------

void MechSpiderController::Init(Game::Vehicle::DrivableVehicle* vehicle) {
    MechController::Init(vehicle);
    auto* cameras = Game::Character::CameraManager::Instance();
    Engine::Camera* camera = cameras ? cameras->GetViewCamera() : nullptr;
    cameraTransform = camera ? camera->transform() : nullptr;
    targetRotation = Engine::Quaternion::identity;
}

void MechSpiderController::FixedUpdate() {
    MechController::FixedUpdate();
    if (!IsInitialized) return;
    Engine::RigidBody* body = MainRigidbody.Get();
    if (!body) return;
    const Engine::Transform* t = body->transform();
    Engine::RaycastHit hit;
    // The shortest turn from the mech's up to the surface normal is applied on top of its
    // rotation: on a floor sloping 20 degrees under a level mech, the target leans 20 degrees.
    if (Engine::Physics::Raycast(t->position(), -t->up(), hit, RayDistance, GroundMask.value))
        targetRotation = Engine::Quaternion::FromToRotation(t->up(), hit.normal()) * t->rotation();
    else  // upright, keeping the heading
        targetRotation = Engine::Quaternion::Euler(0.0f, t->eulerAngles().y, 0.0f);
}

void MechSpiderController::Update() {
    if (!IsInitialized) return;
    Engine::RigidBody* body = MainRigidbody.Get();
    if (!body) return;
    // FixedUpdate sets the target and each frame closes part of the gap: at 60 frames per second 5
    // / 60, about 8 percent.
    body->SetRotation(Engine::Quaternion::Lerp(body->rotation(), targetRotation, Engine::Time::deltaTime() * EaseRate));
    DrivableMech* mech = drivableMech.Get();
    Engine::Transform* upper = mech ? mech->rotatedPart.Get() : nullptr;
    const Engine::Transform* view = cameraTransform.Get();
    // The offset is negative, so the point lies 100 units behind the camera and the part's forward
    // axis points against the view.
    if (upper && view) upper->LookAt(view->position() + view->forward() * CameraOffset);
}

}  // namespace Game::Mech
