/*
 * Kicks the object that the trigger volume has picked as lastTarget. OnTriggerStay picks it,
 * FixedUpdate drops it when it is too far away, and Update starts a kick on the button if
 * KickConditions holds. Kick then offers the target to five handlers, from human to prop, and the
 * first that recognises it deals the damage, sound or push its kind calls for. A finished kick
 * leaves isInKickState false, whichever way it ends.
 */
#include "game/combat/powers/SuperKick.h"

#include "game/camera/Controls.h"
#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/BodyPartDamageReciever.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/world/PseudoDynamicObject.h"
#include "game/city/npc/RagdollDamageReciever.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/ThrowController.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/hero/damage/WeaponNameList.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Human.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/RagdollWakeUper.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/DrivableMotorcycle.h"
#include "game/vehicles/drivers/DummyDriver.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

#include <cctype>
#include <string>

using Game::Enemy::HumanoidStatusNPC;
using Game::World::PseudoDynamicObject;

using Game::Enemy::BodyPartDamageReciever;
using Game::Enemy::RagdollDamageReciever;

using Game::Character::CharacterController::Human;
using Game::Character::CharacterController::RagdollState;
using Game::Character::CharacterController::WeaponNameList;

namespace Game::Character {

namespace {

using Game::GlobalComponent::TypeOfSound;

// "hips", or a rig's "mixamorig:Hips".
bool NamedHips(const std::string& name) {
    const std::size_t colon = name.rfind(':');
    // For "mixamorig:Hips" the colon is at 9, so bare is "Hips" and matches in any letter case;
    // "Hips_end" fails on its length.
    const std::string bare = colon == std::string::npos ? name : name.substr(colon + 1);
    if (bare.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (std::tolower(static_cast<unsigned char>(bare[i])) != "hips"[i]) return false;
    }
    return true;
}

}  // namespace

// The controllers are searched up the parents, so this object has to sit below the hero. The
// player comes from the interactions manager if it has one, otherwise from the parents too.
void SuperKick::Start() {
    animationController = GetComponentInParent<CharacterController::AnimationController>();
    if (auto* hub = Game::Character::CharacterController::PlayerInteractionsManager::Instance()) player = hub->Player();
    if (!player) player = GetComponentInParent<Game::Character::CharacterController::Player>();
    slowUpdateProc = Game::GlobalComponent::SlowUpdateProc([this] { EnableButton(); }, 1.0f);
    weaponController = GetComponentInParent<Game::Weapons::WeaponController>();
    throwController = GetComponentInParent<Game::Weapons::ThrowController>();
}

Game::Character::CharacterController::HitEntity* SuperKick::Hero() const { return player.Get(); }

bool SuperKick::KickConditions() const {
    const Game::Character::CharacterController::Player* hero = player.Get();
    if (!hero || !hero->isActiveAndEnabled() || hero->MoveToCar) return false;
    // The flags are gathered in different places: isAbleToKick by the trigger, isGrounded and
    // isEnoughClose in FixedUpdate, isEnoughStamina in Update. The timer must be below zero, not
    // just at it.
    return isAbleToKick && isGrounded && isEnoughStamina && isEnoughClose && kickTimer < 0.0f;
}

void SuperKick::EnableButton() {
    // The button is refreshed through slowUpdateProc and can lag behind the real state, which is
    // why Update asks KickConditions again at the press.
    if (Engine::GameObject* button = SuperKickButton.Get()) button->SetActive(KickConditions());
}

// Hides the button at once instead of waiting for the next refresh. kickTimer is left running, so
// stepping out of reach and back does not shorten the cooldown.
void SuperKick::Reset() {
    isAbleToKick = false;
    isInKickState = false;
    if (Engine::GameObject* button = SuperKickButton.Get()) button->SetActive(false);
    lastTarget = nullptr;
}

void SuperKick::FixedUpdate() {
    slowUpdateProc.ProceedOnFixedUpdate();
    const auto* controller = animationController.Get();
    const Game::Character::CharacterController::Player* hero = player.Get();
    // A swimming hero counts as off the ground, whatever the animation controller says.
    isGrounded = controller && controller->animOnGround && !(hero && hero->IsSwiming);
    if (Engine::GameObject* target = lastTarget.Get(); target && hero) {
        distance = Engine::Vector3::Distance(target->transform()->position(), hero->transform()->position());
        isEnoughClose = distance <= MaxKickDistance;
        // Clearing isAbleToKick lets OnTriggerStay pick a target again; while it is set, no other
        // object is considered.
        if (!isEnoughClose) {
            lastTarget = nullptr;
            isAbleToKick = false;
        }
    }
    // Runs on below zero, which is the ready state.
    kickTimer -= Engine::Time::deltaTime();
}

void SuperKick::Update() {
    Game::Character::CharacterController::Player* hero = player.Get();
    isEnoughStamina = hero && hero->stats.stamina.Current >= static_cast<float>(staminaForKick);
    if (Controls::GetButtonDown(SuperKickAxisName) && KickConditions()) {
        kickTimer = Cooldown;
        isInKickState = true;
        if (auto* controller = animationController.Get()) {
            if (Engine::Animator* animator = controller->MainAnimator()) animator->SetTrigger("DoAbility");
        }
        // The blow comes after a delay to meet the animation, and Kick reads lastTarget only then:
        // a target lost in between is not hit, though the cooldown and stamina were charged at the
        // press.
        Invoke("Kick", TimeOffsetForAnimation);
        hero->stats.stamina.SetAmount(-static_cast<float>(staminaForKick));
    }
    const auto* throwing = throwController.Get();
    const auto* weapons = weaponController.Get();
    // With the axe mode on and a melee weapon in hand, the fire button strikes at once. This path
    // asks neither KickConditions nor the cooldown and costs no stamina; Kick just needs a target.
    if (throwing && throwing->isAxe && weapons && dynamic_cast<Game::Weapons::MeleeWeapon*>(weapons->CurrentWeapon()) &&
        Controls::GetButtonDown(Controls::Fire)) {
        Kick();
    }
}

void SuperKick::OnTriggerStay(Engine::Collider& other) {
    // The first object keeps its place until it leaves or gets too far away, so several kickable
    // objects in the volume do not take turns.
    if (isAbleToKick) return;
    Engine::GameObject* object = other.gameObject();
    if (!KickableLayers.Contains(object->layer())) return;
    isAbleToKick = true;
    lastTarget = object;
    hitPosition = object->transform()->position();
    // A sprinting hero kicks by running into the target, without a press. The early return above
    // limits this to once for each time a target is picked.
    if (const Game::Character::CharacterController::Player* hero = player.Get(); hero && hero->IsSprinting()) Kick();
}

void SuperKick::OnTriggerExit(Engine::Collider& other) {
    // Other objects leaving the volume must not cancel the current target.
    if (other.gameObject() == lastTarget.Get()) Reset();
}

void SuperKick::PlaySound(int type) const {
    if (auto* sounds = Game::GlobalComponent::PointSoundManager::TryInstance())
        sounds->PlaySoundAtPoint(transform()->position(), static_cast<TypeOfSound>(type));
}

void SuperKick::Kick() {
    Engine::GameObject* target = lastTarget.Get();
    if (!target) {
        isInKickState = false;
        return;
    }
    hitPosition = target->transform()->position();
    // The mark is set from a forecast of the damage, before a handler deals it, so it is already
    // in place when OnHit runs.
    if (auto* entity = target->GetComponent<Game::Character::CharacterController::HitEntity>();
        entity && entity->DeadByDamage(kickDamage))
        entity->KilledByAbillity = WeaponNameList::SuperKick;
    // The order decides: an NPC's body part that also has a rigid body must be taken as an NPC,
    // not as a loose body. A handler returns false only before it has changed anything, so the
    // next one starts fresh.
    if (KickHuman(*target) || KickNpcPart(*target) || KickOwnBody(*target) || KickParentBody(*target) ||
        KickProp(*target))
        return;
    isInKickState = false;
}

bool SuperKick::KickHuman(Engine::GameObject& target) {
    auto* human = target.GetComponent<Human>();
    if (!human) return false;
    currentMultipler = multipliers.human;
    // Asked before OnHit, since the damage changes the health the answer rests on.
    const bool lethal = human->DeadByDamage(kickDamage);
    Engine::GameObject* ragdoll = nullptr;
    human->ReplaceOnRagdoll(!lethal, ragdoll, false);
    human->OnHit(Game::Character::CharacterController::DamageType::MeleeHit, Hero(), kickDamage, hitPosition, transform()->forward(), 0.0f);
    // ragdoll stays null if no replacement was made; then there is nothing to push, and the kick
    // state is closed here instead of in Push.
    Engine::RigidBody* body = ragdoll ? ragdoll->GetComponentInChildren<Engine::RigidBody>() : nullptr;
    if (body) Push(body, currentMultipler);
    else isInKickState = false;
    PlaySound(static_cast<int>(TypeOfSound::KickHumen));
    return true;
}

bool SuperKick::KickNpcPart(Engine::GameObject& target) {
    auto* part = target.GetComponent<BodyPartDamageReciever>();
    auto* npc = part ? dynamic_cast<HumanoidStatusNPC*>(part->RerouteEntity.Get()) : nullptr;
    if (!npc) return false;
    if (auto* brain = npc->GetComponentInParent<Game::Enemy::BaseNPC>()) {
        // The switch has to come first: the cast below looks at whichever controller is current,
        // and only a smart one can be given the hero as a target.
        brain->ChangeController(Game::Enemy::BaseNPC::NPCControllerType::Smart);
        if (auto* smart = dynamic_cast<Game::Enemy::SmartHumanoidController*>(brain->CurrentController())) {
            smart->AddTarget(Hero(), false);  // a primary target, not a secondary one
            smart->InitBackToDummyLogic();
        }
    }
    // Kick marks only an entity on the struck object itself; the NPC behind the body part is
    // marked here.
    if (npc->DeadByDamage(kickDamage)) npc->KilledByAbillity = WeaponNameList::Ability;
    // An NPC without a ragdoll skips the push but still takes the hit.
    if (npc->Ragdollable) {
        // The push of one physics step, as an impulse on the ragdoll's hips.
        const Engine::Vector3 push = (transform()->forward() * HorizontalPushForce + transform()->up() * VerticalPushForce) *
                                     multipliers.human * Engine::Time::fixedDeltaTime();
        npc->ReplaceOnRagdoll(true, push);
    }
    npc->OnHit(Game::Character::CharacterController::DamageType::MeleeHit, Hero(), kickDamage, hitPosition, transform()->forward(), 0.0f);
    PlaySound(static_cast<int>(TypeOfSound::KickHumen));
    isInKickState = false;
    return true;
}

bool SuperKick::KickOwnBody(Engine::GameObject& target) {
    auto* own = target.GetComponent<Engine::RigidBody>();
    if (!own) return false;
    // A ragdoll part with a damage receiver takes RagdollPartDamage instead of kickDamage, and
    // gets no push.
    if (auto* receiver = target.GetComponent<RagdollDamageReciever>()) {
        Engine::Transform* root = receiver->rootParent.Get();
        auto* wakeUp = root ? root->GetComponentInChildren<Game::Character::CharacterController::RagdollWakeUper>(true)
                            : nullptr;
        if (wakeUp && wakeUp->CurrentState != RagdollState::Ragdolled) wakeUp->SetRagdollWakeUpStatus(false);
        receiver->OnHit(Game::Character::CharacterController::DamageType::MeleeHit, Hero(), RagdollPartDamage, hitPosition, transform()->forward(), 0.0f);
        PlaySound(static_cast<int>(TypeOfSound::KickHumen));
        isInKickState = false;
        return true;
    }
    Engine::RigidBody* hips = nullptr;
    // Climbs from the struck part itself to the root and stops at the first hips that have a rigid
    // body.
    for (Engine::Transform* t = target.transform(); t && !hips; t = t->parent()) {
        auto* body = t->GetComponent<Engine::RigidBody>();
        if (body && NamedHips(t->name())) hips = body;
    }
    if (hips) {
        if (auto* wakeUp = hips->GetComponentInChildren<Game::Character::CharacterController::RagdollWakeUper>(true))
            wakeUp->DeInitRagdoll(true, true, true, 0);
        PlaySound(static_cast<int>(TypeOfSound::KickHumen));
    }
    // The hips take the push for the whole ragdoll. An object without hips is pushed itself, with
    // the same multiplier.
    Push(hips ? hips : own, multipliers.ragdoll);
    return true;
}

bool SuperKick::KickParentBody(Engine::GameObject& target) {
    Engine::Transform* parent = target.transform()->parent();
    // The search starts at the parent because KickOwnBody has already taken any target with its
    // own rigid body.
    auto* body = parent ? parent->GetComponentInParent<Engine::RigidBody>() : nullptr;
    if (!body) return false;
    if (auto* car = body->GetComponent<Game::Vehicle::DrivableCar>()) {
        for (const auto& wheel : car->wheels) {
            // Braked wheels would hold the car against the push.
            if (Engine::WheelCollider* w = wheel.Get()) w->SetBrakeTorque(0.0f);
        }
        currentMultipler = multipliers.car;
    } else if (auto* motorcycle = body->GetComponent<Game::Vehicle::DrivableMotorcycle>()) {
        // Only a motorcycle with an NPC rider falls over: the body is let go and the rider thrown off.
        if (Game::Vehicle::DummyDriver* rider = motorcycle->DummyDriver.Get()) {
            if (Engine::RigidBody* main = motorcycle->MainRigidbody()) main->SetConstraints(Engine::RigidbodyConstraints::None);
            rider->DropRagdoll(Hero(), motorcycle->transform()->up(), false, false, 0.0f);
            currentMultipler = multipliers.motorcycle;
        }
    }
    PlaySound(static_cast<int>(TypeOfSound::KickCar));
    Push(body, currentMultipler);
    return true;
}

bool SuperKick::KickProp(Engine::GameObject& target) {
    auto* prop = target.GetComponent<PseudoDynamicObject>();
    if (!prop) return false;
    prop->ReplaceOnDynamic();
    PlaySound(static_cast<int>(TypeOfSound::KickObj));
    // Looked up only after ReplaceOnDynamic: a prop with a rigid body beforehand would have gone
    // to KickOwnBody.
    if (auto* body = target.GetComponent<Engine::RigidBody>()) Push(body, multipliers.PDO);
    else isInKickState = false;
    return true;
}

Engine::Vector3 SuperKick::PushForce(const Engine::RigidBody& body, float multiplier) const {
    const Engine::Transform* kick = transform();
    // With IgnoreMass set, a body of mass 50 gets 50 times the force and so the same acceleration
    // as one of mass 1. Without it the force is equal for both, and the heavier one moves less.
    const float mass = IgnoreMass ? body.mass() : 1.0f;
    return (kick->forward() * HorizontalPushForce + kick->up() * VerticalPushForce) * mass * multiplier;
}

void SuperKick::Push(Engine::RigidBody* body, float multiplier) {
    if (body) {
        // The force acts one unit above the kick's position, not at the body's centre, so it can
        // also turn the body. It lasts a single physics step: 1000 N on 10 kg over 0.02 s adds 2
        // m/s.
        body->AddForceAtPosition(PushForce(*body, multiplier), transform()->position() + Engine::Vector3::up,
                                 Engine::ForceMode::Force);
        body->AddTorque(-transform()->up(), Engine::ForceMode::Force);
    }
    // Outside the check, so a call with no body ends the kick too.
    isInKickState = false;
}

}  // namespace Game::Character
