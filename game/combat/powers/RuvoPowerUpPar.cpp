/*
 * Runs the life of a power-up and answers its questions about the hero through the manager. A
 * timed run goes from powerUpStarted over a wait to powerUpEnded, and Interrupt reaches the same
 * end early by stopping the routine.
 */
#include "game/combat/powers/RuvoPowerUpPar.h"

#include "game/combat/powers/HeroRuvoPowerUps.h"
#include "game/combat/powers/RuvoBodyRefs.h"

namespace Game::Character::CharacterController {

void RuvoPowerUpPar::powerUpStarted() {
    powerUpInProgress = true;
    startEvent.Invoke();
}

void RuvoPowerUpPar::powerUpEnded() {
    // The flag drops before the listeners are told, so one that calls StartTimedRun from endEvent
    // is not turned away.
    powerUpInProgress = false;
    endEvent.Invoke();
    if (HeroRuvoPowerUps* manager = HeroRuvoPowerUps::instance()) manager->powerUpEndedFunc();
}

void RuvoPowerUpPar::Interrupt() {
    StopRoutine(timedRun_);
    timedRun_ = {};
    powerUpEnded();
}

void RuvoPowerUpPar::StartTimedRun(float seconds) {
    // A call during a run neither restarts nor lengthens it: with 5 s asked for, a second call
    // after 3 s changes nothing.
    if (powerUpInProgress) return;
    timedRun_ = StartRoutine(TimedRun(seconds));
}

Engine::Routine RuvoPowerUpPar::TimedRun(float seconds) {
    powerUpStarted();
    co_await Engine::WaitSeconds(seconds);
    // Cleared before the end is announced; cleared afterwards, it could wipe the handle of a run
    // that a listener has just started.
    timedRun_ = {};
    powerUpEnded();
}

Engine::Transform* RuvoPowerUpPar::Player() const {
    const HeroRuvoPowerUps* manager = HeroRuvoPowerUps::instance();
    return manager ? manager->player.Get() : nullptr;
}

Engine::Transform* RuvoPowerUpPar::getHumanBodyBone(Engine::HumanBodyBones bone) const {
    const HeroRuvoPowerUps* manager = HeroRuvoPowerUps::instance();
    const RuvoBodyRefs* refs = manager ? manager->bodyRefs.Get() : nullptr;
    return refs ? refs->getHumanBodyBone(bone) : nullptr;
}

Engine::Transform* RuvoPowerUpPar::getHumanBodyPart(RuvoBodyPart part) const {
    const HeroRuvoPowerUps* manager = HeroRuvoPowerUps::instance();
    const RuvoBodyRefs* refs = manager ? manager->bodyRefs.Get() : nullptr;
    return refs ? refs->getBodyPartRef(part) : nullptr;
}

}  // namespace Game::Character::CharacterController
