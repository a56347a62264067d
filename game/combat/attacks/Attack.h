#pragma once
// The timed attack system's parties and one scheduled blow. Anything can attack or be attacked through the two
// interfaces; the manager (AttackManager.h) invokes a blow once its time has passed.
#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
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

// One side of an attack. A party that is an engine object (an NPC's component, the hero's receiver) is held
// weakly and reads null once destroyed, so a blow scheduled before a scene change never reaches a dead object;
// any other party is its owner's to keep alive while its attacks are pending.
template <typename T>
class AttackParty {
public:
    AttackParty() = default;
    AttackParty(T* party) {  // NOLINT: stands in for the plain pointer
        if (auto* object = dynamic_cast<Engine::Object*>(party)) {
            object_ = object;
        } else {
            plain_ = party;
        }
    }

    T* Get() const { return object_.isAssigned() ? dynamic_cast<T*>(object_.Get()) : plain_; }
    operator T*() const { return Get(); }
    // It was an engine object, and that object is destroyed.
    bool IsGone() const { return object_.isAssigned() && !object_.Get(); }

private:
    Engine::Ref<Engine::Object> object_;
    T* plain_ = nullptr;
};

class Attack {
public:
    // Tested when the attack is invoked; none means the attack is always valid.
    using ValidateFunction = std::function<bool()>;
    // For users of the system; nothing here calls them.
    using AttackResultHandler = std::function<void(Attack& attack, AttackResult result)>;
    using DamageHandler = std::function<AttackResult(float damage)>;

    float m_Damage = 0.0f;
    std::vector<AttackModifier*> m_ModifierCollection;
    ValidateFunction m_ValidateInvokeFunction;
    AttackParty<IAttackReceiver> m_Receiver;
    AttackParty<IAttackSource> m_Source;
    bool m_IsInvoked = false;

    Attack(float damage, IAttackReceiver* receiver, IAttackSource* source,
           std::vector<AttackModifier*> attackModifiers = {});
    Attack(float damage, ValidateFunction validateInvoke, IAttackReceiver* receiver, IAttackSource* source,
           std::vector<AttackModifier*> attackModifiers);
    Attack(float damage, ValidateFunction validateInvoke, bool invoked, IAttackReceiver* receiver,
           IAttackSource* source, std::vector<AttackModifier*> attackModifiers);
    // Damage and modifiers only: the copy has no parties, no validation and is not invoked.
    explicit Attack(const Attack& attack);
    Attack& operator=(const Attack&) = delete;

    float Damage() const { return m_Damage; }
    const std::vector<AttackModifier*>& Modifiers() const { return m_ModifierCollection; }
    // Null when there is none, or when it was destroyed.
    IAttackReceiver* Receiver() const { return m_Receiver.Get(); }
    IAttackSource* Source() const { return m_Source.Get(); }
    bool IsInvoked() const { return m_IsInvoked; }
    bool IsValidateInvoke() const { return !m_ValidateInvokeFunction || m_ValidateInvokeFunction(); }

    // Resolves the attack once: the receiver's answer (Fail without a receiver or when the validation says
    // no) goes to the source. An attack whose source was destroyed is dropped: no blow lands.
    void Invoke();
};

// An attack with the time it is due.
class AttackWithTime {
public:
    using AttackPtr = std::shared_ptr<AttaskSystem::Attack>;

    AttackWithTime(AttackPtr attack, float time) : m_Attack(std::move(attack)), m_Time(time) {}
    // Due at the current physics step.
    explicit AttackWithTime(AttackPtr attack);

    const AttackPtr& Attack() const { return m_Attack; }
    float Time() const { return m_Time; }

    AttackPtr m_Attack;
    float m_Time = 0.0f;
};

}  // namespace Vorbek::AttaskSystem
