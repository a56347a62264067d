#pragma once
// The graphics quality: the engine's quality level (6 to 9, shown as 0 to 3), the main camera's view distance
// with the distance fog that goes with it, and the traffic density around the player, all kept in the profile
// ("QualityLevel", "FarClipPlane", "MaxCountVehicles", "MaxCountPedestrians"). Everything but the camera's view
// distance works without a manager in the scene; a manager applies the stored values when it starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Engine {
class Camera;
}

namespace Game::GlobalComponent::Quality {

enum class QualityLvls { Low = 0, Mid = 1, High = 2, Ultra = 3 };

// One row of the density bands by device memory.
struct DensityBand {
    int vehicles;         // read when nothing is stored
    int vehicleCeiling;   // a write stores ceiling - 1 .. ceiling
    int pedestrians;      // read default and write ceiling
};

class QualityManager : public Engine::Behaviour {
    ENGINE_COMPONENT(QualityManager)
public:
    static constexpr int LowQualityLevelIndex = 6;
    static constexpr int MidQualityLevelIndex = 7;
    static constexpr int HighQualityLevelIndex = 8;
    static constexpr int UltraQualityLevelIndex = 9;
    static constexpr int MinFarClipPlane = 100;
    static constexpr int MaxFarClipPlane = 250;
    static constexpr int ChosenFarClipPlane = 250;
    // Frames a choice made while paused waits before it reaches the engine.
    static constexpr int PausedApplyFrames = 30;

    // Raised after every choice of level (static: it outlives scenes; subscribers remove themselves).
    static inline Engine::Event<> updateQuality;

    // Leave the scene's fog alone.
    bool dontUseFog = false;
    // Leave the camera's view distance alone.
    bool dontOverrideCameraFar = false;
    bool docf = false;

    // Raises "QualityManager is not initialized" when there is no manager.
    static QualityManager& Instance();
    static QualityManager* TryInstance();

    // The stored level; a stored value outside 6..9 (or unreadable) reads as 6, which is stored.
    static int QualityLevel();
    static void SetQualityLevel(int level);
    // The stored view distance; unreadable reads as 100 and outside 100..250 as the nearest end, which is stored.
    static int FarClipPlane();
    static void SetFarClipPlane(int farClip);
    // 1 to 3 for the engine levels 7 to 9 in force; 0 for every other level.
    static int QualityLvl();

    static DensityBand BandOf(int memoryMegabytes);
    static DensityBand Band();
    // The stored count, else the band's default.
    static int CountVehicles();
    static int CountPedestrians();
    // Store the value clamped to the band's ceiling - 1 .. ceiling.
    static void SetCountVehiclesStored(int value);
    static void SetCountPedestriansStored(int value);
    // Store the count, refresh the traffic slider and give the traffic manager the value itself (unclamped).
    static void SetCountPedestrians(int value);
    static void SetCountVehicles(int value);
    // At level 6 both counts become 7; at any other level each is set again to what it reads.
    static void ChangeTrafficDensity(int level);

    // Interface levels 0..3 with view distance 250; others do nothing.
    static void ChangeQuality(QualityLvls level, bool applyNow);
    // Engine levels 7..9 with view distance 250; any other level becomes 6.
    static void ChangeQuality(int level, bool applyNow);
    // Stores the level, the view distance and the counts at once; with change, the engine gets the level (and
    // the fog, and the camera the view distance) now, or 30 frames later behind the waiting panel while paused.
    static void SetQuality(int level, int farClip, bool change);
    // Off at level 6 or when disable; else linear from a sixth of the view distance to the view distance.
    static void ChangeFog(bool disable);

    // The camera's view distance and the stored one become farClip (whole metres), and the fog follows.
    void ChangeCameraCliping(float farClip);

    // The camera the quality drives: the camera manager's, else the scene's main camera.
    static Engine::Camera* MainCamera();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void Apply(int level, int farClip);
};

}  // namespace Game::GlobalComponent::Quality
