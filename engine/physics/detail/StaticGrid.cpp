/*
 * Keeps static colliders in reusable slots and sorts them into a 2-D grid of columns over x and z
 * for queries. A new collider, or one moved out of the columns, goes to the loose list, and the
 * next query rebuilds the grid once enough such changes have gathered. A slot's inColumns flag
 * decides whether its column entries still count, so moves and removals leave the column arrays
 * untouched. The record's gridSlot links it back to its slot, with -1 meaning not in the grid.
 */
#include "engine/physics/detail/StaticGrid.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace Engine::Detail {
namespace {

constexpr int kMaxColumns = 1024;               // per axis
constexpr std::size_t kLargeColumns = 1024;     // a collider over more columns than this stays loose
constexpr std::size_t kRebuildAfter = 16;       // changes since the build, plus one per 16 colliders

}  // namespace

// Stores the record's address, so the record must stay in place until Remove. A reused index may
// still appear in old column entries; inColumns = false makes queries skip those.
void StaticGrid::Add(ColliderRecord& record, const btVector3& lo, const btVector3& hi) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.record = &record;
    s.lo = lo;
    s.hi = hi;
    s.inColumns = false;
    s.loose = -1;
    record.gridSlot = static_cast<int>(index);
    ++live_;
    MakeLoose(index);
}

// A slot already loose just takes the new bounds and adds nothing to changed_, so a loose collider
// moving repeatedly does not bring on a rebuild.
void StaticGrid::Update(ColliderRecord& record, const btVector3& lo, const btVector3& hi) {
    if (record.gridSlot < 0) return;
    const auto index = static_cast<std::uint32_t>(record.gridSlot);
    Slot& s = slots_[index];
    s.lo = lo;
    s.hi = hi;
    if (s.inColumns) {
        s.inColumns = false;  // its column entries are stale from now on
        MakeLoose(index);
    }
}

void StaticGrid::Remove(ColliderRecord& record) {
    if (record.gridSlot < 0) return;
    const auto index = static_cast<std::uint32_t>(record.gridSlot);
    Slot& s = slots_[index];
    if (s.loose >= 0) {
        const auto at = static_cast<std::size_t>(s.loose);
        // The last entry fills the gap and its slot learns the new position. If the removed slot
        // is itself last, this writes to itself and the reset below clears it.
        loose_[at] = loose_.back();
        slots_[loose_[at]].loose = static_cast<int>(at);
        loose_.pop_back();
    }
    s = Slot{};
    free_.push_back(index);
    record.gridSlot = -1;
    --live_;
}

void StaticGrid::MakeLoose(std::uint32_t index) {
    Slot& s = slots_[index];
    if (s.loose < 0) {
        s.loose = static_cast<int>(loose_.size());
        loose_.push_back(index);
    }
    ++changed_;
}

void StaticGrid::BeginQuery() {
    // With 1600 colliders the limit is 16 + 100, so the 117th change triggers the build.
    if (changed_ > kRebuildAfter + live_ / 16) Build();
    // On wrap-around old stamps could match new queries, so they are cleared; 0 stays reserved for
    // slots not yet looked at.
    if (++stamp_ == 0) {
        for (Slot& s : slots_) s.stamp = 0;
        stamp_ = 1;
    }
}

