/*
 * Runs a throw on two separate timers: the Throw routine, which releases the item after two waits,
 * and a delayed endPowerUp call. With the default values the item appears after 0.2 s and the end
 * comes at 1 s. Both spawning methods get their copy from TakeThrowItem, which places it and stops
 * its motion but leaves activation to the caller.
 */
#include "game/combat/powers/Grenade_PowerUp.h"

#include "game/camera/InputManager.h"
#include "game/combat/powers/HeroRuvoPowerUps.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/AnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

namespace Game::Character::CharacterController {

using Game::Character::CharacterController::Player;

namespace {

Engine::Camera* SceneCamera() {
    HeroRuvoPowerUps* manager = HeroRuvoPowerUps::instance();
    return manager ? manager->MainCamera() : Engine::Camera::main();
}

void PushHorizontalInput() {
    if (auto* input = Game::Character::Input::InputManager::Instance()) input->SetHorizontalInput();
}

}  // namespace

void Grenade_PowerUp::DeclareMessages(Engine::MessageTable& m) {
    // Init and Interrupt name this method by the same string, so the three must change together.
    m.Add("endPowerUp", &Grenade_PowerUp::endPowerUp);
    m.Add("SpawnLeftHandFireBallAttack", &Grenade_PowerUp::SpawnLeftHandFireBallAttack);
}

void Grenade_PowerUp::Init() {
    StartRoutine(Throw());
    const HeroRuvoPowerUps* manager = HeroRuvoPowerUps::instance();
    const auto* controller = manager ? manager->playerAnimCont.Get() : nullptr;
    Engine::Animator* animator = controller ? controller->MainAnimator() : nullptr;
    // Falls back to an animator on the hero's own object when the animation controller is missing
    // or has no main animator.
    if (!animator && manager && manager->player.Get()) animator = manager->player->GetComponent<Engine::Animator>();
    if (animator) animator->SetTrigger("FireBall");
    Invoke("endPowerUp", endTIME_);
}

void Grenade_PowerUp::Interrupt() {
    // Without this the end scheduled by Init would still arrive after the interruption.
    CancelInvoke("endPowerUp");
    RuvoPowerUpPar::Interrupt();
}

// Pushes the input at 0, 0.1 and 0.2 s, and throws right after the third push.
Engine::Routine Grenade_PowerUp::Throw() {
    PushHorizontalInput();
    co_await wait;
    PushHorizontalInput();
    co_await wait;
    PushHorizontalInput();
    const Engine::Transform* from = getHumanBodyPart(spawnPart);
    // A missing body part falls back to the hero's own transform; with neither, nothing is thrown,
    // though the scheduled end still comes.
    if (!from) from = Player();
    if (!from) co_return;
    if (Engine::GameObject* item = TakeThrowItem(from->position())) {
        if (const Engine::Camera* camera = SceneCamera()) item->transform()->SetRotation(camera->transform()->rotation());
        item->SetActive(true);
    }
}

Engine::GameObject* Grenade_PowerUp::TakeThrowItem(const Engine::Vector3& position) {
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (!pools || !throwItem.Get()) return nullptr;
    const Engine::Camera* camera = SceneCamera();
    const Engine::Quaternion turn =
        camera ? Engine::Quaternion::Euler(camera->transform()->eulerAngles()) : Engine::Quaternion::identity;
    Engine::GameObject* item = pools->GetFromPool(throwItem.Get(), position, turn);
    if (!item) return nullptr;
    // A reused copy can still carry the speed and spin of its last flight.
    if (auto* body = item->GetComponent<Engine::RigidBody>()) {
        body->SetVelocity(Engine::Vector3::zero);
        body->SetAngularVelocity(Engine::Vector3::zero);
    }
    return item;
}

void Grenade_PowerUp::SpawnLeftHandFireBallAttack() {
    if (Engine::GameObject* item = TakeThrowItem(Engine::Vector3::zero)) item->SetActive(true);
}

}  // namespace Game::Character::CharacterController
