// Defence: the multiplier of a damage type, read from the last entry of that type and written to the first,
// always within the limits.
#include "game/combat/Defence.h"

#include <gtest/gtest.h>

using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::Defence;

// The list of primitives starts empty, so each lookup finds no entry and has to fall back to 0.
// The exact comparison is fine because nothing is calculated.
TEST(DefenceTest, AnEmptyDefenceHasNoneOfAnyType) {
    Defence defence;
    for (DamageType type : {DamageType::Instant, DamageType::Bullet, DamageType::Water, DamageType::Energy}) {
        EXPECT_EQ(defence.GetValue(type), 0.0f);
    }
}

TEST(DefenceTest, WrittenValuesAreClampedToTheLimits) {
    struct Case {
        float min, max, written, stored;
    };
    // Each row is min, max, written, stored: 1.5 in [0, 1] is stored as 1, and 0.1 in [0.2, 0.6]
    // is raised to 0.2.
    const Case cases[] = {{0, 1, 1.5f, 1}, {0, 1, -0.2f, 0}, {0, 1, 0.4f, 0.4f}, {0.2f, 0.6f, 0.1f, 0.2f}, {0.2f, 0.6f, 0.9f, 0.6f}};
    for (const Case& c : cases) {
        // A fresh object per row means the size check of 1 shows that writing to an empty list
        // adds exactly one entry.
        Defence defence;
        defence.MinLimit = c.min;
        defence.MaxLimit = c.max;
        defence.SetValue(DamageType::Bullet, c.written);
        EXPECT_FLOAT_EQ(defence.GetValue(DamageType::Bullet), c.stored) << c.written << " in [" << c.min << ", " << c.max << "]";
        EXPECT_EQ(defence.defencePrimitives.size(), 1u);
    }
}

TEST(DefenceTest, ATypeListedTwiceIsWrittenFirstAndReadLast) {
    Defence defence;
    defence.defencePrimitives = {{DamageType::Bullet, 0.1f}, {DamageType::Explosion, 0.5f}, {DamageType::Bullet, 0.3f}};
    EXPECT_FLOAT_EQ(defence.GetValue(DamageType::Bullet), 0.3f);
    // The write changes index 0 from 0.1 to 0.8, while reading still finds index 2 with 0.3.
    defence.SetValue(DamageType::Bullet, 0.8f);
    EXPECT_FLOAT_EQ(defence.defencePrimitives[0].DefenceMultiplier, 0.8f);
    EXPECT_FLOAT_EQ(defence.GetValue(DamageType::Bullet), 0.3f) << "the last entry still decides";
    defence.SetValue(DamageType::Energy, 0.2f);
    ASSERT_EQ(defence.defencePrimitives.size(), 4u) << "a new type is appended";
    EXPECT_EQ(defence.defencePrimitives.back().DamageType, DamageType::Energy);
}
