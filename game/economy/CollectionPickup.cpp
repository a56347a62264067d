/*
 * Carries out the taking of a collectible: the find is recorded, the money is announced and paid,
 * the sound is played, and the base pickup's own handling comes last. Each manager is looked up on
 * the spot and its step skipped when it is absent, so a missing log does not hold back the
 * payment.
 */
#include "game/economy/CollectionPickup.h"

#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/interface/hud/InGameLogManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string>

namespace Game::PickUps {

void CollectionPickup::TakePickUp() {
    if (auto* collections = GlobalComponent::CollectionPickUpsManager::Instance())
        collections->ElementWasTaken(gameObject());
    if (auto* log = GlobalComponent::InGameLogManager::TryInstance())
        log->RegisterNewMessage(GlobalComponent::MessageType::Money, std::to_string(CollectMoney));
    if (auto* info = Game::Character::PlayerInfoManager::Instance())
        info->ChangeInfoValue(Game::Character::PlayerInfoType::Money, CollectMoney, true);
    // The clip serves only as a switch: the sound heard is the one registered as
    // GetCollectionItem, played at the hero's position.
    if (collectionPickupSound) {
        auto* hub = Game::Character::CharacterController::PlayerInteractionsManager::Instance();
        auto* hero = hub ? hub->Player() : nullptr;
        auto* sounds = GlobalComponent::PointSoundManager::TryInstance();
        if (hero && sounds)
            sounds->PlaySoundAtPoint(hero->transform()->position(), GlobalComponent::TypeOfSound::GetCollectionItem);
    }
    PickUp::TakePickUp();
}

}  // namespace Game::PickUps
