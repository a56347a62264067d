// The time-ordered attack stack: where an attack goes, what each time query yields, moves and removals.
#include "game/combat/attacks/AttackStack.h"

#include "tests/support/TestWorld.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using Vorbek::AttaskSystem::Attack;
using Vorbek::AttaskSystem::AttackStack;

namespace {

using AttackPtr = AttackStack::AttackPtr;

// Each attack's damage is its name in these tests.
AttackPtr Named(float name) { return std::make_shared<Attack>(name, nullptr, nullptr); }

// Reads each attack's damage back as its label, keeping the order of the query.
std::vector<float> Names(const std::vector<AttackPtr>& attacks) {
    std::vector<float> names;
    for (const AttackPtr& attack : attacks) names.push_back(attack->Damage());
    return names;
}

// Turns the labels into text such as "[1 2 3]", so a failed comparison prints both sequences.
// Labels are cut to whole numbers, so tests should use distinct integers.
std::string Text(const std::vector<float>& names) {
    std::string text;
    for (float name : names) text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(name));
    return "[" + text + "]";
}

// One row of a query table: a description for the failure message, the call to make, and the
// labels expected in order.
struct Query {
    const char* what;
    std::function<std::vector<AttackPtr>(const AttackStack&)> run;
    std::vector<float> expected;
};

// Runs every row against the same stack. The stack is const here, so no query can disturb the rows
// after it.
void Check(const AttackStack& stack, const std::vector<Query>& queries) {
    for (const Query& q : queries) {
        EXPECT_EQ(Text(Names(q.run(stack))), Text(q.expected)) << q.what;
    }
}

}  // namespace

TEST(AttackStackTest, TimeQueriesOverDistinctTimes) {
    AttackStack stack;
    // Added out of order: the stack keeps them by time.
    stack.Add(Named(3), 3.0f);
    stack.Add(Named(1), 1.0f);
    stack.Add(Named(2), 2.0f);
    // These three helpers return a callable that captures its times by value, so it stays usable
    // after the helper has returned.
    const auto before = [](float t) { return [t](const AttackStack& s) { return s.GetAttacksBefore(t); }; };
    const auto after = [](float t) { return [t](const AttackStack& s) { return s.GetAttacksAfter(t); }; };
    const auto period = [](float a, float b) { return [a, b](const AttackStack& s) { return s.GetAttacksInPeriod(a, b); }; };
    Check(stack, {
                     {"all", [](const AttackStack& s) { return s.GetAttacks(); }, {1, 2, 3}},
                     {"before 0.5", before(0.5f), {}},
                     {"before 1: an attack at exactly t is before it", before(1.0f), {1}},
                     {"before 2.5", before(2.5f), {1, 2}},
                     {"before 9", before(9.0f), {1, 2, 3}},
                     {"after 0", after(0.0f), {1, 2, 3}},
                     {"after 2: an attack at exactly t is after it too", after(2.0f), {2, 3}},
                     {"after 2.5", after(2.5f), {3}},
                     {"after 9", after(9.0f), {}},
                     {"period 1..3: both ends included", period(1.0f, 3.0f), {1, 2, 3}},
                     {"period 1.5..2.5", period(1.5f, 2.5f), {2}},
                     {"period 2..2", period(2.0f, 2.0f), {2}},
                     {"period 5..3: reversed", period(5.0f, 3.0f), {}},
                     {"period 3.5..9", period(3.5f, 9.0f), {}},
                 });
    EXPECT_EQ(stack.GetNearIndex(0.0f), 0);
    // For a time that is held, the search returns that entry's index. For one that is not, it
    // returns the place where it would be inserted: 0 before all entries, 2 between the times 2
    // and 3, and 3, the count, after all of them.
    EXPECT_EQ(stack.GetNearIndex(2.0f), 1);
    EXPECT_EQ(stack.GetNearIndex(2.5f), 2);
    EXPECT_EQ(stack.GetNearIndex(9.0f), 3);
}

