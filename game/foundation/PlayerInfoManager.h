#pragma once
// The player's ten counters (money, gems, experience, level, VIP level, upgrade points, four lifetime totals),
// each with bounds, a VIP bonus rate and a save step, kept in the profile store under "<Counter>PlayerInfo".
// One manager lives across scenes; the static properties reach it.
#include "game/foundation/Hook.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Game::Character {

enum class PlayerInfoType {
    Money = 0,
    Gems = 1,
    Experience = 2,
    LvL = 3,
    VipLvL = 4,
    UpgradePoints = 5,
    AllReceivedGems = 6,
    TotalReceivedMoney = 7,
    TotalSpentMoney = 8,
    TotalTimeInGame = 9,
};
BOOST_DESCRIBE_ENUM(PlayerInfoType, Money, Gems, Experience, LvL, VipLvL, UpgradePoints, AllReceivedGems,
                    TotalReceivedMoney, TotalSpentMoney, TotalTimeInGame)

class PlayerInfoManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PlayerInfoManager)
public:
    class InfoItem {
    public:
        int minValue = 0;
        int maxValue = 1000000;
        float vipMultipler = 1.0f;
        int changeToSave = 1;
        int currentValue = 0;
        int lastSavedValue = 0;
        int lastValueChange = 0;

        InfoItem() = default;
        InfoItem(int startValue, int minimum, int maximum, float vipMultiplier, int saveStep);
        // A fresh item with another's bounds, multiplier, step and value; its value counts as written.
        static InfoItem CopyOf(const InfoItem& other);

        int Value() const { return currentValue; }
        // Adds amount (raised by the VIP bonus when asked), records the change as asked and clamps; no wrap.
        void ChangeCurrentValue(int amount, bool useVipMultipler);
        void ChangeCurrentValue(std::int64_t amount, bool useVipMultipler, int vipLevel);
    };

    using OnInfoValueChanged = Engine::Delegate<int>;

    static constexpr int UniversalMaxValue = 1000000;
    static constexpr int MoneyMaxValue = 2147000000;
    static constexpr int VipLvLmaxValue = 10;
    static constexpr int LevelMaxValue = 50;
    static constexpr float MoneyVipMultipler = 10.0f;
    static constexpr float ExpVipMultipler = 20.0f;
    static constexpr const char* SavedInfoSubstring = "PlayerInfo";

    // The counters' default rows; counters missing here take InfoItem's defaults.
    static const std::map<PlayerInfoType, InfoItem>& ItemDefaultValues();
    // Kept by a profile reset.
    static const std::vector<PlayerInfoType>& NotClearedInfo();
    // The profile name of a counter ("MoneyPlayerInfo").
    static std::string SaveKey(PlayerInfoType type);

    // The registered manager, or null.
    static PlayerInfoManager* Instance();

    // Lent by the in-game interface: the event its pause panel raises when it opens (null without one).
    static inline GlobalComponent::Hook<Engine::Event<>*()> PausePanelOpened;
    // Lent by the hero: what he gives up before the counters are saved at quit (the default weapons' hold).
    static inline GlobalComponent::Hook<void()> BeforeQuitSave;

    // The counters of Instance (an error when there is none); writing goes through SetInfoValue.
    static int Money();
    static void SetMoney(int value);
    static int Gems();
    static void SetGems(int value);
    static int AllRecievedGems();
    static void SetAllRecievedGems(int value);
    static int Experience();
    static void SetExperience(int value);
    static int Level();
    static void SetLevel(int value);
    static int VipLevel();
    static void SetVipLevel(int value);
    static int UpgradePoints();
    static void SetUpgradePoints(int value);
    static int TotalReceivedMoney();
    static void SetTotalReceivedMoney(int value);
    static int TotalSpentMoney();
    static void SetTotalSpentMoney(int value);
    static int TotalTimeInGame();
    static void SetTotalTimeInGame(int value);

    std::map<PlayerInfoType, InfoItem> InfoItems;
    std::map<PlayerInfoType, std::vector<OnInfoValueChanged>> infoEvents;

    int GetInfoValue(PlayerInfoType type) const;
    // Sets the value (a change of value − current, without VIP bonus), then the change events.
    void SetInfoValue(PlayerInfoType type, int value);
    void ChangeInfoValue(PlayerInfoType type, int amount, bool useVipMultipler);
    void AddSpendMoney(int amount);
    int GetMaxValue(PlayerInfoType type) const;
    // The counter's bonus percent at the current VIP level.
    float GetVipMult(PlayerInfoType type) const;
    // The same listener may be added twice (it is then called twice).
    void AddOnValueChangedEvent(PlayerInfoType type, OnInfoValueChanged listener);
    // Writes every counter (only the registered manager does).
    void SaveAllInfoValues();
    // The profile reset: deletes the stored counters except NotClearedInfo, gives Gems every gem ever
    // received, and reloads the manager's counters when there is one.
    static void ClearPlayerInfo();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void InitInfoDictionary();
    void CallChangeEvents(PlayerInfoType type);
    InfoItem& Item(PlayerInfoType type);
    const InfoItem& Item(PlayerInfoType type) const;
    void StoreCounter(PlayerInfoType type);
    void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
    void OnSceneUnloaded(Engine::Scene scene);
    void OnGemsChanged(int value);
    void OnMoneyChanged(int value);
    void OnPausePanelOpen();
    void Unsubscribe();

    bool registered_ = false;
    Engine::Subscription loadedSubscription_;
    Engine::Subscription unloadedSubscription_;
};

}  // namespace Game::Character
