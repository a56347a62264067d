// The road-map texts: exact output, round trips, references back to enclosing points, very long chains, and
// what the reader makes of damaged text.
#include "game/city/traffic/RoadMapSerializer.h"

#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using Game::Traffic::RoadGraph;
using Game::Traffic::RoadLink;
using Game::Traffic::RoadMapError;
using Game::Traffic::RoadMapSerializer;
using Game::Traffic::RoadPoint;

namespace {

// The reader demands this member with exactly this type name; the bad-input cases check what
// happens when it is missing or different.
constexpr const char* kTag = R"("$type":"Game.Traffic.RoadPoint[]")";

// Puts array elements into the outer object in the writer's own order, content first and type
// last, so the same helper serves for expected output and for input.
std::string Wrap(const std::string& content) {
    return "{\"$content\":[" + content + "]," + kTag + "}";
}

// A crossing c with a two-way arm to a, a one-way arm to b, an empty slot and a link without a target.
struct SmallMap {
    // The graph owns the points. The three pointers only look into it and are good for as long as
    // it lives.
    RoadGraph graph;
    RoadPoint* a;
    RoadPoint* b;
    RoadPoint* c;
    SmallMap() {
        a = graph.AddPoint({1.5f, 0.0f, -2.0f}, 2, 50.0f);
        c = graph.NewPoint();  // reached only through links
        c->Point = {10.0f, 0.25f, 0.0f};
        b = graph.AddPoint({20.0f, 0.0f, 0.0f});
        // The order of these calls fixes the indices that the reading test checks: at c, 0 leads
        // to a, 1 to b, 2 is the empty slot and 3 the link without a target.
        a->AddLink(c, 0.5f);
        c->AddLink(a, 0.5f);
        c->AddLink(b, 0.0f);
        // An empty slot and a link without a target are different things and must stay so in the
        // text: the first is written as null, the second as an object whose "Link" is null.
        c->RoadLinks.emplace_back(std::nullopt);
        c->RoadLinks.emplace_back(RoadLink(nullptr, 1.0f, true));
    }
};

// Reads a text that must fail and hands the error back for a closer look. If nothing is thrown,
// the test is marked as failed and a placeholder error is returned, so that the caller can run on;
// an ASSERT is not possible in a function that returns a value.
RoadMapError ReadError(const std::string& text, const std::string& file = "map.json") {
    try {
        RoadMapSerializer::Read(text, file);
    } catch (const RoadMapError& error) {
        return error;
    }
    ADD_FAILURE() << "no error for: " << text.substr(0, 200);
    return RoadMapError(file, 0, 0, 0, "none");
}

// The chain p0 <-> p1 <-> ... <-> p(n-1), every point in the array.
RoadGraph Chain(int n) {
    RoadGraph graph;
    RoadPoint* previous = nullptr;
    for (int i = 0; i < n; ++i) {
        RoadPoint* point = graph.AddPoint({static_cast<float>(i) * 0.5f, 0.0f, 1.0f});
        // Each point is linked to the one before it as soon as it exists, so link 0 leads back and
        // link 1 onward. The first point has only the way onward, the last only the way back.
        if (previous) RoadGraph::LinkBothWays(previous, point, 0.25f);
        previous = point;
    }
    return graph;
}

}  // namespace

