/*
 * Builds a fresh play scene before each test and gives the tests handles to strike into it and
 * read back what followed. SetUp makes the managers first and the hero last, then links him into
 * the player manager. A test queues a hit on the striker, lets one physics step run it, and
 * afterwards reads health, shop amounts and armour, or the lists of the recorders. Those recorders
 * override the virtual methods of the event sink and the two effects, so their lists hold the
 * calls in the order they arrived.
 */
#pragma once
// The managers a hit lands among in the play scene: pools, the player and death managers (the latter with its
// black screen), the shop with a health-kit and a body-armour item, the armour bar, the quest hub with a
// recording sink, the blood and sparks effects, and a hero.
#include "game/economy/BodyArmorManager.h"
#include "game/economy/GameItem.h"
#include "game/economy/PickUpManager.h"
#include "game/economy/ShopManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerDieManager.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/combat/effects/BaseHitEffect.h"
#include "game/quests/GameEventManager.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace HeroTest {

// The game events as they reach the quest hub.
class RecordingEvents : public Game::GlobalComponent::Qwest::IEvent {
public:
    // The arguments of one NpcKilledEvent call. The position is a copy and stays as reported when
    // the victim moves later; victim and killer are plain pointers and own nothing.
    struct Kill {
        Engine::Vector3 position;
        Game::Character::CharacterController::Faction faction;
        Game::Character::CharacterController::HitEntity* victim;
        Game::Character::CharacterController::HitEntity* killer;
    };
    std::vector<Kill> kills;
    std::vector<int> levels;
    std::vector<Game::GlobalComponent::Qwest::DethType> deaths;
    std::vector<std::string> collections;
    void PickUpCollectionEvent(const std::string& collection) override { collections.push_back(collection); }
    void GetLevelEvent(int level) override { levels.push_back(level); }
    void PlayerDeadEvent(Game::GlobalComponent::Qwest::DethType dethType) override { deaths.push_back(dethType); }
    void NpcKilledEvent(const Engine::Vector3& position, Game::Character::CharacterController::Faction npcFaction,
                        Game::Character::CharacterController::HitEntity* victim,
                        Game::Character::CharacterController::HitEntity* killer) override {
        kills.push_back({position, npcFaction, victim, killer});
    }
};

// Blood that remembers where it was asked to show.
class CountingBlood : public Game::Character::Extras::BloodHitEffect {
    ENGINE_COMPONENT(CountingBlood)
public:
    // One entry for each Emit, so the size is the number of hit effects shown. The override does
    // not call the base class, so nothing but the record comes of it.
    std::vector<Engine::Vector3> emitted;
    void Emit(const Engine::Vector3& pos) override { emitted.push_back(pos); }
};

class CountingSparks : public Game::Character::Extras::SparksHitEffect {
    ENGINE_COMPONENT(CountingSparks)
public:
    std::vector<Engine::Vector3> emitted;
    void Emit(const Engine::Vector3& pos) override { emitted.push_back(pos); }
};

// Runs a queued call in its next physics step: hits arrive from physics-step handlers.
class Striker : public Engine::Behaviour {
    ENGINE_COMPONENT(Striker)
public:
    std::function<void()> next;
    void FixedUpdate() override {
        if (!next) return;
        // Taken out and cleared before it runs: the call happens once only, and a call that queues
        // another one sets up the following step instead of being wiped afterwards.
        auto call = std::move(next);
        next = nullptr;
        call();
    }
};

