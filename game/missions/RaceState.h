#pragma once
// Face of the missions for the floors below: the state a street race is in.
namespace Game::Missions {

enum class RaceState { BeforeStart = 0, Start = 1, Race = 2, Finish = 3 };

}  // namespace Game::Missions
