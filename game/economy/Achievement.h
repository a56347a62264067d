#pragma once
// An achievement: a long-term goal, a component under the quest hub that hears the hub's game events. Its
// progress record (done, counter, target) is stored under its name; when its goal is met it completes itself:
// done, out of the hub's active list, stored, announced with a pop-up and a sound, and paid.
#include "game/quests/GameEventManager.h"
#include "game/quests/UniversalReward.h"

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>

namespace Game::Items {

class Achievement : public Engine::Behaviour, public Game::GlobalComponent::Qwest::IEvent {
    ENGINE_COMPONENT(Achievement)
public:
    struct SaveLoadAchievmentStruct {
        bool isDone = false;
        int achiveCounter = 0;
        int achiveTarget = 0;
        SaveLoadAchievmentStruct() = default;
        SaveLoadAchievmentStruct(bool done, int counter, int target)
            : isDone(done), achiveCounter(counter), achiveTarget(target) {}
        friend bool operator==(const SaveLoadAchievmentStruct&, const SaveLoadAchievmentStruct&) = default;
    };
    static constexpr const char* UnlockedHeader = "Achievment unlocked";

    std::string achievementName = "NoNameAchievment";
    std::string achievementDiscription = "NoNameAchievment";
    std::shared_ptr<Engine::Sprite> achievementPicture;
    SaveLoadAchievmentStruct achiveParams;
    Game::GlobalComponent::Qwest::UniversalReward Rewards;

    // The fresh record: not done, 0 of 0.
    virtual void Init();
    virtual void SaveAchiev();
    // The stored record (the current one when none is stored); on an error the fresh record, stored at once.
    virtual void LoadAchiev();
    virtual void AchievComplite();
    // Not raised by anything.
    virtual void BuyItemEvent(Game::Items::GameItem* item) { (void)item; }

protected:
    // Reads the stored record into achiveParams; false (and nothing changed) when it cannot be read.
    bool ReadRecord();
};

BOOST_DESCRIBE_STRUCT(Achievement::SaveLoadAchievmentStruct, (), (isDone, achiveCounter, achiveTarget))

}  // namespace Game::Items
