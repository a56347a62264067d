/*
 * Readies a pooled car model when it is taken and restores it on return: Init paints the body,
 * DeInit copies the template's transforms over the animated parts. Between the two, CarSpecific
 * also runs the FlipCheck routine, started and stopped through flipRoutine, with flipStart as the
 * shared mark that it is running.
 */
#include "game/vehicles/VehicleSpecific.h"

#include "game/foundation/PoolManager.h"
#include "game/foundation/Utils.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/math/Mathf.h"

#include <cmath>

using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Vehicle {

void CarParts::PaintLikeHeroVehicle() {
    if (BodyRenderers.empty()) return;
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    if (DrivableVehicle* vehicle = hub ? hub->LastDrivableVehicle.Get() : nullptr) vehicle->ChangeBodyColor(BodyRenderers);
}

void CarParts::ResetAnimatedParts(const Engine::GameObject& self, const CarParts* templateParts) {
    (void)self;
    Engine::Animator* mine = CarAnimator.Get();
    Engine::Animator* rest = templateParts ? templateParts->CarAnimator.Get() : nullptr;
    if (mine && rest) Game::GlobalComponent::Utils::CopyTransforms(rest->transform(), mine->transform());
}

namespace {

// The template of a pooled copy, as the pool knows it.
template <typename Parts>
const Parts* TemplateOf(Engine::GameObject* copy) {
    // Null when there is no pool, no known template or no such component on it; ResetAnimatedParts
    // then leaves the pose alone.
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    Engine::GameObject* prefab = pools ? pools->PrefabOf(copy) : nullptr;
    return prefab ? prefab->GetComponent<Parts>() : nullptr;
}

}  // namespace

void CarSpecific::Init() {
    PaintLikeHeroVehicle();
    flipRoutine(true);
}

void CarSpecific::DeInit() {
    flipRoutine(false);
    ResetAnimatedParts(*gameObject(), TemplateOf<CarSpecific>(gameObject()));
}

void CarSpecific::flipRoutine(bool value) {
    // Asking for the present state does nothing, which keeps a second FlipCheck from running
    // beside the first.
    if (value == flipStart) return;
    if (value) {
        StartRoutine(FlipCheck());
    } else {
        // A stopped routine cannot clear its own flag, and a set flag would block the next start.
        flipStart = false;
        StopAllRoutines();
    }
}

Engine::Routine CarSpecific::FlipCheck() {
    flipStart = true;
    co_await Engine::WaitSeconds(FlipCheckPeriod);
    while (true) {
        if (!vehicleTransform.Get()) {
            if (auto* vehicle = GetComponentInParent<DrivableVehicle>(true)) vehicleTransform = vehicle->transform();
        }
        Engine::Transform* vehicle = vehicleTransform.Get();
        if (!vehicle) {
            flipStart = false;
            co_return;
        }
        // With unit vectors this is -1 upright, 0 on the side and 1 fully upside down.
        downDotValue = Engine::Vector3::Dot(vehicle->up(), Engine::Vector3::down);
        if (downDotValue > RoofDot) {
            co_await Engine::WaitSeconds(FlipConfirmWait);
            // The second reading passes over a car that is only rolling through; the reference is
            // read again because the vehicle may have gone during the wait.
            if (Engine::Transform* still = vehicleTransform.Get();
                still && Engine::Vector3::Dot(still->up(), Engine::Vector3::down) > RoofDot) {
                // Heading from where the nose points (an Euler read of a car on its roof may turn it round).
                const Engine::Vector3 nose = still->localRotation() * Engine::Vector3::forward;
                // A nose along +z gives 0 degrees, along +x 90. Pitch and roll are then dropped
                // and the heading kept.
                const float heading = std::atan2(nose.x, nose.z) * Engine::Mathf::Rad2Deg;
                still->SetLocalEulerAngles({0.0f, heading, 0.0f});
            }
        }
        co_await Engine::WaitSeconds(FlipCheckPeriod);
    }
}

void CarSpecificZ2::Init() { PaintLikeHeroVehicle(); }

void CarSpecificZ2::DeInit() { ResetAnimatedParts(*gameObject(), TemplateOf<CarSpecificZ2>(gameObject())); }

}  // namespace Game::Vehicle
