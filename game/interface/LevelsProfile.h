#pragma once
// The per-level records in the profile: a level's stars and whether it can be played. Winning a level writes its
// record and opens the next; the level select reads them. Levels are numbered from 1.
#include <string>
#include <string_view>

namespace Game::UI {

class LevelInfo {
public:
    int StarsCount() const { return _starsCount; }
    void SetStarsCount(int stars) { _starsCount = stars; }
    bool IsAvailable() const { return _isAvailable; }
    void SetIsAvailable(bool available) { _isAvailable = available; }

private:
    int _starsCount = 0;
    bool _isAvailable = false;
};

class LevelsProfile {
public:
    static constexpr const char* LevelInfo_isAvaiable = "LevelInfo.isAvaiable";
    static constexpr const char* LevelInfo_StarsCount = "LevelInfo.StarsCount";

    // A stored value that is missing, of another kind or a negative star count reads as its default (not
    // available, 0 stars), which is written back; a damaged one is logged.
    static LevelInfo GetLevelInfo(int level);
    static void SetLevelInfo(int level, const LevelInfo& info);
    // "LevelInfo_3_" + part for level 3.
    static std::string GetLevelId(int level, std::string_view part);
};

}  // namespace Game::UI
