/*
 * Offers parked cars in exchange for a rewarded ad. A trigger zone hands its index to UnlockCar,
 * which stores it in carIndex and opens the dialog unless the preference store has a key named
 * after the car. WatchRewardAd subscribes to the shared ad event, and the completion handler
 * writes that key, drops the blocker and closes the dialog. The lists cars and carColliders run in
 * parallel: one index names a car and its blocker.
 */
#include "game/economy/DealerCarUnlock.h"

#include "game/ads/advertising/Q7AdManager.h"
#include "game/foundation/AppPreferences.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace Game::Shop {

using Game::Ads::Q7AdManager;
using Game::GlobalComponent::AppPreferences;

// The range is checked while the index is signed; cast first, -1 would become a huge subscript. An
// empty reference also gives null, so callers test the result.
Engine::GameObject* DealerCarUnlock::Car(int index) const {
    if (index < 0 || index >= static_cast<int>(cars.size())) {
        Engine::Log::Error("DealerCarUnlock: no car {} ({} cars)", index, cars.size());
        return nullptr;
    }
    return cars[static_cast<std::size_t>(index)].Get();
}

Engine::GameObject* DealerCarUnlock::Blocker(int index) const {
    if (index < 0 || index >= static_cast<int>(carColliders.size())) return nullptr;
    return carColliders[static_cast<std::size_t>(index)].Get();
}

// The key's presence counts, not its value. The loop stops at the shorter list: with 3 cars and 5
// blockers, only indices 0 to 2 are visited.
void DealerCarUnlock::CheckBoughtCars() {
    for (std::size_t i = 0; i < carColliders.size() && i < cars.size(); ++i) {
        const Engine::GameObject* car = cars[i].Get();
        if (car && AppPreferences::HasKey(car->name()))
            if (Engine::GameObject* blocker = carColliders[i].Get()) blocker->SetActive(false);
    }
}

void DealerCarUnlock::UnlockCar(int index, const std::string& name) {
    if (Engine::UI::Text* header = headerText.Get()) header->SetText("Unlock " + name);
    // The ad event carries no index, so OnRewardedAdDone reads the car from here.
    carIndex = index;
    const Engine::GameObject* car = Car(index);
    if (!car) return;
    if (AppPreferences::HasKey(car->name())) {
        if (Engine::GameObject* blocker = Blocker(index)) blocker->SetActive(false);
        return;
    }
    if (Engine::GameObject* dialog = unlockDialog.Get()) dialog->SetActive(true);
}

void DealerCarUnlock::HideDialog() {
    if (Engine::GameObject* dialog = unlockDialog.Get()) dialog->SetActive(false);
}

void DealerCarUnlock::WatchRewardAd() {
    if (!listening_) {
        // Subscribed before the ad is requested, so even an immediate completion is heard.
        Q7AdManager::OnRewardedAdCompleteEvent += Engine::Delegate<>(this, &DealerCarUnlock::OnRewardedAdDone);
        listening_ = true;
    }
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowAdmobRewardedAd();
}

void DealerCarUnlock::OnRewardedAdDone() {
    // Unsubscribing first makes one subscription pay once; otherwise the next completion of the
    // shared event would run this handler again.
    StopListening();
    if (const Engine::GameObject* car = Car(carIndex)) {
        AppPreferences::SetInt(car->name(), kUnlockedValue);
        AppPreferences::Save();
    }
    if (Engine::GameObject* blocker = Blocker(carIndex)) blocker->SetActive(false);
    HideDialog();
}

void DealerCarUnlock::StopListening() {
    if (listening_) Q7AdManager::OnRewardedAdCompleteEvent.Remove(Engine::Delegate<>(this, &DealerCarUnlock::OnRewardedAdDone));
    listening_ = false;
}

// A reward that comes after the dealer is gone (a later scene) must not reach it.
void DealerCarUnlock::OnDisable() { StopListening(); }

void DealerCarUnlock::ResetCarPos(Engine::Transform* transform, int index) {
    (void)transform;
    (void)index;
    Engine::GameObject* car = Car(carIndex);
    Engine::GameObject* blocker = Blocker(carIndex);
    if (car && blocker) car->transform()->SetPositionAndRotation(blocker->transform()->position(), blocker->transform()->rotation());
}

// The blocker doubles as the parking mark: the car takes its pose, then is activated
// kReturnSeconds later. Without a blocker the car stays where it is.
void DealerCarUnlock::ReActivateCar(int index) {
    Engine::GameObject* car = Car(index);
    Engine::GameObject* blocker = Blocker(index);
    if (!car) return;
    if (blocker) car->transform()->SetPositionAndRotation(blocker->transform()->position(), blocker->transform()->rotation());
    StartRoutine(Activate(index));
}

Engine::Routine DealerCarUnlock::Activate(int index) {
    co_await Engine::WaitSeconds(kReturnSeconds);
    // Looked up again after the wait instead of holding a pointer across it, since the object may
    // be gone by then.
    if (Engine::GameObject* car = Car(index)) car->SetActive(true);
}

void DealerCarTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (!other.transform()->CompareTag("Player")) return;
    if (DealerCarUnlock* dealer = car_UnlockDealer.Get()) dealer->UnlockCar(index, car_name);
}

void DealerCarTrigger::OnTriggerExit(Engine::Collider& other) {
    if (!other.transform()->CompareTag("Player")) return;
    if (DealerCarUnlock* dealer = car_UnlockDealer.Get()) dealer->HideDialog();
}

}  // namespace Game::Shop
