#pragma once
// The survival mode's poison gauge, in seconds from 0 to ActivateValue; full means the poison is active.
#include "engine/core/Event.h"

namespace Game::Missions {

class ZombiePosionTimer {
public:
    static float Value() { return m_Value; }
    // Clamped to 0 … ActivateValue; the poison turns active exactly when the gauge is full.
    static void SetValue(float value);
    static bool Activate() { return m_Activate; }
    static void SetActivate(bool active);

    static inline float ActivateValue = 0.0f;
    static inline Engine::Event<> OnActivate;
    static inline Engine::Event<> OnDeactivate;

private:
    static inline float m_Value = 0.0f;
    static inline bool m_Activate = false;
};

}  // namespace Game::Missions
