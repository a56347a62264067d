#pragma once
// The analytics facade with the remote switches. Only what the foundation calls exists so far; completed with
// the advertising and analytics subsystem.
class GameUtils {
public:
    // Remote switches; all off until the remote configuration arrives.
    static inline bool DisableAllADS = false;
    static inline bool DisableBanner = false;
    static inline bool DisableMRec = false;
    static inline bool DisableInterstitial = false;
    static inline bool DisableAppOpen = false;

    static bool isFirstTimeNoAd() { return false; }
};
