/*
 * Builds the world that the NPC tests run in and gives them short ways to fill it. SetUp creates
 * the managers and the hero first, then registers the templates, with those that the NPC template
 * refers to ahead of it. Spawn takes a copy of that template from the pool, and StatusOf leads
 * from the copy to the status that counts its alarms. Wall places an obstacle on the one layer
 * that the hero's line of sight is tested against.
 */
#pragma once
// A street with pooled humanoid NPCs: a pool manager, the hero (for the line of sight and as attacker), the
// faction table, and NPC templates whose quiet and smart controllers and ragdoll are templates of their own.
#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/EntityManager.h"
#include "game/city/npc/FactionsManager.h"
#include "game/city/npc/HumanoidNPC.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"

#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include "tests/support/TestWorld.h"

namespace NpcTest {

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::Relations;
using Game::Enemy::BaseNPC;
using Type = Game::Enemy::BaseNPC::NPCControllerType;

// Shared by the hero's sight mask and Wall. The mask holds just this bit, 1 << 9 = 512, so
// colliders on other layers do not hide an NPC; changing the layer in one place only would make
// walls transparent.
constexpr int kWallLayer = 9;

// Counts the alarms that reach it.
class CountingStatus : public Game::Enemy::HumanoidStatusNPC {
    ENGINE_COMPONENT(CountingStatus)
public:
    // Is not reset when the body goes back to the pool, so a test that reuses bodies has to zero
    // it or compare differences.
    int alarms = 0;
    void OnStatusAlarm(Game::Character::CharacterController::HitEntity* disturber) override {
        ++alarms;
        // Passing the alarm on keeps the NPC's real reaction; the class only adds the count.
        Game::Enemy::HumanoidStatusNPC::OnStatusAlarm(disturber);
    }
};

class NpcWorld : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        pools = CreateWith<Game::GlobalComponent::PoolManager>("Pools");
        players = CreateWith<Game::Character::CharacterController::PlayerManager>("Players");
        players->PlayerSignlineMask = 1 << kWallLayer;
        hub = CreateWith<Game::Character::CharacterController::PlayerInteractionsManager>("Hub");
        GameObject* heroObject = CreateObject("Hero");
        hero = heroObject->AddComponent<Game::Character::CharacterController::Player>();
        hero->Faction = Faction::Player;
        hero->Initialization(true);
        players->Player = hero;
        factions = CreateWith<Game::Character::CharacterController::FactionsManager>("Factions");
        // Each friendly pair is listed once and holds in both directions. Gang and Mafia are left
        // out on purpose by the tests' standards: a pair without an entry is not friendly.
        factions->NpcRelationsList = {{Faction::Police, Faction::Police, Relations::Friendly},
                                      {Faction::Civilian, Faction::Police, Relations::Friendly},
                                      {Faction::Civilian, Faction::Civilian, Relations::Friendly}};
        // With no entries for the player, the police value reads 0 at the start of a test.
        factions->playerRelationsList.clear();

        Engine::Templates::Register("NpcQuiet", [](GameObject& root) { root.AddComponent<Game::Enemy::BaseControllerNPC>(); });
        Engine::Templates::Register("NpcSmart", [](GameObject& root) { root.AddComponent<Game::Enemy::SmartHumanoidController>(); });
        // The hips share their name with the bone in the NPC's model but sit at 1.0 where the bone
        // is at 1.1, so a copied pose can be told from the template's own. Without gravity the hit
        // alone sets the speed.
        Engine::Templates::Register("NpcRagdoll", [](GameObject& root) {
            GameObject* hips = GameObject::Create("mixamorig:Hips", root.transform());
            hips->transform()->SetLocalPosition({0, 1, 0});
            hips->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
            hips->AddComponent<Engine::RigidBody>()->SetUseGravity(false);
        });
        // NPC and status point at each other, and both links must be set. The quiet type needs an
        // entry in Controllers, because every take from the pool starts it. Tests also rely on the
        // smart entry coming second and on there being none for Pedestrian.
        Engine::Templates::Register("Npc", [](GameObject& root) {
            auto* npc = root.AddComponent<Game::Enemy::HumanoidNPC>();
            GameObject* model = GameObject::Create("Model", root.transform());
            GameObject::Create("mixamorig:Hips", model->transform())->transform()->SetLocalPosition({0, 1.1f, 0});
            npc->RootModel = model;
            root.AddComponent<Engine::CapsuleCollider>();
            auto* status = root.AddComponent<CountingStatus>();
            status->BaseNPC = npc;
            status->Faction = Faction::Civilian;
            status->Health.Setup(100, 100);
            status->Ragdoll = Engine::Templates::Get("NpcRagdoll");
            npc->StatusNpc = status;
            npc->QuietControllerType = Type::Simple;
            npc->Controllers = {{Type::Simple, Engine::Templates::Get("NpcQuiet")->GetComponent<Game::Enemy::BaseControllerNPC>()},
                                {Type::Smart, Engine::Templates::Get("NpcSmart")->GetComponent<Game::Enemy::BaseControllerNPC>()}};
        });
    }

    // The faction is written on each take, as a reused body may have had another one in its last
    // life. The quiet controller is already running by then.
    Game::Enemy::HumanoidNPC* Spawn(const Vector3& at, Faction faction = Faction::Civilian) {
        GameObject* object = pools->GetFromPool(Engine::Templates::Get("Npc"), at, Engine::Quaternion::identity);
        auto* npc = object->GetComponent<Game::Enemy::HumanoidNPC>();
        StatusOf(npc)->Faction = faction;
        return npc;
    }
    static CountingStatus* StatusOf(BaseNPC* npc) { return npc->GetComponent<CountingStatus>(); }
    // The box is thin along x and 4 by 4 across it, so it blocks sight lines that run along the x
    // axis near its centre.
    void Wall(const Vector3& at) {
        GameObject* wall = CreateObject("Wall");
        wall->SetLayer(kWallLayer);
        wall->transform()->SetPosition(at);
        wall->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 4, 4});
    }

    Game::GlobalComponent::PoolManager* pools = nullptr;
    Game::Character::CharacterController::PlayerManager* players = nullptr;
    Game::Character::CharacterController::PlayerInteractionsManager* hub = nullptr;
    Game::Character::CharacterController::Player* hero = nullptr;
    Game::Character::CharacterController::FactionsManager* factions = nullptr;
};

}  // namespace NpcTest
