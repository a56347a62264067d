#include "game/economy/WeaponDialogPanel.h"

#include "game/economy/ShopManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <utility>

namespace Game::Shop {

namespace {
struct Offer {
    Engine::Ref<Game::Items::GameItem> slot;
    std::function<void()> action;
};

Offer& Pending() {
    static Offer* offer = [] {
        auto* created = new Offer();
        Engine::Runtime::resetting().Add([created] { *created = Offer{}; });
        return created;
    }();
    return *offer;
}
}  // namespace

void WeaponDialogPanel::BuyWeaponSlot(Game::Items::GameItem* weaponSlot, std::function<void()> additionalAction) {
    if (!weaponSlot) return;
    Engine::Log::Info("Buy slot?");
    Pending() = Offer{weaponSlot, std::move(additionalAction)};
}

Game::Items::GameItem* WeaponDialogPanel::PendingSlot() { return Pending().slot.Get(); }

void WeaponDialogPanel::Answer(bool yes) {
    Offer offer = std::exchange(Pending(), Offer{});
    Game::Items::GameItem* item = offer.slot.Get();
    if (!yes || !item) return;
    if (ShopManager* shop = ShopManager::Instance()) shop->SetBIValue(item->ID, 1, item->ShopVariables.gemPrice);
    if (offer.action) offer.action();
}

}  // namespace Game::Shop
