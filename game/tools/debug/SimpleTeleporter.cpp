/*
 * Polls debug keys once a frame and turns them into hero teleports, mission completion, a kill or
 * a flying switch; three of the actions can also be reached as named messages. Key and location
 * teleports run as a routine that moves the hero with his control off, records him in heldHeroes_
 * and gives control back after a wait, while teleport() makes the mission move and gives control
 * back at once. MoveHero leaves the hero disabled, so whoever calls it has to enable him again.
 * OnDisable does that for heroes whose wait has not ended.
 */
#include "game/tools/debug/SimpleTeleporter.h"

#include "game/city/npc/EntityManager.h"
#include "game/foundation/AppPreferences.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/missions/Mission_Zone.h"
#include "game/missions/ST_GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace Game::Tools {

using Game::Character::CharacterController::Player;
using Game::Missions::Mission_Zone;

void SimpleTeleporter::DeclareMessages(Engine::MessageTable& table) {
    table.Add("teleportToFunc", &SimpleTeleporter::teleportToFunc);
    table.Add("missionSCheat", &SimpleTeleporter::missionSCheat);
    table.Add("teleport", &SimpleTeleporter::teleport);
}

void SimpleTeleporter::Awake() {
    Game::GlobalComponent::AppPreferences::SetString("Mode", "Compaign");
    // With no saved count the default 0 is used, so mission_no starts at 0.
    const int cleared = Game::GlobalComponent::AppPreferences::GetInt("ZoneMissionsCleared", 0);
    Engine::Log::Info("AWK ZoneMissionsCleared: {}", cleared);
    Game::Missions::ST_GameManager::Instance().mission_no = cleared;
}

void SimpleTeleporter::Update() {
    using Engine::Input;
    if (Input::GetKeyUp(teleportKey)) {
        // CurrentMission returns a mission only when its GotoLocation is set, so the pointer is
        // used here without another check.
        if (Mission_Zone* mission = CurrentMission())
            StartRoutine(TeleportRoutine(mission->GotoLocation->position() + Engine::Vector3::up * MissionTeleportHeight));
    }
    if (Input::GetKeyUp(missionSuccess)) missionSCheat();
    // Entries left at None are passed over. Two entries sharing a key each start their own
    // teleport, in list order.
    for (const teleLoc& location : teleportLocations) {
        if (location.teleKey != Engine::KeyCode::None && Input::GetKeyUp(location.teleKey))
            teleportToFunc(location.teleLocTransform.Get());
    }
    if (Input::GetKeyUp(Engine::KeyCode::L)) {
        if (auto* player = Game::Character::Extras::EntityManager::Instance().Player()) {
            player->Die();
        } else {
            Engine::Log::Warning("SimpleTeleporter: no registered player to kill");
        }
    }
    if (Input::GetKeyUp(Engine::KeyCode::Semicolon)) {
        Engine::Log::Info("semicolon key pressed");
        if (auto* hub = Game::Character::CharacterController::PlayerInteractionsManager::Instance(); hub && hub->Player())
            hub->Player()->flyFunc(true);
    }
    if (Input::GetKeyUp(Engine::KeyCode::Comma)) {
        Engine::Log::Info("DoubleQuote key pressed");
        if (auto* hub = Game::Character::CharacterController::PlayerInteractionsManager::Instance(); hub && hub->Player())
            hub->Player()->flyFunc(false);
    }
}

void SimpleTeleporter::OnDisable() {
    // A wait cut short by disabling must not leave the hero without control.
    for (const auto& held : heldHeroes_)
        if (Player* hero = held.Get()) hero->SetEnabled(true);
    // Emptying the list also tells a routine that resumes later that its hero has been dealt with:
    // its search fails and it ends.
    heldHeroes_.clear();
}

void SimpleTeleporter::teleportToFunc(Engine::Transform* destination) {
    if (!destination) {
        Engine::Log::Warning("SimpleTeleporter: the teleport location has no destination");
        return;
    }
    // The position is read now, so the hero lands where the destination was at this moment even if
    // it moves later. A destination at height 3 gives a landing height of 13.
    StartRoutine(TeleportRoutine(destination->position() + Engine::Vector3::up * LocationTeleportHeight));
}

void SimpleTeleporter::missionSCheat() {
    if (Mission_Zone* mission = CurrentMission()) mission->cheatLevelComp();
}

void SimpleTeleporter::teleport() {
    Mission_Zone* mission = CurrentMission();
    if (!mission) return;
    if (Player* hero = MoveHero(mission->GotoLocation->position() + Engine::Vector3::up * MissionTeleportHeight))
        hero->SetEnabled(true);
}

// The destination is taken by value because the coroutine outlives the caller's temporary vector.
Engine::Routine SimpleTeleporter::TeleportRoutine(Engine::Vector3 destination) {
    Player* moved = MoveHero(destination);
    if (!moved) co_return;
    // A Ref, not the raw pointer, is kept across the wait, and it is resolved again before control
    // is given back.
    Engine::Ref<Player> hero = moved;
    // Recorded before the wait begins, so that OnDisable can find him at any point during it.
    heldHeroes_.push_back(hero);
    co_await Engine::WaitSeconds(TeleportWait);
    // Only the wait that still holds him gives his control back (OnDisable may have done it).
    const auto held = std::find(heldHeroes_.begin(), heldHeroes_.end(), hero);
    if (held == heldHeroes_.end()) co_return;
    heldHeroes_.erase(held);
    if (Player* back = hero.Get()) back->SetEnabled(true);
}

Player* SimpleTeleporter::MoveHero(const Engine::Vector3& destination) {
    Player* hero = RegisteredHero();
    if (!hero) return nullptr;
    hero->SetEnabled(false);
    hero->transform()->SetPosition(destination);
    return hero;
}

Mission_Zone* SimpleTeleporter::CurrentMission() {
    Mission_Zone* mission = Mission_Zone::curLevelHandler.Get();
    if (mission && mission->GotoLocation.Get()) return mission;
    // Several failed lookups in one frame log once: the first stores the frame number and the
    // others find it equal.
    if (warnedFrame_ != Engine::Time::frameCount()) {
        warnedFrame_ = Engine::Time::frameCount();
        Engine::Log::Warning("SimpleTeleporter: no current zone mission with a go-to point");
    }
    return nullptr;
}

Player* SimpleTeleporter::RegisteredHero() {
    auto* entity = Game::Character::Extras::EntityManager::Instance().Player();
    // A registered entity without a Player component is treated like no entity at all: a warning
    // and null.
    Player* hero = entity ? entity->GetComponent<Player>() : nullptr;
    if (!hero) Engine::Log::Warning("SimpleTeleporter: no registered player to teleport");
    return hero;
}

}  // namespace Game::Tools
