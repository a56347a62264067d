#pragma once
// A car dealer in the world: a row of parked cars behind blockers, each offered for one rewarded video while the
// hero stands in its trigger zone. A car is unlocked for good once the preference store has a key named like its
// scene object (the reward writes 1122 there).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Game::Shop {

class DealerCarUnlock : public Engine::Behaviour {
    ENGINE_COMPONENT(DealerCarUnlock)
public:
    static constexpr int kUnlockedValue = 1122;
    static constexpr float kReturnSeconds = 10.0f;

    std::vector<Engine::Ref<Engine::GameObject>> cars;
    std::vector<Engine::Ref<Engine::GameObject>> carColliders;
    Engine::Ref<Engine::GameObject> unlockDialog;
    Engine::Ref<Engine::UI::Text> headerText;
    int carIndex = 0;

    // The hero arrived at a car's zone: an unlocked car drops its blocker, a locked one is offered.
    void UnlockCar(int index, const std::string& name);
    void CheckBoughtCars();
    void WatchRewardAd();
    void OnRewardedAdDone();
    void ResetCarPos(Engine::Transform* transform, int index);
    void ReActivateCar(int index);
    Engine::Routine Activate(int index);
    void HideDialog();

    void Start() override { CheckBoughtCars(); }
    void OnDisable() override;

    static void DeclareMessages(Engine::MessageTable& table) {
        table.Add("WatchRewardAd", &DealerCarUnlock::WatchRewardAd);
        table.Add("ReActivateCar", &DealerCarUnlock::ReActivateCar);
    }

private:
    Engine::GameObject* Car(int index) const;
    Engine::GameObject* Blocker(int index) const;
    void StopListening();
    // One subscription however often the offer is pressed; none once the dealer is disabled.
    bool listening_ = false;
};

// A locked car's zone: reports the hero's arrival and departure to its dealer.
class DealerCarTrigger : public Engine::Behaviour {
    ENGINE_COMPONENT(DealerCarTrigger)
public:
    int index = 0;
    std::string car_name;
    Engine::Ref<DealerCarUnlock> car_UnlockDealer;

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

}  // namespace Game::Shop