// Numbers are counted for points and links alike in the order the walk meets them, but "$id" is
// written only for a point that something refers to. So c, which would be 2, and all the links
// show no id. The walk goes into links first, which is why b is written in full inside c and only
// as a reference at its own place in the array.
TEST(RoadMapWrite, ExactTextOfASmallMap) {
    SmallMap map;
    // ids: a 0, a->c 1, c 2, c->a 3, c->b 4, b 5, (empty slot), c->nothing 6; b is met again at the top level.
    EXPECT_EQ(RoadMapSerializer::Write(map.graph),
              Wrap(R"({"$id":"0","Point":{"x":1.5,"y":0.0,"z":-2.0},"RoadLinks":[)"
                   R"({"Link":{"Point":{"x":10.0,"y":0.25,"z":0.0},"RoadLinks":[)"
                   R"({"Link":{"$ref":"0"},"SpacerLineWidth":0.5,"IsDebug":false},)"
                   R"({"Link":{"$id":"5","Point":{"x":20.0,"y":0.0,"z":0.0},"RoadLinks":[],"LineCount":1,)"
                   R"("SpeedLimit":3.40282346638529E+38},"SpacerLineWidth":0.0,"IsDebug":false},)"
                   R"(null,{"Link":null,"SpacerLineWidth":1.0,"IsDebug":true}],"LineCount":1,)"
                   R"("SpeedLimit":3.40282346638529E+38},"SpacerLineWidth":0.5,"IsDebug":false}],)"
                   R"("LineCount":2,"SpeedLimit":50.0},{"$ref":"5"})"));
}

TEST(RoadMapWrite, RefusesWhatTheReaderWouldRefuse) {
    RoadGraph graph;
    RoadPoint* p = graph.AddPoint({0, 0, 0});
    // The null entry is taken out again below, so the later refusals can come only from the value
    // under test.
    graph.Points.push_back(nullptr);
    EXPECT_THROW(RoadMapSerializer::Write(graph), Engine::Error);
    graph.Points.pop_back();
    // Both sides of the allowed range from 1 to MaxLineCount, each just outside it, and a negative
    // number.
    for (int lanes : {0, -3, RoadMapSerializer::MaxLineCount + 1}) {
        p->LineCount = lanes;
        EXPECT_THROW(RoadMapSerializer::Write(graph), Engine::Error) << lanes;
    }
    // Back to a valid lane count; otherwise the checks of the speed limit would pass for the wrong
    // reason.
    p->LineCount = 1;
    // Infinity is refused although a node may carry it: baking turns it into the largest float
    // before a graph reaches the writer.
    for (float limit : {-1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        p->SpeedLimit = limit;
        EXPECT_THROW(RoadMapSerializer::Write(graph), Engine::Error) << limit;
    }
}

TEST(RoadMapRoundTrip, APointThatLinksToItselfIsKept) {
    // A hand-made map: b links to a, to itself and back to a through the enclosing reference.
    const std::string text = Wrap(R"({"$id":"0","Point":{"x":0,"y":0,"z":0},"RoadLinks":[)"
                                  R"({"Link":{"$id":"2","Point":{"x":5,"y":0,"z":0},"RoadLinks":[)"
                                  R"({"Link":{"$ref":"0"},"SpacerLineWidth":0,"IsDebug":false},)"
                                  R"({"Link":{"$ref":"2"},"SpacerLineWidth":0,"IsDebug":false}]}}]},{"$ref":"2"})");
    // When the reader meets the reference to "2" it is still inside point 2, so a point has to be
    // known by its id before it is complete.
    RoadGraph read = RoadMapSerializer::Read(text, "map.json");
    ASSERT_EQ(read.Points.size(), 2u);
    RoadPoint* b = read.Points[1];
    ASSERT_EQ(b->linkCount(), 2);
    EXPECT_EQ(b->LinkTarget(0), read.Points[0]);
    EXPECT_EQ(b->LinkTarget(1), b);

    const std::string written = RoadMapSerializer::Write(read);
    RoadGraph again = RoadMapSerializer::Read(written, "map.json");
    EXPECT_EQ(again.Points[1]->LinkTarget(1), again.Points[1]);
    // Compared with the first written text and not with the hand-made one, which leaves out keys
    // and writes whole numbers without decimals. From the first writing on, the text must no
    // longer change.
    EXPECT_EQ(RoadMapSerializer::Write(again), written);
}

TEST(RoadMapRead, SmallMapComesBackWithSharedPoints) {
    SmallMap map;
    RoadGraph read = RoadMapSerializer::Read(RoadMapSerializer::Write(map.graph), "SerializedMapForVehicle");
    ASSERT_EQ(read.Points.size(), 2u);
    // The array has two entries but the graph owns three points, because c is reached only through
    // a's link.
    EXPECT_EQ(read.ownedCount(), 3u);
    RoadPoint* a = read.Points[0];
    RoadPoint* b = read.Points[1];
    EXPECT_TRUE(a->Point.Equals({1.5f, 0.0f, -2.0f}));
    EXPECT_EQ(a->LineCount, 2);
    EXPECT_EQ(a->SpeedLimit, 50.0f);
    ASSERT_EQ(a->linkCount(), 1);
    RoadPoint* c = a->LinkTarget(0);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->linkCount(), 4);
    EXPECT_EQ(c->LinkTarget(0), a);
    // Compares pointers: the b inside c's link and the b in the array must be one object, not two
    // with the same values.
    EXPECT_EQ(c->LinkTarget(1), b);
    EXPECT_FALSE(c->RoadLinks[2].has_value());
    ASSERT_TRUE(c->RoadLinks[3].has_value());
    EXPECT_EQ(c->RoadLinks[3]->Link, nullptr);
    EXPECT_TRUE(c->RoadLinks[3]->IsDebug);
    EXPECT_EQ(c->RoadLinks[3]->SpacerLineWidth, 1.0f);
    // The written 3.40282346638529E+38 is cut to 15 digits and lies a trace above the largest
    // float. The reader must accept it and round it to exactly that value.
    EXPECT_EQ(b->SpeedLimit, RoadPoint::NoSpeedLimit);
    EXPECT_EQ(a->GetSpaceLineWidthToNode(c), 0.5f);
}

