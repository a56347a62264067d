#pragma once
// Training overlays: the completed trainings, which a progress reset forgets.

namespace Game::Missions {

class TrainingManager {
public:
    static constexpr const char* CompletedTrainingsKey = "CompletedTrainingsArray";
    // Clears the profile list of completed trainings.
    static void ClearCompletedTrainingsInfo();
};

}  // namespace Game::Missions
