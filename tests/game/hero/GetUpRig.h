#pragma once
// A ragdoll that can get up, for the wake-up tests: the standard humanoid rig with weightless bodies on the hips,
// chest, head and shins (they stay where they are put until something moves them), an animator on the root, a
// get-up controller whose two clips hold a lying pose (back: 1 s, chest: 0.6 s) and stand up at their end, the
// wake-up template with its ragdoll status, and a terrain floor at y = 0.
#include "game/city/npc/RagdollStatus.h"
#include "game/hero/Player.h"
#include "game/hero/RagdollWakeUper.h"

#include "tests/game/hero/HumanRig.h"

#include "engine/animation/AnimationJson.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"

#include <functional>
#include <string_view>

namespace HeroTest {

inline constexpr int kTerrainLayer = 8;
inline constexpr int kRagdollLayer = 12;
inline constexpr float kBackClipLength = 1.0f;
inline constexpr float kChestClipLength = 0.6f;

inline constexpr const char* kGetUpController = R"({
  "name": "TestGetUp",
  "clips": [
    {"name": "GetUpFromBack", "length": 1.0, "tangents": "step", "poses": [
      {"time": 0, "position": {"Hips": [0, 0.15, 0]}, "rotation": {"Hips": [-90, 0, 0], "Spine": [0, 0, 0]}},
      {"time": 1.0, "position": {"Hips": [0, 0.97, 0]}, "rotation": {"Hips": [0, 0, 0], "Spine": [0, 0, 0]}}]},
    {"name": "GetUpFromChest", "length": 0.6, "tangents": "step", "poses": [
      {"time": 0, "position": {"Hips": [0, 0.15, 0]}, "rotation": {"Hips": [90, 0, 0], "Spine": [0, 0, 0]}},
      {"time": 0.6, "position": {"Hips": [0, 0.97, 0]}, "rotation": {"Hips": [0, 0, 0], "Spine": [0, 0, 0]}}]}],
  "parameters": [{"name": "GetUpFromBack", "type": "bool"}, {"name": "GetUpFromChest", "type": "bool"}],
  "layers": [{"name": "Base Layer", "defaultState": "Lying", "states": [
    {"name": "Lying", "transitions": [
      {"to": "GetUpFromBack", "duration": 0, "conditions": [{"parameter": "GetUpFromBack", "mode": "if"}]},
      {"to": "GetUpFromChest", "duration": 0, "conditions": [{"parameter": "GetUpFromChest", "mode": "if"}]}]},
    {"name": "GetUpFromBack", "motion": "GetUpFromBack"},
    {"name": "GetUpFromChest", "motion": "GetUpFromChest"}]}]
})";

// Lying on the back the hips face the sky; on the chest, the ground.
inline const Engine::Quaternion kOnBack = Engine::Quaternion::Euler(-90, 0, 0);
inline const Engine::Quaternion kOnChest = Engine::Quaternion::Euler(90, 0, 0);

inline Engine::Transform* FindBone(const Engine::GameObject& root, std::string_view name) {
    for (Engine::Transform* t : root.GetComponentsInChildren<Engine::Transform>(true))
        if (t->gameObject()->name() == name) return t;
    return nullptr;
}

inline void BuildGetUpRagdoll(Engine::GameObject& root) {
    root.SetLayer(kRagdollLayer);
    auto* animator = root.AddComponent<Engine::Animator>();
    animator->SetAvatar(Engine::HumanoidRig::StandardAvatar());
    animator->SetEnabled(false);
    Engine::HumanoidRig::Build(root);
    for (const char* bone : {"mixamorig:Hips", "mixamorig:Spine2", "mixamorig:Head", "mixamorig:LeftLeg", "mixamorig:RightLeg"}) {
        Engine::GameObject* go = FindBone(root, bone)->gameObject();
        go->AddComponent<Engine::SphereCollider>()->SetRadius(0.08f);
        auto* body = go->AddComponent<Engine::RigidBody>();
        body->SetMass(5.0f);
        body->SetUseGravity(false);
        body->SetDrag(0.0f);
        body->SetAngularDrag(0.0f);
    }
}

