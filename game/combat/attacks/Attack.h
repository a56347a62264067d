#pragma once
// The timed attack system's parties and one scheduled blow. Only what a receiver needs exists so far; the
// manager, its stacks and the modifiers come with the combat subsystem.
#include "engine/core/DataAsset.h"

#include <functional>
#include <vector>

namespace Vorbek::AttaskSystem {

enum class AttackResult { Miss = 0, Damage = 1, Death = 2, Fail = 3 };

class Attack;
class AttackModifier;
class IAttackReceiver;

// A data asset that may change attacks on a receiver; no kind of it exists in the game.
class AttackProtector : public Engine::DataAsset {
public:
    virtual float PreProtection(const Attack& attack) = 0;
    virtual float PostProtection(const Attack& attack) = 0;
};

class IAttackSource {
public:
    virtual ~IAttackSource() = default;
    virtual bool CanAttack(IAttackReceiver* receiver) = 0;
    // The damage and modifiers of a new attack; may differ on each read.
    virtual float Damage() = 0;
    virtual std::vector<AttackModifier*> Modifiers() = 0;
    // Told the outcome of each of its attacks.
    virtual void ResultHandler(Attack& attack, AttackResult result) = 0;
};

class IAttackReceiver {
public:
    virtual ~IAttackReceiver() = default;
    virtual bool CanBeAttaked(IAttackSource* source) = 0;
    virtual std::vector<AttackProtector*> Protectors() const = 0;
    // Applies the attack and says what happened.
    virtual AttackResult ProcessDamage(Attack& attack) = 0;
};

class Attack {
public:
    using ValidateFunction = std::function<bool()>;

    float m_Damage = 0.0f;
    std::vector<AttackModifier*> m_ModifierCollection;
    ValidateFunction m_ValidateInvokeFunction;
    IAttackReceiver* m_Receiver = nullptr;
    IAttackSource* m_Source = nullptr;
    bool m_IsInvoked = false;

    Attack(float damage, IAttackReceiver* receiver, IAttackSource* source,
           std::vector<AttackModifier*> attackModifiers = {})
        : m_Damage(damage), m_ModifierCollection(std::move(attackModifiers)), m_Receiver(receiver), m_Source(source) {}

    float Damage() const { return m_Damage; }
    const std::vector<AttackModifier*>& Modifiers() const { return m_ModifierCollection; }
    IAttackReceiver* Receiver() const { return m_Receiver; }
    IAttackSource* Source() const { return m_Source; }
    bool IsInvoked() const { return m_IsInvoked; }
    bool IsValidateInvoke() const { return !m_ValidateInvokeFunction || m_ValidateInvokeFunction(); }
};

}  // namespace Vorbek::AttaskSystem
