// Plain values as JSON text: round trips of nested records and lists, overwriting only what the text has,
// and clear errors for malformed text and values of the wrong kind.
#include "engine/core/JsonUtility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace JsonUtilityTestTypes {

// The gap between the values matters: Angry is written as 3, its value, and not as 1, its place in
// the list.
enum class Mood { Calm = 0, Angry = 3 };

struct Waypoint {
    Engine::Vector3 position;
    float wait = 0.0f;
    std::vector<int> tags;
};
// The members named here are the ones that can be read and written by name. A field added to the
// struct has to be added to this list as well.
BOOST_DESCRIBE_STRUCT(Waypoint, (), (position, wait, tags))

struct Route {
    std::string name = "unnamed";
    bool loop = false;
    std::int8_t priority = 1;
    std::uint16_t laps = 0;
    double length = 0.0;
    Mood mood = Mood::Calm;
    std::vector<Waypoint> points;
    Engine::Quaternion facing = Engine::Quaternion::identity;
    Engine::Color tint = Engine::Color(1, 1, 1, 1);
};
BOOST_DESCRIBE_STRUCT(Route, (), (name, loop, priority, laps, length, mood, points, facing, tint))

struct Patrol : Route {
    int guards = 2;
};
// Lists only its own member. Those of Route come in through the base, and they are written first.
BOOST_DESCRIBE_STRUCT(Patrol, (Route), (guards))

}  // namespace JsonUtilityTestTypes

using namespace JsonUtilityTestTypes;
using Engine::JsonUtility;

namespace {

// Picks values that are easy to lose on the way: a quote and a newline that need escaping, the
// largest 16-bit count, a negative small integer, an empty list, and very small and very large
// floats.
Route SampleRoute() {
    Route r;
    r.name = "docks \"east\"\n";
    r.loop = true;
    r.priority = -4;
    r.laps = 65535;
    r.length = 1234.5678901234;
    r.mood = Mood::Angry;
    r.points = {{{1.5f, 0.1f, -3.0f}, 2.0f, {1, 2}}, {{0, 0, 0}, 0.0f, {}}, {{-0.3f, 1e-7f, 1e7f}, 0.25f, {-7}}};
    r.facing = Engine::Quaternion(0.0f, 0.7071068f, 0.0f, 0.7071068f);
    r.tint = Engine::Color(0.2f, 0.4f, 0.6f, 0.8f);
    return r;
}

// Compares with plain equality and no tolerance, because numbers have to survive the trip through
// text exactly.
void ExpectSame(const Route& a, const Route& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.loop, b.loop);
    EXPECT_EQ(a.priority, b.priority);
    EXPECT_EQ(a.laps, b.laps);
    EXPECT_EQ(a.length, b.length);
    EXPECT_EQ(a.mood, b.mood);
    // Stops here when the sizes differ, since the loop indexes both lists. It leaves only this
    // function, not the calling test.
    ASSERT_EQ(a.points.size(), b.points.size());
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        EXPECT_EQ(a.points[i].position, b.points[i].position) << i;
        EXPECT_EQ(a.points[i].wait, b.points[i].wait) << i;
        EXPECT_EQ(a.points[i].tags, b.points[i].tags) << i;
    }
    EXPECT_EQ(a.facing.y, b.facing.y);
    EXPECT_EQ(a.tint.a, b.tint.a);
}

}  // namespace

TEST(JsonUtility, NestedRecordsAndListsRoundTripExactly) {
    const Route route = SampleRoute();
    const std::string text = JsonUtility::ToJson(route);
    ExpectSame(JsonUtility::FromJson<Route>(text), route);
    ExpectSame(JsonUtility::FromJson<Route>(JsonUtility::ToJson(route, true)), route);
    // Floats are written as their shortest text, enumerations as numbers.
    EXPECT_NE(text.find("\"position\":{\"x\":1.5,\"y\":0.1,\"z\":-3.0}"), std::string::npos) << text;
    EXPECT_NE(text.find("\"mood\":3"), std::string::npos) << text;
    // A list of records at the top level, and a derived record with its base's members first.
    const std::vector<Waypoint> points = route.points;
    EXPECT_EQ(JsonUtility::FromJson<std::vector<Waypoint>>(JsonUtility::ToJson(points)).size(), 3u);
    Patrol patrol;
    patrol.name = "night";
    patrol.guards = 5;
    const std::string patrolText = JsonUtility::ToJson(patrol);
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test.
    EXPECT_EQ(patrolText.rfind("{\"name\":\"night\"", 0), 0u) << patrolText;
    const Patrol back = JsonUtility::FromJson<Patrol>(patrolText);
    EXPECT_EQ(back.name, "night");
    EXPECT_EQ(back.guards, 5);
}

TEST(JsonUtility, TheHerosPositionIsAPlainObjectOfThreeNumbers) {
    // A whole float keeps its decimal point: 3 is written as 3.0.
    EXPECT_EQ(JsonUtility::ToJson(Engine::Vector3(12.5f, -0.25f, 3.0f)), "{\"x\":12.5,\"y\":-0.25,\"z\":3.0}");
    // Members may come in any order, and integers and exponents are accepted for a float: 1e2
    // reads as 100.
    EXPECT_EQ(JsonUtility::FromJson<Engine::Vector3>("{\"z\":1,\"x\":-2.5,\"y\":1e2}"), Engine::Vector3(-2.5f, 100.0f, 1.0f));
}

