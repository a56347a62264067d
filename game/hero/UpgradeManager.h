#pragma once
// The upgrade screen: one tab per panel, one button per stat; an upgrade point buys one step of a stat (up to
// five), when the hero's level allows the next step.
#include "game/hero/StatsList.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Game::Character::Stats {

enum class PanelsList { none = -1, MeleeWeapon = 0, RangeWeapon = 1, Fly = 2, Personage = 3, Car = 4, Defence = 5, Special = 6 };

class UpgradePanel {
public:
    std::string name;
    PanelsList type = PanelsList::none;
    // Shown when the panel is selected, and otherwise.
    Engine::Ref<Engine::GameObject> OnState;
    Engine::Ref<Engine::GameObject> OffState;
};

class UpgradeElement;

class UpgradeManager : public Engine::Behaviour {
    ENGINE_COMPONENT(UpgradeManager)
public:
    std::vector<UpgradePanel> Panels;
    // The hero level needed for the next step, by the steps already bought.
    std::vector<int> LevelPerStatLevel;

    // The registered manager, else the first one in the scene (then registered); null when none.
    static UpgradeManager* Instance();

    // Buys one step of the element's stat for one upgrade point.
    void Upgrade(UpgradeElement* element);
    void UpgradeStat(UpgradeElement* element) { Upgrade(element); }
    bool EnoughLevelForStatUping(const UpgradeElement* element) const;
    // The panel of that kind shows its on state, every other its off state.
    void SwitchBackground(PanelsList panel);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Character::Stats
