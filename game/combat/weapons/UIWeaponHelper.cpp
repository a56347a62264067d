/*
 * Draws one weapon slot on a button and turns a click into either a purchase or a weapon choice.
 * The slot is looked up again on every use through the current hero's weapon controller, so no
 * slot pointer is kept between calls. UpdateImage runs when the button is enabled, on its message
 * and after a purchase, and shows one of three states: locked, empty or filled.
 */
#include "game/combat/weapons/UIWeaponHelper.h"

#include "game/combat/weapons/WeaponController.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/economy/GameItem.h"
#include "game/economy/ShopManager.h"
#include "game/economy/WeaponDialogPanel.h"
#include "game/hero/PlayerManager.h"

using Game::Shop::ShopManager;

using Game::Shop::WeaponDialogPanel;

namespace Game::Weapons {

namespace {
// Null while there is no player manager or it has no weapon controller; callers treat that as
// having no slot.
WeaponController* HeroWeapons() {
    const auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    return players ? players->WeaponController.Get() : nullptr;
}
}  // namespace

void UIWeaponHelper::DeclareMessages(Engine::MessageTable& table) {
    table.Add("OnClick", &UIWeaponHelper::OnClick);
    table.Add("UpdateImage", &UIWeaponHelper::UpdateImage);
}

void UIWeaponHelper::Start() {
    if (!Button.Get()) Button = GetComponent<Engine::UI::Button>();
    if (!ButtonIcon.Get()) ButtonIcon = GetComponent<Engine::UI::Image>();
}

void UIWeaponHelper::OnEnable() { UpdateImage(); }

WeaponSlot* UIWeaponHelper::RelatedSlot() const {
    WeaponController* weapons = HeroWeapons();
    if (!weapons || RelatedSlotIndex < 0 || RelatedSlotIndex >= weapons->WeaponSet.SlotCount()) return nullptr;
    return &weapons->WeaponSet.Slots[static_cast<std::size_t>(RelatedSlotIndex)];
}

// A slot counts as locked only if it exists, has an item that unlocks it and is not yet available.
// A true result therefore guarantees that RelatedSlot and BuyToUnlock are not null, which OnClick
// relies on.
bool UIWeaponHelper::SlotIsLocked() const {
    const WeaponSlot* slot = RelatedSlot();
    return slot && slot->BuyToUnlock.Get() && !slot->Available();
}

void UIWeaponHelper::UpdateImage() {
    const WeaponSlot* slot = RelatedSlot();
    const Weapon* weapon = slot ? slot->WeaponPrefab.Get() : nullptr;
    // OnEnable can call this before Start has filled Button, so the component is looked up here as
    // well.
    Engine::UI::Button* button = Button.Get() ? Button.Get() : GetComponent<Engine::UI::Button>();
    Engine::UI::Image* icon = WeaponIcon.Get();
    Engine::GameObject* mark = WaterMark.Get();
    if (!weapon) {
        const bool locked = SlotIsLocked();
        // A locked slot stays clickable so that the click can open the purchase dialog; an empty
        // one does not.
        if (button) button->SetInteractable(locked);
        if (icon) {
            const ShopManager* shop = locked ? ShopManager::Instance() : nullptr;
            icon->SetSprite(locked ? (shop ? shop->ShopIcons.LockedSlotSprite : nullptr) : EmptySlotIcon);
        }
        if (mark) mark->SetActive(true);
        if (Engine::UI::Text* name = WeaponName.Get()) name->SetText(locked ? "locked" : "");
        return;
    }
    if (button) button->SetInteractable(true);
    if (icon) icon->SetSprite(weapon->image);
    if (mark) mark->SetActive(false);
    if (Engine::UI::Text* name = WeaponName.Get()) name->SetText(weapon->Name);
}

void UIWeaponHelper::OnClick() {
    if (SlotIsLocked()) {
        // The dialog may outlast this button, so the callback holds a Ref and redraws only if the
        // button still exists.
        WeaponDialogPanel::BuyWeaponSlot(RelatedSlot()->BuyToUnlock.Get(), [self = Engine::Ref<UIWeaponHelper>(this)] {
            if (UIWeaponHelper* helper = self.Get()) helper->UpdateImage();
        });
        return;
    }
    if (WeaponController* weapons = HeroWeapons()) weapons->ChooseSlot(RelatedSlotIndex);
    if (WeaponManager* manager = WeaponManager::Instance()) manager->CloseWeaponPanel();
}

}  // namespace Game::Weapons
