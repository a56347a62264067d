/*
 * Tracks which grid sectors are active around a moving viewer and tells listeners what changed.
 * Awake claims the single instance and seeds the active set; FixedUpdate then ticks a countdown
 * whose callback, SectorStatusUpdate, measures the viewer's speed, sets the next interval from it
 * and rebuilds the set when the viewer has changed sector. The grid functions convert between
 * positions, sector numbers and cell coordinates, with -1 standing for outside the grid.
 */
#include "game/foundation/SectorManager.h"

#include "engine/core/Error.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Game::GlobalComponent {

namespace {
Engine::Ref<SectorManager> g_instance;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

SectorManager& SectorManager::Instance() {
    SectorManager* manager = g_instance.Get();
    if (!manager) throw Engine::Error("SectorManager is not initialized");
    return *manager;
}

SectorManager* SectorManager::TryInstance() { return g_instance.Get(); }

// A viewer that is already bound wins. Otherwise the main camera is looked up on each call until
// there is one to bind.
void SectorManager::BindViewer() {
    if (dynamicWorldCenter.Get()) return;
    if (Engine::Camera* camera = Engine::Camera::main()) dynamicWorldCenter = camera->transform();
}

Engine::Vector3 SectorManager::DynamicWorldCenter() {
    BindViewer();
    Engine::Transform* viewer = dynamicWorldCenter.Get();
    return viewer ? viewer->position() : Engine::Vector3();
}

void SectorManager::Awake() {
    if (g_instance.Get()) return;  // a second manager stays idle
    g_instance = this;
    idle_ = false;
    sectorUpdateProc_ = SlowUpdateProc([this] { SectorStatusUpdate(); }, 1.0f);
    Engine::Vector3 viewer = DynamicWorldCenter();
    // The first speed is measured from where the viewer starts, not from the world origin.
    dynamicWorldCenterOld_ = viewer;
    viewerSector_ = GetSector(viewer);
    // The starting set is filled without calling listeners; they hear only of later changes, so
    // the initial sectors must be read from the manager.
    activeSectors_ = GetAroundSectors(viewerSector_);
    if (IsDebug) {
        AddOnActivateListener([this](const std::vector<int>& sectors) { debugActiveSectors_ = sectors; });
        AddOnDeactivateListener([this](const std::vector<int>& sectors) { debugDeactiveSectors_ = sectors; });
    }
}

void SectorManager::OnDestroy() {
    if (!idle_ && g_instance == this) g_instance = nullptr;
}

void SectorManager::FixedUpdate() {
    if (!idle_) sectorUpdateProc_.ProceedOnFixedUpdate();
}

// ---- grid -------------------------------------------------------------------------------------------------------

Engine::Vector3 SectorManager::StartPoint() const {
    float half = static_cast<float>(SectorLineCount) * SectorSize / 2.0f;
    Engine::Vector3 p = transform()->position();
    return Engine::Vector3(p.x - half, p.y, p.z - half);
}

Engine::Vector3 SectorManager::EndPoint() const {
    float half = static_cast<float>(SectorLineCount) * SectorSize / 2.0f;
    Engine::Vector3 p = transform()->position();
    return Engine::Vector3(p.x + half, p.y, p.z + half);
}

int SectorManager::GetSector(const Engine::Vector3& position) const {
    Engine::Vector3 start = StartPoint();
    Engine::Vector3 end = EndPoint();
    // Height plays no part. Written as negated range checks, the test also rejects NaN
    // coordinates, because every comparison with NaN is false.
    if (!(position.x >= start.x && position.x <= end.x) || !(position.z >= start.z && position.z <= end.z)) return -1;
    // With the default grid centred on the origin, the start corner is (-500, -500). A position at
    // x -120, z 30 gives cell 3, 5 and so sector 53.
    int x = static_cast<int>((position.x - start.x) / SectorSize);
    int z = static_cast<int>((position.z - start.z) / SectorSize);
    if (x < 0 || x >= SectorLineCount || z < 0 || z >= SectorLineCount) return -1;  // the far edge is outside
    return x + z * SectorLineCount;
}

int SectorManager::SectorByCoords(int x, int z) const {
    if (x < 0 || x >= SectorLineCount || z < 0 || z >= SectorLineCount) return -1;
    return x + z * SectorLineCount;
}

// Inverse of SectorByCoords for sectors inside the grid: with 10 sectors per line, 53 gives x 3
// and z 5.
void SectorManager::GetSectorCoords(int sector, int& x, int& z) const {
    x = sector % SectorLineCount;
    z = sector / SectorLineCount;
}

// Measured in cells, not world units: diagonal neighbours are about 1.41 apart.
float SectorManager::DistanceInSectors(int a, int b) const {
    int ax = 0, az = 0, bx = 0, bz = 0;
    GetSectorCoords(a, ax, az);
    GetSectorCoords(b, bx, bz);
    float dx = static_cast<float>(ax - bx);
    float dz = static_cast<float>(az - bz);
    return std::sqrt(dx * dx + dz * dz);
}

// The half cell moves the point from the sector's corner to its middle: sector 53 of a default
// grid centred on the origin gives x -150, z 50. The height is the manager's own.
Engine::Vector3 SectorManager::GetSectorCenter(int sector) const {
    int x = 0, z = 0;
    GetSectorCoords(sector, x, z);
    Engine::Vector3 start = StartPoint();
    return start + Engine::Vector3::right * ((static_cast<float>(x) + 0.5f) * SectorSize) +
           Engine::Vector3::forward * ((static_cast<float>(z) + 0.5f) * SectorSize);
}

// For corner sector 0 of a 10 × 10 grid the result is 10, 1, 11, 0.
std::vector<int> SectorManager::GetAroundSectors(int sector) const {
    std::vector<int> around;
    if (sector < 0 || sector > SectorLineCount * SectorLineCount - 1) return around;
    around.reserve(9);
    int x = 0, z = 0;
    GetSectorCoords(sector, x, z);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dz = -1; dz <= 1; ++dz) {
            if (dx == 0 && dz == 0) continue;
            int neighbour = SectorByCoords(x + dx, z + dz);
            if (neighbour != -1) around.push_back(neighbour);
        }
    }
    around.push_back(sector);
    return around;
}

