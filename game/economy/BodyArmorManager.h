#pragma once
// The hero's armour bar, refilled from the owned body-armour items. Only the armour stat, its change and the
// refill from the stock exist so far; the stored value, the HUD slider and the health-kit use come with the
// items subsystem.
#include "game/hero/damage/CharacterStat.h"

#include "engine/core/Behaviour.h"

namespace Prefabs::Effects::PowerShield {

class BodyArmorManager : public Engine::Behaviour {
    ENGINE_COMPONENT(BodyArmorManager)
public:
    Game::Character::Stats::CharacterStat BodyArmor{"BodyArmor", 100.0f};

    // The registered manager, else one found in the scene.
    static BodyArmorManager* Instance();

    // Changes the armour (clamped); at 0 one owned body-armour item refills it.
    void Change(float amount);
    // Uses one owned body-armour item when the armour is not full.
    void ResurrectBodyArmor();

    void Awake() override;
    void OnDestroy() override;

private:
    void UseBodyArmorItem();
};

}  // namespace Prefabs::Effects::PowerShield
