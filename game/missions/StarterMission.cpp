/*
 * Registers the mission's steps in the message table under their names, so that a message can call
 * them.
 */
#include "game/missions/StarterMission.h"

namespace Game::Missions {

void StarterMission::DeclareMessages(Engine::MessageTable& table) {
    table.Add("ActiveStatement", &StarterMission::ActiveStatement);
    table.Add("GoToPoliceStation", &StarterMission::GoToPoliceStation);
    table.Add("CompleteMission", &StarterMission::CompleteMission);
}

}  // namespace Game::Missions
