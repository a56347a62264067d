#pragma once
// The hero's looks in the preference store (plain integers): per look kind K (face 1, headgear 2, hair 3,
// costume 4) the chosen, equipped and second-equipped option, and per option I its unlock flag (10 = unlocked)
// and the rewarded videos watched for it; P (prefixKey) keeps several looks apart.
#include <string>

namespace Game::Shop {

class PP2 {
public:
    static constexpr const char* ruvoKey = "RUVO_KEY";
    static constexpr int UnlockedValue = 10;
    static inline int prefixKey = 0;

    static void set(int kind, int index);
    static int get(int kind);
    static void setEquip(int kind, int index);
    static int getEquipped(int kind);
    static void setSecondEquip(int kind, int index);
    static int getSecondEquipped(int kind);
    static void setItemUnlock(int kind, int index);
    static bool getItemUnlockStatus(int kind, int index);
    static int getItemWatchVideos(int kind, int index);
    static void incrItemWatchVideos(int kind, int index);
    static void setPrefixKey(int value) { prefixKey = value; }

    // "s" + P + "RUVO_KEY" + K, and so on.
    static std::string KindKey(const char* stem, int kind);
    static std::string OptionKey(const char* stem, int kind, int index);
};

}  // namespace Game::Shop
