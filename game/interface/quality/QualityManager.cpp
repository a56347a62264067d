/*
 * Keeps the profile, the engine and the live traffic in line with the chosen quality. A choice
 * enters through ChangeQuality, SetQuality writes level, view distance and counts to the profile,
 * and Apply passes them to the engine, at once or after a wait. Getters read the profile each time
 * instead of caching, which lets the static methods work without an instance; the registered
 * instance mainly supplies the scene's fog and camera exceptions. Reading can also write, since a
 * stored level or distance out of range is replaced.
 */
#include "game/interface/quality/QualityManager.h"

#include "game/camera/CameraManager.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/city/traffic/TrafficSlider.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/GameplayUtils.h"
#include "game/interface/SceneSingleton.h"
#include "game/interface/quality/WaitingPanelController.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/SystemInfo.h"

#include <algorithm>
#include <cmath>

namespace Game::GlobalComponent::Quality {

namespace {

Game::UI::SceneSingleton<QualityManager> g_instance;

constexpr const char* kQualityLevel = "QualityLevel";
constexpr const char* kFarClipPlane = "FarClipPlane";
constexpr const char* kVehicles = "MaxCountVehicles";
constexpr const char* kPedestrians = "MaxCountPedestrians";

int Stored(const char* name, int fallback) { return BaseProfile::ResolveValueOrDefault<int>(name, fallback); }

}  // namespace

QualityManager* QualityManager::TryInstance() { return g_instance.Get(); }

QualityManager& QualityManager::Instance() {
    QualityManager* manager = TryInstance();
    if (!manager) throw Engine::Error("QualityManager is not initialized");
    return *manager;
}

void QualityManager::Awake() {
    g_instance.Register(this);
    // Apply tests this copy, so changing dontOverrideCameraFar after Awake has no effect there.
    docf = dontOverrideCameraFar;
}

void QualityManager::OnDestroy() { g_instance.Unregister(this); }

void QualityManager::Start() {
    // The stored values go through the same path as a new choice, so the traffic counts are set
    // and updateQuality is raised too.
    SetQuality(QualityLevel(), FarClipPlane(), true);
    Engine::Log::Info("Quality Level: {0}", QualityLevel());
}

int QualityManager::QualityLevel() {
    const int level = Stored(kQualityLevel, LowQualityLevelIndex);
    if (level >= LowQualityLevelIndex && level <= UltraQualityLevelIndex) return level;
    Engine::Log::Warning("QualityManager: stored quality level {} is not one of ours; level {} is used",
                         level, LowQualityLevelIndex);
    // Storing the replacement lets the next read pass the check, so the warning is not repeated
    // for the same value.
    SetQualityLevel(LowQualityLevelIndex);
    return LowQualityLevelIndex;
}

void QualityManager::SetQualityLevel(int level) { BaseProfile::StoreValue(level, kQualityLevel); }

int QualityManager::FarClipPlane() {
    const int stored = Stored(kFarClipPlane, MinFarClipPlane);
    // A stored 400 becomes 250 and a stored 40 becomes 100.
    const int farClip = std::clamp(stored, MinFarClipPlane, MaxFarClipPlane);
    if (farClip != stored) {
        Engine::Log::Warning("QualityManager: stored view distance {} is outside {}..{}; {} is used", stored,
                             MinFarClipPlane, MaxFarClipPlane, farClip);
        SetFarClipPlane(farClip);
    }
    return farClip;
}

void QualityManager::SetFarClipPlane(int farClip) { BaseProfile::StoreValue(farClip, kFarClipPlane); }

int QualityManager::QualityLvl() {
    const int level = Engine::QualitySettings::GetQualityLevel();
    return level >= MidQualityLevelIndex && level <= UltraQualityLevelIndex ? level - LowQualityLevelIndex : 0;
}

// The first bound is exclusive and the later ones inclusive: 999 MB falls in the first band, 1000
// and 2000 in the second, 2001 in the third. The values follow the field order of DensityBand:
// vehicles, vehicleCeiling, pedestrians.
DensityBand QualityManager::BandOf(int memoryMegabytes) {
    if (memoryMegabytes < 1000) return {2, 2, 2};
    if (memoryMegabytes <= 2000) return {3, 3, 3};
    if (memoryMegabytes <= 3000) return {6, 5, 6};
    if (memoryMegabytes <= 4000) return {8, 8, 8};
    return {10, 10, 11};
}

DensityBand QualityManager::Band() { return BandOf(Engine::SystemInfo::systemMemorySize()); }

int QualityManager::CountVehicles() { return Stored(kVehicles, Band().vehicles); }

int QualityManager::CountPedestrians() { return Stored(kPedestrians, Band().pedestrians); }

void QualityManager::SetCountVehiclesStored(int value) {
    const int ceiling = Band().vehicleCeiling;
    // Only two values can be stored per band: with 2000 MB the ceiling is 3, so 7 is stored as 3
    // and 1 as 2.
    BaseProfile::StoreValue(std::clamp(value, ceiling - 1, ceiling), kVehicles);
}

void QualityManager::SetCountPedestriansStored(int value) {
    // Pedestrians have no ceiling of their own; the band's default serves as one.
    const int ceiling = Band().pedestrians;
    BaseProfile::StoreValue(std::clamp(value, ceiling - 1, ceiling), kPedestrians);
}

void QualityManager::SetCountPedestrians(int value) {
    SetCountPedestriansStored(value);
    Game::Traffic::TrafficSlider::UpdteValue();
    if (auto* traffic = Game::Traffic::TrafficManager::TryInstance()) traffic->MaxCountPedestrians = value;
}

void QualityManager::SetCountVehicles(int value) {
    SetCountVehiclesStored(value);
    Game::Traffic::TrafficSlider::UpdteValue();
    if (auto* traffic = Game::Traffic::TrafficManager::TryInstance()) traffic->MaxCountVehicles = value;
}

void QualityManager::ChangeTrafficDensity(int level) {
    // The live traffic gets 7 while the profile gets the clamped count, 3 on a 1500 MB device.
    // Choosing another level later reads that 3 back and hands it to the traffic manager.
    if (level == LowQualityLevelIndex) {
        SetCountPedestrians(7);
        SetCountVehicles(7);
        return;
    }
    SetCountPedestrians(CountPedestrians());
    SetCountVehicles(CountVehicles());
}

void QualityManager::ChangeQuality(QualityLvls level, bool applyNow) {
    const int index = static_cast<int>(level);
    // An enum can hold a number outside its named values, so the range is checked before the shift
    // to engine levels, where High (2) becomes 8.
    if (index < 0 || index > 3) return;
    SetQuality(index + LowQualityLevelIndex, ChosenFarClipPlane, applyNow);
}

// A plain int means an engine level here, not an interface level: 2 is out of range and becomes 6,
// while QualityLvls::High selects 8.
void QualityManager::ChangeQuality(int level, bool applyNow) {
    if (level < MidQualityLevelIndex || level > UltraQualityLevelIndex) level = LowQualityLevelIndex;
    SetQuality(level, ChosenFarClipPlane, applyNow);
}

void QualityManager::SetQuality(int level, int farClip, bool change) {
    // Stored first: the fog reads the stored level and view distance, so it follows this choice.
    ChangeTrafficDensity(level);
    SetQualityLevel(level);
    SetFarClipPlane(farClip);
    if (change) {
        // The panel is looked up only while paused; if it is missing or inactive, the change is
        // applied at once. The delayed call holds copies of both numbers and uses static functions
        // only, so it does not depend on this manager still existing.
        WaitingPanelController* waiting = GameplayUtils::OnPause() ? WaitingPanelController::Instance() : nullptr;
        if (waiting && waiting->isActiveAndEnabled())
            // Raised again once applied: the buttons light the level the engine has now.
            waiting->StartWaiting([level, farClip] {
                Apply(level, farClip);
                updateQuality.Invoke();
            }, PausedApplyFrames);
        else
            Apply(level, farClip);
    }
    // Raised even when nothing was applied: QualitySlider reads the stored distance, which is
    // already new, while the buttons read the engine's level.
    updateQuality.Invoke();
}

void QualityManager::Apply(int level, int farClip) {
    Engine::QualitySettings::SetQualityLevel(level);
    // Takes level and distance from the profile, not from the arguments, so both must be stored
    // before Apply runs.
    ChangeFog(false);
    QualityManager* manager = TryInstance();
    // Only the camera is exempt; the level and the fog have been set by now.
    if (manager && manager->docf) return;
    if (Engine::Camera* camera = MainCamera()) camera->SetFarClipPlane(static_cast<float>(farClip));
}

void QualityManager::ChangeFog(bool disable) {
    if (QualityManager* manager = TryInstance(); manager && manager->dontUseFog) return;
    if (disable || QualityLevel() == LowQualityLevelIndex) {
        Engine::RenderSettings::SetFog(false);
        return;
    }
    const int farClip = FarClipPlane();
    Engine::RenderSettings::SetFog(true);
    Engine::RenderSettings::SetFogMode(Engine::FogMode::Linear);
    Engine::RenderSettings::SetFogEndDistance(static_cast<float>(farClip));
    // Whole-number division: a distance of 250 starts the fog at 41, and 100 starts it at 16.
    Engine::RenderSettings::SetFogStartDistance(static_cast<float>(farClip / 6));
}

void QualityManager::ChangeCameraCliping(float farClip) {
    // Converting NaN, infinity or a value beyond int's range to int is undefined, and the first
    // two are stopped here. The conversion drops the fraction, so 180.7 becomes 180.
    if (!std::isfinite(farClip)) return;
    const int whole = static_cast<int>(farClip);
    if (Engine::Camera* camera = MainCamera()) camera->SetFarClipPlane(static_cast<float>(whole));
    // Must come before ChangeFog, which reads the distance back from the profile.
    SetFarClipPlane(whole);
    ChangeFog(false);
}

// Can still be null when the scene has no main camera, so callers test the result.
Engine::Camera* QualityManager::MainCamera() {
    if (auto* cameras = Game::Character::CameraManager::Instance())
        if (Engine::Camera* camera = cameras->GetViewCamera()) return camera;
    return Engine::Camera::main();
}

}  // namespace Game::GlobalComponent::Quality
