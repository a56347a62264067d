// The typed profile over the preference store: keys, stored text, the read rules and their failures, lists,
// the resets.
#include "game/foundation/BaseProfile.h"

#include "game/foundation/SystemSettingsList.h"
#include "game/hero/StatsList.h"
#include "tests/support/TestWorld.h"

#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

using Engine::Prefs;
using Engine::Testing::LogCapture;
using Game::GlobalComponent::BaseProfile;
using Game::GlobalComponent::InvalidCastError;
using Game::GlobalComponent::KessaObject;
using Game::GlobalComponent::KessaSerializier;
using Game::GlobalComponent::SystemSettingsList;

namespace ProfileKinds {

// Enumerators are stored by name, as the list test shows with "Falling", so renaming one would
// change the stored text.
enum class DethType { None = 0, Drowing = 1, Falling = 2, Explosion = 3 };
BOOST_DESCRIBE_ENUM(DethType, None, Drowing, Falling, Explosion)

struct SaveLoadAchievmentStruct {
    // Replaces the name that would otherwise come from the C++ type. Loadout and DethType have no
    // such constant and appear in stored text under their namespace, as in ProfileKinds.Loadout.
    static constexpr std::string_view kessaKindName = "Achievement+SaveLoadAchievmentStruct";
    bool isDone = false;
    int achiveCounter = 0;
    int achiveTarget = 0;
};
// The order given here is the order of the fields in the stored text, which the round trip test
// compares character by character.
BOOST_DESCRIBE_STRUCT(SaveLoadAchievmentStruct, (), (isDone, achiveCounter, achiveTarget))

struct Loadout {
    std::vector<int> Weapons;
};
BOOST_DESCRIBE_STRUCT(Loadout, (), (Weapons))

}  // namespace ProfileKinds

using namespace ProfileKinds;

class BaseProfileTest : public Engine::Testing::TestWorld {
protected:
    // Goes past BaseProfile to the raw text, adding the key prefix by hand, so a test sees exactly
    // what was written. The fallback marks an absent key.
    static std::string Stored(const std::string& name) { return Prefs::GetString("v1_3_" + name, "<missing>"); }
    // Plants text without the serializer, which is how the tests get damaged or foreign values
    // that the typed writers would not produce.
    static void Put(const std::string& name, const std::string& text) { Prefs::SetString("v1_3_" + name, text); }
};

// Reading a missing setting also writes its default, so the stored text can be checked straight
// after the getter. Both volumes are floats to the caller, but the sound volume is stored as a
// Double and the music volume as a Single.
TEST_F(BaseProfileTest, FreshVolumesReadOneAndStoreTheirKinds) {
    EXPECT_EQ(BaseProfile::SoundVolume(), 1.0f);
    EXPECT_EQ(Stored("SoundVolume"), R"({"$content":1.0,"$type":"System.Double"})");
    EXPECT_EQ(BaseProfile::MusicVolume(), 1.0f);
    EXPECT_EQ(Stored("MusicVolume"), R"({"$content":1.0,"$type":"System.Single"})");
    EXPECT_FALSE(BaseProfile::SkipTraining());
    EXPECT_EQ(Stored("SkipTraining"), R"({"$content":false,"$type":"System.Boolean"})");

    BaseProfile::SetMusicVolume(0.7f);
    // A Single is written with the shortest digits that give the same float back, hence 0.7.
    EXPECT_EQ(Stored("MusicVolume"), R"({"$content":0.7,"$type":"System.Single"})");
    EXPECT_FLOAT_EQ(BaseProfile::MusicVolume(), 0.7f);
    // 0.25 is exact in binary and so keeps its short text when widened to a Double; 0.7f would
    // widen to about 0.699999988.
    BaseProfile::SetSoundVolume(0.25f);
    EXPECT_EQ(Stored("SoundVolume"), R"({"$content":0.25,"$type":"System.Double"})");
}

// A write reaches the saved state by itself, whereas a deletion only marks the store as changed.
// Code that clears a value and needs that to last has to save afterwards or store something else.
TEST_F(BaseProfileTest, EveryWriteIsSavedAtOnce) {
    BaseProfile::StoreValue(5, "Coins");
    EXPECT_EQ(Stored("Coins"), R"({"$content":5,"$type":"System.Int32"})");
    EXPECT_FALSE(Prefs::Current().hasUnsavedChanges());
    // Deletions wait for the next save.
    BaseProfile::ClearValue("Coins");
    EXPECT_FALSE(BaseProfile::HasKey("Coins"));
    EXPECT_TRUE(Prefs::Current().hasUnsavedChanges());
}

