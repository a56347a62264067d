/*
 * Keeps the player's counters as bounded integers in memory and mirrors them to the profile store.
 * A change goes through InfoItem, which applies the VIP bonus and the bounds, then through
 * CallChangeEvents, which writes the counter if due and tells its listeners. Two of those
 * listeners feed the totals of received gems and money, so one change can set off another. Awake
 * makes the first instance the shared one, follows the scene events and loads the stored values;
 * the static counter properties need that instance. Leaving the game or menu scene drops the
 * listeners and saves the counters.
 */
#include "game/foundation/PlayerInfoManager.h"

#include "game/foundation/BaseProfile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::BaseProfile;

namespace Game::Character {

namespace {

Engine::Ref<PlayerInfoManager> g_instance;

// Loading, bulk saving and clearing walk this list, so a new counter has to be added here as well
// as to the table of defaults.
constexpr PlayerInfoType kAllTypes[] = {
    PlayerInfoType::Money,           PlayerInfoType::Gems,           PlayerInfoType::Experience,
    PlayerInfoType::LvL,             PlayerInfoType::VipLvL,         PlayerInfoType::UpgradePoints,
    PlayerInfoType::AllReceivedGems, PlayerInfoType::TotalReceivedMoney, PlayerInfoType::TotalSpentMoney,
    PlayerInfoType::TotalTimeInGame,
};

// The static counter properties go through here and need a live manager; code that may run without
// one has to test Instance() first.
PlayerInfoManager& Required() {
    return *Engine::NotNull(PlayerInfoManager::Instance(), "PlayerInfoManager is not initialized");
}

// Sums are made in 64 bits and brought back here: 2147483000 + 1000 gives 2147483647 instead of
// overflowing.
int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

}  // namespace

// ---- InfoItem ---------------------------------------------------------------------------------------------------

PlayerInfoManager::InfoItem::InfoItem(int startValue, int minimum, int maximum, float vipMultiplier, int saveStep)
    : minValue(minimum),
      maxValue(maximum),
      vipMultipler(vipMultiplier),
      changeToSave(saveStep),
      currentValue(startValue),
      lastSavedValue(startValue) {}

PlayerInfoManager::InfoItem PlayerInfoManager::InfoItem::CopyOf(const InfoItem& other) {
    // Built from the current value alone, so the copy's saved mark equals its value whatever mark
    // the source had.
    return InfoItem(other.currentValue, other.minValue, other.maxValue, other.vipMultipler, other.changeToSave);
}

void PlayerInfoManager::InfoItem::ChangeCurrentValue(int amount, bool useVipMultipler) {
    // The shared manager is asked for the VIP level only when the bonus is wanted; a plain change
    // works without a manager.
    ChangeCurrentValue(amount, useVipMultipler, useVipMultipler ? PlayerInfoManager::VipLevel() : 0);
}

void PlayerInfoManager::InfoItem::ChangeCurrentValue(std::int64_t amount, bool useVipMultipler, int vipLevel) {
    // The bonus scales losses as well as gains: at VIP 3 a money change of −1000 becomes −1300.
    if (useVipMultipler) {
        // Single precision in this order, then truncated toward zero (VIP 3: money +1000 → +1300).
        float raised = vipMultipler * static_cast<float>(vipLevel) * static_cast<float>(amount) / 100.0f +
                       static_cast<float>(amount);
        double truncated = std::trunc(static_cast<double>(raised));
        // The limit stays below the 64-bit maximum of about 9.22e18, which keeps the cast defined
        // and leaves room to add the current value below.
        amount = static_cast<std::int64_t>(std::clamp(truncated, -9.0e18, 9.0e18));
    }
    // Records the change asked for, bonus included, not what the bounds let through: with 50
    // money, a change of −80 records −80 while the value stops at 0. The gem and money listeners
    // read this field.
    lastValueChange = Saturate(amount);
    std::int64_t next = static_cast<std::int64_t>(currentValue) + amount;
    currentValue = static_cast<int>(std::clamp<std::int64_t>(next, minValue, maxValue));
}

// ---- tables -----------------------------------------------------------------------------------------------------

const std::map<PlayerInfoType, PlayerInfoManager::InfoItem>& PlayerInfoManager::ItemDefaultValues() {
    // Each row gives start value, minimum, maximum, VIP multiplier and save step. A step of 1
    // writes each gain as it comes, while 1000 lets small gains gather first.
    static const std::map<PlayerInfoType, InfoItem> table{
        {PlayerInfoType::Money, InfoItem(0, 0, MoneyMaxValue, MoneyVipMultipler, 1000)},
        {PlayerInfoType::Gems, InfoItem(0, 0, UniversalMaxValue, 1, 1)},
        {PlayerInfoType::Experience, InfoItem(0, 0, UniversalMaxValue, ExpVipMultipler, 1000)},
        {PlayerInfoType::LvL, InfoItem(1, 1, LevelMaxValue, 1, 1)},
        {PlayerInfoType::VipLvL, InfoItem(0, 0, VipLvLmaxValue, 1, 1)},
        {PlayerInfoType::UpgradePoints, InfoItem(0, 0, UniversalMaxValue, 1, 1)},
        {PlayerInfoType::AllReceivedGems, InfoItem(0, 0, UniversalMaxValue, 1, 1)},
        {PlayerInfoType::TotalReceivedMoney, InfoItem(0, 0, UniversalMaxValue, 1, 1)},
        {PlayerInfoType::TotalSpentMoney, InfoItem(0, -UniversalMaxValue, UniversalMaxValue, 0, 1000)},
        {PlayerInfoType::TotalTimeInGame, InfoItem(0, 0, UniversalMaxValue, 1, 1)},
    };
    return table;
}

const std::vector<PlayerInfoType>& PlayerInfoManager::NotClearedInfo() {
    // The received gems have to stay in this list, because ClearPlayerInfo refills the gems from
    // their stored value.
    static const std::vector<PlayerInfoType> kept{PlayerInfoType::AllReceivedGems, PlayerInfoType::TotalReceivedMoney,
                                                  PlayerInfoType::TotalSpentMoney, PlayerInfoType::TotalTimeInGame};
    return kept;
}

std::string PlayerInfoManager::SaveKey(PlayerInfoType type) {
    // The enumerator's name is part of the stored key, so renaming an enumerator would leave the
    // values already saved under the old name unread.
    const char* name = boost::describe::enum_to_string(type, "Unknown");
    return std::string(name) + SavedInfoSubstring;
}

PlayerInfoManager* PlayerInfoManager::Instance() { return g_instance.Get(); }

// ---- static counter properties ------------------------------------------------------------------------------------

int PlayerInfoManager::Money() { return Required().GetInfoValue(PlayerInfoType::Money); }
void PlayerInfoManager::SetMoney(int value) { Required().SetInfoValue(PlayerInfoType::Money, value); }
int PlayerInfoManager::Gems() { return Required().GetInfoValue(PlayerInfoType::Gems); }
void PlayerInfoManager::SetGems(int value) { Required().SetInfoValue(PlayerInfoType::Gems, value); }
int PlayerInfoManager::AllRecievedGems() { return Required().GetInfoValue(PlayerInfoType::AllReceivedGems); }
void PlayerInfoManager::SetAllRecievedGems(int value) { Required().SetInfoValue(PlayerInfoType::AllReceivedGems, value); }
int PlayerInfoManager::Experience() { return Required().GetInfoValue(PlayerInfoType::Experience); }
void PlayerInfoManager::SetExperience(int value) { Required().SetInfoValue(PlayerInfoType::Experience, value); }
int PlayerInfoManager::Level() { return Required().GetInfoValue(PlayerInfoType::LvL); }
void PlayerInfoManager::SetLevel(int value) { Required().SetInfoValue(PlayerInfoType::LvL, value); }
int PlayerInfoManager::VipLevel() { return Required().GetInfoValue(PlayerInfoType::VipLvL); }
void PlayerInfoManager::SetVipLevel(int value) { Required().SetInfoValue(PlayerInfoType::VipLvL, value); }
int PlayerInfoManager::UpgradePoints() { return Required().GetInfoValue(PlayerInfoType::UpgradePoints); }
void PlayerInfoManager::SetUpgradePoints(int value) { Required().SetInfoValue(PlayerInfoType::UpgradePoints, value); }
int PlayerInfoManager::TotalReceivedMoney() { return Required().GetInfoValue(PlayerInfoType::TotalReceivedMoney); }
void PlayerInfoManager::SetTotalReceivedMoney(int value) {
    Required().SetInfoValue(PlayerInfoType::TotalReceivedMoney, value);
}
int PlayerInfoManager::TotalSpentMoney() { return Required().GetInfoValue(PlayerInfoType::TotalSpentMoney); }
void PlayerInfoManager::SetTotalSpentMoney(int value) { Required().SetInfoValue(PlayerInfoType::TotalSpentMoney, value); }
int PlayerInfoManager::TotalTimeInGame() { return Required().GetInfoValue(PlayerInfoType::TotalTimeInGame); }
void PlayerInfoManager::SetTotalTimeInGame(int value) { Required().SetInfoValue(PlayerInfoType::TotalTimeInGame, value); }

// ---- counters ---------------------------------------------------------------------------------------------------

PlayerInfoManager::InfoItem& PlayerInfoManager::Item(PlayerInfoType type) { return InfoItems[type]; }

// The other overload adds an item for an absent type; this one must leave the map alone and
// answers a shared default, static so that the reference stays valid.
const PlayerInfoManager::InfoItem& PlayerInfoManager::Item(PlayerInfoType type) const {
    static const InfoItem kMissing;
    auto it = InfoItems.find(type);
    return it == InfoItems.end() ? kMissing : it->second;
}

int PlayerInfoManager::GetInfoValue(PlayerInfoType type) const { return Item(type).Value(); }

void PlayerInfoManager::SetInfoValue(PlayerInfoType type, int value) {
    InfoItem& item = Item(type);
    // A set is made as a change by the difference, so the bounds and the recorded change work as
    // usual: 500 set to 200 records −300. The bonus stays off, or the result would miss the given
    // value.
    item.ChangeCurrentValue(static_cast<std::int64_t>(value) - item.currentValue, false, 0);
    CallChangeEvents(type);
}

void PlayerInfoManager::ChangeInfoValue(PlayerInfoType type, int amount, bool useVipMultipler) {
    // Read from this instance and passed on, so the item does not have to look for the shared
    // manager.
    int vip = useVipMultipler ? GetInfoValue(PlayerInfoType::VipLvL) : 0;
    Item(type).ChangeCurrentValue(amount, useVipMultipler, vip);
    CallChangeEvents(type);
}

void PlayerInfoManager::AddSpendMoney(int amount) {
    // A negative amount lowers the total, which may fall below zero by its row in the table.
    SetInfoValue(PlayerInfoType::TotalSpentMoney,
                 Saturate(static_cast<std::int64_t>(GetInfoValue(PlayerInfoType::TotalSpentMoney)) + amount));
}

int PlayerInfoManager::GetMaxValue(PlayerInfoType type) const { return Item(type).maxValue; }

float PlayerInfoManager::GetVipMult(PlayerInfoType type) const {
    // The bonus in percent, the same product that ChangeCurrentValue divides by 100: a multiplier
    // of 10 at VIP 3 gives 30.
    return Item(type).vipMultipler * static_cast<float>(GetInfoValue(PlayerInfoType::VipLvL));
}

void PlayerInfoManager::AddOnValueChangedEvent(PlayerInfoType type, OnInfoValueChanged listener) {
    // Listeners of destroyed displays go first: the counters outlive every scene that shows them.
    std::vector<OnInfoValueChanged>& listeners = infoEvents[type];
    std::erase_if(listeners, [](const OnInfoValueChanged& l) { return l.isDead(); });
    // Duplicates are not refused: a listener added twice is called twice, so a caller that may
    // come again has to check first, as OnSceneLoaded does.
    listeners.push_back(std::move(listener));
}

void PlayerInfoManager::StoreCounter(PlayerInfoType type) {
    InfoItem& item = Item(type);
    BaseProfile::StoreValue(item.currentValue, SaveKey(type));
    // Later gains count from this mark: after 1500 is written with a step of 1000, the next gain
    // is written once the value reaches 2500.
    item.lastSavedValue = item.currentValue;
}

void PlayerInfoManager::CallChangeEvents(PlayerInfoType type) {
    InfoItem& item = Item(type);
    // Measured from the saved mark, not from the last change, so small gains add up: with a step
    // of 1000, three gains of 400 from the mark cause one write, at 1200.
    std::int64_t gain = static_cast<std::int64_t>(item.currentValue) - item.lastSavedValue;
    // A gain is written once it reaches the save step. A value below the written one is written at once:
    // otherwise a crash after a purchase would bring the spent money back while the bought item stays owned.
    if (gain >= item.changeToSave || gain < 0) StoreCounter(type);

    auto found = infoEvents.find(type);
    if (found == infoEvents.end()) return;
    const std::vector<OnInfoValueChanged> listeners = found->second;  // listeners may add listeners
    // Fixed before the loop, so this round reports one number even if a listener changes the
    // counter again; that inner change runs its own round before this one goes on.
    const int value = item.currentValue;
    for (const auto& listener : listeners) listener(value);
    // Looked up afresh, since a listener may have added entries or caused the table to be cleared.
    if (auto again = infoEvents.find(type); again != infoEvents.end())
        std::erase_if(again->second, [](const OnInfoValueChanged& l) { return l.isDead(); });
}

void PlayerInfoManager::InitInfoDictionary() {
    const auto& defaults = ItemDefaultValues();
    for (PlayerInfoType type : kAllTypes) {
        auto row = defaults.find(type);
        InfoItem item = row != defaults.end() ? InfoItem::CopyOf(row->second) : InfoItem();
        // A counter stored as another kind is logged and starts from its start value; the others still load.
        int stored = BaseProfile::ResolveValueOrDefault<int>(SaveKey(type), item.currentValue);
        // A stored value outside the bounds is clamped; the written mark stays at the start value.
        item.ChangeCurrentValue(static_cast<std::int64_t>(stored) - item.currentValue, false, 0);
        // Replaces an item already there, which lets ClearPlayerInfo bring memory back in line
        // with the store. No change event is called, so displays already listening are not told of
        // the new values.
        InfoItems.insert_or_assign(type, item);
    }
}

void PlayerInfoManager::SaveAllInfoValues() {
    // A duplicate turned away in Awake has loaded nothing, and its default values would overwrite
    // the real counters.
    if (Instance() != this) return;
    AppPreferences::SaveBatch batch;  // one write for all ten counters
    for (PlayerInfoType type : kAllTypes) BaseProfile::StoreValue(GetInfoValue(type), SaveKey(type));
}

void PlayerInfoManager::ClearPlayerInfo() {
    const auto& kept = NotClearedInfo();
    for (PlayerInfoType type : kAllTypes) {
        if (std::find(kept.begin(), kept.end(), type) == kept.end()) BaseProfile::ClearValue(SaveKey(type));
    }
    // Has to follow the loop, which clears the gems key. The player gets back all gems ever
    // received: with 120 received and 20 left, the new start is 120.
    int gems = BaseProfile::ResolveValueOrDefault<int>(SaveKey(PlayerInfoType::AllReceivedGems), 0);
    BaseProfile::StoreValue(gems, SaveKey(PlayerInfoType::Gems));
    // Without a manager only the store changes, and the next one loads the result in its Awake.
    if (PlayerInfoManager* manager = Instance()) manager->InitInfoDictionary();
}

// ---- lifecycle --------------------------------------------------------------------------------------------------

void PlayerInfoManager::Awake() {
    if (Instance() != nullptr && Instance() != this) {
        Destroy(gameObject());
        return;
    }
    g_instance = this;
    registered_ = true;
    unloadedSubscription_ = Engine::SceneManager::sceneUnloaded.Add(
        Engine::Delegate<Engine::Scene>(this, &PlayerInfoManager::OnSceneUnloaded));
    // Called by hand for the scene already active, so the listeners are in place without waiting
    // for a load event.
    OnSceneLoaded(Engine::SceneManager::GetActiveScene(), Engine::LoadSceneMode::Single);
    // Loading calls no change event, so stored gems and money are not counted as received a second
    // time.
    InitInfoDictionary();
    loadedSubscription_ = Engine::SceneManager::sceneLoaded.Add(
        Engine::Delegate<Engine::Scene, Engine::LoadSceneMode>(this, &PlayerInfoManager::OnSceneLoaded));
    // The whole root object is kept, and with it whatever else shares that hierarchy.
    DontDestroyOnLoad(transform()->root()->gameObject());
}

// Also works for a duplicate that never subscribed: empty handles are skipped, and clearing them
// makes a second call harmless.
void PlayerInfoManager::Unsubscribe() {
    if (loadedSubscription_) Engine::SceneManager::sceneLoaded.Remove(loadedSubscription_);
    if (unloadedSubscription_) Engine::SceneManager::sceneUnloaded.Remove(unloadedSubscription_);
    loadedSubscription_ = {};
    unloadedSubscription_ = {};
}

void PlayerInfoManager::OnDestroy() {
    Unsubscribe();
    if (registered_ && g_instance == this) g_instance = nullptr;
}

void PlayerInfoManager::OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode) {
    const std::string& name = scene.name();
    if (name != "GamePlay" && name != "MainMenu") return;
    // Once per visit: a manager created inside such a scene sees its load twice (at creation and from the
    // load event), and a second pair of listeners would count every gain twice.
    OnInfoValueChanged gems(this, &PlayerInfoManager::OnGemsChanged);
    auto& gemListeners = infoEvents[PlayerInfoType::Gems];
    // The gem and money listeners are added together, so finding the first stands for both.
    if (std::find(gemListeners.begin(), gemListeners.end(), gems) == gemListeners.end()) {
        AddOnValueChangedEvent(PlayerInfoType::Gems, gems);
        AddOnValueChangedEvent(PlayerInfoType::Money, OnInfoValueChanged(this, &PlayerInfoManager::OnMoneyChanged));
    }
    if (name == "GamePlay") {
        if (Engine::Event<>* pausePanelOpened = PausePanelOpened.Or(nullptr)) {
            Engine::Delegate<> save(this, &PlayerInfoManager::OnPausePanelOpen);
            // Removed before it is added, so a second pass through the same scene still leaves one
            // save per opening.
            pausePanelOpened->Remove(save);
            *pausePanelOpened += save;
        } else {
            Engine::Log::Warning("PlayerInfoManager: no UIGameController in GamePlay; the pause panel saves nothing");
        }
    }
}

