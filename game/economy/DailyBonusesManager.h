#pragma once
// The daily bonus ladder: one bonus per local calendar day, in list order, starting again after the last.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollRect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

class DailyBonusUIButton;

class DailyBonus {
public:
    std::shared_ptr<Engine::Sprite> Icon;
    std::shared_ptr<Engine::Sprite> ReceivedIcon;
    int Money = 0;
    int Gems = 0;
    Engine::Ref<Game::Items::GameItem> Item;
};

class DailyBonusesManager : public Engine::Behaviour {
    ENGINE_COMPONENT(DailyBonusesManager)
public:
    static constexpr const char* bonusReceivingTimeKey = "BonusReceiving";
    static constexpr const char* currentBonusIndexKey = "BonusIndex";

    std::vector<DailyBonus> Bonuses;
    Engine::Ref<Engine::GameObject> m_Panel;
    // Its content receives one button per bonus.
    Engine::Ref<Engine::UI::ScrollRect> BonusListRect;
    // One bonus button (a DailyBonusUIButton) and one detail line (a BonusInfoPrimitive, from the pools).
    Engine::Ref<Engine::GameObject> EmptyBonus;
    Engine::Ref<Engine::GameObject> InfoPrimitivePrefab;
    Engine::Ref<Engine::GameObject> GetBonusButton;
    Engine::Ref<Engine::GameObject> ContentContainer;
    // Index of the next bonus of the ladder, and of the one the next claim gives.
    int currentBonusIndex = 0;
    int todayBonusIndex = 0;
    // Local midnight of the day of the last claim, as a file time; 0 when never claimed.
    std::int64_t bonusReceivingTime = 0;
    Engine::Ref<DailyBonusUIButton> currentSelected;
    bool inited = false;

    // Detail lines in the order shown: text and icon.
    using RewardLines = std::vector<std::pair<std::string, std::shared_ptr<Engine::Sprite>>>;

    static DailyBonusesManager* Instance();
    void Init();
    bool SomeBonusAvailable() const;
    // Shows the panel with a freshly built list.
    void ShowBonusesPanel();
    void HideBonusesPanel();
    const DailyBonus* GetTodayBonus() const;
    // The claim: pays today's bonus and moves the ladder on; nothing when today's bonus was claimed already.
    bool ProceedCurrentBonus();
    void ProceedBonus(const DailyBonus& bonus);
    // One button per bonus (the list of an earlier opening replaced), the current one selected.
    void GenerateBonusList();
    DailyBonusUIButton* BonusButtonByIndex(int index) const;
    void SelectBonusUIButton(DailyBonusUIButton* button);
    void ShowBonusInfo(int bonusIndex);
    void ShowBonusReward(const RewardLines& rewards, bool isAvailable);
    void ClearRewardContainer();

    static void DeclareMessages(Engine::MessageTable& m) {
        m.Add("ProceedCurrentBonus", &DailyBonusesManager::ClaimFromButton);
        m.Add("HideBonusesPanel", &DailyBonusesManager::HideBonusesPanel);
        m.Add("ShowBonusesPanel", &DailyBonusesManager::ShowBonusesPanel);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ClaimFromButton() { ProceedCurrentBonus(); }
};

}  // namespace Game::Shop