class HeroWorld : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Engine::LayerMask::SetLayerName(11, "Character");
        Engine::LayerMask::SetLayerName(14, "BigDynamic");
        // Static, so they outlive a test. Putting them back to -1 keeps a layer number found in
        // one test from leaking into the next.
        Game::Character::CharacterController::Human::chatacterLayerNumber = -1;
        Game::Character::CharacterController::Human::bigDynamicLayerNumber = -1;

        Engine::GameObject* managers = CreateObject("Managers");
        pools = Engine::GameObject::Create("Pools", managers->transform())->AddComponent<Game::GlobalComponent::PoolManager>();
        players = managers->AddComponent<Game::Character::CharacterController::PlayerManager>();
        hub = managers->AddComponent<Game::Character::CharacterController::PlayerInteractionsManager>();
        deaths = managers->AddComponent<Game::Character::CharacterController::PlayerDieManager>();
        // As the scene links it: the black screen keeps a dead hero dead for the frames of its fade.
        deaths->Links.BlackScreen = Engine::RectTransform::Create("BlackScreen")->gameObject()->AddComponent<Engine::UI::Image>();
        shop = managers->AddComponent<Game::Shop::ShopManager>();
        pickups = managers->AddComponent<Game::PickUps::PickUpManager>();
        armour = managers->AddComponent<Prefabs::Effects::PowerShield::BodyArmorManager>();
        quests = managers->AddComponent<Game::GlobalComponent::Qwest::GameEventManager>();
        // A new sink for each SetUp, so its lists start empty. The quest hub and the fixture share
        // ownership of it.
        events = std::make_shared<RecordingEvents>();
        quests->Event = events;
        blood = CreateWith<CountingBlood>("Blood");
        sparks = CreateWith<CountingSparks>("Sparks");
        striker = CreateWith<Striker>("Striker");

        Engine::GameObject* items = CreateObject("Items");
        healthKit = items->AddComponent<Game::Items::GameItem>();
        // The two IDs must differ, because the shop's amounts are read and written by ID.
        healthKit->ID = 20001;
        healthKit->Type = Game::Items::ItemsTypes::HealthKit;
        armourItem = items->AddComponent<Game::Items::GameItem>();
        armourItem->ID = 21001;
        armourItem->Type = Game::Items::ItemsTypes::BodyArmor;
        armourItem->ShopVariables.gemPrice = true;
        pickups->HealthKitGameItem = healthKit;
        pickups->BodyArmorGameItem = armourItem;

        hero = CreateObject("Hero")->AddComponent<Game::Character::CharacterController::Player>();
        hero->Faction = Game::Character::CharacterController::Faction::Player;
        hero->Initialization(true);
        // Current health first, then the maximum. It comes after Initialization so that the tests
        // start from 1000 of 1000 whatever that call did to health.
        hero->Health.Setup(1000, 1000);
        players->Player = hero;
    }

    // A plain entity with its health set up.
    Game::Character::CharacterController::HitEntity* MakeEntity(std::string name = "Npc", float health = 1000) {
        auto* entity = CreateWith<Game::Character::CharacterController::HitEntity>(std::move(name));
        entity->Initialization(true);
        entity->Health.Setup(health, health);
        return entity;
    }

    // The hit lands during the next physics step.
    void HitInStep(std::function<void()> hit) {
        // The call has run and been dropped by the time Step returns, so a lambda may capture the
        // locals of the test by reference.
        striker->next = std::move(hit);
        Step();
    }

    // Reads the amount under the same ID and gemPrice flag that SetKits writes with; the two must
    // keep passing the same pair, or a test would set one amount and check another.
    int Kits() { return shop->GetBIValue(healthKit->ID, healthKit->ShopVariables.gemPrice); }
    void SetKits(int n) { shop->SetBIValue(healthKit->ID, n, healthKit->ShopVariables.gemPrice); }

    // Plain pointers to components that belong to the scene. Each SetUp points them at new ones,
    // so a copy taken before a second SetUp in the same test refers to the old scene.
    Game::GlobalComponent::PoolManager* pools = nullptr;
    Game::Character::CharacterController::PlayerManager* players = nullptr;
    Game::Character::CharacterController::PlayerInteractionsManager* hub = nullptr;
    Game::Character::CharacterController::PlayerDieManager* deaths = nullptr;
    Game::Shop::ShopManager* shop = nullptr;
    Game::PickUps::PickUpManager* pickups = nullptr;
    Prefabs::Effects::PowerShield::BodyArmorManager* armour = nullptr;
    Game::GlobalComponent::Qwest::GameEventManager* quests = nullptr;
    std::shared_ptr<RecordingEvents> events;
    CountingBlood* blood = nullptr;
    CountingSparks* sparks = nullptr;
    Striker* striker = nullptr;
    Game::Items::GameItem* healthKit = nullptr;
    Game::Items::GameItem* armourItem = nullptr;
    Game::Character::CharacterController::Player* hero = nullptr;
};

}  // namespace HeroTest