TEST(JsonUtility, OverwriteKeepsWhatTheTextLacksAndIgnoresWhatTheRecordLacks) {
    Route route = SampleRoute();
    // Covers four cases at once: a plain replacement, a member the record does not have, a nested
    // record given in part, and a null.
    JsonUtility::FromJsonOverwrite(R"({"laps": 3, "unknown": [1, 2], "tint": {"g": 0}, "name": null})", route);
    EXPECT_EQ(route.laps, 3);
    EXPECT_EQ(route.name, SampleRoute().name);  // null leaves it
    EXPECT_EQ(route.points.size(), 3u);
    EXPECT_EQ(route.tint.g, 0.0f);
    EXPECT_EQ(route.tint.r, 0.2f);  // members inside a nested value are kept too
    // A list takes exactly the text's elements; new elements start from their defaults.
    JsonUtility::FromJsonOverwrite(R"({"points": [{"wait": 9}]})", route);
    ASSERT_EQ(route.points.size(), 1u);
    EXPECT_EQ(route.points[0].wait, 9.0f);
    // The old first point was at (1.5, 0.1, -3). Reading zero shows that the old element was not
    // reused as the starting value.
    EXPECT_EQ(route.points[0].position, Engine::Vector3::zero);
    // FromJson starts from the defaults.
    const Route fresh = JsonUtility::FromJson<Route>("{}");
    EXPECT_EQ(fresh.name, "unnamed");
    EXPECT_EQ(fresh.priority, 1);
    // A NaN is written as null and read back as NaN.
    Waypoint w;
    // The default wait is 0, so a NaN after reading must come from the null. For a float null
    // therefore has a meaning, while for the name above it left the value alone.
    w.wait = std::nanf("");
    EXPECT_TRUE(std::isnan(JsonUtility::FromJson<Waypoint>(JsonUtility::ToJson(w)).wait));
}

TEST(JsonUtility, MalformedTextIsAnErrorNamingWhereItBroke) {
    // The second text is 11 characters long, so its end is met at column 12. In the one with
    // "trailing", the t could begin the word true, and the a at column 15 breaks it.
    struct Case {
        const char* text;
        const char* where;
    } cases[] = {
        // The position is where the offending token ends.
        {"", "line 1, column 1"},
        {"{\"laps\": 3,", "line 1, column 12"},
        {"{\n  \"laps\": 3\n  \"loop\": true}", "line 3, column 8"},
        {"{\"name\": \"abc}", "line 1, column 15"},
        {"{\"laps\": 3} trailing", "line 1, column 15"},
        {"{'laps': 3}", "line 1, column 2"},
        // Too large for any number type: the parser gives up on it as out of range.
        {"{\"points\": [{\"wait\": 1e999}]}", "number overflow parsing '1e999'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Made anew for each case, so a change caused by one text cannot hide in the next.
        Route route = SampleRoute();
        try {
            JsonUtility::FromJsonOverwrite(c.text, route);
            ADD_FAILURE() << "accepted";
        } catch (const Engine::JsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
        // Some texts hold a valid "laps" before the break. The route still having its old value
        // shows that nothing is written until the whole text has been parsed.
        ExpectSame(route, SampleRoute());  // untouched
    }
    EXPECT_THROW(JsonUtility::FromJson<Route>("nope"), Engine::Error);
}

TEST(JsonUtility, ValuesOfTheWrongKindOrRangeNameTheMember) {
    // These texts are well-formed, so the error comes from fitting values to members. Its path
    // counts from zero: "points[1].tags[1]" is the second tag of the second point. The limits are
    // those of the member's type: 65536 is one above the 16-bit maximum, and 1e39 fits a double
    // but not a float, which ends near 3.4e38.
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"laps": "3"})", "\"laps\": expected an integer, found a string"},
        {R"({"laps": 65536})", "\"laps\": 65536 is out of range 0 to 65535"},
        {R"({"laps": -1})", "\"laps\": -1 is out of range 0 to 65535"},
        {R"({"priority": 200})", "\"priority\": 200 is out of range -128 to 127"},
        {R"({"priority": 1.5})", "\"priority\": 1.5 is not an integer"},
        {R"({"loop": 1})", "\"loop\": expected true or false, found a number"},
        {R"({"points": {"wait": 1}})", "\"points\": expected a list, found an object"},
        {R"({"points": [{"wait": 1}, {"tags": [1, "x"]}]})", "\"points[1].tags[1]\": expected an integer"},
        {R"({"points": [{"position": {"y": true}}]})", "\"points[0].position.y\": expected a number"},
        {R"({"points": [{"wait": 1e39}]})", "\"points[0].wait\": 1e+39 does not fit a float"},
        {R"([1, 2])", "the top level: expected an object, found a list"},
    };
    for (const Case& c : cases) {
        // Adds the text to any failure below, which tells the cases of the loop apart.
        SCOPED_TRACE(c.text);
        try {
            JsonUtility::FromJson<Route>(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const Engine::JsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
