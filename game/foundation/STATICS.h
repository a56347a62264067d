#pragma once
namespace Game::GlobalComponent {

// Build switches and the marker value of every "done" flag.
class STATICS {
public:
    // Every flag that means done, unlocked or collected is stored as this integer and tested for equality.
    static constexpr int uniquePrefKey = 7351;
    // Diagnostic messages to the engine log; off in the shipped game.
    static inline bool TESTING_PHASE = false;

    static bool ifEditor() { return false; }
    static bool verifyAds() { return true; }
    static bool skipCutscene() { return false; }
    static bool ifMobile() { return true; }
};

}  // namespace Game::GlobalComponent