TEST_F(BaseProfileTest, RecordsAndDictionariesRoundTrip) {
    SaveLoadAchievmentStruct achievement{true, 7, 10};
    BaseProfile::StoreValue(achievement, "Ach");
    // A record keeps its fields at the top level with the kind name after them; the $content
    // wrapper is for scalars.
    EXPECT_EQ(Stored("Ach"),
              R"({"isDone":true,"achiveCounter":7,"achiveTarget":10,"$type":"Achievement+SaveLoadAchievmentStruct"})");
    auto read = BaseProfile::ResolveValue("Ach", SaveLoadAchievmentStruct{});
    EXPECT_TRUE(read.isDone);
    EXPECT_EQ(read.achiveCounter, 7);

    std::map<int, int> owned{{3, 1}, {9, 2}};
    BaseProfile::StoreValue(owned, "Owned");
    EXPECT_EQ((BaseProfile::ResolveValue("Owned", std::map<int, int>{})), owned);
    std::map<std::string, bool> quests{{"Intro", true}};
    BaseProfile::StoreValue(quests, "QwestStatus");
    EXPECT_EQ((BaseProfile::ResolveValue("QwestStatus", std::map<std::string, bool>{})), quests);

    // Too large for 32 bits, so a reader or writer that passed through an int would lose the upper
    // part.
    BaseProfile::StoreValue(std::int64_t{1234567890123}, "cdStart1");
    EXPECT_EQ(BaseProfile::GetValue<std::int64_t>("cdStart1"), 1234567890123);
}

// The stored kind need not be the requested one. Each text is read once as an int and once as a
// double, and a conversion that succeeds must leave the stored text alone.
TEST_F(BaseProfileTest, ScalarConversions) {
    struct Case {
        const char* stored;
        double asDouble;
        int asInt;
    } cases[] = {
        {R"({"$content":5,"$type":"System.Int32"})", 5.0, 5},
        {R"({"$content":2.5,"$type":"System.Double"})", 2.5, 2},   // halves go to the even neighbour
        {R"({"$content":3.5,"$type":"System.Double"})", 3.5, 4},
        {R"({"$content":-2.5,"$type":"System.Double"})", -2.5, -2},
        {R"({"$content":"12","$type":"System.String"})", 12.0, 12},
        {R"({"$content":" -7 ","$type":"System.String"})", -7.0, -7},
        {R"({"$content":true,"$type":"System.Boolean"})", 1.0, 1},
        {R"({"$content":9,"$type":"System.Int64"})", 9.0, 9},
        {"4", 4.0, 4},  // ordinary JSON reads as a long
    };
    for (const auto& c : cases) {
        Put("v", c.stored);
        // The default of -1000 matches no expected result, so falling back to it cannot pass for a
        // conversion.
        EXPECT_EQ(BaseProfile::ResolveValue("v", -1000), c.asInt) << c.stored;
        // Planted again so that the second read does not depend on what the first may have
        // written.
        Put("v", c.stored);
        EXPECT_EQ(BaseProfile::ResolveValue("v", -1000.0), c.asDouble) << c.stored;
        EXPECT_EQ(Stored("v"), c.stored) << "a usable value is left as it is";
    }
    Put("v", R"({"$content":5,"$type":"System.Int32"})");
    EXPECT_EQ(BaseProfile::ResolveValue("v", 0.0f), 5.0f);
    Put("v", R"({"$content":0,"$type":"System.Int32"})");
    // The default is true here, so the false can come only from the stored 0.
    EXPECT_FALSE(BaseProfile::ResolveValue("v", true));
    Put("v", R"({"$content":7,"$type":"System.Int32"})");
    EXPECT_EQ(BaseProfile::ResolveValue<std::string>("v", ""), "7");
}

// Text that is missing, malformed, of an unknown kind or not convertible to an int gives the
// default, and the default is written over it. The next read then finds a good value. A known
// value of a different kind behaves otherwise, as a later test shows.
TEST_F(BaseProfileTest, UnusableStoredTextIsReplacedByTheDefault) {
    const char* cases[] = {
        nullptr,  // missing
        "",
        "null",
        "{broken",
        R"({"$content":"abc","$type":"System.String"})",        // no number in the text
        R"({"$content":3000000000,"$type":"System.Int64"})",    // beyond an int
        R"({"$content":1e300,"$type":"System.Double"})",
        R"({"$content":"x","$type":"Unknown.Kind"})",
        R"({"a":1})",
        "[1,2,3]",
    };
    for (const char* text : cases) {
        if (text) Put("v", text);
        else Prefs::DeleteKey("v1_3_v");
        EXPECT_EQ(BaseProfile::ResolveValue("v", 42), 42) << (text ? text : "missing");
        EXPECT_EQ(Stored("v"), R"({"$content":42,"$type":"System.Int32"})") << (text ? text : "missing");
    }
    // An empty default of a reference kind is stored as null and read back as empty.
    Put("r", "{broken");
    EXPECT_FALSE(BaseProfile::ResolveValue("r", std::optional<Loadout>{}).has_value());
    // An empty optional has no kind to record, so the bare word null is stored without a wrapper.
    EXPECT_EQ(Stored("r"), "null");
}