TEST(RoadMapRoundTrip, WrittenReadAndWrittenAgainIsByteIdentical) {
    // A grid of 40 x 40 points with two-way links, awkward decimals, some one-way edges, empty slots and
    // repeated array entries.
    Engine::Rng rng(7);
    RoadGraph graph;
    constexpr int n = 40;
    std::vector<RoadPoint*> grid;
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            Engine::Vector3 p{x * 25.0f + rng.Range(-3.0f, 3.0f), rng.Range(-0.1f, 0.1f), z * 25.0f + rng.value()};
            // Points whose x + z is a multiple of 7 stay out of the array and can be found only
            // through links, the corner at 0, 0 among them.
            RoadPoint* point = (x + z) % 7 == 0 ? graph.NewPoint() : graph.AddPoint({});
            point->Point = p;
            point->LineCount = 1 + rng.Range(0, 3);
            point->SpeedLimit = rng.value() < 0.5f ? RoadPoint::NoSpeedLimit : rng.Range(20.0f, 90.0f);
            grid.push_back(point);
        }
    }
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            RoadPoint* p = grid[z * n + x];
            // Along a row the links go both ways, so each point left out of the array can still be
            // reached. The comparison of ownedCount below needs that, since an unreachable point
            // would not be written.
            if (x + 1 < n) RoadGraph::LinkBothWays(p, grid[z * n + x + 1], rng.Range(0.0f, 2.0f));
            if (z + 1 < n) {
                // About one in five of the links between rows is one-way, so the text also holds
                // targets that do not link back.
                if (rng.value() < 0.2f) p->AddLink(grid[(z + 1) * n + x], 0.0f);
                else RoadGraph::LinkBothWays(p, grid[(z + 1) * n + x], 0.0f);
            }
            if (rng.value() < 0.05f) p->RoadLinks.emplace_back(std::nullopt);
        }
    }
    // Point 5 is in the array already, so this makes a true double entry. Point 0 was left out by
    // the rule above and enters here, after links have long since led to it; both must be written
    // as references.
    graph.Points.push_back(grid[5]);
    graph.Points.push_back(grid[0]);

    const std::string first = RoadMapSerializer::Write(graph);
    RoadGraph read = RoadMapSerializer::Read(first, "grid.json");
    EXPECT_EQ(read.Points.size(), graph.Points.size());
    EXPECT_EQ(read.ownedCount(), graph.ownedCount());
    const std::string second = RoadMapSerializer::Write(read);
    EXPECT_EQ(first, second);
    RoadGraph again = RoadMapSerializer::Read(second, "grid.json");
    EXPECT_EQ(RoadMapSerializer::Write(again), first);
}

