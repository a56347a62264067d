/*
 * Connects a dialog's slot button to its panel: a tap passes this slot to the panel, and
 * UpdateSlot paints the state it is given.
 */
#include "game/economy/DialogSlotHelper.h"

#include "game/combat/weapons/WeaponController.h"
#include "game/economy/ShopDialogPanel.h"
#include "game/hero/PlayerManager.h"

#include "engine/core/GameObject.h"

namespace Game::Shop {

void DialogSlotHelper::Awake() {
    // References already assigned are kept; only empty ones fall back to components on this
    // object.
    if (!Button.Get()) Button = gameObject()->GetComponent<Engine::UI::Button>();
    if (!ButtonIcon.Get()) ButtonIcon = gameObject()->GetComponent<Engine::UI::Image>();
}

void DialogSlotHelper::OnClick() {
    ShopDialogPanel* panel = DialogPanel.Get();
    if (!panel) return;
    if (BuyFirst) panel->BuySlot(this);
    else panel->ProceedSlot(this);
}

void DialogSlotHelper::UpdateSlot(bool IsAvailable, const std::shared_ptr<Engine::Sprite>& sprite, bool highlighted) {
    if (Button.Get()) Button->SetInteractable(IsAvailable);
    // With highlighted true and IsAvailable false, the button gets the highlight colour yet cannot
    // be pressed.
    if (ButtonIcon.Get()) ButtonIcon->SetColor(highlighted ? HighlightedColor : IsAvailable ? AvailavleColor : NotAvailavleColor);
    if (!ItemIcon.Get()) return;
    // A null sprite leaves the previous one on the image; only its object is hidden.
    if (sprite) ItemIcon->SetSprite(sprite);
    ItemIcon->gameObject()->SetActive(sprite != nullptr);
}

}  // namespace Game::Shop

namespace Game::Weapons {

// The result points into the weapon set itself, so writes through it change the hero's slot.
WeaponSlot* DialogWeaponSlotHelper::RelatedSlot() const {
    auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    WeaponController* weapons = players ? players->DefaultWeaponController() : nullptr;
    if (!weapons || SlotIndex < 0 || SlotIndex >= weapons->WeaponSet.SlotCount()) return nullptr;
    return &weapons->WeaponSet.Slots[static_cast<std::size_t>(SlotIndex)];
}

}  // namespace Game::Weapons
