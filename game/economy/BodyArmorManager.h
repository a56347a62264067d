#pragma once
// Face of the items and shop for the floors below: the hero's body armour.
// The hero's armour bar: the armour stat and its change, refilled from the owned body-armour items.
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
