#pragma once
// Face of the items and shop for the floors below: the hero's body armour.
// The hero's armour bar: the armour stat kept in the profile, refilled from the owned body-armour items, and the
// health kits that heal him from their owned stock.
#include "game/hero/damage/CharacterStat.h"

#include "engine/core/Behaviour.h"

namespace Prefabs::Effects::PowerShield {

class BodyArmorManager : public Engine::Behaviour {
    ENGINE_COMPONENT(BodyArmorManager)
public:
    // Profile value of the armour's current amount.
    static constexpr const char* StoreKey = "BodyArmor";

    Game::Character::Stats::CharacterStat BodyArmor{"BodyArmor", 100.0f};

    // The registered manager, else one found in the scene.
    static BodyArmorManager* Instance();

    // With true, uses one owned body-armour item (whatever the armour holds).
    void EnableSlider(bool value);
    // Changes the armour (clamped); at 0 one owned body-armour item refills it.
    void Change(float amount);
    // Uses one owned body-armour item when the armour is not full.
    void ResurrectBodyArmor();
    // Uses one owned health kit to heal the hero fully when he is hurt.
    void ResurrectHealth();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UseBodyArmorItem();
};

}  // namespace Prefabs::Effects::PowerShield
