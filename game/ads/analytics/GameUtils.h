#pragma once
// The analytics facade with the remote switches: named game milestones as analytics events (dropped, not
// queued, until the analytics service is ready; mission progress also goes to the progression service, ready or
// not), the switches the ads read, and whether the first run goes without ads.
#include "game/ads/PurchaseKinds.h"
#include "game/ads/RewardTypeE.h"
#include "game/economy/GameItem.h"

#include "engine/services/ProgressionAnalytics.h"

#include <string>
#include <string_view>

namespace Game::Ads {

class GameUtils {
public:
    // Remote "modesetting" and "weaponsetting" (only values above 0); a player who is not new gets mode 1.
    static inline int ModeSetting = 0;
    static inline int WeaponSetting = 0;
    // Remote switches; all off until a successful fetch applies them.
    static inline bool DisableBanner = false;
    static inline bool DisableAllADS = false;
    static inline bool DisableMRec = false;
    static inline bool DisableInterstitial = false;
    static inline bool DisableAppOpen = false;
    // No remote key sets it: while false, the in-play ad break skips side missions.
    static inline bool gpAdInMission = false;
    // Set once the analytics service reports its dependencies available.
    static inline bool FIREBASE_INITIALIZED = false;
    // Preference key of the first-time no-ads marker (10 set, 0 cleared; never read back).
    static constexpr const char* FIRST_TIME_NO_AD = "MM_INT_AD_FIRST_234";
    // The vehicle kind the hero last entered, "none" after he got out; reported at quit.
    static inline std::string vehicleState = "none";

    // Through FirebaseInit's instance, when there is one.
    static void LogEvent(std::string_view name);
    static void Log_Interstitial();
    static void Log_RewardVideoPlayedOnly();
    // "ad_RewardVideoComplete" with "rewardGiven" = the kind's name.
    static void Log_RewardVideo(RewardTypeE rewardType);
    static void Log_firstOpen();
    static void Log_tutorialComplete();
    // "gameDiffFirstTime_" + value, or "gameDiff_" + value.
    static void Log_difficulty(bool firstTime, std::string_view value);
    // "v" + kind + "_getIn" or "_getOut"; the kind (or "none") becomes vehicleState.
    static void Log_VehicleEnterExit(std::string_view kindName, bool getIn);
    // "powerUpN_" + name + "_used".
    static void Log_PowerUpsUsed(std::string_view name);
    // A crime of the player, logged under its own name.
    static void Log_CrimedAgain(std::string_view crimeName);
    // A zone mission: the progression "MMission" first, then "mainMissionStart_", "mainMissionPassed_" or
    // "mainMissionFailed_" + number (the last followed by "mainMissionFailPar").
    static void LogMission(int missionNumber, std::string_view missionType, missionStatusEnum status);
    // A mission family's progress: the progression (family, number) first, then family + "_" + status + "_" +
    // number. status: 1 start, 2 complete, 3 fail.
    static void LogRuvoMission(std::string_view missionType, int number, int status);
    // "shopPurchase" with the item's kind and name, how it was paid and its price.
    static void LogPurchase(Game::Items::ItemsTypes itemType, std::string_view itemName, purchaseType purchaseTyp,
                            purchaseCurrency pCurrency, int itemPrice);
    // "playerQuitInfo" with the run's statistics.
    static void LogGameQuit();

    // Always false, whatever is stored. Not gated.
    static bool isFirstTimeNoAd() { return false; }
    // Stores 10 (true) or 0 under FIRST_TIME_NO_AD. Not gated.
    static void FirstTimeNoAd_setValue(bool flag);
};

}  // namespace Game::Ads