void StaticGrid::Build() {
    // Oversized colliders put back in loose_ below are not counted here, otherwise they would
    // force repeated rebuilds.
    changed_ = 0;
    for (std::uint32_t index : loose_) slots_[index].loose = -1;
    loose_.clear();
    btScalar x0 = BT_LARGE_FLOAT, x1 = -BT_LARGE_FLOAT, z0 = BT_LARGE_FLOAT, z1 = -BT_LARGE_FLOAT;
    btScalar footprint = 0;
    for (const Slot& s : slots_) {
        if (!s.record) continue;
        x0 = std::min(x0, s.lo.x());
        x1 = std::max(x1, s.hi.x());
        z0 = std::min(z0, s.lo.z());
        z1 = std::max(z1, s.hi.z());
        // Side of the square with the same ground area: a 2 x 8 collider adds 4.
        footprint += std::sqrt(std::max(btScalar(0), (s.hi.x() - s.lo.x()) * (s.hi.z() - s.lo.z())));
    }
    nx_ = nz_ = 0;
    start_.clear();
    items_.clear();
    lowY_.clear();
    highY_.clear();
    if (live_ == 0 || !(x1 >= x0) || !(z1 >= z0)) return;
    // Columns about as wide as a typical collider and about as many as there are colliders, whichever is wider.
    const btScalar area = std::max((x1 - x0) * (z1 - z0), btScalar(1e-6));
    const btScalar typical = footprint / static_cast<btScalar>(live_);
    cell_ = std::max({std::sqrt(area / static_cast<btScalar>(live_)), typical, btScalar(0.25)});
    nx_ = std::clamp(static_cast<int>(std::ceil((x1 - x0) / cell_)), 1, kMaxColumns);
    nz_ = std::clamp(static_cast<int>(std::ceil((z1 - z0) / cell_)), 1, kMaxColumns);
    // Widens the cells where the column cap cut the count: 10000 long at cell 1 gives 1024 columns
    // of about 9.77.
    cell_ = std::max({(x1 - x0) / static_cast<btScalar>(nx_), (z1 - z0) / static_cast<btScalar>(nz_), cell_});
    minX_ = x0;
    minZ_ = z0;

    const std::size_t columns = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(nz_);
    auto span = [&](const Slot& s, int& i0, int& i1, int& k0, int& k1) {
        i0 = ColumnOf(s.lo.x(), minX_, nx_);
        i1 = ColumnOf(s.hi.x(), minX_, nx_);
        k0 = ColumnOf(s.lo.z(), minZ_, nz_);
        k1 = ColumnOf(s.hi.z(), minZ_, nz_);
        return static_cast<std::size_t>(i1 - i0 + 1) * static_cast<std::size_t>(k1 - k0 + 1);
    };
    // Holds the count per column first, then the next write position.
    std::vector<std::uint32_t> fill(columns + 1, 0);
    for (std::uint32_t index = 0; index < slots_.size(); ++index) {
        Slot& s = slots_[index];
        s.inColumns = false;
        if (!s.record) continue;
        int i0, i1, k0, k1;
        if (span(s, i0, i1, k0, k1) > kLargeColumns) {
            s.loose = static_cast<int>(loose_.size());
            loose_.push_back(index);
            continue;
        }
        s.inColumns = true;
        for (int k = k0; k <= k1; ++k)
            for (int i = i0; i <= i1; ++i) ++fill[static_cast<std::size_t>(k) * static_cast<std::size_t>(nx_) + i];
    }
    start_.assign(columns + 1, 0);
    // Counts 2, 0, 1 give starts 0, 2, 2, 3.
    for (std::size_t c = 0; c < columns; ++c) start_[c + 1] = start_[c] + fill[c];
    items_.resize(start_.back());
    std::copy(start_.begin(), start_.end() - 1, fill.begin());
    // An inverted range makes empty columns fail the queries' height test.
    lowY_.assign(columns, BT_LARGE_FLOAT);
    highY_.assign(columns, -BT_LARGE_FLOAT);
    for (std::uint32_t index = 0; index < slots_.size(); ++index) {
        const Slot& s = slots_[index];
        if (!s.inColumns) continue;
        int i0, i1, k0, k1;
        // Must yield the same columns as the counting pass, or the writes would run into a
        // neighbour's range.
        span(s, i0, i1, k0, k1);
        for (int k = k0; k <= k1; ++k) {
            for (int i = i0; i <= i1; ++i) {
                const std::size_t c = static_cast<std::size_t>(k) * static_cast<std::size_t>(nx_) + i;
                items_[fill[c]++] = index;
                lowY_[c] = std::min(lowY_[c], s.lo.y());
                highY_[c] = std::max(highY_[c], s.hi.y());
            }
        }
    }
}

}  // namespace Engine::Detail
