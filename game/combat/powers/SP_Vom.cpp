/*
 * Answers the power clip's messages by name: the first lights the hands and places a power effect,
 * the middle three place the attacks, and the last puts the hands out. Each spawn does nothing
 * when the pool manager or its prefab is missing, so the clip plays on without that object. The
 * spawns share temp, which therefore names just the latest copy.
 */
#include "game/combat/powers/SP_Vom.h"

#include "game/combat/powers/HeroPowers.h"
#include "game/foundation/PoolManager.h"

#include "engine/core/Transform.h"

namespace Game::Character::CharacterController {

using Game::GlobalComponent::PoolManager;

void SP_Vom::DeclareMessages(Engine::MessageTable& m) {
    m.Add("UltiStartEffect", &SP_Vom::UltiStartEffect);
    m.Add("SpawnLeftHandFireBall", &SP_Vom::SpawnLeftHandFireBall);
    m.Add("SpawnRightHandFireBall", &SP_Vom::SpawnRightHandFireBall);
    m.Add("SpawnBigBang", &SP_Vom::SpawnBigBang);
    m.Add("UltiEndEffect", &SP_Vom::UltiEndEffect);
}

void SP_Vom::UltiStartEffect() {
    ShowHands(true);
    PoolManager* pools = PoolManager::TryInstance();
    if (!pools || !PowerUp.Get()) return;
    temp = pools->GetFromPool(PowerUp.Get(), transform()->position(), HeroPowers::LevelAfterHero(*transform()));
    temp->SetActive(true);
    // The end is scheduled here, while temp still names this copy; the fireball that follows
    // overwrites it.
    Engine::Destroy(temp.Get(), HeroPowers::CopyLifeTime);
}

void SP_Vom::SpawnFireBall(bool left) {
    PoolManager* pools = PoolManager::TryInstance();
    if (!pools || !FireBall.Get()) return;
    const Engine::Transform* hand = HeroPowers::Hand(*gameObject(), left);
    // The copy's own handler moves it and ends it.
    temp = pools->GetFromPool(FireBall.Get(), hand->position(), HeroPowers::AfterHero(*transform(), shootAngleLow, shootAngleHigh));
    temp->SetActive(true);
}

void SP_Vom::SpawnLeftHandFireBall() { SpawnFireBall(true); }
void SP_Vom::SpawnRightHandFireBall() { SpawnFireBall(false); }

void SP_Vom::SpawnBigBang() {
    PoolManager* pools = PoolManager::TryInstance();
    if (!pools || !BigBang.Get()) return;
    const Engine::Transform* at = BigBangSpawnPoint.Get();
    // Without a spawn point the blast starts at the hero's own position.
    temp = pools->GetFromPool(BigBang.Get(), at ? at->position() : transform()->position(),
                              HeroPowers::AfterHero(*transform(), shootAngleLow, shootAngleHigh));
    temp->SetActive(true);
}

void SP_Vom::UltiEndEffect() { ShowHands(false); }

}  // namespace Game::Character::CharacterController
