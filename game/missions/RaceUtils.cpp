/*
 * Small stateless helpers for the race: a control switch, the checkpoint mark and the turning of
 * the grid.
 */
#include "game/missions/RaceUtils.h"

#include "game/interface/hud/UIMarkManager.h"
#include "game/vehicles/controllers/VehicleController.h"

namespace Game::Missions {

void RaceUtils::BlockVehicleControl(Game::Vehicle::VehicleController* controller, bool block) {
    // The controller's initialised flag serves as the switch, so unblocking sets it to true.
    if (controller) controller->IsInitialized = !block;
}

void RaceUtils::RefreshCheckPointArrow(Engine::Transform* target, bool activate) {
    auto* marks = Game::UI::UIMarkManager::Instance();
    if (!marks) return;
    marks->TargetStaticMark(target);
    marks->ActivateStaticMark(activate);
}

std::vector<Engine::Vector3>& RaceUtils::CalculateGridAdvanced(std::vector<Engine::Vector3>& offsets,
                                                               const Engine::Quaternion& rotation) {
    // The offsets are overwritten, so a second call on the same list adds a second turn.
    for (Engine::Vector3& offset : offsets) offset = rotation * offset;
    return offsets;
}

}  // namespace Game::Missions
