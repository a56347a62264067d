#pragma once
// The HUD's power buttons (the four super powers and the thrown axe). Only the switch between the fire buttons
// and the axe-throw button exists so far; the charges, the presses and the refill offers come with the super
// powers.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SP_RewardCnt : public Engine::Behaviour {
    ENGINE_COMPONENT(SP_RewardCnt)
public:
    Engine::Ref<Engine::GameObject> m_shootButton;
    Engine::Ref<Engine::GameObject> m_shoot_punch;
    Engine::Ref<Engine::GameObject> m_axeThrowButton;

    // The last enabled (or created) instance; null when there is none.
    static SP_RewardCnt* Instance();

    // true: the shoot and punch buttons, not the axe-throw button; false: the reverse.
    void shootingState(bool val);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};
