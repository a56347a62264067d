/*
 * Reports a collected quest item to the log and the quest hub, then removes it from the scene. The
 * trigger starts this only for an object carrying a CharacterSensor and while the hub exists,
 * because TakePickUp uses the hub unchecked.
 */
#include "game/economy/QuestPickUp.h"

#include "game/foundation/PoolManager.h"
#include "game/hero/CharacterSensor.h"
#include "game/interface/hud/InGameLogManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

using Game::Character::CharacterController::CharacterSensor;

namespace Game::PickUps {

using Game::GlobalComponent::Qwest::GameEventManager;
using Game::GlobalComponent::Qwest::QwestPickupType;

const char* QuestPickUp::KindName(QwestPickupType kind) {
    // Indexed by the enum's numeric value, so the order here must follow QwestPickupType. A
    // negative value becomes a huge index and also ends as "Unknown".
    static constexpr const char* kNames[] = {"Phone",     "Drug",  "Alcohol",  "Ball",    "Book",   "CameraItem",
                                             "Case",      "Cigars", "CrossItem", "DocumentsFolder", "Dynamics",
                                             "FlashCard", "Hamster", "KeyCard", "Nipple",  "Note_book", "Paper"};
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(kNames) ? kNames[index] : "Unknown";
}

void QuestPickUp::TakePickUp() {
    if (auto* log = Game::GlobalComponent::InGameLogManager::TryInstance())
        log->RegisterNewMessage(Game::GlobalComponent::MessageType::QuestItem, KindName(type));
    // Comes before the return to the pool, while RelatedTask is still set; DeInit clears it.
    GameEventManager::Instance().Event->PickedQwestItemEvent(transform()->position(), type, RelatedTask);
    // Without a pool manager, or when the pool does not take the object, it is deactivated
    // instead.
    if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance(); !pools || !pools->ReturnToPool(gameObject()))
        gameObject()->SetActive(false);
}

void QuestPickUp::OnTriggerEnter(Engine::Collider& other) {
    if (other.gameObject()->GetComponent<CharacterSensor>() && GameEventManager::HasInstance()) TakePickUp();
}

}  // namespace Game::PickUps