TEST(AttackStackTest, EqualTimesAreAllDueTogether) {
    AttackStack stack;
    stack.Add(Named(1), 1.0f);
    stack.Add(Named(20), 2.0f);
    stack.Add(Named(3), 3.0f);
    // The search finds 20, the only entry at time 2, and 21 goes in front of it. When 22 follows,
    // the search again finds 20, now last of two, so 22 lands between 21 and 20.
    stack.Add(Named(21), 2.0f);
    stack.Add(Named(22), 2.0f);
    // A new entry lands in front of the equal one the search finds, the last of them: no first-in-first-out.
    EXPECT_EQ(Text(Names(stack.GetAttacks())), Text({1, 21, 22, 20, 3}));
    // Index 3 is where 20 stands, the last of the three entries at time 2.
    EXPECT_EQ(stack.GetNearIndex(2.0f), 3);
    // Every attack due at exactly 2 is before 2; the other queries see the one the search lands on.
    EXPECT_EQ(Text(Names(stack.GetAttacksBefore(2.0f))), Text({1, 21, 22, 20}));
    // The lower bound starts at the index the search finds, so 21 and 22, which stand before it at
    // the same time, are left out.
    EXPECT_EQ(Text(Names(stack.GetAttacksAfter(2.0f))), Text({20, 3}));
    EXPECT_EQ(Text(Names(stack.GetAttacksInPeriod(2.0f, 2.0f))), Text({20}));
    // As an upper bound the same time takes in all three, because the range starts at 1 and runs
    // through to the last equal entry.
    EXPECT_EQ(Text(Names(stack.GetAttacksInPeriod(1.0f, 2.0f))), Text({1, 21, 22, 20}));
}

TEST(AttackStackTest, AddingAHeldAttackMovesItAndRemovalForgetsIt) {
    AttackStack stack;
    AttackPtr a = Named(1), b = Named(2), c = Named(3);
    stack.Add(a, 1.0f);
    stack.Add(b, 2.0f);
    stack.Add(c, 3.0f);
    // Adding an attack that is already held takes it out of its old place first: 1 moves from the
    // front to between 2 and 3, and the count does not grow.
    stack.Add(a, 2.5f);
    EXPECT_EQ(Text(Names(stack.GetAttacks())), Text({2, 1, 3}));
    EXPECT_EQ(stack.Count(), 3) << "held once";
    EXPECT_EQ(stack.GetTime(a.get()), 2.5f);
    stack.Add(c, 0.0f);
    EXPECT_EQ(Text(Names(stack.GetAttacks())), Text({3, 2, 1}));

    stack.Remove(b.get());
    EXPECT_TRUE(std::isinf(stack.GetTime(b.get())));
    // ErrorTime is infinity, which compares equal to itself, so callers can test for an absent
    // attack with a plain comparison.
    EXPECT_EQ(stack.GetTime(b.get()), AttackStack::ErrorTime);
    // The second removal, and that of an attack never added, must both leave the rest alone.
    stack.Remove(b.get());
    AttackPtr stranger = Named(9);
    stack.Remove(stranger.get());
    EXPECT_EQ(Text(Names(stack.GetAttacks())), Text({3, 1})) << "removing an absent attack changes nothing";

    // A query is a snapshot: the stack may change while the caller walks it.
    for (const AttackPtr& attack : stack.GetAttacksBefore(9.0f)) stack.Remove(attack.get());
    // The remaining times were 0 and 2.5, both before 9, so the loop removed every attack.
    EXPECT_EQ(stack.Count(), 0);
    // An attack that was removed can be added again, and Clear then forgets its time as well as
    // its place.
    stack.Add(a, 1.0f);
    stack.Clear();
    EXPECT_TRUE(stack.GetAttacks().empty());
    EXPECT_EQ(stack.GetTime(a.get()), AttackStack::ErrorTime);
}

// Only this test needs a running world. The ones above pass explicit times and never read the
// clock.
class AttackStackClockTest : public Engine::Testing::TestWorld {};

TEST_F(AttackStackClockTest, AnAttackWithoutATimeIsDueAtThePhysicsStep) {
    // Five steps bring the clock clearly above 0.05, so the comparisons below cannot succeed
    // merely because everything is still 0.
    Step(5);
    AttackStack stack;
    AttackPtr now = Named(1);
    stack.Add(now);
    EXPECT_FLOAT_EQ(stack.GetTime(now.get()), Engine::Time::fixedTime());
    EXPECT_GT(AttackStack::GetCurrentTime(), 0.05f);
    // An entry built without a time takes the same clock as Add, and one given a time keeps the
    // very attack it was handed.
    EXPECT_EQ(Vorbek::AttaskSystem::AttackWithTime(now).Time(), Engine::Time::fixedTime());
    EXPECT_EQ(Vorbek::AttaskSystem::AttackWithTime(now, 4.0f).Attack(), now);
}
