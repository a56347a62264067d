/*
 * Gives the powers common ways to set off blasts, place timed copies, pick rotations and find a
 * hand. It keeps no state of its own: the hero and the camera are looked up on each call, so a
 * change of either takes effect at once. SpawnCopy and Show build copies the same way, but only
 * SpawnCopy sets off an Explosion found on the copy.
 */
#include "game/combat/powers/HeroPowers.h"

#include "game/combat/effects/Explosion.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"

#include "game/hero/AnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"

namespace Game::Character::CharacterController {

using Game::Character::CharacterController::PlayerInteractionsManager;

void HeroPowers::Explode(Game::Effects::Explosion& blast) {
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    Game::Character::CharacterController::Player* hero = hub ? hub->Player() : nullptr;
    Engine::GameObject* spared[] = {hero ? hero->gameObject() : nullptr};
    // Without a hero the array holds only a null entry, so an empty list is passed instead.
    blast.Init(hero, hero ? Game::Effects::Explosion::IgnoredObjects(spared) : Game::Effects::Explosion::IgnoredObjects());
}

Engine::GameObject* HeroPowers::SpawnCopy(Engine::GameObject* original, const Engine::Vector3& point) {
    if (!original) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(original, point, Engine::Quaternion::identity);
    if (auto* blast = copy->GetComponent<Game::Effects::Explosion>()) Explode(*blast);
    copy->SetActive(true);
    // Destruction is already scheduled when the pointer is returned, so a caller must not keep it
    // beyond CopyLifeTime.
    Engine::Destroy(copy, CopyLifeTime);
    return copy;
}

Engine::Quaternion HeroPowers::AfterCamera() {
    Engine::Camera* camera = Engine::Camera::main();
    return camera ? Engine::Quaternion::Euler(camera->transform()->eulerAngles()) : Engine::Quaternion::identity;
}

// The hero's own pitch is dropped and his yaw and roll are kept. With limits -10 and 10 and a hero
// at yaw 90, the copy gets a random pitch between the limits and yaw 90.
Engine::Quaternion HeroPowers::AfterHero(const Engine::Transform& hero, float pitchLow, float pitchHigh) {
    const Engine::Vector3 euler = hero.eulerAngles();
    return Engine::Quaternion::Euler(Engine::Random::Range(pitchLow, pitchHigh), euler.y, euler.z);
}

Engine::Quaternion HeroPowers::LevelAfterHero(const Engine::Transform& hero) {
    const Engine::Vector3 euler = hero.eulerAngles();
    return Engine::Quaternion::Euler(0.0f, euler.y, euler.z);
}

Engine::GameObject* HeroPowers::Show(Engine::GameObject* original, const Engine::Vector3& point,
                                        const Engine::Quaternion& rotation, float life) {
    if (!original) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(original, point, rotation);
    copy->SetActive(true);
    Engine::Destroy(copy, life);
    return copy;
}

// Tries the controller's main animator, then one on the hero's object, then settles for his
// transform, so the result can be used without a null check.
Engine::Transform* HeroPowers::Hand(Engine::GameObject& hero, bool left) {
    using Game::Character::CharacterController::AnimationController;
    auto* controller = hero.GetComponent<AnimationController>();
    Engine::Animator* animator = controller ? controller->MainAnimator() : nullptr;
    if (!animator) animator = hero.GetComponent<Engine::Animator>();
    Engine::Transform* bone =
        animator ? animator->GetBoneTransform(left ? Engine::HumanBodyBones::LeftHand : Engine::HumanBodyBones::RightHand) : nullptr;
    return bone ? bone : hero.transform();
}

}  // namespace Game::Character::CharacterController
