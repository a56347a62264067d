#pragma once
// The fixture of the tests that drive on the roads of "GamePlay": the scene "GamePlayRoads" with its navigation
// mesh but without the traffic, and without the heavy vehicles parked on the street the chases take (nor the
// campaign's missions, intro and tutorial).
#include "content/ContentRegistry.h"
#include "content/city/CityGenerator.h"
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "tests/support/TestWorld.h"

#include "game/vehicles/Autopilot.h"

#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/core/Time.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/foundation/GameFlowSt.h"

#include <cmath>

class GamePlayRoadsWorld : public Engine::Testing::TestWorld {
protected:
    static constexpr const char* kScene = "GamePlayRoads";

    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        // Without the zone missions: a hero put down near the first zone would start its waves, whose gangs come for him.
        // Without the campaign's scene objects, intro and tutorial either (see LoadRoads), nor the trainings (the
        // get-in training would pause play when a car stops beside the hero).
        Engine::SceneManager::RegisterSceneInSteps(kScene, [] {
            return Content::MakeGamePlaySteps({"traffic", "heavy vehicles", "zone missions", "scene objects", "intro", "tutorial", "trainings"});
        });
    }
    void TearDown() override {
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
    }
    // A first visit without the intro and the tutorial (they would hold the city around the start): the flow is
    // told of their ends 3 s and 6 s in, as short ones would, and regular play puts the hero on the spawn point
    // nearest to where the test has put him meanwhile (the chases end beside him there).
    void LoadRoads() {
        Engine::SceneManager::LoadSceneImmediate(kScene);
        loadedAt_ = Engine::Time::timeAsDouble();
    }
    void BeforeFrame() override {
        using Game::GlobalComponent::GameFlowSt;
        auto* flow = Game::GlobalComponent::GameFlowManagerExp::instance();
        if (!flow || loadedAt_ < 0.0) return;
        const double since = Engine::Time::timeAsDouble() - loadedAt_;
        if (since >= 3.0 && GameFlowSt::getICutscene() < 1) flow->cutsceneEndOrSkip();
        if (since >= 6.0 && GameFlowSt::getTutorial() < 1) {
            GameFlowSt::incTutorial();
            flow->tutorialEnd();
        }
    }
    double loadedAt_ = -1.0;
    // The lane centre (z) across the street from the parked row whose first spot is `kerb`: the chases' lane.
    static float FarLane(const Engine::Vector3& kerb) {
        const Content::City::CityLayout layout = Content::City::CityGenerator::Generate();
        const float half = Content::City::CityMetrics::LaneWidth * 0.5f;
        for (const auto& street : layout.eastWest)
            if (std::abs(street.coordinate + street.halfWidth() - half - kerb.z) < 0.01f) return street.coordinate - street.halfWidth() + half;
        return kerb.z;
    }
    // Distance on the ground plane.
    static float Flat(const Engine::Vector3& a, const Engine::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
    // Runs the game in half-second turns while the chase goes on, at most `limit` seconds; the time it took.
    double RunWhileChasing(const Game::Vehicle::Autopilot& autopilot, double limit) {
        double t = 0.0;
        while (autopilot.isWorking && t < limit) {
            RunFor(0.5);
            t += 0.5;
        }
        return t;
    }
};
