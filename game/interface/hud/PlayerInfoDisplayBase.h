#pragma once
// The player's counters on the HUD and in the menus: each display subscribes to its counter's changes and
// redraws on every change (it never polls). A number with a prefix, the experience fraction with its bar, or
// the VIP badge.
#include "game/foundation/Hook.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace Engine {
class Sprite;
namespace UI {
class Image;
class Slider;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Game::UI {

class PlayerInfoDisplayBase : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerInfoDisplayBase)
public:
    int InfoValue = 0;

    virtual Game::Character::PlayerInfoType GetInfoType() const = 0;
    virtual void Display() = 0;
    // The change callback: keeps the value and draws it.
    void OnChangeValue(int value);

    // Subscribes (a member delegate: the counters drop it once the display is gone), takes the current value
    // and draws it. Without counters the display shows what it has.
    void Start() override;
};

class PlayerIntInfoDisplay : public PlayerInfoDisplayBase {
    ENGINE_COMPONENT(PlayerIntInfoDisplay)
public:
    Game::Character::PlayerInfoType InfoType = Game::Character::PlayerInfoType::Money;
    Engine::Ref<Engine::UI::Text> TextLink;
    std::string BeforeText;

    Game::Character::PlayerInfoType GetInfoType() const override { return InfoType; }
    void Display() override;
};

class PlayerExperienceDisplay : public PlayerInfoDisplayBase {
    ENGINE_COMPONENT(PlayerExperienceDisplay)
public:
    Engine::Ref<Engine::UI::Slider> SliderLink;
    Engine::Ref<Engine::UI::Text> TextLink;

    Game::Character::PlayerInfoType GetInfoType() const override { return Game::Character::PlayerInfoType::Experience; }
    // "x/needed", the needed experience without digits when it is 0; the bar runs to the needed experience.
    void Display() override;
};

class PlayerVipLevelDisplay : public PlayerInfoDisplayBase {
    ENGINE_COMPONENT(PlayerVipLevelDisplay)
public:
    Engine::Ref<Engine::UI::Image> ImageLink;

    // Lent by the shop: the icon of its VIP bonus item of that level; null when it has none.
    static inline Game::GlobalComponent::Hook<std::shared_ptr<Engine::Sprite>(int)> VipBonusIcon;

    Game::Character::PlayerInfoType GetInfoType() const override { return Game::Character::PlayerInfoType::VipLvL; }
    // From level 1 the badge shows that level's bonus icon; at 0 the image is left as it is. A level the shop
    // has no bonus item for is logged once and leaves the image as it is.
    void Display() override;

private:
    bool missingLogged_ = false;
};

// Shown exactly while the player has upgrade points to spend; it stays subscribed while hidden.
class LevelUpedButton : public Engine::Behaviour {
    ENGINE_COMPONENT(LevelUpedButton)
public:
    void Activator(int upgradePoints);
    void Start() override;
};

}  // namespace Game::UI
