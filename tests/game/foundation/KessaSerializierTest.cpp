// The stored text of the profile: exact output for every stored kind, the number and text rules, and what the
// reader makes of ordinary, damaged and hostile text.
#include "game/foundation/KessaSerializier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Game::GlobalComponent::KessaObject;
using Game::GlobalComponent::KessaParseError;
using Game::GlobalComponent::KessaSerializier;

namespace StoredKinds {

// One member is negative and nothing is defined above 2, so the tests can cover names, negative
// numbers and values without a member such as 9, 5 and -7.
enum class VehicleList { None = -1, Car = 0, Bike = 1, Tank = 2 };
// Boost.Describe supplies the member names and has to be used in the namespace of the type itself.
// A member missing from this list would have no name to write or read.
BOOST_DESCRIBE_ENUM(VehicleList, None, Car, Bike, Tank)

struct SaveLoadAchievmentStruct {
    // Replaces the tag that would otherwise be built from namespace and type name, as in
    // "StoredKinds.Loadout". Stored text is matched by this tag, so changing it would cut off text
    // already saved.
    static constexpr std::string_view kessaKindName = "Achievement+SaveLoadAchievmentStruct";
    bool isDone = false;
    int achiveCounter = 0;
    int achiveTarget = 0;
};
// The first pair of parentheses lists the bases, the second the stored members. The members are
// written in the order given here.
BOOST_DESCRIBE_STRUCT(SaveLoadAchievmentStruct, (), (isDone, achiveCounter, achiveTarget))

struct BaseRecord {
    // The tests store 4, 9 and 2, never this default, so a field that was not read shows up as 1.
    int baseField = 1;
};
BOOST_DESCRIBE_STRUCT(BaseRecord, (), (baseField))

struct Loadout : BaseRecord {
    // Loadout has one member for each shape a record can hold: list, dictionary, enumeration,
    // text, nested record, free object and optional.
    std::vector<int> Weapons;
    std::map<std::string, bool> Flags;
    // This default is what remains when the stored name is unknown, as with "Plane" in the typed
    // read below.
    VehicleList Vehicle = VehicleList::Car;
    std::string Name;
    Engine::Vector3 Spot;
    // The declared type says nothing about what is inside, so the value carries its own tag within
    // the record.
    KessaObject Anything;
    std::optional<float> Maybe;
    // Left out of the description below, so it never reaches the text.
    static inline int notStored = 3;
};
// The base is named before the members here, yet its fields are written after them.
BOOST_DESCRIBE_STRUCT(Loadout, (BaseRecord), (Weapons, Flags, Vehicle, Name, Spot, Anything, Maybe))

struct Point;
// RoadLink and Point hold each other through shared pointers, so a graph of them can contain
// cycles. That is the case the $id and $ref marks exist for.
struct RoadLink {
    std::shared_ptr<Point> Link;
    float SpacerLineWidth = 0.0f;
};
BOOST_DESCRIBE_STRUCT(RoadLink, (), (Link, SpacerLineWidth))

struct Point {
    int LineCount = 1;
    std::vector<std::shared_ptr<RoadLink>> RoadLinks;
};
BOOST_DESCRIBE_STRUCT(Point, (), (LineCount, RoadLinks))

// Records that share records, one inside the other.
struct Chain {
    int Id = 0;
    // Each further record sits inside the one before it, so the number of linked records is also
    // the nesting depth of the text.
    std::shared_ptr<Chain> Next;
};
BOOST_DESCRIBE_STRUCT(Chain, (), (Id, Next))

}  // namespace StoredKinds

using namespace StoredKinds;

// ---- the table of stored kinds ---------------------------------------------------------------------------------

