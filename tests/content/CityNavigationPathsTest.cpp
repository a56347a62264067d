// The city's navigation mesh answers a fixed set of 1,000 path queries exactly as recorded in
// tests/data/navigation/city_paths.txt: how the mesh is stored must never change where agents walk.
// After a deliberate change of the city, rewrite the file with SUPERHERO_UPDATE_GOLDEN=1.
#include "content/ProjectSettings.h"
#include "content/city/CityBuilder.h"
#include "content/city/CityGenerator.h"

#include "tests/support/TestWorld.h"

#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavigationSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using Content::City::CityMetrics;
using Engine::Vector3;

namespace {

const char* kGolden = SUPERHERO_TEST_DATA_DIR "/navigation/city_paths.txt";

class CityNavigationPaths : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::ProjectSettings::Apply();
    }
    void TearDown() override {
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
    }
};

// One line per query: index, status, corner count, path length in mm and a hash of the corners in mm.
std::string Describe(int index, const Engine::NavMeshPath& path) {
    std::uint64_t hash = 1469598103934665603ull;
    double length = 0.0;
    const auto& corners = path.corners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        for (float v : {corners[i].x, corners[i].y, corners[i].z}) {
            hash ^= static_cast<std::uint64_t>(std::llround(static_cast<double>(v) * 1000.0));
            hash *= 1099511628211ull;
        }
        if (i > 0) length += Vector3::Distance(corners[i - 1], corners[i]);
    }
    std::ostringstream line;
    line << index << ' ' << static_cast<int>(path.status()) << ' ' << corners.size() << ' ' << std::llround(length * 1000.0)
         << ' ' << std::hex << hash;
    return line.str();
}

}  // namespace

TEST_F(CityNavigationPaths, AThousandQueriesGiveTheRecordedPaths) {
    Content::City::CityBuilder::Build(Content::City::CityGenerator::Generate(), Content::City::CityBuilder::Options{});
    Engine::NavigationSystem::Get().EnsureBuilt();
    const int roads = Engine::NavMesh::GetAreaFromName("Roads");
    ASSERT_GE(roads, 0);

    // Ends anywhere in the city, snapped to the mesh; every other query keeps off the roads.
    Engine::Rng rng(2024);
    auto randomPoint = [&] {
        const float h = CityMetrics::HalfSize;
        return Vector3{rng.Range(-h, h), 2.0f, rng.Range(-h, h)};
    };
    std::vector<std::string> lines;
    int complete = 0;
    for (int i = 0; i < 1000; ++i) {
        const int mask = i % 2 == 0 ? Engine::NavMesh::AllAreas : ~(1 << roads);
        Engine::NavMeshHit from, to;
        Vector3 a = randomPoint(), b = randomPoint();
        if (Engine::NavMesh::SamplePosition(a, from, 20.0f, mask)) a = from.position;
        if (Engine::NavMesh::SamplePosition(b, to, 20.0f, mask)) b = to.position;
        Engine::NavMeshPath path;
        Engine::NavMesh::CalculatePath(a, b, mask, path);
        complete += path.status() == Engine::NavMeshPathStatus::PathComplete;
        lines.push_back(Describe(i, path));
    }
    // The set means something only when most of it finds its way across the city.
    EXPECT_GT(complete, 700);

    if (std::getenv("SUPERHERO_UPDATE_GOLDEN")) {
        std::ofstream out(kGolden);
        for (const std::string& line : lines) out << line << '\n';
        GTEST_SKIP() << "rewrote " << kGolden;
    }
    std::ifstream in(kGolden);
    ASSERT_TRUE(in) << "missing " << kGolden;
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);) recorded.push_back(line);
    ASSERT_EQ(recorded.size(), lines.size());
    int differing = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == recorded[i]) continue;
        if (++differing <= 5) ADD_FAILURE() << "query " << i << ": " << lines[i] << ", recorded " << recorded[i];
    }
    EXPECT_EQ(differing, 0);
}
