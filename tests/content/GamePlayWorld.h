#pragma once
// The fixture of the tests that play in "GamePlay" without its traffic and navigation mesh (the scene
// "GamePlayCity": the city, the camera, the HUD, the hero and his managers); the registrations of the
// navigation go with the test.
#include "content/ContentRegistry.h"
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "tests/support/TestWorld.h"

#include "engine/core/SceneManager.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/navigation/NavMesh.h"

class GamePlayWorld : public Engine::Testing::TestWorld {
protected:
    static constexpr const char* kScene = "GamePlayCity";

    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        Engine::SceneManager::RegisterSceneInSteps(kScene, [] { return Content::MakeGamePlaySteps({"traffic", "navigation"}); });
    }
    void TearDown() override {
        for (const char* axis : {"Horizontal", "Vertical"}) Engine::CrossPlatformInputManager::SetAxisZero(axis);
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
    }
    static void LoadCity() { Engine::SceneManager::LoadSceneImmediate(kScene); }
    // A tap of a virtual button: down for one frame, up the next.
    void Press(const char* button) {
        Engine::CrossPlatformInputManager::SetButtonDown(button);
        Step();
        Engine::CrossPlatformInputManager::SetButtonUp(button);
        Step();
    }
};
