#pragma once
// The helps a rewarded-video offer can pay: each a small component under the offers manager carrying the dialog's
// message and applying its help when the video paid.
#include "engine/core/Behaviour.h"
#include "game/foundation/Hook.h"

#include <string>

namespace Game::GlobalComponent::HelpfulAds {

enum class HelpfullAdsType {
    None = 0,
    Heal = 1,
    Time = 2,
    Stamina = 3,
    VehicleRepair = 4,
    Money = 5,
    Ammo = 6,
    FreeMoney = 7,
    FreeGems = 8,
    Ressurect = 15,
};

const char* HelpfullAdsTypeName(HelpfullAdsType type);

class HelpfulAds : public Engine::Behaviour {
    ENGINE_COMPONENT(HelpfulAds)
public:
    // Shown in the offer's dialog.
    std::string Message;

    virtual HelpfullAdsType HelpType() const { return HelpfullAdsType::None; }
    virtual void HelpAccepted() {}
};

// The hero's health: from below 0 to 1, then a share of his maximum, and a health line in the message log.
class HealingAds : public HelpfulAds {
    ENGINE_COMPONENT(HealingAds)
public:
    float HealProcent = 0.25f;
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Heal; }
    void HelpAccepted() override;
};

// A share of the timed quest's whole time.
class TimeAds : public HelpfulAds {
    ENGINE_COMPONENT(TimeAds)
public:
    // Installed by the quests: adds that share of the running quest timer's time.
    static inline Hook<void(float)> AddQuestTime;
    float ProcentTime = 0.25f;
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Time; }
    void HelpAccepted() override;
};

// A share of the hero's maximum stamina.
class SecondBreathAds : public HelpfulAds {
    ENGINE_COMPONENT(SecondBreathAds)
public:
    float RecoveryProcent = 0.5f;
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Stamina; }
    void HelpAccepted() override;
};

// Repairs the hero's last driven vehicle by a share of its maximum health.
class RepairAds : public HelpfulAds {
    ENGINE_COMPONENT(RepairAds)
public:
    float RepairProcent = 0.5f;
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::VehicleRepair; }
    void HelpAccepted() override;
};

// Money or gems; one class serves the Money, FreeMoney and FreeGems offers through AdsType.
class MoneyAds : public HelpfulAds {
    ENGINE_COMPONENT(MoneyAds)
public:
    bool ByGems = false;
    int AddedMoney = 300;
    HelpfullAdsType AdsType = HelpfullAdsType::Money;
    HelpfullAdsType HelpType() const override { return AdsType; }
    void HelpAccepted() override;
};

// Refills the hero's current weapon.
class AmmoAds : public HelpfulAds {
    ENGINE_COMPONENT(AmmoAds)
public:
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ammo; }
    void HelpAccepted() override;
};

// Changes nothing.
class RessurectAds : public HelpfulAds {
    ENGINE_COMPONENT(RessurectAds)
public:
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ressurect; }
};

}  // namespace Game::GlobalComponent::HelpfulAds
