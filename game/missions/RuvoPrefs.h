#pragma once
// One integer preference key of a side mission (the fly missions' pass count). A stored value that is no whole
// number, or is negative, reads as 0 with one warning: a count below zero would pick no course at all.
#include <string>

namespace Game::Missions {

class RuvoPrefs {
public:
    std::string storageKey;

    explicit RuvoPrefs(std::string key) : storageKey(std::move(key)) {}

    // 0 when absent or damaged.
    int getPref();
    void setPref(int value);
    void addIncr(int amount);
    void addIncrOne() { addIncr(1); }

private:
    bool warned_ = false;
};

}  // namespace Game::Missions
