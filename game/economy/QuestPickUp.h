#pragma once
// A quest pickup: the pooled item a collect task drops where one of its targets died. The hero's sensor takes
// it: the log names its kind, the quest hub hears which task dropped it, and it goes back to its pool.
#include "game/economy/PickUp.h"
#include "game/foundation/IInitable.h"
#include "game/quests/GameEventManager.h"

namespace Game::PickUps {

class QuestPickUp : public PickUp, public Game::GlobalComponent::IInitable {
    ENGINE_COMPONENT(QuestPickUp)
public:
    Game::GlobalComponent::Qwest::QwestPickupType type = Game::GlobalComponent::Qwest::QwestPickupType::Phone;
    Game::GlobalComponent::Qwest::BaseTask* RelatedTask = nullptr;

    // The kind's name as the log shows it ("Drug").
    static const char* KindName(Game::GlobalComponent::Qwest::QwestPickupType kind);

    void Init() override {}
    void DeInit() override { RelatedTask = nullptr; }
    void TakePickUp() override;
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Game::PickUps
