/*
 * Measures how long each listed control is used and ends the training once all have reached their
 * hold time. EndTraining clears the progress, so the same training can be run again from zero.
 */
#include "game/missions/TrainingInput.h"

#include "game/camera/Controls.h"
#include "game/missions/TrainingManager.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Game::Missions {

using Game::Character::Controls;

std::string TrainingInput::GetContinueMessage() const { return "Try it yourself to continue"; }

void TrainingInput::EndTraining() {
    for (TestAxis& test : TestableAxis) {
        test.TestComplete = false;
        test.CurrentHoldTime = 0.0f;
    }
    if (TrainingManager* manager = TrainingManager::Instance()) manager->TrainingEnd();
}

bool TrainingInput::CheckUsedAxis(std::string_view name, bool canBeNegative, bool isButton) {
    if (isButton) return Controls::GetButton(name);
    const float value = Controls::GetAxis(name);
    return canBeNegative ? std::abs(value) > 0.0f : value > 0.0f;
}

void TrainingInput::Update() {
    const float dt = Engine::Time::deltaTime();
    for (TestAxis& test : TestableAxis) {
        if (test.TestComplete || !CheckUsedAxis(test.AxisName, test.CanBeNegative, test.IsButton)) continue;
        test.CurrentHoldTime += dt;
        // With a hold time of 2 s, 1.2 s of use, a release and another 0.8 s complete the test.
        if (test.CurrentHoldTime >= test.HoldTime) test.TestComplete = true;
    }
    // An empty list passes this check, so a training without tests ends at its first update.
    if (std::all_of(TestableAxis.begin(), TestableAxis.end(), [](const TestAxis& t) { return t.TestComplete; })) EndTraining();
}

}  // namespace Game::Missions
