// Smart NPCs fighting: 15 officers and 15 gang members of the game's NPC templates face each other on a
// navmesh plaza (no hero, no city), each set on the nearest of the other side. One player-loop frame at
// 30 fps with all of them fighting, and the same crowd on their quiet controllers: the difference is the fight's
// cost (target: 1.5 ms a frame for the 30).
#include "content/ContentRegistry.h"
#include "content/templates/city/TrafficTemplates.h"
#include "content/templates/vehicles/DriverTemplates.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/FactionsManager.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/PlayerManager.h"

#include "engine/core/Core.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::Relations;
using Game::Enemy::BaseNPC;
using Game::Enemy::HumanoidStatusNPC;

constexpr int kPerSide = 15;

std::vector<BaseNPC*> Build() {
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    Engine::Runtime::Reset();
    Engine::Prefs::UseInMemory();
    Content::RegisterAll();
    GameObject* floor = GameObject::Create("Plaza");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->SetLayer(Engine::LayerMask::NameToLayer("Terrain"));
    floor->AddComponent<Engine::BoxCollider>()->SetSize({80, 1, 80});
    Engine::NavigationSystem::Get().EnsureBuilt();
    GameObject::Create("Pools")->AddComponent<Game::GlobalComponent::PoolManager>();
    // As in the game: the hero's manager is there (without a hero on this plaza).
    GameObject::Create("Players")->AddComponent<Game::Character::CharacterController::PlayerManager>();
    auto* factions = GameObject::Create("Factions")->AddComponent<Game::Character::CharacterController::FactionsManager>();
    factions->NpcRelationsList = {{Faction::Police, Faction::Police, Relations::Friendly},
                                  {Faction::Gang, Faction::Gang, Relations::Friendly},
                                  {Faction::Police, Faction::Gang, Relations::Hostile}};
    std::vector<BaseNPC*> crowd;
    auto& pools = Game::GlobalComponent::PoolManager::Instance();
    for (int i = 0; i < kPerSide; ++i) {
        const float x = -14.0f + 2.0f * static_cast<float>(i);
        auto* officer = pools.GetFromPool<BaseNPC>(Engine::Templates::Get(Content::Vehicles::DriverTemplates::kDriverNpc), Vector3(x, 0.1f, -6));
        auto* thug = pools.GetFromPool<BaseNPC>(Engine::Templates::Get(Content::City::TrafficTemplates::kPedestrians[i % 6]), Vector3(x, 0.1f, 6));
        thug->GetComponent<HumanoidStatusNPC>()->Faction = Faction::Gang;
        crowd.push_back(officer);
        crowd.push_back(thug);
    }
    for (int i = 0; i < 10; ++i) Engine::PlayerLoop::Frame(1.0 / 30.0);
    return crowd;
}

// Nobody dies in the measured frames.
void KeepAlive(const std::vector<BaseNPC*>& crowd) {
    for (BaseNPC* npc : crowd)
        if (auto* status = npc->GetComponent<HumanoidStatusNPC>()) status->Health.Current = status->Health.Max;
}

void BM_ThirtySmartNpcsFighting(benchmark::State& state) {
    std::vector<BaseNPC*> crowd = Build();
    for (std::size_t i = 0; i + 1 < crowd.size(); i += 2) {
        crowd[i]->OnAlarm(crowd[i + 1]->GetComponent<HumanoidStatusNPC>());
        crowd[i + 1]->OnAlarm(crowd[i]->GetComponent<HumanoidStatusNPC>());
    }
    int frame = 0;
    for (auto _ : state) {
        Engine::PlayerLoop::Frame(1.0 / 30.0);
        if (++frame % 30 == 0) KeepAlive(crowd);
    }
    int fighting = 0;
    for (BaseNPC* npc : crowd) fighting += npc->CurrentControllerType() == BaseNPC::NPCControllerType::Smart ? 1 : 0;
    state.counters["fighting"] = fighting;
    Engine::Runtime::Reset();
}
BENCHMARK(BM_ThirtySmartNpcsFighting)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_ThirtyQuietNpcs(benchmark::State& state) {
    std::vector<BaseNPC*> crowd = Build();
    for (auto _ : state) Engine::PlayerLoop::Frame(1.0 / 30.0);
    state.counters["fighting"] = 0;
    Engine::Runtime::Reset();
}
BENCHMARK(BM_ThirtyQuietNpcs)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
