/*
 * Drives the bicycle's animator from the controller's input and speed, and times the rider's
 * seating. Init locks the controls through the controller's crashed flag; the first Update that
 * finds the hero in a vehicle starts Seating, which unlocks them at its end. DeInit drops the
 * animator, after which Update does nothing.
 */
#include "game/vehicles/controllers/BikeAnimatorController.h"

#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/controllers/BikeController.h"

#include "engine/core/Time.h"

#include <cmath>

using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Vehicle {

void BikeAnimatorController::Init(Engine::Animator* bikeAnimator) {
    tweakingTimer = 0.0f;
    playerInteractionsManager = PlayerInteractionsManager::Instance();
    bikeController = GetComponent<BikeController>();
    animator = bikeAnimator;
    if (bikeAnimator) bikeAnimator->SetEnabled(true);
    // The controls stay locked until the rider sits.
    if (BikeController* bike = bikeController.Get()) bike->crashed = true;
}

void BikeAnimatorController::DeInit() {
    if (Engine::Animator* a = animator.Get()) {
        a->Rebind();
        a->SetEnabled(false);
    }
    animator = nullptr;
    // Cleared so that the next ride runs the seating again.
    sit = false;
    isTweaking = false;
}

void BikeAnimatorController::Update() {
    Engine::Animator* a = animator.Get();
    BikeController* bike = bikeController.Get();
    if (!a || !bike) return;
    const PlayerInteractionsManager* hub = playerInteractionsManager.Get();
    if (hub && hub->inVehicle && !sit) {
        sit = true;
        StartRoutine(Seating());
    }
    // Maps steering from -1..1 to 0..1: straight ahead gives 0.5, full left input of -1 gives 0.
    a->SetFloat(SteerParameter, (bike->steerInput + 1.0f) * 0.5f);
    // Truncation drops partial input: 0.9 gives 0, and only a full 1 or -1 gives a direction.
    a->SetInteger(DirectionParameter, static_cast<int>(std::trunc(bike->MotorInput)));
    // Scales speed so that maxSpeed gives 4: at 10 of 20 the parameter is 2. A zero maximum would
    // divide by zero, hence the test.
    a->SetFloat(SpeedParameter, bike->maxSpeed > 0.0f ? bike->Speed * maxAnimatorSpid / bike->maxSpeed : 0.0f);
    a->SetBool(ReversParameter, bike->reversing);
}

Engine::Routine BikeAnimatorController::Seating() {
    isTweaking = true;
    // Two frames longer than the tweaking time, so LateUpdate has normally ended that phase before
    // Enter is set.
    co_await Engine::WaitSeconds(tweakingTimeout + 2.0f * Engine::Time::deltaTime());
    if (Engine::Animator* a = animator.Get()) a->SetBool(EnterParameter, true);
    co_await Engine::WaitSeconds(TimeToSit);
    if (Engine::Animator* a = animator.Get()) a->SetBool(SitParameter, true);
    if (BikeController* bike = bikeController.Get()) bike->crashed = false;
}

void BikeAnimatorController::LateUpdate() {
    if (!isTweaking) return;
    // The blend of the hero's bones onto the seat pose, and the swap to the seat skeleton at its end, come with
    // his riding work; the timing is kept here.
    tweakingTimer += Engine::Time::deltaTime();
    if (tweakingTimer >= tweakingTimeout) {
        isTweaking = false;
        tweakingTimer = 0.0f;
    }
}

}  // namespace Game::Vehicle
