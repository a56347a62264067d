#pragma once
// World streaming by sector: a square grid (N × N sectors of SectorSize, centred on the manager) around the
// viewer. The active set is the 3 × 3 block around the viewer's sector, plus the block one sector ahead while
// the viewer moves faster than 15 units per second. Listeners learn which sectors became active and which
// stopped being active; everyone else asks IsInActiveSector.
#include "game/foundation/SlowUpdateProc.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <vector>

namespace Game::GlobalComponent {

class SectorManager : public Engine::Behaviour {
    ENGINE_COMPONENT(SectorManager)
public:
    using SectorStatusChange = std::function<void(const std::vector<int>& sectors)>;

    static constexpr float VelocityEpsilon = 0.1f;
    static constexpr float ExtraSectorsAtVelocity = 15.0f;

    float SectorUpdateTime = 2.0f;
    float SectorUpdateTimeSpeedFactor = 0.2f;
    float SectorSize = 100.0f;
    int SectorLineCount = 10;
    bool IsDebug = false;
    // The viewer; the main camera's transform unless set in the editor.
    Engine::Ref<Engine::Transform> dynamicWorldCenter;

    // Raises "SectorManager is not initialized" when there is none.
    static SectorManager& Instance();
    static SectorManager* TryInstance();

    Engine::Vector3 DynamicWorldCenter();
    // SectorSize, doubled while the look-ahead block is active.
    float DynamicSectorSize() const { return IsExtraSectors() ? SectorSize * 2.0f : SectorSize; }
    bool IsExtraSectors() const { return dynamicCenterVelocity_.magnitude() > ExtraSectorsAtVelocity; }
    float SectorCount() const { return static_cast<float>(SectorLineCount * SectorLineCount); }

    // The sector of a position (x + z × N from the grid's start corner), −1 outside the grid.
    int GetSector(const Engine::Vector3& position) const;
    // True when the position's sector is the viewer's or one of the active set.
    bool IsInActiveSector(const Engine::Vector3& position) const;
    // The active set followed by the viewer's sector (which the set already holds: it is listed twice).
    std::vector<int> GetAllActiveSectors() const;
    void GetAllActiveSectorsNonAlloc(std::vector<int>& sectors) const;
    void AddOnActivateListener(SectorStatusChange listener) { activateSectors_.push_back(std::move(listener)); }
    void AddOnDeactivateListener(SectorStatusChange listener) { deactivateSectors_.push_back(std::move(listener)); }

    // The 3 × 3 neighbourhood clipped to the grid (x offset outer, z offset inner), the sector itself last;
    // empty for a sector outside the grid.
    std::vector<int> GetAroundSectors(int sector) const;
    int SectorByCoords(int x, int z) const;
    void GetSectorCoords(int sector, int& x, int& z) const;
    float DistanceInSectors(int a, int b) const;
    Engine::Vector3 GetSectorCenter(int sector) const;
    Engine::Vector3 StartPoint() const;
    Engine::Vector3 EndPoint() const;

    // The countdown's callback.
    void SectorStatusUpdate();

    int viewerSector() const { return viewerSector_; }
    const std::vector<int>& activeSectors() const { return activeSectors_; }
    const std::vector<int>& debugActiveSectors() const { return debugActiveSectors_; }
    const std::vector<int>& debugDeactiveSectors() const { return debugDeactiveSectors_; }
    Engine::Vector3 dynamicCenterVelocity() const { return dynamicCenterVelocity_; }
    const SlowUpdateProc& sectorUpdateProc() const { return sectorUpdateProc_; }

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void BindViewer();

    std::vector<SectorStatusChange> activateSectors_;
    std::vector<SectorStatusChange> deactivateSectors_;
    SlowUpdateProc sectorUpdateProc_;
    int viewerSector_ = -1;
    std::vector<int> activeSectors_;
    std::vector<int> debugActiveSectors_;
    std::vector<int> debugDeactiveSectors_;
    Engine::Vector3 dynamicCenterVelocity_;
    Engine::Vector3 dynamicWorldCenterOld_;
    bool idle_ = true;  // a second manager stays idle
};

}  // namespace Game::GlobalComponent