TEST(RoadMapRoundTrip, ExtremeNumbersSurvive) {
    RoadGraph graph;
    const float values[] = {0.1f, -0.0f, 1e-30f, 123456.7f, 3.4e38f, -999.99f, 1.0f / 3.0f};
    for (float v : values) {
        RoadPoint* p = graph.AddPoint({v, -v, v * 0.5f});
        // The absolute value, because the writer refuses a negative limit and two of the values
        // are below zero.
        p->SpeedLimit = std::fabs(v);
    }
    graph.Points[0]->SpeedLimit = RoadPoint::NoSpeedLimit;
    const std::string first = RoadMapSerializer::Write(graph);
    const std::string second = RoadMapSerializer::Write(RoadMapSerializer::Read(first, "n.json"));
    // Texts are compared and not floats, because -0.0f equals 0.0f and a sign lost in reading
    // would go unnoticed.
    EXPECT_EQ(first, second);
}

TEST(RoadMapRead, HandMadeTextWithReferencesToAnEnclosingPoint) {
    // Key order and white space as a person might write them; "$id" after the links that refer back to it.
    const std::string text = R"(
{
  "$type": "Game.Traffic.RoadPoint[]",
  "$content": [
    {
      "Point": { "z": 3, "x": 1, "y": 2 },
      "RoadLinks": [
        { "IsDebug": false, "SpacerLineWidth": 1.25,
          "Link": {
            "$id": "7",
            "Point": { "x": 10, "y": 0, "z": 0 },
            "LineCount": 2,
            "RoadLinks": [
              { "Link": { "$ref": "1" }, "SpacerLineWidth": 0.75 },
              { "Link": { "Point": { "x": 20, "y": 0, "z": 0 },
                          "RoadLinks": [ { "Link": { "$ref": "7" } }, null ] } }
            ]
          } }
      ],
      "$id": "1",
      "SpeedLimit": 3.4028235E+38,
      "Comment": { "ignored": [1, 2, {"deep": [true, null, "x\"y"]}] }
    },
    { "$ref": "7" }
  ]
}
)";
    RoadGraph graph = RoadMapSerializer::Read(text, "hand.json");
    ASSERT_EQ(graph.Points.size(), 2u);
    // The third point has neither an id nor a place in the array; the link that holds it is the
    // only way to it.
    EXPECT_EQ(graph.ownedCount(), 3u);
    RoadPoint* first = graph.Points[0];
    // The array entry is only a reference to "7", so it must give the very object that was read
    // deep inside the first entry.
    RoadPoint* middle = graph.Points[1];
    EXPECT_TRUE(first->Point.Equals({1, 2, 3}));
    // 3.4028235E+38 is slightly more than the largest float but rounds to it, so it counts as in
    // range.
    EXPECT_EQ(first->SpeedLimit, std::numeric_limits<float>::max());
    ASSERT_EQ(first->linkCount(), 1);
    EXPECT_EQ(first->LinkTarget(0), middle);
    EXPECT_EQ(first->RoadLinks[0]->SpacerLineWidth, 1.25f);
    EXPECT_EQ(middle->LineCount, 2);
    ASSERT_EQ(middle->linkCount(), 2);
    // When this reference to "1" is read, the "$id" of the outer point has not been seen yet,
    // since it comes after the links. The target can be filled in only later. That is allowed for
    // a point that encloses the reference, but not for one that merely starts later in the array,
    // as the bad-input case "RefToLaterPoint" shows.
    EXPECT_EQ(middle->LinkTarget(0), first);  // back to the enclosing point
    EXPECT_EQ(middle->RoadLinks[0]->SpacerLineWidth, 0.75f);
    RoadPoint* last = middle->LinkTarget(1);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->Point.Equals({20, 0, 0}));
    ASSERT_EQ(last->linkCount(), 2);
    EXPECT_EQ(last->LinkTarget(0), middle);
    EXPECT_FALSE(last->RoadLinks[1].has_value());
    EXPECT_EQ(last->LineCount, 1);  // missing keys keep their defaults
    EXPECT_EQ(last->SpeedLimit, RoadPoint::NoSpeedLimit);
}

