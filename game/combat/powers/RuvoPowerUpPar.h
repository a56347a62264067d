#pragma once
// Base of the hero power-ups that HeroRuvoPowerUps runs one at a time. A power-up runs from powerUpStarted to
// powerUpEnded; the laser and the wave do so for a timed run, which an interruption cancels (its end must not
// later end whatever runs then).
#include "game/combat/powers/ZsAttack.h"

#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <string>

namespace Game::Character::CharacterController {

using gpVoidEvent = Engine::Event<>;

enum class RuvoBodyPart;

class RuvoPowerUpPar : public Engine::Behaviour {
    ENGINE_COMPONENT(RuvoPowerUpPar)
public:
    enum class pu_effectInitOpt { withDamage = 0, animEvent = 1 };
    enum class pu_effectEn { enable = 0, createInstance = 1 };

    bool powerUpInProgress = false;
    ZsAttack attackProp;
    gpVoidEvent startEvent;
    gpVoidEvent endEvent;

    bool powerUpEnableStatus() const { return powerUpInProgress; }

    virtual void Init() {}
    virtual void animEventMsg(const std::string& msg) { (void)msg; }
    virtual void animEffectMsg(const std::string& msg) { (void)msg; }
    // Ends it now, without its pending timed end (a hard landing, the ragdoll).
    virtual void Interrupt();

    void powerUpStarted();
    void powerUpEnded();

    // The hero bound by the manager; none without one.
    Engine::Transform* Player() const;
    Engine::Transform* getHumanBodyBone(Engine::HumanBodyBones bone) const;
    Engine::Transform* getHumanBodyPart(RuvoBodyPart part) const;

protected:
    // powerUpStarted, `seconds` of game time, powerUpEnded; started only when it is not running.
    void StartTimedRun(float seconds);

private:
    Engine::Routine TimedRun(float seconds);
    Engine::RoutineHandle timedRun_;
};

// The slot that does nothing: it never runs and never ends.
class Thunder_PowerUp : public RuvoPowerUpPar {
    ENGINE_COMPONENT(Thunder_PowerUp)
};

}  // namespace Game::Character::CharacterController
