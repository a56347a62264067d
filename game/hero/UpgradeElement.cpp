/*
 * Connects one upgrade button to the upgrade manager and the saved steps. Upgrade and SwitchButton
 * are registered by name as messages and pass the work to UpgradeManager; the element itself only
 * updates its image and bar.
 */
#include "game/hero/UpgradeElement.h"

#include "game/hero/StatsManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

using Game::Character::CharacterController::StatsManager;

namespace Game::Character::Stats {

void UpgradeElement::DeclareMessages(Engine::MessageTable& table) {
    table.Add("Upgrade", &UpgradeElement::Upgrade);
    table.Add("SwitchButton", &UpgradeElement::SwitchButton);
}

void UpgradeElement::Upgrade() {
    if (UpgradeManager* manager = UpgradeManager::Instance()) manager->Upgrade(this);
    // A bought step can raise the level needed for the next one, so the image is checked again.
    UpdateButtonImage();
}

void UpgradeElement::SwitchButton() {
    if (UpgradeManager* manager = UpgradeManager::Instance()) manager->SwitchBackground(panel);
}

void UpgradeElement::UpdateButtonImage() {
    Engine::UI::Image* image = ButtonImage.Get();
    if (!image) return;
    const UpgradeManager* manager = UpgradeManager::Instance();
    // Without a manager the button is faded too. The fade reflects the level only, not the upgrade
    // points, and doesn't block the press; UpgradeManager::Upgrade makes the full check.
    const bool allowed = manager && manager->EnoughLevelForStatUping(this);
    image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, allowed ? 1.0f : 0.3f));
}

void UpgradeElement::Start() {
    // The bar takes the plain step count, so 3 bought steps set it to 3, not to a fraction.
    if (Engine::UI::Slider* bar = progressBar.Get()) bar->SetValue(static_cast<float>(StatsManager::GetStat(stat)));
}

void UpgradeElement::OnEnable() { UpdateButtonImage(); }

}  // namespace Game::Character::Stats