TEST(RoadMapRead, MissingKeysKeepDefaults) {
    // Three stages of leaving things out: a point with no keys, one whose links are null, and one
    // with a link that has no keys. Null links count as none, whereas the empty link stays as a
    // link without a target.
    RoadGraph graph = RoadMapSerializer::Read(Wrap(R"({},{"RoadLinks":null},{"RoadLinks":[{}]})"), "d.json");
    ASSERT_EQ(graph.Points.size(), 3u);
    for (RoadPoint* p : graph.Points) {
        EXPECT_TRUE(p->Point.Equals(Engine::Vector3::zero));
        EXPECT_EQ(p->LineCount, 1);
        EXPECT_EQ(p->SpeedLimit, RoadPoint::NoSpeedLimit);
    }
    ASSERT_EQ(graph.Points[2]->linkCount(), 1);
    EXPECT_EQ(graph.Points[2]->RoadLinks[0]->Link, nullptr);
    EXPECT_EQ(graph.Points[2]->RoadLinks[0]->SpacerLineWidth, 0.0f);
}

TEST(RoadMapChain, HundredThousandLinkedPointsWriteAndReadWithoutOverflow) {
    // In the text each point is nested inside a link of the one before it, so the first entry
    // holds the whole chain and the others are references. A reader or writer that called itself
    // for each level would go 100000 deep.
    constexpr int n = 100000;
    RoadGraph chain = Chain(n);
    const std::string text = RoadMapSerializer::Write(chain);
    RoadGraph read = RoadMapSerializer::Read(text, "chain.json");
    ASSERT_EQ(read.Points.size(), static_cast<std::size_t>(n));
    ASSERT_EQ(read.ownedCount(), static_cast<std::size_t>(n));
    // Walk the read chain along its links: every point links to its neighbours and the array keeps its order.
    RoadPoint* previous = nullptr;
    RoadPoint* current = read.Points[0];
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(current, read.Points[i]) << i;
        ASSERT_FLOAT_EQ(current->Point.x, i * 0.5f);
        ASSERT_EQ(current->linkCount(), (i == 0 || i == n - 1) ? 1 : 2) << i;
        RoadPoint* next = nullptr;
        for (int k = 0; k < current->linkCount(); ++k) {
            // The neighbour that is not the one just left is the way onward. At the last point
            // there is none, so next stays null and the walk ends with current null.
            RoadPoint* target = current->LinkTarget(k);
            if (target != previous) next = target;
        }
        if (i > 0) {
            ASSERT_EQ(current->LinkTarget(0), previous);
        }
        previous = current;
        current = next;
    }
    EXPECT_EQ(current, nullptr);
    EXPECT_EQ(RoadMapSerializer::Write(read), text);
}

TEST(RoadMapChain, ChainReachedOnlyThroughItsFirstPoint) {
    RoadGraph chain = Chain(100000);
    // Only the array is cut to one entry. The graph still owns all the points, so the links stay
    // valid and the rest of the chain is written through them.
    chain.Points.resize(1);
    const std::string text = RoadMapSerializer::Write(chain);
    RoadGraph read = RoadMapSerializer::Read(text, "chain.json");
    EXPECT_EQ(read.Points.size(), 1u);
    // The points no longer listed must come back as owned by the new graph, or the links would
    // have nothing to lead to.
    EXPECT_EQ(read.ownedCount(), 100000u);
    EXPECT_EQ(RoadMapSerializer::Write(read), text);
}

