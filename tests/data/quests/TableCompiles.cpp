// The exported quest table, included as the body of a function: it must build the list with the game's own
// classes (QUEST_TABLE names the exported file).
#include "game/quests/Qwest.h"
#include "game/quests/QwestTasks.h"

#include <limits>
#include <memory>
#include <vector>

using namespace Game::GlobalComponent::Qwest;
using Engine::Vector3;
using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::WeaponNameList;
using Game::Missions::ArenaTutorial;
using Game::Vehicle::VehicleList;
using Game::Vehicle::VehicleType;

std::vector<std::shared_ptr<Qwest>> ExportedTable() {
#include QUEST_TABLE
    return lstNewQwests;
}
