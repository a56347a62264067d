#pragma once
// Pays a fixed amount of money for a completed reward.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"

namespace Game::Shop {

class EarnRewardCoinsShop : public Engine::Behaviour {
    ENGINE_COMPONENT(EarnRewardCoinsShop)
public:
    int moneyToAdd = 500;

    // Money + moneyToAdd (clamped), then every counter stored.
    void rewardSuccess();

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("rewardSuccess", &EarnRewardCoinsShop::rewardSuccess); }
};

}  // namespace Game::Shop
