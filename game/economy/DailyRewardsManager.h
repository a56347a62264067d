#pragma once
// Face of the items and shop for the floors below: the menu's seven-day reward calendar. It opens by itself at a
// menu load when nothing of the cycle is collected or the last collection is more than 24 hours old; a cell
// collected pays money or registers an item set (given in "GamePlay"), stamps the local time and closes the
// dialog. The count of collected cells ("DayCheck") returns to 0 only when a full cycle has been collected.
#include "engine/core/Behaviour.h"
#include "engine/core/Calendar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AudioSource;
}

namespace Game::Shop {

enum class rewardType { cash = 0, gameItem = 1 };

// One day's cell.
struct DailyRewardHandler {
    Engine::Ref<Engine::UI::Image> BgHolder;
    Engine::Ref<Engine::UI::Button> Holder;
    rewardType type = rewardType::cash;
    int CoinValue = 0;
    int gameItemIndex = 0;
    Engine::Ref<Engine::UI::Image> LockImg;
    Engine::Ref<Engine::GameObject> watchBtn;
};

class DailyRewardsManager : public Engine::Behaviour {
    ENGINE_COMPONENT(DailyRewardsManager)
public:
    static constexpr const char* DayCheckKey = "DayCheck";
    static constexpr const char* CollectTimeKey = "DayCollectStamp";
    static constexpr const char* EnableLogLine = "Kitne din hove .... daikhy hove tume yaar: ";

    Engine::Ref<Engine::Transform> MainDailyRewardHolder;
    Engine::Ref<Engine::UI::Text> DailyRewardText;
    std::vector<DailyRewardHandler> DRewardOBj;
    Engine::Color ToCollectSprite{1.0f, 0.85f, 0.2f, 1.0f};
    Engine::Color CollectedSprite{0.3f, 0.7f, 0.35f, 1.0f};
    int NumberOfDays = 7;
    Engine::Ref<Engine::GameObject> rewardDoublePopup;
    int CollectedDays = 0;
    static inline int tempCashAmount = 0;
    Engine::Ref<Engine::AudioSource> rewardGetBtnSound;
    Engine::LocalTime currentDate{};

    void CollectDailyReward(int i);
    void doubleReward();
    Engine::Routine ActiveDialog();
    Engine::Routine DeactiveDialog();
    // The clock text, once a second of game time; nothing starts it.
    Engine::Routine Time();

    // The stored form of a local reading: the UTC moment in ticks since 0001-01-01 in bits 0 to 61, bit 63 set
    // (a local time), as signed decimal text.
    static std::string StampText(Engine::UtcTime moment);
    // The moment a stamp holds, read back in the current zone; none for a text that is no such stamp.
    static std::optional<Engine::LocalTime> ReadStamp(std::string_view text);

    void Awake() override;
    void OnEnable() override;

    static void DeclareMessages(Engine::MessageTable& table);

private:
    DailyRewardHandler* Cell(int i);
    void SetShown(bool shown);
};

}  // namespace Game::Shop