TEST_F(BaseProfileTest, FloatsOutOfTheirRangeFailLikeTheOtherKinds) {
    // The literal 3.40282346638529E+38 lies a hair above the greatest float but rounds to it, so a
    // plain comparison with the maximum would wrongly refuse it. Infinities pass because they were
    // stored as such, while 1e300 would only become infinite through the conversion. 12345678901
    // fits in range but not in precision: floats there are 1024 apart, and the nearest is
    // 12345678848.
    struct Case {
        const char* stored;
        bool fits;
        float value;  // when it fits
    } cases[] = {
        {R"({"$content":1e300,"$type":"System.Double"})", false, 0},
        {R"({"$content":-1e300,"$type":"System.Double"})", false, 0},
        {R"({"$content":3.5E+38,"$type":"System.Single"})", false, 0},
        {R"({"$content":"1e39","$type":"System.String"})", false, 0},
        {R"({"$content":3.40282346638529E+38,"$type":"System.Single"})", true, std::numeric_limits<float>::max()},
        {R"({"$content":Infinity,"$type":"System.Single"})", true, std::numeric_limits<float>::infinity()},
        {R"({"$content":-Infinity,"$type":"System.Double"})", true, -std::numeric_limits<float>::infinity()},
        {R"({"$content":1e-60,"$type":"System.Double"})", true, 0.0f},  // too small rounds to zero
        {R"({"$content":12345678901,"$type":"System.Int64"})", true, 12345678901.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Put("f", c.stored);
        EXPECT_EQ(BaseProfile::ResolveValue("f", 2.0f), c.fits ? c.value : 2.0f);
        // A value that fits keeps its original text, even when rounded; one that does not is
        // overwritten with the default.
        EXPECT_EQ(Stored("f"), c.fits ? std::string(c.stored) : R"({"$content":2.0,"$type":"System.Single"})");
        // The read above may have replaced the text with the default, so the damaged value is
        // planted again for GetValue, which has no default and must raise.
        Put("f", c.stored);
        if (c.fits) EXPECT_EQ(BaseProfile::GetValue<float>("f"), c.value);
        else EXPECT_THROW(BaseProfile::GetValue<float>("f"), Engine::Error);  // no conversion, or no rebuild
    }
    // A float field of a record: the value out of range is not read, the field keeps its default.
    EXPECT_EQ(KessaSerializier::JSONDeserialize<float>("1e300"), 0.0f);
    // The element out of range becomes 0 and keeps its place, so the list still has two elements.
    EXPECT_EQ(KessaSerializier::JSONDeserialize<std::vector<float>>("[1.5,1e300]"), (std::vector<float>{1.5f, 0.0f}));
}

// This is the case where the default does not help: the text is sound and rebuilds into a proper
// object, only of another kind. Raising and leaving the text alone keeps a caller with the wrong
// type from wiping a good record.
TEST_F(BaseProfileTest, ARebuiltValueOfAnotherKindRaisesAndStoresNothing) {
    BaseProfile::StoreValue(SaveLoadAchievmentStruct{true, 1, 2}, "Ach");
    const std::string before = Stored("Ach");
    EXPECT_THROW(BaseProfile::ResolveValue("Ach", std::map<int, int>{}), InvalidCastError);
    EXPECT_THROW(BaseProfile::ResolveValueWitoutDefault<Loadout>("Ach"), InvalidCastError);
    EXPECT_THROW(BaseProfile::GetValue<Loadout>("Ach"), InvalidCastError);
    // Compared after three different readers, so none of them has written over the record.
    EXPECT_EQ(Stored("Ach"), before);
    // A stored number read as a record does not convert: the default replaces it.
    BaseProfile::StoreValue(3, "n");
    // A wrapped scalar is treated differently from a rebuilt record: the stored 3 cannot become a
    // Loadout, so the default comes back and no exception is raised.
    EXPECT_TRUE(BaseProfile::ResolveValue("n", Loadout{{5}}).Weapons == std::vector<int>{5});
}

// Without a default, a missing value becomes the empty form of the requested type: no value for an
// optional, empty text for a string. A plain int has no empty form, so it raises. Unlike
// ResolveValue, this read logs the failure and stores nothing.
TEST_F(BaseProfileTest, ReadWithoutDefault) {
    LogCapture log;
    EXPECT_FALSE(BaseProfile::ResolveValueWitoutDefault<std::optional<Loadout>>("Loadout").has_value());
    EXPECT_TRUE(log.Contains("BaseProfile: Error loading value with key = v1_3_Loadout", Engine::LogLevel::Error));
    EXPECT_EQ(Stored("Loadout"), "<missing>") << "nothing is stored";
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<std::string>("Name"), "");
    EXPECT_THROW(BaseProfile::ResolveValueWitoutDefault<int>("Count"), Engine::NullReferenceError);

    Put("Loadout", R"({"Weapons":[1,2],"$type":"ProfileKinds.Loadout"})");
    // The text was planted by hand and not written through the profile, so the kind is registered
    // here before the reader has to find it by its stored name.
    KessaSerializier::RegisterKind<Loadout>();
    auto loadout = BaseProfile::ResolveValueWitoutDefault<std::optional<Loadout>>("Loadout");
    ASSERT_TRUE(loadout.has_value());
    EXPECT_EQ(loadout->Weapons, (std::vector<int>{1, 2}));
    // A scalar that does not convert raises to the caller.
    Put("Count", R"({"$content":"many","$type":"System.String"})");
    // The kind of exception tells the two failures apart: a missing int raised NullReferenceError
    // above, while one that is present but unreadable raises ConversionError.
    EXPECT_THROW(BaseProfile::ResolveValueWitoutDefault<int>("Count"), Game::GlobalComponent::ConversionError);
}