void PlayerInfoManager::OnSceneUnloaded(Engine::Scene scene) {
    const std::string& name = scene.name();
    if (name != "GamePlay" && name != "MainMenu") return;
    // This drops the manager's own gem and money listeners too; OnSceneLoaded adds them again at
    // the next game or menu scene, while displays have to register anew.
    infoEvents.clear();
    SaveAllInfoValues();
}

void PlayerInfoManager::OnGemsChanged(int) {
    // The argument is the new value, so the size of the change comes from the item. Spending is
    // negative and leaves the total alone: +30 and then −10 adds 30.
    int change = Item(PlayerInfoType::Gems).lastValueChange;
    if (change > 0) {
        SetInfoValue(PlayerInfoType::AllReceivedGems,
                     Saturate(static_cast<std::int64_t>(GetInfoValue(PlayerInfoType::AllReceivedGems)) + change));
    }
}

void PlayerInfoManager::OnMoneyChanged(int) {
    // Holds the VIP bonus, so a gain of 1000 raised to 1300 counts as 1300 received.
    int change = Item(PlayerInfoType::Money).lastValueChange;
    if (change >= 0) {
        SetInfoValue(PlayerInfoType::TotalReceivedMoney,
                     Saturate(static_cast<std::int64_t>(GetInfoValue(PlayerInfoType::TotalReceivedMoney)) + change));
    }
}

void PlayerInfoManager::OnPausePanelOpen() { SaveAllInfoValues(); }

void PlayerInfoManager::OnApplicationPause(bool paused) {
    // A mobile system may end an app in the background without a quit call, so the counters are
    // written on the way there; resuming writes nothing.
    if (paused) SaveAllInfoValues();
}

void PlayerInfoManager::OnApplicationQuit() {
    if (Instance() != this) return;
    // Runs before the save so that counters changed by it are still written.
    BeforeQuitSave();
    SaveAllInfoValues();
}

}  // namespace Game::Character
