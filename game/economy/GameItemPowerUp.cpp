/*
 * Runs power-ups on time kept in the profile. An item update loads the stored time and cooldown
 * start, activation enters the power-up in StuffManager's running list, the fixed update takes
 * time off and stores it, and stopping stamps the cooldown start and leaves the list. The isActive
 * flag and the place in that list change together, so both belong to Activate and Deactivate
 * alone. The hero-changing kind wraps the same calls with a space check and a swap of the hero.
 */
#include "game/economy/GameItemPowerUp.h"

#include "game/economy/ShopManager.h"
#include "game/economy/StuffManager.h"
#include "game/economy/TimeManager.h"
#include "game/foundation/BaseProfile.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace Game::Items {

using Game::GlobalComponent::BaseProfile;
using Game::Shop::TimeManager;

void GameItemPowerUp::Awake() {
    Engine::Log::Info("disabled for testing");
}

// The ID is part of both keys: item 12 uses duration12 and cdStart12, so a changed ID no longer
// finds its old times.
std::string GameItemPowerUp::DurationKey() const { return durationStorePrefix + std::to_string(ID); }
std::string GameItemPowerUp::CdStartKey() const { return cdStartStorePrefix + std::to_string(ID); }

bool GameItemPowerUp::OnCoolDown() const { return TimeManager::OnCoolDown(cdStartTime, Cooldawn); }

bool GameItemPowerUp::CanBeEquiped() const { return RemainingDuration > 0 || !OnCoolDown(); }

void GameItemPowerUp::Activate() {
    if (isActive) return;
    isActive = true;
    StuffManager::ActivePowerUps.emplace_back(this);
}

void GameItemPowerUp::Deactivate() {
    // Without this test, stopping an idle power-up would restart its cooldown.
    if (!isActive) return;
    // The cooldown starts at any stop, even with time left; CanBeEquiped still lets that rest be
    // used while it runs.
    cdStartTime = TimeManager::Now();
    BaseProfile::StoreValue(cdStartTime, CdStartKey());
    BaseProfile::StoreValue(RemainingDuration, DurationKey());
    isActive = false;
    auto& running = StuffManager::ActivePowerUps;
    running.erase(std::remove_if(running.begin(), running.end(), [this](const auto& r) { return r.Get() == this; }),
                  running.end());
}

void GameItemPowerUp::FixedUpdate() {
    if (!isActive || Paused) return;
    remainingUpdateCD -= Engine::Time::deltaTime();
    // 150 steps of 0.02 s sum to a hair above 3 in floats: that must not cost a whole step.
    if (remainingUpdateCD <= 1e-4f) {
        // With 60 seconds the twentieth step reaches 0 and stops it. With 61 that step leaves 1,
        // so one more runs and the stored value ends at -2.
        remainingUpdateCD = static_cast<float>(updateCD);
        RemainingDuration -= updateCD;
        BaseProfile::StoreValue(RemainingDuration, DurationKey());
    }
    if (RemainingDuration < 1) Deactivate();
}

// Sets the time rather than adding to it: Duration 60 and a count of 2 give 120, whatever was
// left. Without a shop the result is 0.
void GameItemPowerUp::ResetDuration() {
    auto* shop = Game::Shop::ShopManager::Instance();
    RemainingDuration = Duration * (shop ? shop->GetBIValue(ID, ShopVariables.gemPrice) : 0);
    BaseProfile::StoreValue(RemainingDuration, DurationKey());
}

void GameItemPowerUp::OnBuy() {
    // Puts the start one whole cooldown in the past, in ticks, so a purchase ends a cooldown that
    // is still running.
    cdStartTime = TimeManager::Now() - Cooldawn * TimeManager::TicksPerSecond;
    ResetDuration();
    BaseProfile::StoreValue(cdStartTime, CdStartKey());
    BaseProfile::StoreValue(RemainingDuration, DurationKey());
}

void GameItemPowerUp::UpdateItem() {
    auto* shop = Game::Shop::ShopManager::Instance();
    if (!shop || !shop->BoughtAlredy(this)) return;
    // Owned without going through the shop's give: no time left and not cooling down, rather than an error
    // out of the shop list.
    bool missing = false;
    try {
        cdStartTime = BaseProfile::GetValue<std::int64_t>(CdStartKey());
    } catch (const BaseProfile::NullValueStoredExeption&) {
        cdStartTime = 0;
        missing = true;
    }
    // Read apart from the start time, so that one missing value does not discard the other.
    try {
        RemainingDuration = BaseProfile::GetValue<int>(DurationKey());
    } catch (const BaseProfile::NullValueStoredExeption&) {
        RemainingDuration = 0;
        missing = true;
    }
    if (missing && !missingLogged_) {
        missingLogged_ = true;
        Engine::Log::Warning("Power-up {} is owned but has no stored time; read as none left", ID);
    }
    RemainingCooldawn = TimeManager::RemainingCooldawn(cdStartTime, Cooldawn);
    // Only an idle power-up is refilled; doing this to a running one would hand back the time it
    // has already spent.
    if (!isActive && !OnCoolDown()) ResetDuration();
}

namespace {
Game::Character::CharacterController::PlayerManager* Players() {
    return Game::Character::CharacterController::PlayerManager::Instance();
}
}  // namespace

bool GameItemPlayerChanger::CanBeEquiped() const {
    if (RemainingDuration < 1 && OnCoolDown()) return false;
    // A running changer skips the space check, which matters only before a swap.
    if (isActive) return true;
    auto* players = Players();
    Game::Character::CharacterController::Player* hero = players ? players->Player.Get() : nullptr;
    if (!hero) return false;
    const Engine::Transform* t = hero->transform();
    const Engine::Vector3 p = t->position();
    const Engine::Vector3 r = t->right(), u = t->up(), f = t->forward();
    auto* animation = players->DefaulAnimationController();
    const int mask = animation ? static_cast<int>(animation->ObstaclesLayerMask()) : Engine::Physics::DefaultRaycastLayers;
    // The rays start 0.05 above the hero's position; for an upright hero and the default height of
    // 2, the upward one ends at 2.05. One hit is enough to refuse.
    const Engine::Vector3 o = p + Engine::Vector3::up * 0.05f;
    if (Engine::Physics::Raycast(o - r, r, ModelSizeVector.x, mask)) return false;
    if (Engine::Physics::Raycast(o, u, ModelSizeVector.y, mask)) return false;
    if (Engine::Physics::Raycast(o - f, f, ModelSizeVector.z, mask)) return false;
    return !hero->Dead;
}

bool GameItemPlayerChanger::SameParametrWithOther(const std::vector<std::any>& parametrs) const {
    if (parametrs.empty()) return false;
    return ItemParameter<Engine::GameObject*>(parametrs[0]) == NewPlayerPrefab.Get();
}

void GameItemPlayerChanger::Activate() {
    GameItemPowerUp::Activate();
    // Gathered first, because each Deactivate erases from the list this loop walks.
    std::vector<GameItemPlayerChanger*> others;
    for (const auto& ref : StuffManager::ActivePowerUps) {
        auto* changer = dynamic_cast<GameItemPlayerChanger*>(ref.Get());
        if (changer && changer != this) others.push_back(changer);
    }
    for (GameItemPlayerChanger* other : others) other->Deactivate();
    // Comes last, since stopping another changer resets the player and would undo the switch.
    if (auto* players = Players()) players->SwitchPlayer(NewPlayerPrefab.Get());
}

void GameItemPlayerChanger::Deactivate() {
    GameItemPowerUp::Deactivate();
    if (auto* players = Players()) players->ResetPlayer();
}

}  // namespace Game::Items