TEST(KessaSerializierText, EveryStoredKindWritesItsExactText) {
    // A std::map runs in key order, so -3 is written before 1 although it is listed second.
    std::map<int, int> intMap{{1, 2}, {-3, 40}};
    std::map<std::string, bool> flagMap{{"Fly", true}, {"Rope", false}};
    SaveLoadAchievmentStruct achievement{false, 2, 10};

    // Each row pairs a value's text with the exact expected output. Int keys cannot be JSON member
    // names, so such a dictionary becomes a list of Key and Value pairs, while text keys become
    // members directly. The long -9007199254740993 is one past what a double can hold exactly, so
    // it fails if integers pass through a double. Empty optionals, objects and references are a
    // bare null without a tag.
    struct Case {
        const char* kind;
        std::string text;
        const char* expected;
    } cases[] = {
        {"int", KessaSerializier::JSONSerialize(5), R"({"$content":5,"$type":"System.Int32"})"},
        {"negative int", KessaSerializier::JSONSerialize(-17), R"({"$content":-17,"$type":"System.Int32"})"},
        {"long", KessaSerializier::JSONSerialize(std::int64_t{7}), R"({"$content":7,"$type":"System.Int64"})"},
        {"long beyond 32 bits", KessaSerializier::JSONSerialize(std::int64_t{-9007199254740993}),
         R"({"$content":-9007199254740993,"$type":"System.Int64"})"},
        {"float", KessaSerializier::JSONSerialize(0.7f), R"({"$content":0.7,"$type":"System.Single"})"},
        {"double", KessaSerializier::JSONSerialize(1.0), R"({"$content":1.0,"$type":"System.Double"})"},
        {"flag", KessaSerializier::JSONSerialize(true), R"({"$content":true,"$type":"System.Boolean"})"},
        {"text", KessaSerializier::JSONSerialize(std::string("SampleScene")),
         R"({"$content":"SampleScene","$type":"System.String"})"},
        {"enumeration", KessaSerializier::JSONSerialize(VehicleList::Tank),
         R"({"$content":"Tank","$type":"StoredKinds.VehicleList"})"},
        {"enumeration without member", KessaSerializier::JSONSerialize(static_cast<VehicleList>(9)),
         R"({"$content":9,"$type":"StoredKinds.VehicleList"})"},
        {"nested record", KessaSerializier::JSONSerialize(achievement),
         R"({"isDone":false,"achiveCounter":2,"achiveTarget":10,"$type":"Achievement+SaveLoadAchievmentStruct"})"},
        {"text-keyed dictionary", KessaSerializier::JSONSerialize(flagMap),
         R"({"Fly":true,"Rope":false,"$type":"System.Collections.Generic.Dictionary<System.String,System.Boolean>"})"},
        {"int dictionary", KessaSerializier::JSONSerialize(intMap),
         R"({"$content":[{"Key":-3,"Value":40},{"Key":1,"Value":2}],"$type":"System.Collections.Generic.Dictionary<System.Int32,System.Int32>"})"},
        {"empty int dictionary", KessaSerializier::JSONSerialize(std::map<int, int>{}),
         R"({"$content":[],"$type":"System.Collections.Generic.Dictionary<System.Int32,System.Int32>"})"},
        {"list", KessaSerializier::JSONSerialize(std::vector<int>{1, 2, 3}),
         R"({"$content":[1,2,3],"$type":"System.Int32[]"})"},
        {"vector", KessaSerializier::JSONSerialize(Engine::Vector3(1.0f, 2.5f, -3.0f)),
         R"({"x":1.0,"y":2.5,"z":-3.0,"$type":"Engine.Vector3"})"},
        {"empty optional", KessaSerializier::JSONSerialize(std::optional<int>{}), "null"},
        {"null object", KessaSerializier::JSONSerialize(KessaObject{}), "null"},
        {"empty reference", KessaSerializier::JSONSerialize(std::shared_ptr<Loadout>{}), "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.kind;
}

TEST(KessaSerializierText, RecordWritesOwnFieldsBeforeBaseFieldsAndTagsOnlyDifferingMembers) {
    Loadout loadout;
    loadout.baseField = 4;
    loadout.Weapons = {3, 1};
    loadout.Flags = {{"a", true}};
    loadout.Vehicle = VehicleList::Bike;
    loadout.Name = "Main";
    loadout.Spot = {0.5f, 0.0f, 2.0f};
    // A plain int assigned to a member declared as int would get no tag; here the declared type is
    // KessaObject.
    loadout.Anything = KessaObject(12);  // declared object, holds an int: tagged
    EXPECT_EQ(KessaSerializier::JSONSerialize(loadout),
              R"({"Weapons":[3,1],"Flags":{"a":true},"Vehicle":"Bike","Name":"Main",)"
              R"("Spot":{"x":0.5,"y":0.0,"z":2.0},"Anything":{"$content":12,"$type":"System.Int32"},)"
              R"("Maybe":null,"baseField":4,"$type":"StoredKinds.Loadout"})");
}

TEST(KessaSerializierText, ObjectMapsAndArraysTagEveryElement) {
    // The elements have mixed kinds, so the array is a System.Object[] and each element needs its
    // own wrapper to come back as text or as a float.
    KessaObject range = KessaObject::MakeArray({KessaObject("Range"), KessaObject(1.5f), KessaObject(0.0f)});
    KessaObject set = KessaObject::MakeMap({{"distance", range}});
    KessaObject top = KessaObject::MakeMap({{"Default", set}, {"Transitions", KessaObject::MakeMap({{"Default", KessaObject(0.25f)}})}});
    // All three maps end with this same tag: the outer one, the one under "Default" and the one
    // under "Transitions".
    const std::string map = R"("$type":"System.Collections.Generic.Dictionary<System.String,System.Object>")";
    EXPECT_EQ(KessaSerializier::JSONSerialize(top),
              R"({"Default":{"distance":{"$content":[{"$content":"Range","$type":"System.String"},)"
              R"({"$content":1.5,"$type":"System.Single"},{"$content":0.0,"$type":"System.Single"}],)"
              R"("$type":"System.Object[]"},)" + map + R"(},"Transitions":{"Default":{"$content":0.25,)"
              R"("$type":"System.Single"},)" + map + "}," + map + "}");

    // The whole tree is read without a given type, so the tags alone must be enough to rebuild it.
    KessaObject back = KessaSerializier::JSONDeserialize(KessaSerializier::JSONSerialize(top));
    EXPECT_EQ(back, top);
    EXPECT_EQ(back.Find("Default")->Find("distance")->items()[0].AsString(), "Range");
}

// ---- numbers ---------------------------------------------------------------------------------------------------

TEST(KessaSerializierText, FloatAndDoubleRules) {
    // Floats are rounded to 7 digits and doubles to 15, which is why 0.7f gives 0.7 but the same
    // value widened first gives 0.699999988079071. Rounding the largest float to 7 digits would
    // give 3.402823E+38, which is no longer the maximum. Exponents begin at 1E+15 for large values
    // and 1E-05 for small ones; 0.0001 and 123456789012345.0 are still written out.
    constexpr float kFloatMax = std::numeric_limits<float>::max();
    struct Case {
        std::string text;
        const char* expected;
    } cases[] = {
        {KessaSerializier::JSONSerialize(0.7f), "0.7"},  // rounded to 7 digits before widening
        {KessaSerializier::JSONSerialize(3.14159265f), "3.141593"},
        {KessaSerializier::JSONSerialize(1.0f), "1.0"},
        {KessaSerializier::JSONSerialize(100.0f), "100.0"},
        {KessaSerializier::JSONSerialize(1e-10f), "1E-10"},
        {KessaSerializier::JSONSerialize(kFloatMax), "3.40282346638529E+38"},  // extremes skip the rounding
        {KessaSerializier::JSONSerialize(-kFloatMax), "-3.40282346638529E+38"},
        {KessaSerializier::JSONSerialize(std::numeric_limits<float>::infinity()), "Infinity"},
        {KessaSerializier::JSONSerialize(0.7), "0.7"},
        {KessaSerializier::JSONSerialize(static_cast<double>(0.7f)), "0.699999988079071"},
        {KessaSerializier::JSONSerialize(0.1 + 0.2), "0.3"},  // 15 significant digits
        {KessaSerializier::JSONSerialize(1e-5), "1E-05"},
        {KessaSerializier::JSONSerialize(0.0001), "0.0001"},
        {KessaSerializier::JSONSerialize(1e15), "1E+15"},
        {KessaSerializier::JSONSerialize(123456789012345.0), "123456789012345.0"},
        {KessaSerializier::JSONSerialize(123456789012345678.0), "1.23456789012346E+17"},
        {KessaSerializier::JSONSerialize(-2.5), "-2.5"},
        {KessaSerializier::JSONSerialize(-0.0), "-0.0"},
        {KessaSerializier::JSONSerialize(std::numeric_limits<double>::infinity()), "Infinity"},
        {KessaSerializier::JSONSerialize(-std::numeric_limits<double>::infinity()), "-Infinity"},
        {KessaSerializier::JSONSerialize(std::numeric_limits<double>::quiet_NaN()), "NaN"},
    };
    for (const auto& c : cases) {
        // Cuts the number out of the wrapper. In {"$content":0.7,"$type":"System.Single"} the
        // first colon ends the $content name, and the text before the $type member is then 0.7.
        std::string content = c.text.substr(c.text.find(':') + 1);
        content = content.substr(0, content.find(",\"$type\""));
        EXPECT_EQ(content, c.expected) << c.text;
    }
}

TEST(KessaSerializierText, NumbersReadBackAsDoublesOrLongs) {
    // A number without fraction or exponent becomes an Int64, anything else a Double. So "-0"
    // loses its sign as an integer, and "1e3" is a Double although its value is whole. A value too
    // small for a double reads as 0, while one too large raises an error, as the damaged texts
    // below show.
    struct Case {
        const char* text;
        KessaObject::Kind kind;
        double value;
    } cases[] = {
        {"5", KessaObject::Kind::Int64, 5},
        {"-0", KessaObject::Kind::Int64, 0},
        {"9223372036854775807", KessaObject::Kind::Int64, 9223372036854775807.0},
        {"2.5", KessaObject::Kind::Double, 2.5},
        {"1e3", KessaObject::Kind::Double, 1000},
        {"1E-05", KessaObject::Kind::Double, 1e-5},
        {"-4.0", KessaObject::Kind::Double, -4},
        {"1e-400", KessaObject::Kind::Double, 0},  // too small to tell from zero
        {"Infinity", KessaObject::Kind::Double, std::numeric_limits<double>::infinity()},
        {"-Infinity", KessaObject::Kind::Double, -std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases) {
        KessaObject value = KessaSerializier::JSONDeserialize(c.text);
        ASSERT_EQ(value.kind(), c.kind) << c.text;
        // The value is fetched with the accessor for its kind and then widened, so one column of
        // doubles can serve both kinds.
        double read = c.kind == KessaObject::Kind::Int64 ? static_cast<double>(value.AsInteger()) : value.AsReal();
        EXPECT_EQ(read, c.value) << c.text;
    }
    // Checked apart from the table because NaN does not compare equal to itself.
    EXPECT_TRUE(std::isnan(KessaSerializier::JSONDeserialize("NaN").AsReal()));
}

// ---- text ------------------------------------------------------------------------------------------------------

TEST(KessaSerializierText, EscapeRules) {
    // The raw strings hold the escapes as they stand in the text, backslash included, while the
    // values hold the real characters. The text with a zero byte is given its length, or it would
    // end after "a". For U+1F600, taking off 0x10000 leaves 0xF600; its upper ten bits 0x3D make
    // d83d and its lower ten bits 0x200 make de00.
    struct Case {
        std::string value;
        const char* expected;
    } cases[] = {
        {"plain / text", R"("plain / text")"},
        {"\"", R"("\"")"},
        {"\\", R"("\\")"},
        {"\a\b\f\n\r\t", R"("\a\b\f\n\r\t")"},
        {std::string("a\0b", 3), R"("a\0b")"},
        {"\x01\x1f\x7f", "\"\x01\x1f\x7f\""},  // other characters unchanged
        {"\u00e9", R"("\u00e9")"},
        {"\u20ac", R"("\u20ac")"},
        {"\U0001F600", R"("\ud83d\ude00")"},  // beyond 16 bits: two escaped halves
        {"\xff", R"("\ufffd")"},              // a byte that is no text
        {"\xc3", R"("\ufffd")"},              // a truncated sequence
    };
    for (const auto& c : cases) {
        std::string text = KessaSerializier::JSONSerialize(c.value);
        std::string expected = std::string("{\"$content\":") + c.expected + ",\"$type\":\"System.String\"}";
        EXPECT_EQ(text, expected);
        // These two were replaced by U+FFFD when written, so the original byte cannot come back.
        if (c.value != "\xff" && c.value != "\xc3") {
            EXPECT_EQ(KessaSerializier::JSONDeserialize(text).AsString(), c.value) << text;
        }
    }
}

TEST(KessaSerializierText, ReaderAcceptsOrdinaryJson) {
    // Takes forms the writer does not produce: blanks and line breaks between tokens, an escaped
    // slash and upper-case hex digits.
    KessaObject value = KessaSerializier::JSONDeserialize(
        " { \"$content\" : \"a\\/b \\u00E9 \\ud83d\\ude00\" ,\n\t\"$type\" : \"System.String\" } ");
    EXPECT_EQ(value.AsString(), "a/b \u00e9 \U0001F600");
    // A lone half of a surrogate pair is no text: it reads as the replacement character.
    EXPECT_EQ(KessaSerializier::JSONDeserialize(R"("\ud83dx")").AsString(), "\ufffdx");
    // The second half of a pair without the first is replaced in the same way.
    EXPECT_EQ(KessaSerializier::JSONDeserialize(R"("\ude00")").AsString(), "\ufffd");
}

// ---- reading back ----------------------------------------------------------------------------------------------

TEST(KessaSerializierRead, TaggedValuesRebuildTheirKinds) {
    // The tag decides the kind, not the look of the number: the same 5 becomes an Int32 here and a
    // Single below.
    KessaObject i = KessaSerializier::JSONDeserialize(R"({"$content":5,"$type":"System.Int32"})");
    EXPECT_EQ(i.kind(), KessaObject::Kind::Int32);
    EXPECT_EQ(i.AsInteger(), 5);
    KessaObject f = KessaSerializier::JSONDeserialize(R"({"$content":5,"$type":"System.Single"})");
    EXPECT_EQ(f.kind(), KessaObject::Kind::Single);
    EXPECT_EQ(f.AsReal(), 5.0);
    KessaObject b = KessaSerializier::JSONDeserialize(R"({"$content":false,"$type":"System.Boolean"})");
    EXPECT_FALSE(b.AsBool());

    // An untyped read has only the tag to go by, so the enumeration is made known before its text
    // is read.
    KessaSerializier::RegisterKind<VehicleList>();
    KessaObject e = KessaSerializier::JSONDeserialize(R"({"$content":"Bike","$type":"StoredKinds.VehicleList"})");
    ASSERT_EQ(e.kind(), KessaObject::Kind::Enum);
    EXPECT_EQ(e.EnumName(), "Bike");
    EXPECT_EQ(e.AsInteger(), 1);
    // Numbers are read too, negative ones included; a value without a member keeps its number.
    KessaObject none = KessaSerializier::JSONDeserialize(R"({"$content":-1,"$type":"StoredKinds.VehicleList"})");
    EXPECT_EQ(none.EnumName(), "None");
    KessaObject odd = KessaSerializier::JSONDeserialize(R"({"$content":-7,"$type":"StoredKinds.VehicleList"})");
    EXPECT_EQ(odd.AsInteger(), -7);
    EXPECT_EQ(KessaSerializier::JSONSerialize(odd), R"({"$content":-7,"$type":"StoredKinds.VehicleList"})");
    // An unknown number can be kept as a number, but an unknown name has no value to keep, so the
    // result is null.
    EXPECT_TRUE(KessaSerializier::JSONDeserialize(R"({"$content":"Plane","$type":"StoredKinds.VehicleList"})").IsNull());
    // Enumeration keys become member names like text keys, not Key and Value pairs. The 5 has no
    // member, so its number is written as the text "5" and must read back to the same key.
    std::map<VehicleList, int> byKind{{VehicleList::None, 1}, {static_cast<VehicleList>(5), 2}};
    std::string keyed = KessaSerializier::JSONSerialize(byKind);
    EXPECT_EQ(keyed, R"({"None":1,"5":2,"$type":"System.Collections.Generic.Dictionary<StoredKinds.VehicleList,System.Int32>"})");
    EXPECT_EQ((KessaSerializier::JSONDeserialize<std::map<VehicleList, int>>(keyed)), byKind);

    // The fields get values other than their defaults, so one the reader skipped would be noticed.
    Loadout loadout;
    loadout.Weapons = {7};
    loadout.Flags = {{"x", false}};
    loadout.Vehicle = VehicleList::None;
    loadout.Name = "\u00e9";
    loadout.Spot = {1, 2, 3};
    loadout.Anything = KessaObject(std::string("obj"));
    loadout.Maybe = 0.25f;
    loadout.baseField = 9;
    std::string text = KessaSerializier::JSONSerialize(loadout);
    // Loadout is never registered by hand in this file; its tag must still resolve once a Loadout
    // has been serialized.
    KessaObject boxed = KessaSerializier::JSONDeserialize(text);
    auto read = boxed.TryGet<Loadout>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Weapons, loadout.Weapons);
    EXPECT_EQ(read->Flags, loadout.Flags);
    EXPECT_EQ(read->Vehicle, VehicleList::None);
    EXPECT_EQ(read->Name, loadout.Name);
    EXPECT_TRUE(read->Spot.Equals(loadout.Spot));
    EXPECT_EQ(read->Anything.AsString(), "obj");
    EXPECT_EQ(read->Maybe, 0.25f);
    EXPECT_EQ(read->baseField, 9);
    // A record held in a KessaObject writes the same text again, so it can be stored without its
    // type being named.
    EXPECT_EQ(KessaSerializier::JSONSerialize(boxed), text);
}

TEST(KessaSerializierRead, TypedReadsTakeUntaggedTextAndKeysInAnyOrder) {
    // A typed read needs no tag. The base field may stand among the others, the unknown member is
    // skipped with everything inside it, and 2.0 and "3" are converted to the list's int.
    auto loadout = KessaSerializier::JSONDeserialize<Loadout>(
        R"({"Name":"n","baseField":2,"Weapons":[1,2.0,"3"],"Unknown":{"deep":[1]},"Vehicle":"Tank"})");
    EXPECT_EQ(loadout.Name, "n");
    EXPECT_EQ(loadout.baseField, 2);
    EXPECT_EQ(loadout.Weapons, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(loadout.Vehicle, VehicleList::Tank);

    // Members of the wrong shape keep their defaults; the rest is filled.
    auto partly = KessaSerializier::JSONDeserialize<Loadout>(R"({"Weapons":{"a":1},"Vehicle":"Plane","Name":"k"})");
    EXPECT_TRUE(partly.Weapons.empty());
    EXPECT_EQ(partly.Vehicle, VehicleList::Car);
    EXPECT_EQ(partly.Name, "k");

    // A tag naming another kind does not read as T.
    auto other = KessaSerializier::JSONDeserialize<Loadout>(R"({"Name":"x","$type":"Achievement+SaveLoadAchievmentStruct"})");
    EXPECT_EQ(other.Name, "");
    // The list of pairs is accepted without its $content wrapper. The pair without a Key is
    // dropped, not stored under 0.
    auto map = KessaSerializier::JSONDeserialize<std::map<int, int>>(R"([{"Key":4,"Value":5},{"Value":1}])");
    EXPECT_EQ(map, (std::map<int, int>{{4, 5}}));
}

TEST(KessaSerializierRead, SharedReferencesComeBackShared) {
    // The graph is a ring: a leads through ab to b, and b leads through ba back to a.
    auto a = std::make_shared<Point>();
    auto b = std::make_shared<Point>();
    a->LineCount = 2;
    b->LineCount = 3;
    auto ab = std::make_shared<RoadLink>();
    ab->Link = b;
    ab->SpacerLineWidth = 1.5f;
    auto ba = std::make_shared<RoadLink>();
    ba->Link = a;  // back to a point still being written
    a->RoadLinks = {ab};
    b->RoadLinks = {ba, nullptr};
    std::vector<std::shared_ptr<Point>> points{a, b};

    std::string text = KessaSerializier::JSONSerialize(points);
    // Point b is first met inside a's link, so it is written in full there and the second list
    // element is only a reference to it. The ids are 0 and 2 because the link ab is met between
    // the two points; nothing refers to it again, so it shows no id.
    EXPECT_EQ(text,
              R"({"$content":[{"$id":"0","LineCount":2,"RoadLinks":[{"Link":{"$id":"2","LineCount":3,"RoadLinks":)"
              R"([{"Link":{"$ref":"0"},"SpacerLineWidth":0.0},null]},"SpacerLineWidth":1.5}]},{"$ref":"2"}],)"
              R"("$type":"StoredKinds.Point[]"})");

    auto read = KessaSerializier::JSONDeserialize<std::vector<std::shared_ptr<Point>>>(text);
    ASSERT_EQ(read.size(), 2u);
    ASSERT_TRUE(read[0] && read[1]);
    EXPECT_EQ(read[0]->LineCount, 2);
    // These compare pointers, not contents: the reader must reuse the same objects, not build
    // equal copies.
    EXPECT_EQ(read[0]->RoadLinks[0]->Link, read[1]);
    EXPECT_EQ(read[1]->RoadLinks[0]->Link, read[0]);
    EXPECT_EQ(read[1]->RoadLinks[1], nullptr);
    // Break the cycles the graph holds so the test does not leak.
    for (auto& p : read) p->RoadLinks.clear();
    // The originals form the same ring, and their counts would never reach zero without this.
    a->RoadLinks.clear();
    b->RoadLinks.clear();

    // A reference to an id that was never defined, or to one of another kind, stays empty.
    auto dangling = KessaSerializier::JSONDeserialize<std::vector<std::shared_ptr<Point>>>(
        R"([{"$ref":"7"},{"$id":"1","RoadLinks":[{"$ref":"1"}]}])");
    // An unresolved reference keeps its place as a null element, so both lists keep their length.
    // In the second one, id 1 exists but belongs to a Point, while RoadLinks needs a RoadLink.
    ASSERT_EQ(dangling.size(), 2u);
    EXPECT_EQ(dangling[0], nullptr);
    ASSERT_TRUE(dangling[1]);
    ASSERT_EQ(dangling[1]->RoadLinks.size(), 1u);
    EXPECT_EQ(dangling[1]->RoadLinks[0], nullptr);
}

// n linked records; released one by one by Free, since the default release would recurse n deep.
std::shared_ptr<Chain> MakeChain(int n) {
    // Built from the tail forward, so the head gets Id 0 and the ids rise along the chain. For n =
    // 3 it makes 2, then 1 in front of it, then 0. With n = 0 the result is null.
    std::shared_ptr<Chain> head;
    for (int i = n - 1; i >= 0; --i) {
        auto link = std::make_shared<Chain>();
        link->Id = i;
        link->Next = std::move(head);
        head = std::move(link);
    }
    return head;
}
// Moving Next out empties the record before it is released, so each release ends after one record.
// The caller's chain is used up by this.
void Free(std::shared_ptr<Chain> head) {
    while (head) head = std::move(head->Next);
}

// One chain length and whether it may be written. The name also becomes part of the test's name,
// so it has to be made of letters and digits.
struct Nesting {
    const char* name;
    int records;
    bool written;
};
// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const Nesting& n, std::ostream* os) { *os << n.name; }

class KessaNesting : public ::testing::TestWithParam<Nesting> {};

// Each record is one level of the text: what the reader reads back is written, anything deeper is refused
// before a byte is stored (and the writer never walks further than the reader would).
TEST_P(KessaNesting, WritesWhatTheReaderReadsBackAndRefusesTheRest) {
    const Nesting& n = GetParam();
    std::shared_ptr<Chain> chain = MakeChain(n.records);
    if (n.written) {
        const std::string text = KessaSerializier::JSONSerialize(chain);
        auto read = KessaSerializier::JSONDeserialize<std::shared_ptr<Chain>>(text);
        int count = 0;
        // The ids must run 0, 1, 2 and so on, which catches lost or swapped records; the final
        // count catches a chain cut short.
        for (const Chain* c = read.get(); c; c = c->Next.get()) EXPECT_EQ(c->Id, count++);
        EXPECT_EQ(count, n.records);
        Free(std::move(read));
    } else {
        // A try block instead of EXPECT_THROW, because the message is checked too. The exception
        // ends here, so the chain is still freed below.
        try {
            KessaSerializier::JSONSerialize(chain);
            ADD_FAILURE() << "written";
        } catch (const Game::GlobalComponent::KessaWriteError& e) {
            EXPECT_NE(std::string(e.what()).find("nests deeper than 128 levels"), std::string::npos) << e.what();
        }
    }
    Free(std::move(chain));
}

// 128 and 129 stand on either side of the limit. With 50000 records the writer has to stop at the
// limit; following the chain to its end could exhaust the stack.
INSTANTIATE_TEST_SUITE_P(Chains, KessaNesting,
                         ::testing::Values(Nesting{"One", 1, true}, Nesting{"AtTheReadersLimit", 128, true},
                                           Nesting{"OneBeyond", 129, false}, Nesting{"TwoHundred", 200, false},
                                           Nesting{"FiftyThousand", 50000, false}),
                         [](const ::testing::TestParamInfo<Nesting>& info) { return std::string(info.param.name); });

TEST(KessaNestingObjects, NestedObjectArraysCountTheirWrapperToo) {
    // An object array is written as {"$content":[...],"$type":...}: two levels each.
    auto nested = [](int levels) {
        // The innermost int is tagged and so adds one level of its own. 63 arrays make 63 * 2 + 1
        // = 127 levels, within the limit of 128; 64 arrays make 129 and are refused.
        KessaObject value(1);
        for (int i = 0; i < levels; ++i) value = KessaObject::MakeArray({value});
        return value;
    };
    const std::string text = KessaSerializier::JSONSerialize(nested(63));
    EXPECT_NO_THROW(KessaSerializier::JSONDeserialize(text));
    EXPECT_THROW(KessaSerializier::JSONSerialize(nested(64)), Game::GlobalComponent::KessaWriteError);
}

// ---- damaged and hostile text ----------------------------------------------------------------------------------

TEST(KessaSerializierRead, TextThatIsNotJsonRaises) {
    std::string deep(Game::GlobalComponent::KessaJson::MaxDepth + 1, '[');
    // Integers outside 64 bits raise an error instead of turning into doubles;
    // -9223372036854775809 is one below the smallest. 1e999 is refused too, although the word
    // Infinity is accepted. Anything after a complete value, such as the x behind the closing
    // brace, is also an error.
    const std::string cases[] = {
        "",
        "   ",
        "{",
        "[1,2",
        "{\"a\":}",
        "{\"a\" 1}",
        "{a:1}",
        "[1,]",
        "tru",
        "nul",
        "Inf",
        "\"abc",
        R"("\x")",
        R"("\u12")",
        R"("\u12G4")",
        "1e999",
        "-1e999",
        "99999999999999999999",
        "-9223372036854775809",
        "01",
        "1.",
        ".5",
        "-",
        "+1",
        "1e",
        R"({"$content":1,"$type":"System.Int32"} x)",
        deep,
    };
    for (const auto& text : cases) {
        // The text is cut to 40 characters so that the deeply nested case does not flood the
        // message.
        EXPECT_THROW(KessaSerializier::JSONDeserialize(text), KessaParseError) << text.substr(0, 40);
    }
}

TEST(KessaSerializierRead, NestingUpToTheLimitIsRead) {
    // Brackets opened and closed exactly MaxDepth times. Only the absence of an exception is
    // checked, since a list without a tag reads as null anyway.
    std::string text;
    for (int i = 0; i < Game::GlobalComponent::KessaJson::MaxDepth; ++i) text += '[';
    for (int i = 0; i < Game::GlobalComponent::KessaJson::MaxDepth; ++i) text += ']';
    EXPECT_NO_THROW(KessaSerializier::JSONDeserialize(text));
}

TEST(KessaSerializierRead, ValuesThatCannotBeRebuiltReadAsNull) {
    // All of these are well-formed JSON, so they give null and do not raise; a caller has to be
    // ready for both outcomes. 3000000000 is above the largest Int32, 2147483647, and must not
    // wrap to a negative number.
    const char* cases[] = {
        R"({"a":1})",                                       // no tag
        "[1,2]",                                            // untagged list
        R"({"$type":"Nope.Unknown","a":1})",                // a kind no one stores
        R"({"$content":1,"$type":"System.Diagnostics.Process"})",
        R"({"$type":5})",                                   // a tag that is no text
        R"({"$content":"abc","$type":"System.Int32"})",     // content that does not convert
        R"({"$content":3000000000,"$type":"System.Int32"})",
        R"({"$type":"System.Int32"})",                      // no content
        R"({"$content":{"a":1},"$type":"System.Object[]"})",
        "null",
    };
    for (const char* text : cases) EXPECT_TRUE(KessaSerializier::JSONDeserialize(text).IsNull()) << text;
}
