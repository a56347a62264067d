#pragma once
// Placeholders that scenes may carry: neither implements the attack interfaces, and neither does anything.
#include "game/combat/attacks/AttackModifierCollection.h"

#include "engine/core/Behaviour.h"

namespace Vorbek::AttaskSystem {

class AttackReceiver : public Engine::Behaviour {
    ENGINE_COMPONENT(AttackReceiver)
};

class AttackSource : public Engine::Behaviour {
    ENGINE_COMPONENT(AttackSource)
public:
    AttackModifierProbability m_ModifierProbability;
    AttackModifierCollection m_Collection;
};

}  // namespace Vorbek::AttaskSystem