TEST(RoadMapRead, DeeplyNestedUnknownValueIsSkippedWithoutOverflow) {
    // Skipping an unknown value has to follow 200000 open brackets to find its end, too many for a
    // function that calls itself at each one.
    std::string deep(200000, '[');
    deep += std::string(200000, ']');
    RoadGraph graph = RoadMapSerializer::Read(Wrap(R"({"Extra":)" + deep + "}"), "deep.json");
    EXPECT_EQ(graph.Points.size(), 1u);
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The text is a std::string because many cases are put together by Wrap.
struct BadText {
    const char* name;
    std::string text;
    const char* reason;  // part of the error's reason
};

// Prints only the name; without this GoogleTest would choose its own way to print the struct on a
// failure.
void PrintTo(const BadText& bad, std::ostream* os) {
    *os << bad.name;
}

class RoadMapBadInput : public ::testing::TestWithParam<BadText> {};

TEST_P(RoadMapBadInput, ClearErrorNamingFileAndPosition) {
    const BadText& bad = GetParam();
    RoadMapError error = ReadError(bad.text, "SerializedMapForPedestrian.json");
    EXPECT_NE(error.reason().find(bad.reason), std::string::npos) << error.what();
    EXPECT_EQ(error.file(), "SerializedMapForPedestrian.json");
    // The offset may equal the length of the text, for an error found at its very end.
    EXPECT_LE(error.offset(), bad.text.size());
    // With 0 as the start position, rfind can match only at the beginning, so this checks that the
    // message opens with "file:line:column: " and that the numbers agree with the error's own.
    EXPECT_EQ(std::string(error.what()).rfind("SerializedMapForPedestrian.json:" + std::to_string(error.line()) +
                                                   ":" + std::to_string(error.column()) + ": ",
                                               0),
              0u)
        << error.what();
}

// The cases go from the outside in: the outer object, references and ids, lanes and speed limits,
// ids again, points, links, then plain syntax. Most are put in Wrap, so the outer object is in
// order and the error comes from the content. Similar cases test different things: 1e39 fits a
// double but not a float, 1e400 fits neither, and both must be "out of range". A new case needs a
// name not yet used.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoadMapBadInput,
    ::testing::Values(
        BadText{"Empty", "", "empty text"},
        BadText{"Spaces", "  \n ", "empty text"},
        BadText{"BareArray", "[{}]", "not a road-point array"},
        BadText{"NoType", R"({"$content":[]})", "no \"$type\""},
        BadText{"OtherType", R"({"$content":[],"$type":"Game.Traffic.Node[]"})", "\"Game.Traffic.Node[]\""},
        BadText{"TypeNotText", R"({"$type":3,"$content":[]})", "not a string"},
        BadText{"NoContent", std::string("{") + kTag + "}", "no \"$content\""},
        BadText{"ContentNotArray", std::string("{\"$content\":{},") + kTag + "}", "must be an array"},
        BadText{"Truncated", R"({"$content":[{"Point":{"x":1,"y":2)", "unexpected end of text"},
        BadText{"TruncatedString", R"({"$content":[{"Poi)", "unterminated string"},
        BadText{"UnknownRef", Wrap(R"({"$id":"0","RoadLinks":[{"Link":{"$ref":"9"}}]})"), "unknown id \"9\""},
        BadText{"UnknownTopRef", Wrap(R"({"$ref":"0"})"), "unknown id \"0\""},
        BadText{"RefToLaterPoint", Wrap(R"({"RoadLinks":[{"Link":{"$ref":"4"}}]},{"$id":"4"})"), "defined after"},
        BadText{"RefToLink", Wrap(R"({"$id":"0","RoadLinks":[{"$id":"1","Link":null}]},{"$ref":"1"})"),
                "names a link"},
        BadText{"NullPoint", Wrap("null"), "may not be null"},
        BadText{"NumberAsPoint", Wrap("5"), "expected a road point"},
        BadText{"DuplicateId", Wrap(R"({"$id":"3"},{"$id":"3"})"), "given twice"},
        BadText{"DuplicateKey", Wrap(R"({"LineCount":1,"LineCount":2})"), "given twice"},
        BadText{"RefWithMore", Wrap(R"({"$ref":"0","Point":{}})"), "only \"$ref\""},
        BadText{"RefNotFirst", Wrap(R"({"Point":{},"$ref":"0"})"), "only \"$ref\""},
        BadText{"RefNotText", Wrap(R"({"$id":"0"},{"$ref":0})"), "must be a string"},
        BadText{"LinkAsRef", Wrap(R"({"$id":"0"},{"RoadLinks":[{"$ref":"0"}]})"), "cannot be a reference"},
        BadText{"FractionalLanes", Wrap(R"({"LineCount":1.5})"), "whole number"},
        BadText{"HugeLanes", Wrap(R"({"LineCount":99999999999})"), "out of range"},
        BadText{"TextLanes", Wrap(R"({"LineCount":"2"})"), "whole number"},
        BadText{"NoLanes", Wrap(R"({"LineCount":0})"), "\"LineCount\" must be from 1 to 100, not 0"},
        BadText{"NegativeLanes", Wrap(R"({"LineCount":-3})"), "\"LineCount\" must be from 1 to 100, not -3"},
        BadText{"LargestIntLanes", Wrap(R"({"LineCount":2147483647})"),
                "\"LineCount\" must be from 1 to 100, not 2147483647"},
        BadText{"NegativeSpeedLimit", Wrap(R"({"SpeedLimit":-30})"), "\"SpeedLimit\" must not be negative"},
        BadText{"InfiniteSpeedLimit", Wrap(R"({"SpeedLimit":Infinity})"), "\"SpeedLimit\" is out of range"},
        BadText{"OverflowingSpeedLimit", Wrap(R"({"SpeedLimit":1e39})"), "\"SpeedLimit\" is out of range"},
        BadText{"NaNSpeedLimit", Wrap(R"({"SpeedLimit":NaN})"), "\"SpeedLimit\" is not a number"},
        BadText{"IdOfLetters", Wrap(R"({"$id":"abc"})"), "\"$id\" must hold a decimal integer, not \"abc\""},
        BadText{"IdWithASpace", Wrap(R"({"$id":" 0"})"), "\"$id\" must hold a decimal integer, not \" 0\""},
        BadText{"IdWithLeadingZero", Wrap(R"({"$id":"07"})"), "\"$id\" must hold a decimal integer"},
        BadText{"IdEmpty", Wrap(R"({"$id":""})"), "\"$id\" must hold a decimal integer"},
        BadText{"LinkIdOfLetters", Wrap(R"({"RoadLinks":[{"$id":"x1","Link":null}]})"),
                "\"$id\" must hold a decimal integer, not \"x1\""},
        BadText{"CoordinateNotNumber", Wrap(R"({"Point":{"x":"a"}})"), "expected a number"},
        BadText{"CoordinateTooBig", Wrap(R"({"Point":{"x":1e39}})"), "out of range"},
        BadText{"CoordinateOverflow", Wrap(R"({"Point":{"x":1e400}})"), "out of range"},
        BadText{"CoordinateNaN", Wrap(R"({"Point":{"y":NaN}})"), "not a number"},
        BadText{"CoordinateInfinite", Wrap(R"({"Point":{"z":-Infinity}})"), "out of range"},
        BadText{"PointNotObject", Wrap(R"({"Point":[1,2,3]})"), "must be an object"},
        BadText{"LinksNotArray", Wrap(R"({"RoadLinks":{}})"), "must be an array or null"},
        BadText{"LinkNotObject", Wrap(R"({"RoadLinks":[3]})"), "expected a link"},
        BadText{"LinkTargetNotObject", Wrap(R"({"RoadLinks":[{"Link":1}]})"), "\"Link\" must be"},
        BadText{"DebugNotFlag", Wrap(R"({"RoadLinks":[{"IsDebug":1}]})"), "true or false"},
        BadText{"SpacerInfinite", Wrap(R"({"RoadLinks":[{"SpacerLineWidth":Infinity}]})"), "out of range"},
        BadText{"MissingComma", Wrap(R"({"LineCount":1 "SpeedLimit":2})"), "expected ','"},
        BadText{"TrailingComma", Wrap(R"({"LineCount":1,})"), "expected a member name"},
        BadText{"BadLiteral", Wrap(R"({"RoadLinks":[{"IsDebug":tru}]})"), "invalid literal"},
        BadText{"BadEscape", Wrap(R"({"\q":1})"), "invalid escape"},
        BadText{"AfterRoot", Wrap("") + " {}", "unexpected text after"}),
    [](const ::testing::TestParamInfo<BadText>& info) { return std::string(info.param.name); });

