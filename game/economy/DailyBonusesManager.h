#pragma once
// The daily bonus ladder: one bonus per local calendar day, in list order, starting again after the last.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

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
    // Index of the next bonus of the ladder, and of the one the next claim gives.
    int currentBonusIndex = 0;
    int todayBonusIndex = 0;
    // Local midnight of the day of the last claim, as a file time; 0 when never claimed.
    std::int64_t bonusReceivingTime = 0;
    bool inited = false;

    static DailyBonusesManager* Instance();
    void Init();
    bool SomeBonusAvailable() const;
    void ShowBonusesPanel();
    void HideBonusesPanel();
    const DailyBonus* GetTodayBonus() const;
    // The claim: pays today's bonus and moves the ladder on; nothing when today's bonus was claimed already.
    bool ProceedCurrentBonus();
    void ProceedBonus(const DailyBonus& bonus);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Game::Shop
