/*
 * Builds the plaza and the templates from which the smart NPC tests take their NPCs. SetUp lays a
 * floor, bakes the navmesh from it and registers weapon cases, a controller and an NPC that refers
 * to other templates by name. SpawnSmart takes a pooled NPC, writes its faction, temper and
 * weapons, and then switches it to the smart controller, an order that matters because the switch
 * is what arms it. Target makes the opponents, whose body size and shooting height the distance
 * and sight checks count on.
 */
#pragma once
// A navmesh plaza for smart NPCs: the NPC street of NpcWorld plus a 40 m floor, an NPC template whose smart
// controller (a pooled template of its own) carries the animation and weapon layers and a steering agent, and
// weapon cases with a pistol and fists.
#include "tests/game/city/NpcWorld.h"

#include "game/city/npc/NPCMeleeHitAssistant.h"
#include "game/city/npc/SetNPCWeapons.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/city/npc/WeaponForSmartHumanoidNPC.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"

namespace NpcTest {

using Game::Enemy::ActionState;
using Game::Enemy::ActionType;
using Game::Enemy::SmartHumanoidController;

// Bodies: outside the ground and sight layers.
constexpr int kBodyLayer = 11;

class SmartNpcWorld : public NpcWorld {
protected:
    using HitEntity = Game::Character::CharacterController::HitEntity;

    void SetUp() override {
        // The base comes first, since the faction list filled in below belongs to it.
        NpcWorld::SetUp();
        Engine::NavMeshBuildSettings settings;
        settings.overrideVoxelSize = true;
        settings.voxelSize = 0.25f;
        Engine::NavMesh::RegisterAgentType(settings, "Humanoid");
        Engine::NavigationSystem::Get().world().SetBuildThreads(1);
        GameObject* floor = CreateObject("Floor");
        // The box is 1 m thick and centred at -0.5, so its top lies at y = 0. It reaches 20 m from
        // the centre each way, and a target placed further out would stand off the floor.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
        // The floor must exist by now, because the navmesh is built from what is in the world at
        // this call.
        Engine::NavMesh::UpdateNavMesh();
        // Entered from both sides. SpawnSmart makes Police and Target makes Gang by default, so an
        // NPC and a target made without further arguments are enemies.
        factions->NpcRelationsList.push_back({Faction::Police, Faction::Gang, Relations::Hostile});
        factions->NpcRelationsList.push_back({Faction::Gang, Faction::Police, Relations::Hostile});

        Engine::Templates::Register("GunAndFists", [](GameObject& root) {
            auto* gun = GameObject::Create("Pistol", root.transform())->AddComponent<Game::Weapons::RangedWeapon>();
            gun->RangedFireDistanceNPC = 12.0f;
            gun->AmmoCartridgeCapacity = 6;
            // The magazine starts empty and is filled when the weapon is taken: 6 of the 30 rounds
            // move over and 24 stay in reserve. Tests rely on these numbers.
            gun->SetAmmoInCartridgeCount(0);
            gun->AmmoOutOfCartridgeCount = 30;
            gun->AttackDelay = 0.5f;
            GameObject::Create("Fists", root.transform())->AddComponent<Game::Weapons::MeleeWeapon>()->MeleeAnimations.emplace_back();
            // The case component sits on the root and the weapons on children below it; Case looks
            // for it there.
            root.AddComponent<Game::Enemy::WeaponForSmartHumanoidNPC>();
        });
        Engine::Templates::Register("Fists", [](GameObject& root) {
            GameObject::Create("Fists", root.transform())->AddComponent<Game::Weapons::MeleeWeapon>()->MeleeAnimations.emplace_back();
            root.AddComponent<Game::Enemy::WeaponForSmartHumanoidNPC>();
        });
        Engine::Templates::Register("SmartController", [](GameObject& root) {
            auto* smart = root.AddComponent<SmartHumanoidController>();
            smart->AnimationController = root.AddComponent<Game::Enemy::SmartHumanoidAnimationController>();
            // One bit for layer 0 and one for the walls. The body layer is left out, so NPCs and
            // targets do not count as ground.
            smart->AnimationController->GroundLayerMask = (1 << 0) | (1 << kWallLayer);
            smart->WeaponController = root.AddComponent<Game::Enemy::SmartHumanoidWeaponController>();
            auto* agent = root.AddComponent<Engine::NavMeshAgent>();
            agent->SetEnabled(false);
            smart->NavMeshAgent = agent;
        });
        Engine::Templates::Register("SmartNpc", [](GameObject& root) {
            // Its own body is kept off the ground and wall layers, so the NPC's checks against
            // those do not hit itself.
            root.SetLayer(kBodyLayer);
            auto* npc = root.AddComponent<Game::Enemy::HumanoidNPC>();
            GameObject* model = GameObject::Create("Model", root.transform());
            npc->RootModel = model;
            GameObject* hand = GameObject::Create("RightHand", model->transform());
            hand->transform()->SetLocalPosition({0.3f, 1.0f, 0});
            npc->SpecificNpcLinks.RightHand = hand;
            auto* capsule = root.AddComponent<Engine::CapsuleCollider>();
            capsule->SetCenter({0, 0.9f, 0});
            auto* status = root.AddComponent<CountingStatus>();
            status->MainCollider = capsule;
            status->SetNPCShootVectorOffset({0, 1.2f, 0});
            status->BaseNPC = npc;
            status->Faction = Faction::Police;
            // With a maximum of 100, health points and percent are the same number, which the
            // flight test depends on.
            status->Health.Setup(100, 100);
            status->Ragdoll = Engine::Templates::Get("NpcRagdoll");
            // NPC and status refer to each other. Both links have to be set, this one and the
            // status's BaseNPC above.
            npc->StatusNpc = status;
            // This is the controller the NPC falls back to once its search is over, so tests wait
            // for Type::Simple to see that it has calmed down.
            npc->QuietControllerType = Type::Simple;
            // These entries point at templates, not at live controllers: a change of controller
            // takes a pooled copy. Writing to a template therefore affects the copies made from it
            // later.
            npc->Controllers = {{Type::Simple, Engine::Templates::Get("NpcQuiet")->GetComponent<Game::Enemy::BaseControllerNPC>()},
                                {Type::Smart, Engine::Templates::Get("SmartController")->GetComponent<Game::Enemy::BaseControllerNPC>()}};
        });
    }
    void TearDown() override {
        NpcWorld::TearDown();
        // SetUp registers the agent type anew for each test, so this test's registration is
        // cleared here, after the world has been taken down.
        Engine::NavMesh::ClearRegistrations();
    }

