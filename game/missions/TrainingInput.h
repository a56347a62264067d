#pragma once
// A training that closes only once the player has used the named controls long enough: the game keeps running
// and taps on the overlay do not close it. Use counts only while the input is in use and is kept on release.
#include "game/missions/TrainingBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game::Missions {

class TrainingInput : public TrainingBase {
    ENGINE_COMPONENT(TrainingInput)
public:
    struct TestAxis {
        // A virtual axis or button name.
        std::string AxisName;
        float HoldTime = 2.0f;
        // The axis counts in both directions.
        bool CanBeNegative = false;
        // Test a button instead of an axis.
        bool IsButton = false;
        float CurrentHoldTime = 0.0f;
        bool TestComplete = false;
    };

    std::vector<TestAxis> TestableAxis;

    std::string GetContinueMessage() const override;
    void StartTraining() override {}
    // Resets every test, then tells the manager.
    void EndTraining() override;
    void ClickOnPanel() override {}
    // Whether that input is in use this frame.
    static bool CheckUsedAxis(std::string_view name, bool canBeNegative, bool isButton);

    void Update() override;
};

}  // namespace Game::Missions
