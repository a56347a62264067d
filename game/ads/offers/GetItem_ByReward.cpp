/*
 * Switches a panel on when a collider tagged Player enters the trigger and off when one leaves;
 * other colliders and an unset panel are ignored.
 */
#include "game/ads/offers/GetItem_ByReward.h"

#include "engine/physics/Collider.h"

namespace Game::Ads {

void GetItem_ByReward::OnTriggerEnter(Engine::Collider& other) {
    if (Engine::GameObject* p = panel.Get(); p && other.CompareTag("Player")) p->SetActive(true);
}

void GetItem_ByReward::OnTriggerExit(Engine::Collider& other) {
    if (Engine::GameObject* p = panel.Get(); p && other.CompareTag("Player")) p->SetActive(false);
}

}  // namespace Game::Ads