// The strictest of the readers: it has no default, writes nothing and logs nothing. Missing,
// malformed and null text raise the same exception, so a caller needs one handler for "no value".
TEST_F(BaseProfileTest, GetValueOfAMissingNameRaisesAndLeavesTheStoreUnchanged) {
    LogCapture log;
    const std::size_t keys = Prefs::Current().keyCount();
    EXPECT_THROW(BaseProfile::GetValue<int>("duration1"), BaseProfile::NullValueStoredExeption);
    EXPECT_THROW(BaseProfile::GetValue<std::int64_t>("duration1"), BaseProfile::NullValueStoredExeption);
    Put("broken", "{");
    EXPECT_THROW(BaseProfile::GetValue<int>("broken"), BaseProfile::NullValueStoredExeption);
    Put("nothing", "null");
    EXPECT_THROW(BaseProfile::GetValue<int>("nothing"), BaseProfile::NullValueStoredExeption);
    // The two extra keys are the ones planted by this test; the failed reads added none.
    EXPECT_EQ(Prefs::Current().keyCount(), keys + 2);
    EXPECT_EQ(log.lines().size(), 0u);
    Put("text", R"({"$content":"x","$type":"System.String"})");
    // Readable text of the wrong sort is a conversion failure, not a missing value.
    EXPECT_THROW(BaseProfile::GetValue<int>("text"), Game::GlobalComponent::ConversionError);
}

TEST_F(BaseProfileTest, TextAboveAsciiIsEscapedAndReadsBack) {
    BaseProfile::StoreValue(std::string("Caf\u00e9 \u2603"), "Name");
    // In a raw literal the escapes are not translated, so this compares backslash, u and four
    // digits as plain ASCII. The ordinary literals around it hold the real characters.
    EXPECT_EQ(Stored("Name"), R"({"$content":"Caf\u00e9 \u2603","$type":"System.String"})");
    EXPECT_EQ(BaseProfile::ResolveValue<std::string>("Name", ""), "Caf\u00e9 \u2603");
}

// ---- lists ------------------------------------------------------------------------------------------------------

TEST_F(BaseProfileTest, ListsUseALengthKeyAndOneKeyPerElement) {
    // The elements of a vector of bool are proxies and not bools, so this also checks that each is
    // stored as a Boolean.
    BaseProfile::StoreArray(std::vector<bool>{true, false, true}, "Collections");
    EXPECT_EQ(Stored("CollectionsLength"), R"({"$content":3,"$type":"System.Int32"})");
    EXPECT_EQ(Stored("Collections0"), R"({"$content":true,"$type":"System.Boolean"})");
    EXPECT_EQ(Stored("Collections1"), R"({"$content":false,"$type":"System.Boolean"})");
    EXPECT_EQ(Stored("Collections2"), R"({"$content":true,"$type":"System.Boolean"})");
    EXPECT_EQ(BaseProfile::ResolveArray<bool>("Collections"), (std::vector<bool>{true, false, true}));

    BaseProfile::StoreArray(std::vector<DethType>{DethType::Falling}, "Deaths");
    // The enumerator goes into the text by name, not as its number 2.
    EXPECT_EQ(Stored("Deaths0"), R"({"$content":"Falling","$type":"ProfileKinds.DethType"})");
    EXPECT_EQ(BaseProfile::ResolveArray<DethType>("Deaths"), std::vector<DethType>{DethType::Falling});
    BaseProfile::StoreArray(std::vector<float>{0.5f, 2.0f}, "F");
    EXPECT_EQ(BaseProfile::ResolveArray<float>("F"), (std::vector<float>{0.5f, 2.0f}));
}

