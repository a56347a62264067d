/*
 * Carries out test commands that arrive as messages. Two of them act on CurrentHitEntity, which
 * Awake fills with the player when nothing was assigned, and they throw if it is empty. The third
 * changes the help offers' timer and only warns when their manager is absent.
 */
#include "game/tools/debug/TestsHelper.h"

#include "game/ads/offers/HelpfullAdsManager.h"
#include "game/hero/Human.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace Game::Tools {

using Game::Character::CharacterController::HitEntity;

void TestsHelper::DeclareMessages(Engine::MessageTable& table) {
    table.Add("SetDamage", &TestsHelper::SetDamage);
    table.Add("ChangeOnRagdoll", &TestsHelper::ChangeOnRagdoll);
    table.Add("HelpfulAds", &TestsHelper::HelpfulAds);
}

void TestsHelper::Awake() {
    // An entity assigned beforehand wins over the player.
    if (CurrentHitEntity.Get()) return;
    // Without a hub the reference stays empty, and the error comes later, when a command is used.
    if (auto* hub = Game::Character::CharacterController::PlayerInteractionsManager::Instance())
        CurrentHitEntity = hub->Player();
}

void TestsHelper::SetDamage() {
    HitEntity* entity = CurrentHitEntity.Get();
    if (!entity) throw Engine::Error("Don't have hit entity for set damage");
    entity->OnHit(Game::Character::CharacterController::DamageType::Instant, nullptr, dmg, Engine::Vector3::zero,
                  Engine::Vector3::zero, 0.0f);
}

void TestsHelper::ChangeOnRagdoll() {
    HitEntity* entity = CurrentHitEntity.Get();
    if (!entity) throw Engine::Error("Don't have hit entity for change on ragdoll");
    // The cast gives null for a hit entity that is not a Human, which is reported as an error of
    // its own.
    auto* human = dynamic_cast<Game::Character::CharacterController::Human*>(entity);
    if (!human) throw Engine::Error("Can't change on ragdoll");
    human->ReplaceOnRagdoll(CanWakeUp, false);
}

void TestsHelper::HelpfulAds() {
    auto* offers = Game::GlobalComponent::HelpfulAds::HelpfullAdsManager::TryInstance();
    if (!offers) {
        Engine::Log::Warning("TestsHelper: no help offers in this scene");
        return;
    }
    // This changes the length setting on the manager itself, and nothing here restores the former
    // value.
    offers->HelpTimerLength = 0.0f;
}

}  // namespace Game::Tools
