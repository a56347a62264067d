#pragma once
// Face of the missions for the floors below: the survival minutes, which attack modifiers grow with.
// The survival mode's clock on game time.

namespace Game::Missions {

class SurvivalTimer {
public:
    // Starts over when already running.
    static void Start();
    // The seconds run (0 when not started); the clock stops.
    static float Stop();
    // Seconds since the start; 0 while not started.
    static float CurrentTime();
    // Whole seconds since the start (rounded down); 0 while not started or before the start time.
    static int CurrentTimeToInt();

    static inline float StartedTime = 0.0f;
    static inline bool IsStarted = false;
};

}  // namespace Game::Missions
