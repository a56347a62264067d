#pragma once
// Schedules attacks for a later moment on the game clock and invokes them once it has passed. One manager per
// process: a component on the object "AttackManager", made on first use and kept across scene loads.
#include "game/combat/attacks/AttackStack.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Vorbek::AttaskSystem {

class AttackManager : public Engine::Behaviour {
    ENGINE_COMPONENT(AttackManager)
public:
    using AttackPtr = std::shared_ptr<AttaskSystem::Attack>;

    // Seconds between two clearings of the history.
    float AutoClearTime = 100.0f;
    // Seconds left until the next clearing; 0 at first, so the first frame clears.
    float Timer = 0.0f;
    // Every attack created (until the next clearing), and those not invoked yet.
    AttackStack AllAttackStack;
    AttackStack NeedInvokeAttackStack;

    static AttackManager* Instance();
    // A new attack with the source's modifiers and damage (read once each), due at `Time` on the game clock.
    static AttackPtr Create(IAttackReceiver* receiver, IAttackSource* source, float Time);
    // Due at the current physics step.
    static AttackPtr Create(IAttackReceiver* receiver, IAttackSource* source);

    void Awake() override;
    // Invokes the attacks due by now, then counts down to the next clearing of the history.
    void Update() override;

private:
    static Engine::Ref<AttackManager> m_instance;
};

}  // namespace Vorbek::AttaskSystem
