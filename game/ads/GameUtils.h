#pragma once
// The analytics facade with the remote switches: the crime, vehicle, power-up and rewarded-video events, and the
// switches the ads read.
#include "game/ads/PurchaseKinds.h"
#include "game/ads/RewardTypeE.h"
#include "game/economy/GameItem.h"

#include <string>
#include <string_view>

namespace Game::Ads {

class GameUtils {
public:
    // Remote switches; all off until the remote configuration arrives.
    static inline bool DisableAllADS = false;
    static inline bool DisableBanner = false;
    static inline bool DisableMRec = false;
    static inline bool DisableInterstitial = false;
    static inline bool DisableAppOpen = false;

    // Events are dropped (not queued) until the analytics service is up.
    static inline bool FIREBASE_INITIALIZED = false;

    static bool isFirstTimeNoAd() { return false; }

    // The vehicle kind the hero sits in ("none" on foot), as the last enter or exit event named it.
    static inline std::string vehicleState = "none";

    // A crime of the player, logged under its own name.
    static void Log_CrimedAgain(std::string_view crimeName);
    // "v" + kind + "_getIn" or "_getOut".
    static void Log_VehicleEnterExit(std::string_view kindName, bool getIn);
    // "powerUpN_" + name + "_used".
    static void Log_PowerUpsUsed(std::string_view name);
    // "shopPurchase" with the item's kind and name, how it was paid and its price.
    static void LogPurchase(Game::Items::ItemsTypes itemType, std::string_view itemName, purchaseType purchaseTyp,
                            purchaseCurrency pCurrency, int itemPrice);
    // "ad_Interstitial": the ad manager showed an interstitial.
    static void Log_Interstitial();
    // "ad_RewardVideoPlayed": the ad manager showed a rewarded video.
    static void Log_RewardVideoPlayedOnly();
    // "ad_RewardVideoComplete" with "rewardGiven" = the kind's name.
    static void Log_RewardVideo(RewardTypeE rewardType);
    // A mission family's progress: a progression event (type name, number, status 1 start, 2 complete, 3 fail)
    // and type name + "_" + status name + "_" + number.
    static void LogRuvoMission(std::string_view missionType, int number, int status);
    // A zone mission's progress (a missionStatusEnum): "MMission" progression and the main mission events;
    // nothing for init. The kind name is not sent.
    static void LogMission(int number, std::string_view kindName, int status);
};

}  // namespace Game::Ads
