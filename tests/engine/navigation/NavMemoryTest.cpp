// What the navigation mesh keeps in memory, counted at Detour's allocator: compressed layers hold only the
// bytes they use, a second agent type costs what its own tiles cost, and rebuilding leaks nothing.
#include "NavTestWorlds.h"

#include <DetourAlloc.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace {

using namespace NavTest;

// Live bytes allocated through dtAlloc while installed. Blocks from before (or freed after) go to free() as
// Detour's default allocator would.
class DetourAllocationCounter {
public:
    DetourAllocationCounter() { dtAllocSetCustom(&Alloc, &Free); }
    ~DetourAllocationCounter() { dtAllocSetCustom(nullptr, nullptr); }
    static std::int64_t live() {
        std::lock_guard lock(mutex());
        return liveBytes();
    }

private:
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static std::unordered_map<void*, std::size_t>& blocks() {
        static std::unordered_map<void*, std::size_t> b;
        return b;
    }
    static std::int64_t& liveBytes() {
        static std::int64_t n = 0;
        return n;
    }
    static void* Alloc(std::size_t size, dtAllocHint) {
        void* p = std::malloc(size);
        if (!p) return nullptr;
        std::lock_guard lock(mutex());
        blocks()[p] = size;
        liveBytes() += static_cast<std::int64_t>(size);
        return p;
    }
    static void Free(void* p) {
        if (!p) return;
        {
            std::lock_guard lock(mutex());
            auto it = blocks().find(p);
            if (it != blocks().end()) {
                liveBytes() -= static_cast<std::int64_t>(it->second);
                blocks().erase(it);
            }
        }
        std::free(p);
    }
};

// A 150 m square of streets and 36 flat-roofed blocks of assorted heights: many tiles, most with two layers.
void FillBlocks(Engine::NavMeshWorld& world) {
    std::uint64_t key = 1;
    world.SetSource(key++, Floor(150.0f));
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            const float h = 4.0f + static_cast<float>((i * 7 + j * 3) % 5) * 3.0f;
            world.SetSource(key++, Box({-62.5f + 25.0f * static_cast<float>(i), 0.5f * h, -62.5f + 25.0f * static_cast<float>(j)},
                                       {15, h, 15}));
        }
}

class NavMemory : public ::testing::Test {
protected:
    DetourAllocationCounter counter;
};

}  // namespace

TEST_F(NavMemory, ALayerKeepsOnlyTheBytesItUses) {
    const std::int64_t start = DetourAllocationCounter::live();
    Engine::NavMeshWorld small;
    small.SetBuildThreads(1);
    small.SetSource(1, Floor(10.0f));
    small.Build();
    const std::int64_t smallBytes = DetourAllocationCounter::live() - start;
    {
        Engine::NavMeshWorld city;
        city.SetBuildThreads(2);
        FillBlocks(city);
        city.Build();
        const std::int64_t cityBytes = DetourAllocationCounter::live() - start - smallBytes;
        const int extraLayers = city.TileLayerCount() - small.TileLayerCount();
        ASSERT_GT(extraLayers, 80);
        // A 128-voxel layer is about 50 KB unpacked; packed, with its mesh tile, it is a few KB.
        EXPECT_LT(static_cast<double>(cityBytes - smallBytes) / extraLayers, 10 * 1024.0)
            << city.TileLayerCount() << " layers in " << cityBytes << " bytes";
    }
    // The city gave back everything it held.
    EXPECT_EQ(DetourAllocationCounter::live() - start, smallBytes);
}

TEST_F(NavMemory, ASecondAgentTypeCostsWhatItsOwnTilesCost) {
    Engine::NavMeshWorld world;
    world.SetBuildThreads(2);
    FillBlocks(world);
    const std::int64_t sourcesOnly = DetourAllocationCounter::live();
    world.Build();
    const std::int64_t firstType = DetourAllocationCounter::live() - sourcesOnly;
    // The same agent size under another id builds the same tiles again, and nothing else.
    Engine::NavMeshBuildSettings second = world.GetSettingsByID(0);
    second.agentTypeID = 7;
    world.AddSettings(second, "Twin");
    world.Build();
    ASSERT_EQ(world.TileLayerCount(7), world.TileLayerCount(0));
    const std::int64_t secondType = DetourAllocationCounter::live() - sourcesOnly - firstType;
    EXPECT_LE(secondType, firstType + firstType / 20) << "first " << firstType << ", second " << secondType;
}

TEST_F(NavMemory, RebuildingAndCarvingTheSameTilesDoesNotGrow) {
    Engine::NavMeshWorld world;
    world.SetBuildThreads(1);
    FillBlocks(world);
    world.Build();
    const std::int64_t built = DetourAllocationCounter::live();
    for (int round = 0; round < 3; ++round) {
        world.SetSource(2, Box({-60.0f, 3.0f, -60.0f}, {15, 6, 15}));  // a block moves and comes back
        world.Build();
        world.SetSource(2, Box({-62.5f, 2.0f, -62.5f}, {15, 4, 15}));
        world.Build();
        Engine::NavObstacleShape car;
        car.center = {0.0f, 0.75f, -50.0f};
        car.size = {2.0f, 1.5f, 4.5f};
        const auto id = world.AddObstacle(car);
        world.UpdateCarving();
        world.RemoveObstacle(id);
        world.UpdateCarving();
    }
    EXPECT_EQ(DetourAllocationCounter::live(), built);
}
