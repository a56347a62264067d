#pragma once
// A three-bone humanoid on the "mixamorig:" rig: the animated model of a human, or (with bodies) its ragdoll.
#include "game/hero/Human.h"
#include "game/hero/RagdollWakeUper.h"

#include "tests/game/hero/HeroWorld.h"

#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/Templates.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"

namespace HeroTest {

inline Engine::Transform* BuildRig(Engine::GameObject& root, bool withBodies) {
    Engine::GameObject* hips = Engine::GameObject::Create("mixamorig:Hips", root.transform());
    hips->transform()->SetLocalPosition({0, 1.0f, 0});
    Engine::GameObject* spine = Engine::GameObject::Create("mixamorig:Spine", hips->transform());
    spine->transform()->SetLocalPosition({0, 0.2f, 0});
    Engine::GameObject* head = Engine::GameObject::Create("mixamorig:Head", spine->transform());
    head->transform()->SetLocalPosition({0, 0.4f, 0});
    if (withBodies) {
        for (Engine::GameObject* bone : {hips, spine, head}) {
            bone->AddComponent<Engine::SphereCollider>()->SetRadius(0.12f);
            bone->AddComponent<Engine::RigidBody>()->SetMass(10.0f);
        }
        // The ragdoll's own animator, off until a get-up plays on it.
        auto* animator = root.AddComponent<Engine::Animator>();
        animator->SetAvatar(Engine::HumanoidRig::StandardAvatar());
        animator->SetEnabled(false);
    }
    return hips->transform();
}

class HumanWorld : public HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        Engine::Templates::Register("TestRagdoll", [](Engine::GameObject& root) { BuildRig(root, true); });
        Engine::Templates::Register("DrownedRagdoll", [](Engine::GameObject& root) { BuildRig(root, true); });
        Engine::Templates::Register("TestWakeUp", [](Engine::GameObject& root) {
            root.AddComponent<Game::Character::CharacterController::RagdollWakeUper>();
        });
    }

    // A human with a model, its ragdoll and (unless told otherwise) a wake-up template, fields set before it wakes.
    template <typename T = Game::Character::CharacterController::Human>
    T* MakeHuman(const char* name = "Pedestrian", const Engine::Vector3& position = {}, bool wakeUp = true) {
        Engine::GameObject* go = CreateObject(name);
        go->SetActive(false);
        go->transform()->SetPosition(position);
        Engine::GameObject* model = Engine::GameObject::Create("Model", go->transform());
        BuildRig(*model, false);
        auto* capsule = go->AddComponent<Engine::CapsuleCollider>();
        capsule->SetHeight(1.8f);
        capsule->SetCenter({0, 0.9f, 0});
        T* human = go->AddComponent<T>();
        human->rootModel = model;
        human->Ragdoll = Engine::Templates::Get("TestRagdoll");
        if (wakeUp) human->RagdollWakeUper = Engine::Templates::Get("TestWakeUp");
        go->SetActive(true);
        human->Initialization(true);
        human->Health.Setup(100, 100);
        return human;
    }

    // A contact as the physics module hands it to the human: the other collider, its velocity relative to the
    // human, and one contact point whose normal points at the human.
    static Engine::Collision Bump(Engine::Collider* self, Engine::Collider* other, const Engine::Vector3& relative,
                                  const Engine::Vector3& normal, const Engine::Vector3& point = {0, 1, 0}) {
        Engine::Collision c;
        c.Assign(other, other ? other->attachedRigidbody() : nullptr, relative, {});
        c.mutableContacts().emplace_back(point, normal, 0.0f, Engine::Vector3(), self, other);
        return c;
    }
};

}  // namespace HeroTest
