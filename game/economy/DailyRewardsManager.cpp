/*
 * Runs a cycle of daily reward cells from two preferences: how many cells were collected and when
 * the last one was. Awake checks both, starts a new cycle when they are damaged or the cycle is
 * full, and opens the dialog with the next cell ready once more than 24 hours have passed.
 * OnEnable repaints the collected cells from the stored counter. CollectDailyReward pays a cell,
 * advances the counter, stamps the time and closes the dialog, leaving the cash amount behind for
 * doubleReward.
 */
#include "game/economy/DailyRewardsManager.h"

#include "game/ads/advertising/ADWRAPPER.h"
#include "game/economy/UnlockShopItemsZ.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

#include <charconv>
#include <chrono>

namespace Game::Shop {

using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::GlobalComponent::AppPreferences;

namespace {
constexpr std::uint64_t kLocalKind = std::uint64_t{1} << 63;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
// 9999-12-31 23:59:59.9999999, the last moment the stored form can hold.
constexpr std::uint64_t kMaxTicks = 3'155'378'975'999'999'999ULL;

void SetShownObject(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void DailyRewardsManager::DeclareMessages(Engine::MessageTable& table) {
    table.Add("CollectDailyReward", &DailyRewardsManager::CollectDailyReward);
    table.Add("doubleReward", &DailyRewardsManager::doubleReward);
}

// Sets the top bit over the ticks and prints the result as a signed number, so a stamp is always
// negative. A tick count of 5 becomes -9223372036854775803.
std::string DailyRewardsManager::StampText(Engine::UtcTime moment) {
    const auto ticks = static_cast<std::uint64_t>(Engine::Calendar::TicksSince0001(moment)) & kTicksMask;
    return std::to_string(static_cast<std::int64_t>(ticks | kLocalKind));
}

// Reverses StampText: the mask drops the top two bits, the rest is read as UTC ticks and turned
// into local time. No value comes back for empty text, trailing characters as in "12x", ticks past
// kMaxTicks or a failed conversion.
std::optional<Engine::LocalTime> DailyRewardsManager::ReadStamp(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const std::uint64_t ticks = static_cast<std::uint64_t>(value) & kTicksMask;
    if (ticks > kMaxTicks) return std::nullopt;
    try {
        return Engine::WallClock::LocalZone().ToLocal(Engine::Calendar::UtcFromTicksSince0001(static_cast<std::int64_t>(ticks)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Gives null outside the list, so callers may ask for cell i + 1 without checking for the end. The
// pointer holds only while the list is not resized.
DailyRewardHandler* DailyRewardsManager::Cell(int i) {
    if (i < 0 || i >= static_cast<int>(DRewardOBj.size())) return nullptr;
    return &DRewardOBj[static_cast<std::size_t>(i)];
}

void DailyRewardsManager::Awake() {
    int dayCheck = AppPreferences::GetInt(DayCheckKey, 0);
    if (dayCheck != 0) {
        // The smaller of the two limits counts: with NumberOfDays at 7 and 5 cells, a counter
        // above 5 is rejected. With no cells at all, NumberOfDays is the limit.
        const int cells = DRewardOBj.empty() ? NumberOfDays : std::min(NumberOfDays, static_cast<int>(DRewardOBj.size()));
        const std::string stampText = AppPreferences::GetString(CollectTimeKey, "");
        const std::optional<Engine::LocalTime> stamp = ReadStamp(stampText);
        // Only a damaged profile holds these: a new cycle, so nothing reads past the cells or a stamp of no time.
        if (dayCheck < 0 || dayCheck > cells) {
            Engine::Log::Error("DailyRewardsManager: \"{}\" = {} is outside the {} cells; a new cycle starts", DayCheckKey, dayCheck, cells);
            dayCheck = 0;
        } else if (!stamp) {
            Engine::Log::Error("DailyRewardsManager: \"{}\" = \"{}\" is no stamp; a new cycle starts", CollectTimeKey, stampText);
            dayCheck = 0;
        } else if (Engine::WallClock::LocalNow() <= *stamp + std::chrono::hours(24)) {
            // Too early, so no cell is opened and the dialog is not started. Exactly 24 hours is
            // still too early: a stamp of 10:00 holds until just after 10:00 the next day.
            return;
        } else if (dayCheck >= NumberOfDays) {
            // The whole cycle was collected, so it starts over at cell 0.
            dayCheck = 0;
        }
        // Stored straight away because OnEnable and CollectDailyReward read the counter from the
        // preferences, not from this variable.
        AppPreferences::SetInt(DayCheckKey, dayCheck);
    }
    // The next cell of the cycle (cell 0 would repay the first day every day).
    if (DailyRewardHandler* cell = Cell(dayCheck)) {
        if (Engine::UI::Image* background = cell->BgHolder.Get()) background->SetColor(ToCollectSprite);
        if (Engine::UI::Button* holder = cell->Holder.Get()) holder->gameObject()->SetActive(true);
        if (Engine::UI::Image* lock = cell->LockImg.Get()) lock->gameObject()->SetActive(false);
    }
    StartRoutine(ActiveDialog());
}

void DailyRewardsManager::OnEnable() {
    CollectedDays = AppPreferences::GetInt(DayCheckKey, 0);
    Engine::Log::Error("{}{}", EnableLogLine, CollectedDays);
    for (int i = 0; i < CollectedDays; ++i) {
        DailyRewardHandler* cell = Cell(i);
        // A counter larger than the list stops here instead of reading past the last cell.
        if (!cell) break;
        if (Engine::UI::Image* background = cell->BgHolder.Get()) background->SetColor(CollectedSprite);
        if (Engine::UI::Image* lock = cell->LockImg.Get()) lock->gameObject()->SetActive(false);
        if (DailyRewardHandler* next = Cell(i + 1)) SetShownObject(next->watchBtn.Get(), true);
    }
}

void DailyRewardsManager::CollectDailyReward(int i) {
    if (Engine::AudioSource* sound = rewardGetBtnSound.Get()) sound->Play();
    DailyRewardHandler* cell = Cell(i);
    if (cell) {
        if (Engine::UI::Image* background = cell->BgHolder.Get()) background->SetColor(CollectedSprite);
        if (Engine::UI::Button* holder = cell->Holder.Get()) holder->gameObject()->SetActive(false);
        if (Engine::UI::Image* lock = cell->LockImg.Get()) lock->gameObject()->SetActive(false);
    } else {
        Engine::Log::Error("DailyRewardsManager: no cell {} ({} cells); nothing is paid", i, DRewardOBj.size());
    }
    // Every cell but the seventh offers the next one for a video.
    if (i <= 5)
        if (DailyRewardHandler* next = Cell(i + 1)) SetShownObject(next->watchBtn.Get(), true);
    AppPreferences::SetInt(DayCheckKey, AppPreferences::GetInt(DayCheckKey, 0) + 1);
    AppPreferences::SetString(CollectTimeKey, StampText(Engine::WallClock::UtcNow()));
    // Cleared on every claim, so doubling after an item reward adds nothing from an earlier cash
    // day.
    tempCashAmount = 0;
    PlayerInfoManager* info = PlayerInfoManager::Instance();
    if (cell && cell->type == rewardType::cash) {
        tempCashAmount = cell->CoinValue;
        if (info) info->ChangeInfoValue(PlayerInfoType::Money, cell->CoinValue, false);
    } else if (cell) {
        // Every type other than cash is paid as a shop item, found by its index.
        UnlockShopItemsZ::registerThisItem(cell->gameItemIndex);
    }
    // The paid money and the new counter and stamp are saved before the dialog starts to close.
    if (info) info->SaveAllInfoValues();
    AppPreferences::Save();
    StartRoutine(DeactiveDialog());
    currentDate = Engine::WallClock::LocalNow();
    // The doubling offer appears only when a rewarded ad is ready to play.
    if (Engine::GameObject* popup = rewardDoublePopup.Get(); popup && Game::Ads::ADWRAPPER::IsRewardReady()) popup->SetActive(true);
}

void DailyRewardsManager::doubleReward() {
    // Adds the last claim's cash once more: a 500 reward becomes 1000 in total.
    if (PlayerInfoManager* info = PlayerInfoManager::Instance()) info->ChangeInfoValue(PlayerInfoType::Money, tempCashAmount, false);
}

void DailyRewardsManager::SetShown(bool shown) {
    if (Engine::Transform* holder = MainDailyRewardHolder.Get()) holder->gameObject()->SetActive(shown);
}

Engine::Routine DailyRewardsManager::ActiveDialog() {
    // The dialog appears half a second after Awake has prepared the cell.
    co_await Engine::WaitRealSeconds(0.5);
    SetShown(true);
}

Engine::Routine DailyRewardsManager::DeactiveDialog() {
    // Leaves the collected cell in view for half a second before the dialog closes.
    co_await Engine::WaitRealSeconds(0.5);
    SetShown(false);
}

Engine::Routine DailyRewardsManager::Time() {
    co_await Engine::WaitSeconds(1.0);
    if (Engine::UI::Text* clock = DailyRewardText.Get())
        clock->SetText(Engine::Calendar::Format(Engine::WallClock::LocalNow(), "%m/%d/%Y %I:%M:%S %p"));
    // Each run starts the next one, so a single start keeps the clock text refreshed about once a
    // second, even while no text is assigned.
    StartRoutine(Time());
}

}  // namespace Game::Shop
