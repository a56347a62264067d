// Defence: the multiplier of a damage type, read from the last entry of that type and written to the first,
// always within the limits.
#include "game/hero/damage/Defence.h"

#include <gtest/gtest.h>

using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::Defence;

TEST(DefenceTest, AnEmptyDefenceHasNoneOfAnyType) {
    Defence defence;
    // A type without an entry reads as 0, which is also what the sums below use for a type that
    // only one operand has.
    for (DamageType type : {DamageType::Instant, DamageType::Bullet, DamageType::Water, DamageType::Energy}) {
        EXPECT_EQ(defence.GetValue(type), 0.0f);
    }
}

TEST(DefenceTest, WrittenValuesAreClampedToTheLimits) {
    struct Case {
        float min, max, written, stored;
    };
    // Both limits are tried from outside and the range once from inside: 0.1 in [0.2, 0.6] becomes
    // 0.2, 0.9 becomes 0.6, and 0.4 in [0, 1] stays.
    const Case cases[] = {{0, 1, 1.5f, 1}, {0, 1, -0.2f, 0}, {0, 1, 0.4f, 0.4f}, {0.2f, 0.6f, 0.1f, 0.2f}, {0.2f, 0.6f, 0.9f, 0.6f}};
    for (const Case& c : cases) {
        Defence defence;
        defence.MinLimit = c.min;
        defence.MaxLimit = c.max;
        defence.SetValue(DamageType::Bullet, c.written);
        EXPECT_FLOAT_EQ(defence.GetValue(DamageType::Bullet), c.stored) << c.written << " in [" << c.min << ", " << c.max << "]";
        // Writing to an empty defence appends one entry.
        EXPECT_EQ(defence.defencePrimitives.size(), 1u);
    }
}

TEST(DefenceTest, ATypeListedTwiceIsWrittenFirstAndReadLast) {
    Defence defence;
    // The list is filled directly because SetValue reuses an existing entry and so would not
    // produce the second Bullet.
    defence.defencePrimitives = {{DamageType::Bullet, 0.1f}, {DamageType::Explosion, 0.5f}, {DamageType::Bullet, 0.3f}};
    EXPECT_FLOAT_EQ(defence.GetValue(DamageType::Bullet), 0.3f);
    // Changes entry 0 only. Entry 2 keeps its 0.3, so with a duplicate type GetValue does not
    // return what was just written.
    defence.SetValue(DamageType::Bullet, 0.8f);
    EXPECT_FLOAT_EQ(defence.defencePrimitives[0].DefenceMultiplier, 0.8f);
    EXPECT_FLOAT_EQ(defence.GetValue(DamageType::Bullet), 0.3f) << "the last entry still decides";
    defence.SetValue(DamageType::Energy, 0.2f);
    ASSERT_EQ(defence.defencePrimitives.size(), 4u) << "a new type is appended";
    EXPECT_EQ(defence.defencePrimitives.back().DamageType, DamageType::Energy);
}

namespace {
// Puts the entries straight into the list, so the values are stored as given and not clamped to
// the limits passed along.
Defence Of(std::initializer_list<Defence::DefencePrimitive> primitives, float min = 0.0f, float max = 1.0f) {
    Defence defence;
    defence.MinLimit = min;
    defence.MaxLimit = max;
    defence.defencePrimitives = primitives;
    return defence;
}
}  // namespace

TEST(DefenceTest, SumDifferenceAndProductAsTheBuffsUseThem) {
    const Defence a = Of({{DamageType::Bullet, 0.3f}});
    const Defence b = Of({{DamageType::Bullet, 0.5f}, {DamageType::Explosion, 0.2f}});
    struct Case {
        const char* what;
        Defence result;
        float min, max, bullet, explosion;
    };
    // Sum and difference both add the limits, 1 + 1 = 2, while the product keeps those of its
    // operand. Hence (0.3 + 0.5) x 2 = 1.6 fits under 2, but 0.8 x 2 is cut to 1. For a - b,
    // Bullet would be -0.2 and Explosion 0 - 0.2, and both stop at 0.
    const Case cases[] = {
        {"a + b", a + b, 0, 2, 0.8f, 0.2f},
        {"a x 2", a * 2.0f, 0, 1, 0.6f, 0.0f},
        {"(a + b) x 2", (a + b) * 2.0f, 0, 2, 1.6f, 0.4f},
        {"b - a", b - a, 0, 2, 0.2f, 0.2f},
        {"a - b: never below the lower limit", a - b, 0, 2, 0.0f, 0.0f},
        {"0.8 doubled keeps the operand's limits", Of({{DamageType::Bullet, 0.8f}}) * 2.0f, 0, 1, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.result.MinLimit, c.min) << c.what;
        EXPECT_FLOAT_EQ(c.result.MaxLimit, c.max) << c.what;
        EXPECT_FLOAT_EQ(c.result.GetValue(DamageType::Bullet), c.bullet) << c.what;
        EXPECT_FLOAT_EQ(c.result.GetValue(DamageType::Explosion), c.explosion) << c.what;
    }
    // The operators return a new defence; a still has its single entry and its own limit after
    // serving in several of them.
    EXPECT_FLOAT_EQ(a.GetValue(DamageType::Bullet), 0.3f) << "operands unchanged";
    EXPECT_EQ(a.defencePrimitives.size(), 1u);
    EXPECT_FLOAT_EQ(a.MaxLimit, 1.0f);
}

TEST(DefenceTest, SetTakesTheOthersLimitsAndKeepsTypesItLacks) {
    Defence mine = Of({{DamageType::Bullet, 0.4f}, {DamageType::Energy, 0.7f}});
    // Merges rather than replaces: Bullet goes from 0.4 to 0.1, Energy is absent from the source
    // and keeps 0.7, and both limits are taken over.
    mine.Set(Of({{DamageType::Bullet, 0.1f}}, 0.05f, 0.9f));
    EXPECT_FLOAT_EQ(mine.MinLimit, 0.05f);
    EXPECT_FLOAT_EQ(mine.MaxLimit, 0.9f);
    EXPECT_FLOAT_EQ(mine.GetValue(DamageType::Bullet), 0.1f);
    EXPECT_FLOAT_EQ(mine.GetValue(DamageType::Energy), 0.7f);
}
