/*
 * Drives the first-play tutorial step by step with injected axes, button presses and lethal hits,
 * and counts the analytics lines it writes. SetUp registers the scene and prepares a fresh
 * analytics folder; TearDown puts the shared flags and axes back. Visit must come before the other
 * steps, since it fills the hero and the tutorial that Fight and PlayTutorial use. Progress is
 * read from TutorialState, which the waits poll frame by frame.
 */
#pragma once
// The fixture of the tests that play the first-play tutorial in a "GamePlay" scene: a visit, the look and move
// input, the fights won by knocking the gang members down, the analytics lines.
#include "tests/support/AnalyticsFolder.h"
#include "tests/content/GamePlayWorld.h"

#include "game/foundation/GameFlowManagerExp.h"

#include "game/ads/analytics/GameUtils.h"
#include "game/city/npc/FactionsManager.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/missions/MEnemy_DCaller.h"
#include "game/missions/Tutorial_Manager.h"

#include "engine/services/Analytics.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>


class TutorialGamePlayWorld : public GamePlayWorld {
protected:
    static constexpr const char* kTutorialScene = "TutorialCity";

    void SetUp() override {
        GamePlayWorld::SetUp();
        Engine::SceneManager::RegisterSceneInSteps(kTutorialScene, [] { return Content::MakeGamePlaySteps({"traffic"}); });
        Engine::GameObject* info = CreateObject("PlayerInfo");
        // The object must outlive the scene load in Visit, which comes after SetUp.
        Engine::DontDestroyOnLoad(info);
        info->AddComponent<Game::Character::PlayerInfoManager>();
        analyticsDir = Engine::Testing::UseFreshAnalyticsFolder("tutorialgameplay");
        // A static flag shared by the whole process, so TearDown clears it again for the tests
        // that follow.
        Game::Ads::GameUtils::FIREBASE_INITIALIZED = true;
    }
    void TearDown() override {
        Game::Ads::GameUtils::FIREBASE_INITIALIZED = false;
        for (const char* axis : {"Horizontal_R", "Vertical_R"}) Engine::CrossPlatformInputManager::SetAxisZero(axis);
        GamePlayWorld::TearDown();
        // With an error code the removal does not throw on a file system error, so cleaning up
        // cannot fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(analyticsDir, ignored);
    }
    // The scene with the intro already seen (or not), half a second in.
    void Visit(const char* scene = kTutorialScene, bool introSeen = true) {
        // Set before the load, so the scene starts with it in place. Passing false leaves the
        // stored value as it is and does not clear it.
        if (introSeen) Game::GlobalComponent::GameFlowSt::setICutscene(1);
        Engine::SceneManager::LoadSceneImmediate(scene);
        RunFor(0.5);
        hero = Game::Character::CharacterController::PlayerManager::Instance()->Player.Get();
        auto* flow = Game::GlobalComponent::GameFlowManagerExp::instance();
        // Without a flow or a tutorial object the pointer ends up null, which the tests assert on
        // before they go on.
        Engine::GameObject* root = flow ? flow->tutorial.Get() : nullptr;
        tutorial = root ? root->GetComponent<Game::Missions::Tutorial_Manager>() : nullptr;
    }
    // The value is held for one frame and released for another, so the next input starts from a
    // neutral axis.
    void Axis(const char* name, float value) {
        Engine::CrossPlatformInputManager::SetAxis(name, value);
        Step();
        Engine::CrossPlatformInputManager::SetAxisZero(name);
        Step();
    }
    std::vector<Engine::GameObject*> Enemies() const {
        std::vector<Engine::GameObject*> out;
        for (auto* caller : Engine::Object::FindObjectsOfType<Game::Missions::MEnemy_DCaller>()) out.push_back(caller->gameObject());
        return out;
    }
    // The fight's gang members come, are knocked down by the hero, and are gone (their bodies taken back).
    void Fight(int expected, int nextState) {
        for (int i = 0; i < 400 && static_cast<int>(Enemies().size()) < expected; ++i) Step();
        const auto enemies = Enemies();
        ASSERT_EQ(static_cast<int>(enemies.size()), expected);
        for (Engine::GameObject* enemy : enemies) {
            auto* status = enemy->GetComponent<Game::Enemy::HumanoidStatusNPC>();
            ASSERT_NE(status, nullptr);
            // Ten times the maximum health, 1000 for a member with 100, so that one hit is enough.
            status->OnHit(Game::Character::CharacterController::DamageType::MeleeHit, hero, 10.0f * status->Health.Max,
                          enemy->transform()->position() + Engine::Vector3(0, 1, 0), Engine::Vector3::forward, 0.0f);
            Step();
        }
        // Compared with less-than, because the state may move past nextState within one frame.
        for (int i = 0; i < 1500 && tutorial->TutorialState < nextState; ++i) Step();
        ASSERT_GE(tutorial->TutorialState, nextState) << expected << " enemies";
    }
    // The whole tutorial as a player takes it, from the look pad to the rope.
    void PlayTutorial() {
        ASSERT_NE(tutorial, nullptr);
        // A negative state means the tutorial has not reached its first step, and input would come
        // too early.
        for (int i = 0; i < 100 && tutorial->TutorialState < 0; ++i) Step();
        Axis("Horizontal_R", 0.3f);
        Axis("Vertical", 0.6f);
        Fight(1, 4);
        Fight(3, 6);
        Fight(6, 8);
        Press("Sprint");
        Press("Jump");
        Press("ShootRope");
        ASSERT_EQ(tutorial->TutorialState, 11);
    }
    int Lines(const std::string& text) const {
        int n = 0;
        std::ifstream in(Engine::Analytics::filePath());
        // Counts lines and not occurrences: a line holding the text twice adds 1. A file that
        // cannot be opened gives 0.
        for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
        return n;
    }
    // An unset reference counts as not shown, and so does a control whose parent is hidden.
    bool Shown(const Engine::Ref<Engine::Transform>& t) const { return t.Get() && t->gameObject()->activeInHierarchy(); }

    std::filesystem::path analyticsDir;
    Game::Character::CharacterController::Player* hero = nullptr;
    Game::Missions::Tutorial_Manager* tutorial = nullptr;
};
