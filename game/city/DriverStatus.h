#pragma once
// The hit entity placed in a vehicle for its driver. Only its set-up exists so far; completed with the city and
// vehicle subsystems.
#include "game/hero/HitEntity.h"

#include "engine/core/GameObject.h"

class DriverStatus : public HitEntity {
    ENGINE_COMPONENT(DriverStatus)
public:
    Engine::Ref<Engine::GameObject> driver;
    // Shots at the vehicle can hurt the driver.
    bool vulnerable = false;

    void Init(Engine::GameObject* driverObject, bool isVulnerable) {
        driver = driverObject;
        vulnerable = isVulnerable;
        Initialization(true);
    }
    // Re-initialised as the hero's status in a package car: his health, maximum, defence and faction.
    void InitRcc(bool isVulnerable, const HitEntity* hero) {
        vulnerable = isVulnerable;
        Initialization(false);
        if (!hero) return;
        driver = hero->gameObject();
        Health.Setup(hero->Health.Current, hero->Health.Max);
        Defence = hero->Defence;
        Faction = hero->Faction;
    }
};