// No list and an empty list look the same to a reader: both give no value, so a caller cannot tell
// them apart. Reading a list that was never stored also writes its length of 0.
TEST_F(BaseProfileTest, AMissingOrEmptyListReadsAsNoneAndStoresLengthZero) {
    EXPECT_FALSE(BaseProfile::ResolveArray<int>("Never").has_value());
    EXPECT_EQ(Stored("NeverLength"), R"({"$content":0,"$type":"System.Int32"})");
    BaseProfile::StoreArray(std::vector<int>{}, "Empty");
    EXPECT_FALSE(BaseProfile::ResolveArray<int>("Empty").has_value());
}

// StoreArray writes the new elements and the length but removes nothing. Here the length of 3
// hides the old 4 and 5 at indices 3 and 4; raising the length by hand would bring them back.
// ClearArray is the call that deletes elements.
TEST_F(BaseProfileTest, AShorterListLeavesTheOldTailStored) {
    BaseProfile::StoreArray(std::vector<int>{1, 2, 3, 4, 5}, "L");
    BaseProfile::StoreArray(std::vector<int>{7, 8, 9}, "L");
    EXPECT_EQ(BaseProfile::ResolveArray<int>("L"), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(Stored("L3"), R"({"$content":4,"$type":"System.Int32"})");
    EXPECT_EQ(Stored("L4"), R"({"$content":5,"$type":"System.Int32"})");
}

TEST_F(BaseProfileTest, AppendAndClear) {
    // Appending to a list that does not exist creates it: the length is taken as 0, the text goes
    // to index 0 and the length becomes 1.
    BaseProfile::StoreLastElementOfArray("first", "Trainings");
    EXPECT_EQ(Stored("TrainingsLength"), R"({"$content":1,"$type":"System.Int32"})");
    EXPECT_EQ(Stored("Trainings0"), R"({"$content":"first","$type":"System.String"})");
    BaseProfile::StoreLastElementOfArray("second", "Trainings");
    EXPECT_EQ(BaseProfile::ResolveArray<std::string>("Trainings"), (std::vector<std::string>{"first", "second"}));

    BaseProfile::ClearArray("Trainings");
    // The length stays behind as 0 instead of being deleted, so a cleared list reads as a known
    // empty one.
    EXPECT_EQ(Stored("TrainingsLength"), R"({"$content":0,"$type":"System.Int32"})");
    EXPECT_EQ(Stored("Trainings0"), "<missing>");
    EXPECT_EQ(Stored("Trainings1"), "<missing>");

    const std::size_t keys = Prefs::Current().keyCount();
    BaseProfile::ClearArray("Missing");
    EXPECT_EQ(Stored("MissingLength"), R"({"$content":0,"$type":"System.Int32"})");
    // Clearing an unknown list therefore adds one key, its length.
    EXPECT_EQ(Prefs::Current().keyCount(), keys + 1) << "only the length was written";
}

// The length promises three elements, but index 1 is damaged and index 2 absent. Strings fill both
// gaps with empty text, ints raise because they have no empty form, and optionals show the gap as
// no value. Read a list as optionals when gaps have to be told from real values.
TEST_F(BaseProfileTest, MissingElementsDependOnTheKind) {
    BaseProfile::StoreValue(3, "TLength");
    BaseProfile::StoreValue(std::string("a"), "T0");
    Put("T1", "{damaged");
    EXPECT_EQ(BaseProfile::ResolveArray<std::string>("T"), (std::vector<std::string>{"a", "", ""}));
    BaseProfile::StoreValue(2, "ILength");
    BaseProfile::StoreValue(1, "I0");
    EXPECT_THROW(BaseProfile::ResolveArray<int>("I"), Engine::NullReferenceError);
    auto optional = BaseProfile::ResolveArray<std::optional<int>>("I");
    ASSERT_TRUE(optional.has_value());
    EXPECT_EQ(*optional, (std::vector<std::optional<int>>{1, std::nullopt}));
}

// A negative length and an absurdly large one are refused before anything is reserved or walked;
// trusting the second would mean two billion elements.
TEST_F(BaseProfileTest, DamagedListLengthsReadAsNoList) {
    for (int length : {-5, 2000000000}) {
        LogCapture log;
        BaseProfile::StoreValue(length, "XLength");
        EXPECT_FALSE(BaseProfile::ResolveArray<std::string>("X").has_value()) << length;
        EXPECT_TRUE(log.Contains("ignoring stored list length", Engine::LogLevel::Error)) << length;
        BaseProfile::ClearArray("X");  // walks nothing
    }
}

TEST_F(BaseProfileTest, ALengthCountingMissingElementsReadsOnlyWhatIsStoredWithOneLine) {
    // 1 << 20 is 1048576. With indices 0 and 1 stored, index 2 is the first one missing and
    // 1048576 - 3 = 1048573 more follow it, the number in the expected log line.
    constexpr int kLength = 1 << 20;  // a million elements, none stored behind the first two
    BaseProfile::StoreValue(kLength, "TLength");
    BaseProfile::StoreValue(std::string("a"), "T0");
    BaseProfile::StoreValue(std::string("b"), "T1");
    LogCapture log;
    auto texts = BaseProfile::ResolveArray<std::string>("T");
    ASSERT_TRUE(texts.has_value());
    // The result still has its full promised size, with empty text in the gaps, so indices keep
    // their meaning.
    ASSERT_EQ(texts->size(), static_cast<std::size_t>(kLength));
    EXPECT_EQ((*texts)[0], "a");
    EXPECT_EQ((*texts)[1], "b");
    EXPECT_EQ((*texts)[kLength - 1], "");
    // An empty search text matches any line, which makes this a count of all error lines: one
    // summary, not a million messages.
    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 1);
    EXPECT_EQ(log.Count("Error loading value with key = v1_3_T2 and 1048573 more elements of the list v1_3_T"), 1);

    // A value kind cannot stand in for its missing elements: the read raises, with one line too.
    log.Clear();
    BaseProfile::StoreValue(kLength, "ILength");
    BaseProfile::StoreValue(1, "I0");
    EXPECT_THROW(BaseProfile::ResolveArray<int>("I"), Engine::NullReferenceError);
    EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 1);

    // Clearing deletes what is stored, not a million names.
    BaseProfile::ClearArray("T");
    EXPECT_EQ(Stored("T0"), "<missing>");
    EXPECT_EQ(Stored("TLength"), R"({"$content":0,"$type":"System.Int32"})");
}

