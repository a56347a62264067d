#pragma once
// The zone missions' settings for the whole run: the campaign's mode name and the number of cleared missions.
#include <string>

namespace Game::Missions {

class ST_GameManager {
public:
    static ST_GameManager& Instance();

    // The random-offer strategy; nothing sets it.
    bool useRandomLevelStrategy = false;
    int totalMissions = 17;
    int mission_reward = 1;
    // Cleared zone missions, which is also the index of the next zone on offer.
    int mission_no = 0;
    // The prefix of every zone's done key, and what the menu's stored mode must contain for missions to run.
    std::string modeType = "Compaign";
    int controllerType = 0;
    bool isNext = false;
    bool isAppOpenAd = false;
    static int uniqueKey;

    // The game's store page.
    static std::string rateUsLink();
    static std::string privacyLink() { return {}; }
};

}  // namespace Game::Missions
