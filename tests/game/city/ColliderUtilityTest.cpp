// Sectors of headings that colliders block around a point: containment at the sides and through ±180, the
// union of overlapping sectors, the free complement, and the sector a real box collider blocks.
#include "game/city/ai/ColliderUtility.h"

#include "tests/support/TestWorld.h"

#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <memory>

using Vorbek::AI::ColliderUtility;

namespace {

// Exercises the sector arithmetic on plain headings first, then on a real box collider. Sectors
// are built from two bare headings with no collider behind them, passed through sorting, merging,
// inversion or subtraction, and compared as left and right angle pairs. A sector runs upwards from
// its left heading to its right one, so a left greater than its right wraps through ±180. The last
// test feeds a collider through the same types to check the headings taken from its corners.
ColliderUtility::Side SideAt(float heading) {
    return std::make_shared<const ColliderUtility::SideInfo>(ColliderUtility::SideInfo{nullptr, {}, heading});
}
ColliderUtility::Border Sector(float left, float right) {
    return std::make_shared<ColliderUtility::BorderInfo>(ColliderUtility::BorderInfo{SideAt(left), SideAt(right)});
}
// Keeps the order of the list, so a comparison with Pairs checks both the exact angles and which
// entry comes first.
std::vector<std::pair<float, float>> Angles(const ColliderUtility::Borders& borders) {
    std::vector<std::pair<float, float>> out;
    for (const auto& b : borders) out.emplace_back(b->Left->AngleNorm, b->Right->AngleNorm);
    return out;
}
using Pairs = std::vector<std::pair<float, float>>;

}  // namespace

TEST(ColliderUtilityTest, ASectorHoldsOnlyWhatLiesStrictlyBetweenItsSidesAndWrapsThrough180) {
    struct Case {
        float left, right, heading;
        bool inside;
    };
    // With left 30 and right -30 the sector climbs from 30 through ±180 to -30, so 170 and -170
    // are inside and 0 is not.
    for (const Case& c : {Case{-30, 30, 0, true}, Case{-30, 30, 30, false}, Case{-30, 30, -30, false},
                          Case{30, -30, 170, true}, Case{30, -30, -170, true},
                          Case{30, -30, 180, false},  // 180 counts as 0
                          Case{30, -30, 30, false}, Case{170, -170, 175, true}, Case{170, -170, -175, true},
                          Case{170, -170, 180, false}, Case{170, -170, -180, false}}) {
        SCOPED_TRACE(testing::Message() << c.left << ".." << c.right << " @ " << c.heading);
        EXPECT_EQ(Sector(c.left, c.right)->SectorContains(c.heading), c.inside);
        // The same question on bare angles must agree with the one asked of a built sector.
        EXPECT_EQ(ColliderUtility::BorderInfoMeneger::Instance().SectorContains(c.left, c.right, c.heading), c.inside);
    }
}

TEST(ColliderUtilityTest, OverlappingSectorsMergeAndAContainedOneStaysASeparateEntry) {
    ColliderUtility::Borders borders{Sector(-30, 30), Sector(20, 60)};
    // Works in place: 20..60 starts inside -30..30, so both collapse into -30..60.
    ColliderUtility::BorderInfoMeneger::Instance().SortBorderInfos(borders);
    EXPECT_EQ(Angles(borders), (Pairs{{-30, 60}}));
    const Pairs freeBefore = Angles(ColliderUtility::Inverse(borders));
    EXPECT_EQ(freeBefore, (Pairs{{60, -30}}));

    // The list may hold nested sectors afterwards: -10..10 lies inside -30..60, adds an entry and
    // must not open a new gap in the complement.
    ColliderUtility::BorderInfoMeneger::Instance().AddBorderInfo(Sector(-10, 10), borders);
    EXPECT_EQ(Angles(borders), (Pairs{{-30, 60}, {-10, 10}}));
    EXPECT_EQ(Angles(ColliderUtility::Inverse(borders)), freeBefore);

    // Merging chains: a sector bridging two entries joins them into one.
    ColliderUtility::Borders chain{Sector(-30, 0), Sector(40, 70), Sector(-5, 45)};
    // The first two sectors do not touch. The third, -5..45, overlaps both, so a merged sector has
    // to be compared again with the rest.
    ColliderUtility::BorderInfoMeneger::Instance().SortBorderInfos(chain);
    EXPECT_EQ(Angles(chain), (Pairs{{-30, 70}}));
}