bool SectorManager::IsInActiveSector(const Engine::Vector3& position) const {
    int sector = GetSector(position);
    return sector == viewerSector_ || Contains(activeSectors_, sector);
}

std::vector<int> SectorManager::GetAllActiveSectors() const {
    std::vector<int> sectors;
    GetAllActiveSectorsNonAlloc(sectors);
    return sectors;
}

// Appends without clearing, so a caller that reuses its buffer must empty it first.
void SectorManager::GetAllActiveSectorsNonAlloc(std::vector<int>& sectors) const {
    sectors.insert(sectors.end(), activeSectors_.begin(), activeSectors_.end());
    sectors.push_back(viewerSector_);
}

// ---- update -----------------------------------------------------------------------------------------------------

void SectorManager::SectorStatusUpdate() {
    Engine::Vector3 position = DynamicWorldCenter();
    float elapsed = sectorUpdateProc_.DeltaTime();
    Engine::Vector3 moved(position.x - dynamicWorldCenterOld_.x, 0.0f, position.z - dynamicWorldCenterOld_.z);
    // The zero check avoids a division by zero when no time was measured.
    dynamicCenterVelocity_ = elapsed > 0.0f ? moved / elapsed : Engine::Vector3();
    float speed = dynamicCenterVelocity_.magnitude();
    if (speed < VelocityEpsilon) {
        dynamicCenterVelocity_ = Engine::Vector3();
        speed = 0.0f;
    }
    // A faster viewer is checked more often. With the defaults the interval is 2 s at rest and 2 /
    // (1 + 20 × 0.2) = 0.4 s at 20 units per second.
    sectorUpdateProc_.SetUpdateTime(SectorUpdateTime / (1.0f + speed * SectorUpdateTimeSpeedFactor));

    int sector = GetSector(position);
    // The set is rebuilt only on a sector change; a change of speed within one sector leaves it as
    // it is.
    if (sector != viewerSector_) {
        std::vector<int> next = GetAroundSectors(sector);
        if (speed > ExtraSectorsAtVelocity) {
            Engine::Vector3 direction = dynamicCenterVelocity_.normalized();
            int x = 0, z = 0;
            GetSectorCoords(sector, x, z);
            // Each axis steps on its own when it holds enough of the heading: (0.6, 0.8) moves the
            // look-ahead cell diagonally, while (0.2, 0.98) moves it along z only.
            if (std::fabs(direction.x) > 0.3f) x += direction.x > 0.0f ? 1 : -1;
            if (std::fabs(direction.z) > 0.3f) z += direction.z > 0.0f ? 1 : -1;
            for (int ahead : GetAroundSectors(SectorByCoords(x, z))) {
                if (!Contains(next, ahead)) next.push_back(ahead);
            }
        }
        std::vector<int> activated;
        std::vector<int> deactivated;
        // Moving slowly from sector 55 to 56 on a 10 × 10 grid activates 47, 57 and 67 and drops
        // 44, 54 and 64.
        for (int s : next) {
            if (!Contains(activeSectors_, s)) activated.push_back(s);
        }
        for (int s : activeSectors_) {
            if (!Contains(next, s)) deactivated.push_back(s);
        }
        // Listeners still see the old active set and viewer sector.
        const auto activateListeners = activateSectors_;
        // Looping over a copy lets a listener add another activate listener without invalidating
        // the iteration; the added one is first called at the next sector change.
        for (const auto& listener : activateListeners) listener(activated);
        const auto deactivateListeners = deactivateSectors_;
        for (const auto& listener : deactivateListeners) listener(deactivated);
        activeSectors_ = std::move(next);
        viewerSector_ = sector;
    }
    // Stored on every update, even without a sector change, so the next speed covers one interval
    // only.
    dynamicWorldCenterOld_ = position;
}

}  // namespace Game::GlobalComponent
