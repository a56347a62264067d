#pragma once
// The world of a test that starts where the start scene leaves the player: the content registered, the
// first-run benchmark taken, and the counters' object the start scene makes, kept across scene loads.
#include "content/ContentRegistry.h"
#include "tests/content/BenchmarkDone.h"
#include "tests/support/TestWorld.h"

#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class MenuWorld : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        BenchmarkDone::Store();
        Engine::GameObject* info = CreateObject("PlayerInfo");
        Engine::DontDestroyOnLoad(info);
        money = info->AddComponent<Game::Character::PlayerInfoManager>();
    }

    Game::Character::PlayerInfoManager* money = nullptr;
};