class GetUpWorld : public HumanWorld {
protected:
    void SetUp() override {
        HumanWorld::SetUp();
        Engine::LayerMask::SetLayerName(kTerrainLayer, "Terrain");
        Engine::LayerMask::SetLayerName(kRagdollLayer, "Ragdoll");
        Game::Character::CharacterController::RagdollWakeUper::BigDynamicLayerNumber = -1;
        Engine::Templates::Register("GetUpRagdoll", &BuildGetUpRagdoll);
        Engine::Templates::Register("GetUpAnimator", [](Engine::GameObject& root) {
            auto* animator = root.AddComponent<Engine::Animator>();
            animator->SetRuntimeAnimatorController(Engine::AnimationJson::ParseController(kGetUpController));
            animator->SetEnabled(false);
        });
        Engine::Templates::Register("GetUpWakeUp", [](Engine::GameObject& root) {
            root.SetTag("Untweakable");
            root.AddComponent<Game::Enemy::RagdollStatus>();
            auto* wakeUp = root.AddComponent<Game::Character::CharacterController::RagdollWakeUper>();
            wakeUp->RayLayerMask = 1 << kTerrainLayer;
            wakeUp->WakeUpAnimController = Engine::Templates::Get("GetUpAnimator")->GetComponent<Engine::Animator>();
            wakeUp->WakeUpFromBackAnimationLength = kBackClipLength;
            wakeUp->WakeUpFromChestAnimLength = kChestClipLength;
        });
        Engine::GameObject* ground = CreateObject("Ground");
        ground->SetLayer(kTerrainLayer);
        auto* box = ground->AddComponent<Engine::BoxCollider>();
        box->SetSize({200, 1, 200});
        box->SetCenter({0, -0.5f, 0});
    }

    // A human on the get-up rig, knocked down into a ragdoll that may get up.
    template <typename T = Game::Character::CharacterController::Human>
    T* KnockDown(const char* name = "Pedestrian", const Engine::Vector3& position = {}) {
        T* human = MakeHuman<T>(name, position);
        human->Ragdoll = Engine::Templates::Get("GetUpRagdoll");
        human->RagdollWakeUper = Engine::Templates::Get("GetUpWakeUp");
        human->ReplaceOnRagdoll(true, false);
        return human;
    }

    // A hero on the get-up rig, owned by the player manager (whose ragdoll he falls into), knocked down.
    Game::Character::CharacterController::Player* KnockDownHero(const char* name, const Engine::Vector3& position) {
        Game::Character::CharacterController::Player* player =
            MakeHuman<Game::Character::CharacterController::Player>(name, position);
        player->Ragdoll = Engine::Templates::Get("GetUpRagdoll");
        player->RagdollWakeUper = Engine::Templates::Get("GetUpWakeUp");
        players->Player = player;
        player->ReplaceOnRagdoll(true, false);
        return player;
    }

    static Engine::Transform* RagdollHips(const Game::Character::CharacterController::Human* human) {
        return human->GetCurrentRagdoll()->transform()->Find("mixamorig:Hips");
    }
    static Game::Character::CharacterController::RagdollWakeUper* WakeUpOf(
        const Game::Character::CharacterController::Human* human) {
        return human->GetCurrentRagdoll()
            ->GetComponentInChildren<Game::Character::CharacterController::RagdollWakeUper>(true);
    }
    // Puts the ragdoll's hips (and the body on them) where a fall would have left them.
    static void Lay(const Game::Character::CharacterController::Human* human, const Engine::Quaternion& hips,
                    const Engine::Vector3& at) {
        RagdollHips(human)->SetPositionAndRotation(at, hips);
    }

    // Steps until the condition holds; false when it did not within the time.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = Engine::Time::time() + seconds;
        while (!done()) {
            if (Engine::Time::time() > end) return false;
            Step();
        }
        return true;
    }
};

}  // namespace HeroTest
