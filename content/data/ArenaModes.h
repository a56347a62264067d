#pragma once
// The arena game modes as data: the tutorial fight, the wave mode and the survival mode, each a list of rules
// over shared interpreters (the "Arena" scene loaded with the hero put into it, his death ending the run, the
// minimap without signal; then the mode's zombies, clock, poison, result table and roulette rule); the zombies'
// spawn data and health modifiers; the mode descriptions of the selection panel with their reference tables and
// progress stages; the in-game strip's managers; the roulette prizes and their weighted lists.
namespace Content {

class ArenaModes {
public:
    static constexpr const char* kGetter = "ArenaModeGetter";
    static constexpr const char* kTutorialMode = "ArenaMode_Tutorial";
    static constexpr const char* kWaveMode = "ArenaMode_Wave";
    static constexpr const char* kSurvivalMode = "ArenaMode_Survival";
    static constexpr const char* kWaveVisual = "ArenaVisual_Wave";
    static constexpr const char* kSurvivalVisual = "ArenaVisual_Survival";
    static constexpr const char* kWaveInfo = "ArenaInfo_Wave";
    static constexpr const char* kSurvivalInfo = "ArenaInfo_Survival";

    // Interpreters.
    static constexpr const char* kLoadArena = "ArenaRule_LoadArena";
    static constexpr const char* kDeadIsEnd = "ArenaRule_DeadIsEnd";
    static constexpr const char* kNoSignal = "ArenaRule_NoSignal";
    static constexpr const char* kTutorialDialog = "ArenaRule_TutorialDialog";
    static constexpr const char* kTutorialZombies = "ArenaRule_TutorialZombies";
    static constexpr const char* kWaveZombies = "ArenaRule_WaveZombies";
    static constexpr const char* kWaveTable = "ArenaRule_WaveTable";
    static constexpr const char* kWaveRoulette = "ArenaRule_WaveRoulette";
    static constexpr const char* kSurvivalClock = "ArenaRule_SurvivalClock";
    static constexpr const char* kSurvivalZombies = "ArenaRule_SurvivalZombies";
    static constexpr const char* kPoison = "ArenaRule_Poison";
    static constexpr const char* kSurvivalTable = "ArenaRule_SurvivalTable";
    static constexpr const char* kSurvivalRoulette = "ArenaRule_SurvivalRoulette";

    // Roulette lists and the prizes of the luck offers.
    static constexpr const char* kWavePrizes = "Roulette_Wave";
    static constexpr const char* kSurvivalPrizes = "Roulette_Survival";
    static constexpr const char* kMoneyPrize = "Prize_Money500";
    static constexpr const char* kBigMoneyPrize = "Prize_Money2000";
    static constexpr const char* kGemsPrize = "Prize_Gems5";
    static constexpr const char* kExperiencePrize = "Prize_Experience300";
    static constexpr const char* kHealthKitPrize = "Prize_HealthKit";
    // The shop item the roulette pays.
    static constexpr int kHealthKitItem = 20;

    // Once; the templates the spawn data names (the zombies) must be registered first.
    static void Register();
};

}  // namespace Content
