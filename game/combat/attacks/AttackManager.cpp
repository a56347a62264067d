/*
 * Creates attacks and resolves them when they fall due. Create files the same shared attack in a
 * history stack and a pending stack; Update empties the pending one as blows come due and wipes
 * the history at intervals.
 */
#include "game/combat/attacks/AttackManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Vorbek::AttaskSystem {

Engine::Ref<AttackManager> AttackManager::m_instance;

AttackManager* AttackManager::Instance() {
    // The reference reads null once the manager is destroyed, so the next call builds a new one.
    if (AttackManager* manager = m_instance.Get()) return manager;
    Engine::GameObject* holder = Engine::GameObject::Create("AttackManager");
    // Awake claims the instance.
    auto* manager = holder->AddComponent<AttackManager>();
    m_instance = manager;
    DontDestroyOnLoad(holder);
    return manager;
}

void AttackManager::Awake() {
    // While another manager is alive, a newly woken one leaves the instance unchanged.
    if (!m_instance.Get()) m_instance = this;
}

AttackManager::AttackPtr AttackManager::Create(IAttackReceiver* receiver, IAttackSource* source, float Time) {
    std::vector<AttackModifier*> modifiers;
    float damage = 0.0f;
    // Without a source the attack is still scheduled, with damage 0 and no modifiers.
    if (source) {
        modifiers = source->Modifiers();
        damage = source->Damage();
    }
    auto attack = std::make_shared<AttaskSystem::Attack>(damage, receiver, source, std::move(modifiers));
    AttackManager* manager = Instance();
    manager->AllAttackStack.Add(attack, Time);
    manager->NeedInvokeAttackStack.Add(attack, Time);
    return attack;
}

AttackManager::AttackPtr AttackManager::Create(IAttackReceiver* receiver, IAttackSource* source) {
    return Create(receiver, source, AttackStack::GetCurrentTime());
}

void AttackManager::Update() {
    for (const AttackPtr& attack : NeedInvokeAttackStack.GetAttacksBefore(Engine::Time::time())) {
        // Out of the pending stack first, so a receiver that throws cannot leave its blow due for ever.
        NeedInvokeAttackStack.Remove(attack.get());
        attack->Invoke();
    }
    Timer -= Engine::Time::deltaTime();
    if (Timer < 0.0f) {
        // Only the history is cleared; blows still pending keep their place and land on time.
        AllAttackStack.Clear();
        Timer = AutoClearTime;
    }
}

}  // namespace Vorbek::AttaskSystem
