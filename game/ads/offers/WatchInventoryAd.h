#pragma once
// An inventory button's rewarded video through the ad manager; it grants nothing and listens only until the next
// completion.
#include "engine/core/Behaviour.h"

namespace Game::Ads {

class WatchInventoryAd : public Engine::Behaviour {
    ENGINE_COMPONENT(WatchInventoryAd)
public:
    void WatchAd();
    void AssignReward();

    static void DeclareMessages(Engine::MessageTable& table);
};

}  // namespace Game::Ads
