#pragma once
// "GamePlay" with its quest hub for the quest scene tests: the player's counters the rewards go to, and waits
// that let the quests' dialogs (which stop the clock while they show) play out.
#include "tests/content/GamePlayWorld.h"

#include "game/foundation/PlayerInfoManager.h"
#include "game/quests/story/DialogManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <functional>

class QuestsGamePlayWorld : public GamePlayWorld {
protected:
    void SetUp() override {
        GamePlayWorld::SetUp();
        Engine::GameObject* info = CreateObject("PlayerInfo");
        Engine::DontDestroyOnLoad(info);
        info->AddComponent<Game::Character::PlayerInfoManager>();
    }
    // Plays until the condition holds, at most 3 s of game time.
    bool PlayUntil(const std::function<bool()>& done) {
        const double start = Engine::Time::timeAsDouble();
        for (int frame = 0; frame < 5000 && Engine::Time::timeAsDouble() - start < 3.0; ++frame) {
            Step();
            if (done()) return true;
        }
        return false;
    }
    void SitOutDialogs() {
        for (int frame = 0; frame < 5000 && Game::DialogSystem::DialogManager::Instance().Playing(); ++frame) Step();
    }
};