    Game::Enemy::WeaponForSmartHumanoidNPC* Case(const char* name) {
        // Returns the template's own component, not a copy, so two calls with one name give the
        // same pointer and tests can compare picks with it.
        return Engine::Templates::Get(name)->GetComponent<Game::Enemy::WeaponForSmartHumanoidNPC>();
    }
    // A smart NPC of that faction and kind, armed from the case, switched to its smart controller.
    SmartHumanoidController* SpawnSmart(const Vector3& at, Faction faction = Faction::Police,
                                        ActionType kind = ActionType::Agressive, const char* weapons = "GunAndFists") {
        // The pool may hand back an NPC used before, so faction, temper and weapons are written on
        // each spawn, null included, instead of trusting what the last user left.
        GameObject* object = pools->GetFromPool(Engine::Templates::Get("SmartNpc"), at, Engine::Quaternion::identity);
        auto* npc = object->GetComponent<Game::Enemy::HumanoidNPC>();
        StatusOf(npc)->Faction = faction;
        npc->SpecificNpcLinks.SmartActionType = kind;
        npc->SpecificNpcLinks.UsingWeapons = weapons ? Case(weapons) : nullptr;
        // The cast gives null if the switch yields another kind of controller, which is why some
        // tests assert on the result.
        return dynamic_cast<SmartHumanoidController*>(npc->ChangeController(Type::Smart));
    }
    // An entity to be targeted, with a body the line of sight can meet.
    HitEntity* Target(const Vector3& at, Faction faction = Faction::Gang, const char* name = "Target") {
        GameObject* object = CreateObject(name);
        object->transform()->SetPosition(at);
        object->SetLayer(kBodyLayer);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize({0.5f, 1.8f, 0.5f});
        // Centred at 0.9 m, the 1.8 m box stands with its feet at the given position. Its sides
        // are 0.25 m from the centre, which shortens measured distances by that much.
        box->SetCenter({0, 0.9f, 0});
        auto* entity = object->AddComponent<HitEntity>();
        entity->Faction = faction;
        entity->Health.Setup(100, 100);
        entity->MainCollider = box;
        // The point to shoot at is 1.2 m above the feet, inside the box, so a clear line to it
        // meets the target's body.
        entity->SetNPCShootVectorOffset({0, 1.2f, 0});
        return entity;
    }
};

}  // namespace NpcTest