// Elements are found by looking through stored keys that begin with the list's name, so names that
// merely share the prefix must not count. "name" is not a number, and "01" has a leading zero that
// the writer does not produce; taking it for index 1 would clash with the real T1.
TEST_F(BaseProfileTest, ElementNamesOfOtherListsAreNotTakenForIndices) {
    BaseProfile::StoreValue(3, "TLength");
    BaseProfile::StoreValue(std::string("x"), "T1");
    Put("Tname", R"({"$content":"other","$type":"System.String"})");
    Put("T01", R"({"$content":"not an index","$type":"System.String"})");
    LogCapture log;
    EXPECT_EQ(BaseProfile::ResolveArray<std::string>("T"), (std::vector<std::string>{"", "x", ""}));
    // Index 0 is the first gap and index 2 the one further gap, hence "T0 and 1 more".
    EXPECT_EQ(log.Count("Error loading value with key = v1_3_T0 and 1 more elements of the list v1_3_T"), 1);
}

TEST_F(BaseProfileTest, DamagedElementIndicesAreRefusedAndLogged) {
    // A key of the list whose index is signed or beyond an int: never written by the game, never an element.
    for (const char* damaged : {"-1", "-3", "-2147483648", "-0", "2147483648", "99999999999"}) {
        SCOPED_TRACE(damaged);
        // Without this, the damaged keys of earlier rounds would still be there and add to the
        // count of error lines below.
        Prefs::DeleteAll();
        BaseProfile::StoreArray(std::vector<int>{4, 5, 6}, "PlayerRelationsFactions");
        BaseProfile::StoreArray(std::vector<float>{-1.5f, 2.0f}, "PlayerRelationsValues");
        Put(std::string("PlayerRelationsFactions") + damaged, R"({"$content":99,"$type":"System.Int32"})");
        Put(std::string("PlayerRelationsValues") + damaged, R"({"$content":99.0,"$type":"System.Single"})");
        LogCapture log;
        // The planted 99 must not show up in either list, neither in place of an element nor as an
        // extra one.
        EXPECT_EQ(BaseProfile::ResolveArray<int>("PlayerRelationsFactions"), (std::vector<int>{4, 5, 6}));
        EXPECT_EQ(BaseProfile::ResolveArray<float>("PlayerRelationsValues"), (std::vector<float>{-1.5f, 2.0f}));
        EXPECT_TRUE(log.Contains(std::string("ignoring the damaged list key v1_3_PlayerRelationsValues") + damaged,
                                 Engine::LogLevel::Error));
        // Two lists with one damaged key each give one error line apiece.
        EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 2);
    }
}

