/*
 * Runs the poison from two sides. RuleProcess raises the shared ZombiePosionTimer gauge and drains
 * the hero's health while it is active, whereas events from zombies lower it through Hurt. The
 * handlers reach a zombie when the generator reports it spawned and leave it when it is given
 * back. LastDamageTime links both sides, because each Hurt also restarts the grace period.
 */
#include "game/missions/ZombiePosionInterpreter.h"

#include "engine/core/Time.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/damage/HitEntity.h"
#include "game/missions/NPCGeneratorInterpreter.h"
#include "game/missions/ZombiePosionTimer.h"

namespace Vorbek::GameModes::Inheritors {

using Game::Character::CharacterController::Faction;
using Game::Missions::ZombiePosionTimer;

Game::Character::CharacterController::Player* ZombiePosionInterpreter::Player() {
    using Game::Character::CharacterController::PlayerInteractionsManager;
    // The lookup repeats while the reference is empty, so null is returned until the manager has a
    // hero to give.
    if (!m_Player && PlayerInteractionsManager::HasInstance()) m_Player = PlayerInteractionsManager::Instance()->Player();
    return m_Player.Get();
}

void ZombiePosionInterpreter::RuleBegin() {
    // The maximum goes in first because SetValue clamps to it and compares with it.
    ZombiePosionTimer::ActivateValue = MaxTime;
    ZombiePosionTimer::SetValue(0.0f);
    LastDamageTime = Engine::Time::time();
    if (ZombieGenerator) {
        // Removing before adding leaves one subscription when the rule begins twice.
        ZombieGenerator->OnEntityGenerate -= Engine::Bind(this, &ZombiePosionInterpreter::GenerateHandler);
        ZombieGenerator->OnEntityDegenerate -= Engine::Bind(this, &ZombiePosionInterpreter::DegenerateHandler);
        ZombieGenerator->OnEntityGenerate += Engine::Bind(this, &ZombiePosionInterpreter::GenerateHandler);
        ZombieGenerator->OnEntityDegenerate += Engine::Bind(this, &ZombiePosionInterpreter::DegenerateHandler);
    }
}

void ZombiePosionInterpreter::RuleProcess() {
    const float dt = Engine::Time::deltaTime();
    // With the defaults the gauge starts to rise after 5 quiet seconds and is full about 10
    // seconds later. One hit then takes it to 7, and refilling needs the 5 seconds again plus 3.
    if (Engine::Time::time() - LastDamageTime > IncreaseTime) ZombiePosionTimer::SetValue(ZombiePosionTimer::Value() + dt);
    auto* hero = Player();
    if (ZombiePosionTimer::Activate() && hero && !hero->Dead)
        hero->Health.Change(-(PercentDamagePerSecond * hero->Health.Max * dt));
}

void ZombiePosionInterpreter::RuleEnd() {
    // Emptying the gauge also switches the poison off for its listeners, provided ActivateValue is
    // above zero.
    ZombiePosionTimer::SetValue(0.0f);
    LastDamageTime = Engine::Time::time();
    if (ZombieGenerator) {
        ZombieGenerator->OnEntityGenerate -= Engine::Bind(this, &ZombiePosionInterpreter::GenerateHandler);
        ZombieGenerator->OnEntityDegenerate -= Engine::Bind(this, &ZombiePosionInterpreter::DegenerateHandler);
    }
}

void ZombiePosionInterpreter::RuleRestart() { ZombiePosionTimer::SetValue(0.0f); }

void ZombiePosionInterpreter::GenerateHandler(HitEntity* zombie) {
    if (!zombie) return;
    // A pooled body comes back after a restart still listened to: once per body.
    DegenerateHandler(zombie);
    zombie->DiedEvent += Engine::Bind(this, &ZombiePosionInterpreter::DieHandler);
    zombie->DamageEvent += Engine::Bind(this, &ZombiePosionInterpreter::DamageHandler);
}

void ZombiePosionInterpreter::DegenerateHandler(HitEntity* zombie) {
    if (!zombie) return;
    zombie->DiedEvent -= Engine::Bind(this, &ZombiePosionInterpreter::DieHandler);
    zombie->DamageEvent -= Engine::Bind(this, &ZombiePosionInterpreter::DamageHandler);
}

void ZombiePosionInterpreter::Hurt() {
    ZombiePosionTimer::SetValue(ZombiePosionTimer::Value() - DecreaseTime);
    LastDamageTime = Engine::Time::time();
}

// The event names no killer, so any death of a listened zombie counts.
void ZombiePosionInterpreter::DieHandler() { Hurt(); }

void ZombiePosionInterpreter::DamageHandler(float, HitEntity* attacker) {
    // Damage without an attacker counts as the hero's; only a known attacker of another faction is
    // ignored.
    if (attacker && attacker->Faction != Faction::Player) return;
    Hurt();
}

}  // namespace Vorbek::GameModes::Inheritors
