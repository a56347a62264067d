/*
 * Holds one blow from its creation to its single resolution. The shorter constructors delegate to
 * the longest one, and Invoke carries the receiver's answer to the source.
 */
#include "game/combat/attacks/Attack.h"

#include "game/combat/attacks/AttackStack.h"

namespace Vorbek::AttaskSystem {

Attack::Attack(float damage, IAttackReceiver* receiver, IAttackSource* source,
               std::vector<AttackModifier*> attackModifiers)
    : Attack(damage, {}, false, receiver, source, std::move(attackModifiers)) {}

Attack::Attack(float damage, ValidateFunction validateInvoke, IAttackReceiver* receiver, IAttackSource* source,
               std::vector<AttackModifier*> attackModifiers)
    : Attack(damage, std::move(validateInvoke), false, receiver, source, std::move(attackModifiers)) {}

Attack::Attack(float damage, ValidateFunction validateInvoke, bool invoked, IAttackReceiver* receiver,
               IAttackSource* source, std::vector<AttackModifier*> attackModifiers)
    : m_Damage(damage),
      m_ModifierCollection(std::move(attackModifiers)),
      m_ValidateInvokeFunction(std::move(validateInvoke)),
      m_Receiver(receiver),
      m_Source(source),
      m_IsInvoked(invoked) {}

// Members missing from this list take their header defaults, so invoking a copy reaches neither a
// receiver nor a source.
Attack::Attack(const Attack& attack) : m_Damage(attack.m_Damage), m_ModifierCollection(attack.m_ModifierCollection) {}

void Attack::Invoke() {
    if (m_IsInvoked) return;
    // Marked first: whatever the receiver or the source do in their calls, nobody hears of this attack twice.
    m_IsInvoked = true;
    // This stops only a blow whose source existed and was destroyed. A blow created with a null
    // source passes and can still hit its receiver.
    if (m_Source.IsGone()) return;
    AttackResult result = AttackResult::Fail;
    if (IsValidateInvoke()) {
        if (IAttackReceiver* receiver = Receiver()) result = receiver->ProcessDamage(*this);
    }
    // The source is looked up again because ProcessDamage may have destroyed it; the result is
    // then dropped.
    if (IAttackSource* source = Source()) source->ResultHandler(*this, result);
}

AttackWithTime::AttackWithTime(AttackPtr attack) : m_Attack(std::move(attack)), m_Time(AttackStack::GetCurrentTime()) {}

}  // namespace Vorbek::AttaskSystem
