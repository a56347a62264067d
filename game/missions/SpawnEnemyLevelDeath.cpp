/*
 * Ties one enemy to its mission zone. Init stores the zone and subscribes to the enemy's death,
 * which OnEnemyDied passes on; the distance checks and OnDisable report an abandoned fight through
 * the same zone reference. The subscription ends in OnDestroy or at the next Init, not when the
 * enemy is merely disabled.
 */
#include "game/missions/SpawnEnemyLevelDeath.h"

#include "game/missions/Interface_CB_NPC.h"
#include "game/missions/Mission_Zone.h"

#include "game/city/npc/EntityManager.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/foundation/gpStarter.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"

namespace Game::Missions {

namespace {
// Looked up afresh for each report; a missing zone object and one without a Mission_Zone both give
// null, and callers then report nothing.
Interface_CB_NPC* ZoneOf(const Engine::Ref<Engine::Transform>& callBack) {
    Engine::Transform* zone = callBack.Get();
    return zone ? zone->gameObject()->GetComponent<Mission_Zone>() : nullptr;
}
}  // namespace

void SpawnEnemyLevelDeath::DeclareMessages(Engine::MessageTable& table) {
    table.Add("justRagdollMsg", &SpawnEnemyLevelDeath::justRagdollMsg);
}

void SpawnEnemyLevelDeath::Init(Engine::Transform* zone) {
    // Has to come first: a second Init would otherwise overwrite the only handle to the old
    // subscription, and one death would be reported twice.
    Unsubscribe();
    CallBack = zone;
    auto* entity = GetComponent<Game::Character::CharacterController::HitEntity>();
    if (entity && zone) {
        subscribedTo_ = entity;
        diedSubscription_ = entity->DiedEvent += Engine::Delegate<>(this, &SpawnEnemyLevelDeath::OnEnemyDied);
    }
}

void SpawnEnemyLevelDeath::Unsubscribe() {
    // The entity may be gone before this component, so it is reached through the reference and
    // skipped when that is empty.
    if (auto* entity = subscribedTo_.Get(); entity && diedSubscription_) entity->DiedEvent -= diedSubscription_;
    subscribedTo_ = nullptr;
    diedSubscription_ = {};
}

void SpawnEnemyLevelDeath::OnEnemyDied() {
    if (Interface_CB_NPC* zone = ZoneOf(CallBack)) zone->NPCDeadCall();
}

void SpawnEnemyLevelDeath::OnEnable() { temp = GetComponent<Game::Enemy::HumanoidStatusNPC>(); }

void SpawnEnemyLevelDeath::OnDisable() {
    const auto* status = temp.Get();
    // Death is tested before distance, so an enemy that died far from the hero is not also
    // reported as abandoned. Only this component is destroyed, not the enemy.
    if (status && status->Health.Current <= 0.0f) {
        Engine::Object::Destroy(this);
        return;
    }
    auto* starter = Game::GlobalComponent::gpStarter::instance();
    Engine::Transform* hero = starter ? starter->GetCurrentCharacter() : nullptr;
    if (hero && (hero->position() - transform()->position()).magnitude() > static_cast<float>(distRange)) {
        if (Interface_CB_NPC* zone = ZoneOf(CallBack)) zone->CallFail_abandon();
    }
    // A living enemy keeps the component through being disabled unless DestroyCheck was called.
    if (disableBool) Engine::Object::Destroy(this);
}

void SpawnEnemyLevelDeath::OnDestroy() { Unsubscribe(); }

// Runs each time StaysOutOfPool holds the enemy back during a mission. The hero reference is
// static, so one lookup serves all enemies.
void SpawnEnemyLevelDeath::CheckDistance() {
    // Taken again when the hero it knew is gone with his scene.
    if (!mpt.Get()) {
        auto* player = Game::Character::Extras::EntityManager::Instance().Player();
        mpt = player ? player->transform() : nullptr;
    }
    Interface_CB_NPC* zone = ZoneOf(CallBack);
    if (!zone) return;
    Engine::Transform* hero = mpt.Get();
    if (!hero) {
        // No hero even after the fresh lookup counts as his death, not as leaving the fight.
        zone->PlayerDeadCallFail();
    } else if ((hero->position() - transform()->position()).magnitude() > static_cast<float>(distRange)) {
        zone->CallFail_abandon();
    }
}

// Unlike CheckDistance, it takes the hero from gpStarter, does nothing when there is none, and
// logs the distance before abandoning.
void SpawnEnemyLevelDeath::CheckDistanceOLD() {
    auto* starter = Game::GlobalComponent::gpStarter::instance();
    Engine::Transform* hero = starter ? starter->GetCurrentCharacter() : nullptr;
    if (!hero) return;
    const float distance = (hero->position() - transform()->position()).magnitude();
    if (distance > static_cast<float>(distRange)) {
        Engine::Log::Error("CheckDistance OVER {}   {}", distance, gameObject()->name());
        if (Interface_CB_NPC* zone = ZoneOf(CallBack)) zone->CallFail_abandon();
    }
}

}  // namespace Game::Missions