TEST(RoadMapRead, ErrorPositionIsLineAndColumn) {
    const std::string text = "{\n  \"$content\": [\n    {\"$ref\": \"42\"}\n  ],\n  " + std::string(kTag) + "\n}";
    RoadMapError error = ReadError(text, "SerializedMapForVehicle.json");
    // Line and column count from 1. The third line has four spaces before the brace, so column 5
    // is the start of the reference object and not the id inside it.
    EXPECT_EQ(error.line(), 3u);
    EXPECT_EQ(error.column(), 5u);
    EXPECT_STREQ(error.what(), "SerializedMapForVehicle.json:3:5: \"$ref\" to unknown id \"42\"");
}

TEST(RoadMapRead, EveryTruncationOfAValidTextIsAnError) {
    SmallMap map;
    const std::string text = RoadMapSerializer::Write(map.graph);
    // The length stays below the full size, and the last character is the outer closing brace, so
    // each cut leaves an incomplete text, beginning with the empty one.
    for (std::size_t length = 0; length < text.size(); ++length) {
        try {
            RoadMapSerializer::Read(text.substr(0, length), "cut.json");
            ADD_FAILURE() << "read a text cut at " << length;
        } catch (const RoadMapError& error) {
            EXPECT_LE(error.offset(), length);
        }
    }
}

