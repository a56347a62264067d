#pragma once
// The hero's magic-axe thrower. Only its on-foot switch exists so far; the aim, throw, recall and catch come
// with the thrown axe.
#include "engine/core/Behaviour.h"

namespace Game::Weapons {

class ThrowController : public Engine::Behaviour {
    ENGINE_COMPONENT(ThrowController)
public:
    // The axe is offered (the hero is on foot and has it).
    bool isAxe = false;
    // The axe is in the hero's hand (not thrown or on its way back).
    bool weaponInHand = true;

    // The recorded instance, else the first in the scene, else a new object "ThrowController" with one.
    static ThrowController* Instance();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Weapons