// ResolveArrayElements is the tolerant counterpart of ResolveArray: where ResolveArray<int> raises
// for a gap, this gives no value at that index and keeps the rest in place.
TEST_F(BaseProfileTest, ReadingTheElementsKeepsWhatCanBeRead) {
    // Each case damages element 1 (or the length) of the stored list [10, 11, 12].
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::vector<std::optional<int>> read;
    };
    // Each damage runs after the intact list is stored, so it can delete, overwrite or lengthen
    // it. The case "a list" stores a sound value of another kind, which raises in ResolveValue but
    // here counts as one more gap.
    const Case cases[] = {
        {"intact", [] {}, {10, 11, 12}},
        {"missing", [] { Prefs::DeleteKey("v1_3_L1"); }, {10, std::nullopt, 12}},
        {"not JSON", [] { Put("L1", "{oops"); }, {10, std::nullopt, 12}},
        {"null", [] { Put("L1", "null"); }, {10, std::nullopt, 12}},
        {"beyond an int", [] { Put("L1", R"({"$content":3000000000,"$type":"System.Int64"})"); }, {10, std::nullopt, 12}},
        {"text", [] { Put("L1", R"({"$content":"many","$type":"System.String"})"); }, {10, std::nullopt, 12}},
        {"a list", [] { BaseProfile::StoreValue(std::vector<int>{1}, "L1"); }, {10, std::nullopt, 12}},
        {"a length counting two more", [] { BaseProfile::StoreValue(5, "LLength"); },
         {10, 11, 12, std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        BaseProfile::StoreArray(std::vector<int>{10, 11, 12}, "L");
        c.damage();
        LogCapture log;
        // Declared outside the macro because the assignment happens inside its block and the
        // result is needed afterwards.
        std::vector<std::optional<int>> read;
        ASSERT_NO_THROW(read = BaseProfile::ResolveArrayElements<int>("L"));
        EXPECT_EQ(read, c.read);
        const std::vector<std::optional<int>> intact{10, 11, 12};
        // The case with two gaps also expects a single line, so the log reports per list and not
        // per element.
        EXPECT_EQ(log.Count("", Engine::LogLevel::Error), c.read == intact ? 0 : 1) << "one line for the list";
    }
}

// A length that is itself a dictionary would raise an InvalidCastError through ResolveValue; the
// list reader logs it and reports no list instead.
TEST_F(BaseProfileTest, AListLengthOfAnotherKindReadsAsNoList) {
    BaseProfile::StoreValue(std::map<int, int>{{1, 2}}, "TLength");
    BaseProfile::StoreValue(std::string("a"), "T0");
    LogCapture log;
    EXPECT_FALSE(BaseProfile::ResolveArray<std::string>("T").has_value());
    EXPECT_TRUE(log.Contains("v1_3_TLength", Engine::LogLevel::Error));
    BaseProfile::StoreLastElementOfArray("b", "T");
    // The append takes the unusable length as 0, so "b" overwrites the old "a" at index 0 and the
    // length becomes 1. The list is usable again, but its former contents are gone.
    EXPECT_EQ(BaseProfile::ResolveArray<std::string>("T"), std::vector<std::string>{"b"});
}

// ResolveValueOrDefault differs from ResolveValue in one case: for a sound value of another kind
// it returns the default and logs, where ResolveValue raises. In both the stored value survives.
TEST_F(BaseProfileTest, ReadingAValueOfAnotherKindWithTheDefaultLogsAndLeavesItStored) {
    BaseProfile::StoreValue(std::vector<int>{1}, "Flag");
    const std::string before = Stored("Flag");
    LogCapture log;
    EXPECT_TRUE(BaseProfile::ResolveValueOrDefault("Flag", true));
    EXPECT_TRUE(log.Contains("v1_3_Flag", Engine::LogLevel::Error));
    EXPECT_EQ(Stored("Flag"), before);
    // Everything else reads as ResolveValue reads it.
    Put("Count", R"({"$content":"12","$type":"System.String"})");
    EXPECT_EQ(BaseProfile::ResolveValueOrDefault("Count", 0), 12);
    EXPECT_EQ(BaseProfile::ResolveValueOrDefault("Missing", 4), 4);
    // A missing value is still filled in with the default, so this reader writes to the store too.
    EXPECT_EQ(Stored("Missing"), R"({"$content":4,"$type":"System.Int32"})");
}

// ---- resets -----------------------------------------------------------------------------------------------------

TEST_F(BaseProfileTest, ClearProfileRemovesPlainKeysToo) {
    // Written through Prefs and so without the profile's key prefix; a reset that looked for the
    // prefix would miss it.
    Prefs::SetInt("firstTimePerformance123", 10);
    BaseProfile::StoreValue(1, "Health");
    BaseProfile::ClearProfile();
    EXPECT_EQ(Prefs::Current().keyCount(), 0u);
}

// The first block of values has to outlive the reset and the second has to go, apart from the
// exceptions checked below. Both are stored first and the reset runs once, so a setting lost along
// with the progress would show.
TEST_F(BaseProfileTest, ProgressResetKeepsTheSystemSettings) {
    BaseProfile::SetSoundVolume(0.5f);
    BaseProfile::SetMusicVolume(0.25f);
    BaseProfile::StoreValue(3, "QualityLevel");
    BaseProfile::StoreValue(true, "PerformanceDetected");
    Prefs::SetInt("firstTimePerformance123", 10);
    Prefs::SetInt("KX_TUTORIAL", 1);
    // Progress of every kind the reset names.
    BaseProfile::StoreValue(2, "Health");
    BaseProfile::StoreValue(4, "HealthPickupChance");
    BaseProfile::StoreValue(true, "Fists");
    BaseProfile::StoreValue(false, "QwestArrow");
    BaseProfile::StoreValue(true, "SkipTraining");
    BaseProfile::StoreArray(std::vector<std::string>{"a"}, "CompletedTrainingsArray");
    BaseProfile::StoreArray(std::vector<int>{5}, "BoughtItemsKeys");
    BaseProfile::StoreArray(std::vector<int>{6}, "GemsBoughtItemsKeys");
    BaseProfile::StoreArray(std::vector<int>{1}, "BoughtItemsValues");
    BaseProfile::StoreValue(std::string("x"), "Loadout");
    BaseProfile::StoreArray(std::vector<int>{4}, "PlayerRelationsFactions");
    BaseProfile::StoreValue(500, "MoneyPlayerInfo");
    // The gem balance of 40 and the lifetime total of 250 differ on purpose, so the check after
    // the reset can tell which of them was kept.
    BaseProfile::StoreValue(40, "GemsPlayerInfo");
    BaseProfile::StoreValue(250, "AllReceivedGemsPlayerInfo");
    for (const char* chips : {"ChipsSurvival", "ChipsCheetSurvival", "ChipsWave", "ChipsCheetWave", "ArenaTutorial"})
        Prefs::SetInt(chips, 3);

    BaseProfile::ClearBaseProfileWithoutSystemSettings();

    // For lists, the element at index 0 is looked up, because the length key remains after a
    // clear.
    for (const char* gone : {"Health", "HealthPickupChance", "Fists", "QwestArrow", "SkipTraining", "Loadout",
                             "MoneyPlayerInfo", "CompletedTrainingsArray0", "BoughtItemsKeys0",
                             "GemsBoughtItemsKeys0", "PlayerRelationsFactions0"})
        EXPECT_FALSE(BaseProfile::HasKey(gone)) << gone;
    // These were written as plain preferences, so they are looked up through Prefs; BaseProfile
    // would add its prefix and report them missing whether or not they had been removed.
    for (const char* chips : {"ChipsSurvival", "ChipsCheetSurvival", "ChipsWave", "ChipsCheetWave", "ArenaTutorial"})
        EXPECT_FALSE(Prefs::HasKey(chips)) << chips;
    // With -1 as the default, a result of 0 shows that the length is really stored as 0 and is not
    // merely absent.
    EXPECT_EQ(BaseProfile::ResolveValue("CompletedTrainingsArrayLength", -1), 0);
    EXPECT_TRUE(BaseProfile::HasKey("BoughtItemsValues0")) << "the value lists stay";
    // The balance is not set to zero: it is refilled from the lifetime total, so 40 becomes 250
    // and gems already spent come back.
    EXPECT_EQ(BaseProfile::ResolveValue("GemsPlayerInfo", 0), 250) << "gems ever received are kept";
    EXPECT_EQ(BaseProfile::ResolveValue("AllReceivedGemsPlayerInfo", 0), 250);

    EXPECT_FLOAT_EQ(BaseProfile::SoundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(BaseProfile::MusicVolume(), 0.25f);
    EXPECT_EQ(BaseProfile::ResolveValue("QualityLevel", 0), 3);
    EXPECT_TRUE(BaseProfile::ResolveValue("PerformanceDetected", false));
    EXPECT_EQ(Prefs::GetInt("firstTimePerformance123"), 10);
    EXPECT_EQ(Prefs::GetInt("KX_TUTORIAL"), 1);
}

// The names are taken from the enum's description at compile time, so the loops below cover an
// added setting without being edited.
TEST_F(BaseProfileTest, EverySystemSettingIsKeptByTheProgressReset) {
    std::vector<std::string> names;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SystemSettingsList>>(
        [&](auto D) { names.emplace_back(D.name); });
    // Pins the names and their order. Adding, renaming or moving an enumerator fails here, a
    // reminder that these names are also the stored keys.
    EXPECT_EQ(names, (std::vector<std::string>{"QualityLevel", "FarClipPlane", "SoundVolume", "MusicVolume",
                                               "PerformanceDetected"}));
    EXPECT_EQ(static_cast<int>(SystemSettingsList::PerformanceDetected), 4);
    // An int goes under each name, the two volumes included, because the reset has to keep
    // settings by name whatever kind is stored there.
    for (const auto& name : names) BaseProfile::StoreValue(7, name);
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
    // Compares the raw text and not a typed read, so a reset that converted a volume to its usual
    // kind on the way would be noticed.
    for (const auto& name : names) EXPECT_EQ(Stored(name), R"({"$content":7,"$type":"System.Int32"})") << name;
}