TEST(RoadMapRead, DamagedTextNeverCrashes) {
    // Random byte changes of a valid text: either it still reads, or it raises RoadMapError.
    SmallMap map;
    const std::string text = RoadMapSerializer::Write(map.graph);
    // Made of characters that the format itself uses, so that many edits give text that is nearly
    // right and get past the first simple checks.
    const std::string alphabet = "{}[]\",:0123456789.eE-$refidnulltrueInfinityNaN \\";
    Engine::Rng rng(11);
    int errors = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = text;
        // Range leaves out its upper bound for whole numbers, so this is 1 to 4 edits. The text is
        // far longer than that and cannot become empty, which keeps the positions drawn below
        // valid.
        const int edits = 1 + rng.Range(0, 4);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = static_cast<std::size_t>(rng.Range(0, static_cast<int>(damaged.size())));
            const char c = alphabet[static_cast<std::size_t>(rng.Range(0, static_cast<int>(alphabet.size())))];
            // One of three kinds of damage, evenly drawn: a character replaced, removed or
            // inserted. The last two shift what follows, so cut tokens and unbalanced brackets
            // turn up as well.
            switch (rng.Range(0, 3)) {
                case 0: damaged[at] = c; break;
                case 1: damaged.erase(at, 1); break;
                default: damaged.insert(at, 1, c); break;
            }
        }
        try {
            RoadGraph graph = RoadMapSerializer::Read(damaged, "damaged.json");
            // What reads must write and read again.
            RoadMapSerializer::Read(RoadMapSerializer::Write(graph), "again.json");
        } catch (const RoadMapError&) {
            ++errors;
        }
    }
    // Guards the test itself: if no damaged text raised an error, the edits would not be testing
    // the reader's checks.
    EXPECT_GT(errors, 0);
}
