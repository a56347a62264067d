// How full the city is, on the engine's debug panel: live NPCs, cars (traffic and parked) and physics bodies,
// so that a report can say what ran when a frame was slow. Counted only while the panel is drawn.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "game/city/npc/BaseNPC.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/Object.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/DebugPanels.h"

namespace Content {

namespace {

template <typename T>
int Live() {
    return static_cast<int>(Engine::Object::FindObjectsOfType<T>().size());
}

}  // namespace

bool BuildPopulationCountersStep(GamePlayBuild&) {
    Engine::DebugPanels::SetCounter("NPCs", &Live<Game::Enemy::BaseNPC>);
    Engine::DebugPanels::SetCounter("cars", &Live<Game::Vehicle::DrivableVehicle>);
    Engine::DebugPanels::SetCounter("bodies", &Live<Engine::RigidBody>);
    return true;
}

}  // namespace Content
