/*
 * Draws counters as their changes arrive: Start registers OnChangeValue under the type the
 * subclass names in GetInfoType, and each call stores the value and runs the subclass's Display.
 * LevelUpedButton stands outside that base but works alike, with Activator serving as both first
 * draw and callback.
 */
#include "game/interface/hud/PlayerInfoDisplayBase.h"

#include "game/hero/LevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game::UI {

using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;

void PlayerInfoDisplayBase::OnChangeValue(int value) {
    InfoValue = value;
    Display();
}

void PlayerInfoDisplayBase::Start() {
    if (PlayerInfoManager* counters = PlayerInfoManager::Instance()) {
        counters->AddOnValueChangedEvent(GetInfoType(),
                                         PlayerInfoManager::OnInfoValueChanged(this, &PlayerInfoDisplayBase::OnChangeValue));
        // Read directly, so the first drawing does not wait for a change.
        InfoValue = counters->GetInfoValue(GetInfoType());
    }
    Display();
}

void PlayerIntInfoDisplay::Display() {
    if (Engine::UI::Text* text = TextLink.Get()) text->SetText(BeforeText + std::to_string(InfoValue));
}

void PlayerExperienceDisplay::Display() {
    const auto* levels = Game::Character::CharacterController::LevelManager::Instance();
    const int needed = levels ? levels->ExpForNextLevel : 0;
    // The custom format "#" writes no digit for 0.
    if (Engine::UI::Text* text = TextLink.Get())
        text->SetText(std::to_string(InfoValue) + "/" + (needed == 0 ? std::string() : std::to_string(needed)));
    if (Engine::UI::Slider* slider = SliderLink.Get()) {
        // The maximum goes first, so the value is set against the new range.
        slider->SetMaxValue(static_cast<float>(needed));
        slider->SetValue(static_cast<float>(InfoValue));
    }
}

void PlayerVipLevelDisplay::Display() {
    Engine::UI::Image* image = ImageLink.Get();
    const int level = InfoValue;
    if (!image || level < 1) return;
    // No icon from the hook and a level without an item end alike: the image keeps its sprite.
    std::shared_ptr<Engine::Sprite> icon = VipBonusIcon.Or(nullptr, level);
    if (!icon) {
        if (!missingLogged_) Engine::Log::Warning("PlayerVipLevelDisplay: the shop has no VIP bonus item of level {}", level);
        missingLogged_ = true;
        return;
    }
    image->SetSprite(icon);
}

void LevelUpedButton::Activator(int upgradePoints) { gameObject()->SetActive(upgradePoints > 0); }

void LevelUpedButton::Start() {
    PlayerInfoManager* counters = PlayerInfoManager::Instance();
    if (!counters) return;
    // With no points this hides the button's own object, yet Start runs on and subscribes, and
    // that subscription is what can show it again.
    Activator(counters->GetInfoValue(PlayerInfoType::UpgradePoints));
    counters->AddOnValueChangedEvent(PlayerInfoType::UpgradePoints,
                                     PlayerInfoManager::OnInfoValueChanged(this, &LevelUpedButton::Activator));
}

}  // namespace Game::UI