TEST(ColliderUtilityTest, TheFreeSectorsAreTheComplementOfTheBlockedOnes) {
    ColliderUtility::Borders single{Sector(-30, 30)};
    const auto free = ColliderUtility::Inverse(single);
    EXPECT_EQ(Angles(free), (Pairs{{30, -30}}));
    EXPECT_FALSE(ColliderUtility::Contains(free, 0));
    EXPECT_TRUE(ColliderUtility::Contains(free, 170));
    EXPECT_TRUE(ColliderUtility::Contains(free, -170));
    EXPECT_FALSE(ColliderUtility::Contains(free, 180)) << "180 counts as 0";
    EXPECT_FALSE(ColliderUtility::Contains(free, 30));
    // Sides are exclusive in both lists, so "not blocked" does not imply "free" for a heading
    // exactly on a side.
    EXPECT_FALSE(ColliderUtility::Contains(single, 30)) << "a side is in neither sector";

    ColliderUtility::Borders two{Sector(-30, 30), Sector(90, 120)};
    EXPECT_EQ(Angles(ColliderUtility::Inverse(two)), (Pairs{{30, 90}, {120, -30}}));
    // Without a blocked sector there are no sides to build from: the result is an empty list, not
    // a full circle, and the caller has to treat that case itself.
    EXPECT_TRUE(ColliderUtility::Inverse({}).empty());
    EXPECT_TRUE(ColliderUtility::GetBorderInfo(std::vector<Engine::Collider*>{}, {}).empty());

    // A subtrahend that covers the minuend leaves nothing of it.
    EXPECT_TRUE(ColliderUtility::BorderInfoMeneger::Instance().Subtract(Sector(-10, 10), Sector(-30, 30)).empty());
}

class ColliderUtilityWorld : public Engine::Testing::TestWorld {};

// The box spans x 4..6 and z -1..1. Its near corners give atan(1/4) = 14.036 degrees, its far ones
// atan(1/6) = 9.46, so the near pair bounds the sector.
TEST_F(ColliderUtilityWorld, ABoxBlocksTheSectorBetweenItsOutermostCornersSeenFromThePoint) {
    auto* box = CreateWith<Engine::BoxCollider>("Box");
    box->SetSize({2, 2, 2});
    box->transform()->SetPosition({5, 0, 0});
    const auto border = ColliderUtility::GetBorderInfo(*box, {0, 0, 0});
    // Headings of the near corners (4, ±1).
    EXPECT_NEAR(border->Left->AngleNorm, -14.036f, 1e-3f);
    EXPECT_NEAR(border->Right->AngleNorm, 14.036f, 1e-3f);
    EXPECT_EQ(border->Left->BaseCollider.Get(), box);
    // The corners lie at y = 1 and y = -1, yet the stored vertex has y 0: the corner's height is
    // not kept.
    EXPECT_EQ(border->Left->Vertex.y, 0.0f);

    // Seen from the other side, the same box blocks the headings round 180.
    const auto behind = ColliderUtility::GetBorderInfo(*box, {10, 3, 0});
    // Probed at 179 and -179, because 180 itself counts as 0 and would be reported as outside.
    EXPECT_TRUE(behind->SectorContains(180.0f - 1.0f));
    EXPECT_TRUE(behind->SectorContains(-180.0f + 1.0f));
    EXPECT_FALSE(behind->SectorContains(0.0f));

    // Half the size on two axes, sqrt(1 + 1). Counting the height as well would give sqrt(3).
    EXPECT_NEAR(ColliderUtility::GetMaxColliderRadius(*box), std::sqrt(2.0f), 1e-4f);
    box->SetIsTrigger(true);
    EXPECT_EQ(ColliderUtility::GetMaxColliderRadius(*box), 0.0f) << "triggers are not counted";
}
