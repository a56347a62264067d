/*
 * Implements the steps a cutscene frame can run: a colour change on the panel's image, a held
 * camera, a walk, a teleport and a resurrection of the hero. CutsceneManager calls Init and then
 * StartScene, after which a step works in its own updates or routines until EndScene. Ending with
 * true can start the next frame inside that very call, so the order of work around the base
 * EndScene matters. Camera steps also look ahead at the next frame to decide who gives the camera
 * back.
 */
#include "game/quests/story/CutsceneSteps.h"

#include "game/camera/CameraManager.h"
#include "game/camera/CameraMode.h"
#include "game/camera/EffectManager.h"
#include "game/city/world/MetroManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Input.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/quests/story/CutscenePanel.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"

#include <algorithm>

using Game::World::Metro;
using Game::World::MetroManager;

using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Cutscenes {

namespace {

Game::Character::CharacterController::Player* CurrentHero() {
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    return hub ? hub->Player() : nullptr;
}

Engine::Vector3 Flat(const Engine::Vector3& v) { return {v.x, 0.0f, v.z}; }

// Differences too short to give a direction become zero instead of being divided by a length near
// 0.
Engine::Vector3 NormalisedOrZero(const Engine::Vector3& v) {
    const float length = v.magnitude();
    return length < 0.00001f ? Engine::Vector3::zero : v / length;
}

}  // namespace

// --- AnimatePanel ----------------------------------------------------------------------------------------------------

void AnimatePanel::StartScene() {
    CutscenePanel* panel = CutscenePanel::Instance();
    Engine::Animator* shown = panel ? panel->CutsceneAnimator.Get() : nullptr;
    // With no panel or no image on it, the step paints nothing but still lasts its TimeOut, so the
    // frame goes on as usual.
    img = shown ? shown->GetComponent<Engine::UI::Image>() : nullptr;
    timer = 0.0f;
    CurrentColor = StartColor;
    if (Engine::UI::Image* image = img.Get()) image->SetColor(CurrentColor);
    Cutscene::StartScene();
}

void AnimatePanel::EndScene(bool isCheck) {
    Cutscene::EndScene(isCheck);
    if (Engine::UI::Image* image = img.Get()) image->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
}

void AnimatePanel::Update() {
    if (!IsPlaying) return;
    if (timer > TimeOut) {
        // Ended: the image stays clear (painting this frame's colour after would leave the screen tinted).
        EndScene(true);
        return;
    }
    const float dt = Engine::Time::deltaTime();
    timer += dt;
    // The share of the remaining way covered in this update, growing with the timer. With Speed 2,
    // a delta of 0.02 and a timer of 1, t is 0.04, so the colour moves 4% of the way from its
    // current value to EndColor.
    const float t = std::clamp(Speed * dt * timer, 0.0f, 1.0f);
    CurrentColor = CurrentColor + (EndColor - CurrentColor) * t;
    if (Engine::UI::Image* image = img.Get()) image->SetColor(CurrentColor);
}

// --- CustscenCameraControl -------------------------------------------------------------------------------------------

bool CustscenCameraControl::NextFrameHoldsTheCamera() const {
    const CutsceneManager* manager = mainManager.Get();
    if (!manager) return false;
    const std::size_t next = static_cast<std::size_t>(manager->sceneIndex + 1);
    if (next >= manager->Scenes.size()) return false;
    for (const Engine::Ref<Cutscene>& ref : manager->Scenes[next].Scenes) {
        if (const Cutscene* step = ref.Get(); step && step != this && dynamic_cast<const CustscenCameraControl*>(step)) return true;
    }
    return false;
}

// Neither this method nor LateUpdate ends the step. Its frame therefore moves on through a main
// step with EndMainAction set, or runs into the time limit.
void CustscenCameraControl::StartScene() {
    Cutscene::StartScene();
    Game::Character::CharacterController::Player* hero = CurrentHero();
    Target = hero ? hero->transform() : nullptr;
    auto* cameras = Game::Character::CameraManager::Instance();
    if (Engine::GameObject* prefab = CameraMode.Get(); prefab && cameras) {
        Engine::GameObject* taken = GlobalComponent::PoolManager::Instance().GetFromPool(prefab);
        cameraMode = taken ? taken->GetComponent<Game::Character::Modes::CameraMode>() : nullptr;
        if (cameraMode.Get()) cameras->SetMode(cameraMode.Get(), false);
    }
    if (cameras) {
        cameras->SetCameraTarget(Target.Get());
        Engine::Camera* camera = cameras->GetViewCamera();
        cameraTransform = camera ? camera->transform() : nullptr;
    }
    HoldCamera();
    // Decided now, while sceneIndex still names this frame. In EndScene the base call may already
    // have moved the manager on, and the look-ahead would then read one frame too far.
    isChangeMode = !NextFrameHoldsTheCamera();
}

void CustscenCameraControl::HoldCamera() {
    Engine::Transform* camera = cameraTransform.Get();
    const Engine::Transform* point = CameraPosition.Get();
    if (!camera || !point) return;
    camera->SetPosition(point->position());
    // Aims above the target's origin: a target at (3, 0, 5) is looked at through (3, 1, 5).
    // Without a target the camera is still moved but keeps its rotation.
    if (const Engine::Transform* target = Target.Get()) camera->LookAt(target->position() + Engine::Vector3::up);
}

void CustscenCameraControl::LateUpdate() {
    if (IsPlaying) HoldCamera();
}

void CustscenCameraControl::EndScene(bool isCheck) {
    Cutscene::EndScene(isCheck);
    auto* cameras = Game::Character::CameraManager::Instance();
    if (Game::Character::Modes::CameraMode* mode = cameraMode.Get()) {
        // Out of the manager's hands before it goes back, so that no switch deactivates a pooled mode.
        if (cameras && cameras->GetCurrentCameraMode() == mode && !isChangeMode) cameras->SetMode(nullptr, false);
        GlobalComponent::PoolManager::Instance().ReturnToPool(mode);
        cameraMode = nullptr;
    }
    const CutsceneManager* manager = mainManager.Get();
    // The second condition covers a forced stop: the next camera step will not come, so the camera
    // is restored even though isChangeMode is false.
    if (cameras && (isChangeMode || !(manager && manager->Inited()))) {
        cameras->SetMode(cameras->ActivateModeOnStart.Get(), false);
        if (Game::Character::CharacterController::Player* hero = CurrentHero())
            cameras->SetCameraTarget(hero->transform());
    }
}

// --- CutscenePlayerMoveToPoint ---------------------------------------------------------------------------------------

void CutscenePlayerMoveToPoint::StartScene() {
    // The base start comes before the routine because Walk ends the step as soon as it finds
    // IsPlaying false.
    Cutscene::StartScene();
    // A new filter, so that directions sampled in an earlier run do not bend the first steps of
    // this one.
    velocityFilter = Game::Character::Input::InputFilter(10, 1.0f);
    player = CurrentHero();
    playerTransform = player.Get() ? player->transform() : nullptr;
    Game::Character::CameraEffects::EffectManager::StopAll();
    StartRoutine(Walk());
}

Engine::Routine CutscenePlayerMoveToPoint::Walk() {
    using Game::Character::CharacterController::PlayerManager;
    // Waits until the hero is out of vehicles and not getting in or out, polling once per
    // CheckPeriod. The frame's time limit keeps running meanwhile.
    while (true) {
        PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
        PlayerManager* players = PlayerManager::Instance();
        const bool busy = (hub && (hub->inVehicle || hub->sitInVehicle)) || (players && players->IsGettingInOrOut());
        if (!busy) break;
        co_await Engine::WaitSeconds(CheckPeriod);
    }
    Game::Character::CharacterController::Player* hero = player.Get();
    if (hero) {
        // The disabled Player component is also the sign FixedUpdate waits for before it moves the
        // hero.
        hero->SetEnabled(false);
        agent = hero->agent.Get() ? hero->agent.Get() : hero->GetComponent<Engine::NavMeshAgent>();
        if (Engine::NavMeshAgent* walker = agent.Get()) walker->SetEnabled(true);
    }
    while (true) {
        const Engine::Transform* body = playerTransform.Get();
        const Engine::Transform* end = EndPosition.Get();
        // Reaching the point is one way to finish. A lost hero or end point finishes the step too,
        // so that the frame is not left waiting for a walk that cannot go on.
        if (!IsPlaying || !body || !end ||
            Engine::Vector3::Distance(body->position(), end->position()) <= DistanceToPoint) {
            EndScene(true);
            co_return;
        }
        if (Engine::NavMeshAgent* walker = agent.Get(); walker && walker->enabled() && walker->isOnNavMesh()) {
            // Set again on each pass, so an end point that moves is followed.
            walker->SetDestination(end->position());
        }
        if (MetroManager::InstanceExists()) {
            if (Metro* metro = MetroManager::Instance()->CurrentMetro.Get()) metro->RemoveObstructive();
        }
        co_await Engine::WaitSeconds(CheckPeriod);
    }
}

// Gives the agent's next path point, or the end point itself while there is no path, which means
// walking straight at it. The caller must have checked playerTransform, since the last fallback
// reads it.
Engine::Vector3 CutscenePlayerMoveToPoint::SteeringTarget() const {
    const Engine::NavMeshAgent* walker = agent.Get();
    if (walker && walker->enabled() && walker->isOnNavMesh() && walker->hasPath()) return walker->steeringTarget();
    return EndPosition.Get() ? EndPosition->position() : playerTransform->position();
}

void CutscenePlayerMoveToPoint::FixedUpdate() {
    if (!IsPlaying || !player.Get() || !playerTransform.Get() || !EndPosition.Get()) return;
    // Not before the walk has the hero (he may still be leaving a vehicle).
    if (player->enabled()) return;
    const Engine::Vector3 d = NormalisedOrZero(SteeringTarget() - playerTransform->position());
    velocityFilter.AddSample(d.x, d.z);
    const Engine::Vector2 v = velocityFilter.value();
    // The filter holds the ground direction as x and y, so its y goes back into z. A filtered (0,
    // 0.5) becomes (0, 0, 0.5), then (0, 0, 1), and the move is MoveSpeed along z. Normalising
    // again keeps the smoothing from slowing the walk.
    const Engine::Vector3 h = NormalisedOrZero(Flat({v.x, 0.0f, v.y}));

    auto* controller = player->GetComponent<Game::Character::CharacterController::AnimationController>();
    if (!controller) return;
    Game::Character::CharacterController::AttackState attack;
    Game::Character::CharacterController::Input input;
    input.camMove = h * MoveSpeed;
    input.inputMove = Engine::Vector3::zero;
    input.lookPos = EndPosition->position() + Engine::Vector3::up;
    // Points to a local of this method, so it is valid only until the method returns.
    input.AttackState = &attack;
    controller->Move(input);
}

void CutscenePlayerMoveToPoint::EndScene(bool isCheck) {
    // The hero is his own again before the manager hears of the end (its next frame may need him).
    if (Engine::NavMeshAgent* walker = agent.Get()) walker->SetEnabled(false);
    if (Game::Character::CharacterController::Player* hero = player.Get()) hero->SetEnabled(true);
    // Needed when the manager ends the step while Walk still waits for a vehicle: the routine
    // would later wake and disable the hero after he had been handed back.
    StopAllRoutines();
    Cutscene::EndScene(isCheck);
}

// --- CutscenePlayerTeleport ------------------------------------------------------------------------------------------

void CutscenePlayerTeleport::StartScene() {
    Cutscene::StartScene();
    StartRoutine(Teleport());
}

Engine::Routine CutscenePlayerTeleport::Teleport() {
    if (DelayedLaunch > 0.0f) co_await Engine::WaitSeconds(DelayedLaunch);
    if (PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance()) {
        hub->TeleportPlayerToPosition(teleportPosition.Point, teleportPosition.Rotation);
    }
    // The wait and the end come even if there was no hub to teleport with, so the frame does not
    // hang on this step.
    co_await Engine::WaitSeconds(SettleTime);
    EndScene(true);
}

// --- CutsceneResurrection --------------------------------------------------------------------------------------------

void CutsceneResurrection::StartScene() {
    if (Game::Character::CharacterController::Player* hero = CurrentHero()) hero->Resurrect();
    // The step ends within its own start, so the next frame may begin before this call returns.
    // StartMove allows for that by comparing the index after each start.
    EndScene(true);
}

}  // namespace Game::Cutscenes
