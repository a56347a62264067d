/*
 * Builds the scene in which the hero's powers are tried out. SetUp registers the layer names and
 * the blast template, makes the pools, camera and managers, and leaves the hero assembled but
 * inactive. A test may still adjust him and then calls Wake, which activates and initialises him
 * and runs one step. From there Hold and Release drive the input, Fired reads and clears animator
 * triggers, and the dummies' damage lists and HeroHealth show the outcome. TearDown lets go of the
 * buttons before the base world is taken down.
 */
#pragma once
// The hero's powers and axe in a small world through the player loop: pools, the player manager and hub with a
// hero (an animator holding the power and axe parameters), the main camera, a blast template that reaches the
// hero's layer and the dummies', and dummies that log every hit.
#include "game/combat/effects/Explosion.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"

#include "tests/support/TestWorld.h"

#include "engine/animation/AnimationJson.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Templates.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <string>
#include <vector>

namespace PowersTest {

using Engine::GameObject;
using Engine::Vector3;

constexpr int kCharacter = 11, kTargets = 14, kWalls = 9;

class Dummy : public Game::Character::CharacterController::HitEntity {
    ENGINE_COMPONENT(Dummy)
public:
    std::vector<float> damages;
    void OnHit(Game::Character::CharacterController::DamageType type,
               Game::Character::CharacterController::HitEntity* owner, float damage, const Vector3& hitPos,
               const Vector3& hitVector, float defenceReduction) override {
        // Logged before the base class handles the hit, so the list holds the damage as it was
        // passed in, whatever the base class then makes of it.
        damages.push_back(damage);
        Game::Character::CharacterController::HitEntity::OnHit(type, owner, damage, hitPos, hitVector,
                                                               defenceReduction);
    }
};

// There is a single state and no transition is listed, so the graph itself cannot use up a
// trigger: it stays set until code resets it.
inline constexpr const char* kParameters = R"({"name": "Powers", "parameters": [
    {"name": "superPower1", "type": "trigger"}, {"name": "superPower2", "type": "trigger"},
    {"name": "superPower3", "type": "trigger"}, {"name": "superPower4", "type": "trigger"},
    {"name": "FireBall", "type": "trigger"}, {"name": "ThrowAxe", "type": "trigger"},
    {"name": "Pulling", "type": "bool"}, {"name": "aiming", "type": "bool"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle"}]}]})";

class PowersWorld : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Engine::LayerMask::SetLayerName(kCharacter, "Character");
        Engine::LayerMask::SetLayerName(kTargets, "BigDynamic");
        Engine::LayerMask::SetLayerName(kWalls, "SimpleStaticObject");
        pools = CreateWith<Game::GlobalComponent::PoolManager>("Pools");
        Engine::Templates::Register("PowerBlast", [](GameObject& root) {
            auto* blast = root.AddComponent<Game::Effects::Explosion>();
            // Bits 14 and 11, that is 16384 + 2048 = 18432. The walls' layer 9 is not in the mask.
            blast->AffectedLayerMask = (1 << kTargets) | (1 << kCharacter);
            blast->MaxDamage = 100;
            blast->ExplosionRange = 10;
        });
        camera = CreateWith<Engine::Camera>("MainCamera");
        camera->gameObject()->SetTag("MainCamera");
        camera->transform()->SetPosition({0, 1.6f, -4});

        auto* players = CreateWith<Game::Character::CharacterController::PlayerManager>("Players");
        CreateWith<Game::Character::CharacterController::PlayerInteractionsManager>("Hub");
        heroObject = CreateObject("Hero");
        // Inactive until Wake, so a test can still set fields before his components come alive.
        heroObject->SetActive(false);
        heroObject->SetLayer(kCharacter);
        heroObject->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
        animator = heroObject->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(Engine::AnimationJson::ParseController(kParameters, {}, "Powers"));
        hero = heroObject->AddComponent<Game::Character::CharacterController::Player>();
        players->Player = hero;
    }
    void TearDown() override {
        // Button state is reached through static calls and is not held by the fixture, so a button
        // left down could carry over into the next test. These are input names, not animator
        // parameters: the button is "fireball", the parameter "FireBall".
        for (const char* name : {"superPower1", "superPower2", "superPower3", "superPower4", "lazer", "fireball", "ThrowAxe"}) {
            Engine::CrossPlatformInputManager::SetButtonUp(name);
        }
        TestWorld::TearDown();
    }
    // The hero comes alive with his components set.
    void Wake() {
        heroObject->SetActive(true);
        hero->Initialization(true);
        Step();
    }
    // The box is not shifted from the object's position, so `at` is the middle of the 1.8 tall
    // body, not its feet.
    Dummy* MakeDummy(const char* name, const Vector3& at) {
        GameObject* go = CreateObject(name);
        go->SetLayer(kTargets);
        go->transform()->SetPosition(at);
        go->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, 1.8f, 0.6f});
        auto* dummy = go->AddComponent<Dummy>();
        dummy->Initialization(true);
        return dummy;
    }
    static GameObject* BlastTemplate() { return Engine::Templates::Get("PowerBlast"); }
    // The trigger was set since the last look (and is cleared for the next).
    bool Fired(const char* trigger) {
        const bool fired = animator->GetBool(trigger);
        // Reset here so that one firing is reported once: the first call gives true, a second one
        // without a new firing gives false.
        animator->ResetTrigger(trigger);
        return fired;
    }
    static void Hold(const char* button) { Engine::CrossPlatformInputManager::SetButtonDown(button); }
    static void Release(const char* button) { Engine::CrossPlatformInputManager::SetButtonUp(button); }
    float HeroHealth() const { return hero->Health.Current; }

    Game::GlobalComponent::PoolManager* pools = nullptr;
    Engine::Camera* camera = nullptr;
    GameObject* heroObject = nullptr;
    Engine::Animator* animator = nullptr;
    Game::Character::CharacterController::Player* hero = nullptr;
};

}  // namespace PowersTest
