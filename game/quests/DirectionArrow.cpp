/*
 * On each physics step the arrow takes its target from the quest hub and its anchor from the hero
 * or his vehicle. Without a target or a hero it hides and skips the rest; otherwise it moves first
 * and turns afterwards, so that it aims from its new place.
 */
#include "game/quests/DirectionArrow.h"

#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/quests/Qwest.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::GlobalComponent::Qwest {

void DirectionArrow::Start() {
    PlayerInteractionsManager* players = PlayerInteractionsManager::Instance();
    Game::Character::CharacterController::Player* hero = players ? players->Player() : nullptr;
    RefreshShift(hero ? hero->NPCShootVectorOffset() : Engine::Vector3());
}

void DirectionArrow::ShowModel(bool show) {
    Engine::Transform* self = transform();
    // Only the children are switched; the arrow's own object stays active so that FixedUpdate can
    // show them again.
    for (int i = 0; i < self->childCount(); ++i) {
        Engine::GameObject* model = self->GetChild(i)->gameObject();
        if (model->activeSelf() != show) model->SetActive(show);
    }
}

void DirectionArrow::FixedUpdate() {
    Qwest* marked = GameEventManager::HasInstance() ? GameEventManager::Instance().MarkedQwest : nullptr;
    Engine::Transform* target = marked ? marked->GetQwestTarget() : nullptr;
    PlayerInteractionsManager* players = PlayerInteractionsManager::Instance();
    Game::Character::CharacterController::Player* hero = players ? players->Player() : nullptr;
    if (!target || !hero) {
        ShowModel(false);
        return;
    }
    ShowModel(true);
    Engine::Transform* self = transform();
    const Engine::Vector3 bob = self->forward() * (std::cos(animValue) * AmpValue);
    Engine::Vector3 position = hero->transform()->position() + currShift + bob;
    Vehicle::DrivableVehicle* vehicle = players->LastDrivableVehicle.Get();
    if (players->IsDrivingAVehicle() && vehicle && vehicle->VehicleSpecificPrefab) {
        position = vehicle->transform()->TransformPoint(vehicle->VehicleSpecificPrefab->ArrowPosOffset) + bob;
    } else if (Engine::Transform* hips = hero->GetRagdollHips()) {
        const Engine::Vector3 goal = hips->position() + Shift + bob;
        // A step of 0.02 s gives 0.1, a tenth of the remaining way; the clamp keeps a long step
        // from overshooting the goal.
        const float t = std::clamp(5.0f * Engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
        position = self->position() + (goal - self->position()) * t;
    }
    self->SetPosition(position);
    self->LookAt(target);
    animValue += AnimSpeed;
    // The cosine is -1 at both ends, so the wrap hardly shows: at 0.4 a step, 3.2 becomes -pi.
    if (animValue > std::numbers::pi_v<float>) animValue = -std::numbers::pi_v<float>;
}

}  // namespace Game::GlobalComponent::Qwest
