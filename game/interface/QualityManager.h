#pragma once
// The quality settings of the game. Only the tier the effects read exists so far; the device-based choice,
// the stored settings and the first-run benchmark come with the interface subsystem.
class QualityManager {
public:
    // 1 to 3 for the engine quality levels 7 to 9 (Mid, High, Ultra); 0 for any other level.
    static int QualityLvl();
};
