#pragma once
// The quality settings of the game: the tier the effects read and the pedestrian and vehicle counts.

namespace Game::UI {

class QualityManager {
public:
    // 1 to 3 for the engine quality levels 7 to 9 (Mid, High, Ultra); 0 for any other level.
    static int QualityLvl();
    // The stored pedestrian count setting "MaxCountPedestrians"; without one 2, 3, 6, 8 or 11 by the device's
    // memory (up to 999 MB, 2000, 3000, 4000, above).
    static int CountPedestrians();
    static int DefaultCountPedestrians(int memoryMegabytes);
    // The stored vehicle count setting "MaxCountVehicles"; without one the pedestrian count.
    static int CountVehicles();
    // Store the count, refresh the density slider and cap the scene's traffic with it.
    static void SetCountPedestrians(int count);
    static void SetCountVehicles(int count);
};

}  // namespace Game::UI
