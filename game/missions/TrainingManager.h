#pragma once
// Training overlays. Only the profile reset's entry exists so far; completed with the missions subsystem.
class TrainingManager {
public:
    static constexpr const char* CompletedTrainingsKey = "CompletedTrainingsArray";
    // Clears the profile list of completed trainings.
    static void ClearCompletedTrainingsInfo();
};
