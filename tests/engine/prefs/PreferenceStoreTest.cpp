/*
 * Exercises a typed key-value store, first in memory for its type and change-tracking rules, then
 * on a real file for persistence. The file tests follow one pattern: a store is opened, edited and
 * perhaps saved inside a block, the end of the block destroys it, and a second store on the same
 * path shows what reached the disk. Their fixture gives each test its own temporary folder, so no
 * state passes between them. Parameterised suites push tables of edits, keys and values through
 * that pattern. The last tests check that paths which cannot hold a store throw Engine::Error.
 */
#include "engine/core/Error.h"
#include "engine/prefs/PreferenceStore.h"

#include "PrefsTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

using Engine::PreferenceStore;
using PrefsTest::TempDir;

namespace {

class FileStoreTest : public ::testing::Test {
protected:
    // Declared before file because file is built from it. Stores are locals of the test body, so
    // they are closed before the fixture removes the folder.
    TempDir dir;
    std::filesystem::path file = dir / "prefs.sqlite";

    // Opens the same path on each call. Let the previous store go out of scope first, so that the
    // values read come from the file and not from a store that is still open.
    std::unique_ptr<PreferenceStore> Reopen() { return PreferenceStore::Open(file); }
};

// ---- type rules -------------------------------------------------------------------------------

enum class Type { String, Int, Float };

// One cell of the written-type by read-type table.
struct TypeCase {
    Type written;
    Type read;
};

// Ends up in generated test names, which gtest requires to be unique and made of letters, digits
// and underscores.
std::string Name(Type t) { return t == Type::String ? "String" : t == Type::Int ? "Int" : "Float"; }

class PreferenceTypeRules : public ::testing::TestWithParam<TypeCase> {};

// A key holds one value of one type; reading it as another type gives the caller's default.
TEST_P(PreferenceTypeRules, ReadingAnotherTypeGivesTheDefault) {
    const auto [written, read] = GetParam();
    auto store = PreferenceStore::OpenInMemory();
    switch (written) {
        // The three writes hold the same number, so a store that converted between types would
        // return 12 where the default is expected.
        case Type::String: store->SetString("k", "12"); break;
        case Type::Int: store->SetInt("k", 12); break;
        case Type::Float: store->SetFloat("k", 12.0f); break;
    }
    // Written Int and read String gives same == false, so "def" is expected and not "12". Written
    // Int and read Int expects 12.
    const bool same = written == read;
    switch (read) {
        case Type::String: EXPECT_EQ(store->GetString("k", "def"), same ? "12" : "def"); break;
        case Type::Int: EXPECT_EQ(store->GetInt("k", -7), same ? 12 : -7); break;
        case Type::Float: EXPECT_EQ(store->GetFloat("k", -7.5f), same ? 12.0f : -7.5f); break;
    }
    // A read of the wrong type neither removes nor converts the stored value.
    EXPECT_TRUE(store->HasKey("k"));
    // Still one entry: the mismatched read must not have added the key a second time under the
    // other type.
    EXPECT_EQ(store->keyCount(), 1u);
}

// Builds the full 3 by 3 table, nine pairs. The three same-type pairs are the control that shows a
// plain read works.
std::vector<TypeCase> AllTypePairs() {
    std::vector<TypeCase> cases;
    for (Type w : {Type::String, Type::Int, Type::Float})
        for (Type r : {Type::String, Type::Int, Type::Float}) cases.push_back({w, r});
    return cases;
}

// Names each case after its pair, for example StringAsInt.
INSTANTIATE_TEST_SUITE_P(AllPairs, PreferenceTypeRules, ::testing::ValuesIn(AllTypePairs()),
                         [](const auto& info) { return Name(info.param.written) + "As" + Name(info.param.read); });

TEST(PreferenceStore, WritingAnotherTypeReplacesTheValue) {
    auto store = PreferenceStore::OpenInMemory();
    store->SetInt("Money", 5);
    store->SetString("Money", "five");
    // The old integer must be gone and not hidden behind the string. The default of -1 differs
    // from the 5 written earlier, so a leftover would show.
    EXPECT_EQ(store->GetInt("Money", -1), -1);
    EXPECT_EQ(store->GetString("Money"), "five");
    store->SetFloat("Money", 0.5f);
    EXPECT_EQ(store->GetString("Money", "none"), "none");
    // 0.5 has an exact binary form, so exact comparison is sound here.
    EXPECT_EQ(store->GetFloat("Money"), 0.5f);
    // Three writes in three types still leave a single key.
    EXPECT_EQ(store->keyCount(), 1u);
}

TEST(PreferenceStore, MissingKeysGiveDefaults) {
    auto store = PreferenceStore::OpenInMemory();
    EXPECT_FALSE(store->HasKey("nothing"));
    // Covers the defaults used when the caller passes none: empty string, 0 and 0.0f.
    EXPECT_EQ(store->GetString("nothing"), "");
    EXPECT_EQ(store->GetString("nothing", "d"), "d");
    EXPECT_EQ(store->GetInt("nothing"), 0);
    EXPECT_EQ(store->GetInt("nothing", 42), 42);
    EXPECT_EQ(store->GetFloat("nothing"), 0.0f);
    EXPECT_EQ(store->GetFloat("nothing", 2.5f), 2.5f);
}

TEST(PreferenceStore, KeysAreCaseSensitive) {
    auto store = PreferenceStore::OpenInMemory();
    store->SetInt("SoundVolume", 1);
    store->SetInt("soundvolume", 2);
    EXPECT_EQ(store->GetInt("SoundVolume"), 1);
    EXPECT_EQ(store->GetInt("soundvolume"), 2);
    // A third spelling that was never written, so a match could only come from case folding.
    EXPECT_FALSE(store->HasKey("SOUNDVOLUME"));
    EXPECT_EQ(store->keyCount(), 2u);
}

TEST(PreferenceStore, InMemoryStoreSavesAndTracksChanges) {
    auto store = PreferenceStore::OpenInMemory();
    EXPECT_TRUE(store->isInMemory());
    // An empty path goes with isInMemory(); a file store reports the path it was opened with.
    EXPECT_TRUE(store->path().empty());
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_TRUE(store->Save());  // nothing to do
    store->SetInt("a", 1);
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->hasUnsavedChanges());
    store->DeleteKey("missing");  // deleting nothing changes nothing
    EXPECT_FALSE(store->hasUnsavedChanges());
    // Unlike the DeleteKey above, this removes something, since "a" is present, and so counts as a
    // change.
    store->DeleteAll();
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->keyCount(), 0u);
}

TEST(PreferenceStore, AValueSetAgainUnchangedLeavesNothingToSave) {
    auto store = PreferenceStore::OpenInMemory();
    store->SetInt("money", 5);
    store->SetString("name", "hero");
    ASSERT_TRUE(store->Save());
    // Setting compares with the value already held, both kind and content, before marking the
    // store as changed.
    store->SetInt("money", 5);
    store->SetString("name", "hero");
    EXPECT_FALSE(store->hasUnsavedChanges()) << "the same value of the same kind";
    // Equal as a number but stored under another kind, so skipping this write would leave an int
    // behind and GetFloat would give its default.
    store->SetFloat("money", 5.0f);
    EXPECT_TRUE(store->hasUnsavedChanges()) << "the same number of another kind is a change";
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(store->GetFloat("money"), 5.0f);
    store->SetFloat("money", std::nanf(""));
    ASSERT_TRUE(store->Save());
    store->SetFloat("money", std::nanf(""));
    EXPECT_TRUE(store->hasUnsavedChanges()) << "NaN never equals itself: written again, harmlessly";
    store->DeleteKey("name");
    store->SetString("name", "hero");
    EXPECT_TRUE(store->hasUnsavedChanges()) << "a deleted key set back is written";
}

// ---- persistence --------------------------------------------------------------------------------

TEST_F(FileStoreTest, SavedValuesSurviveAReopenAndUnsavedOnesDoNot) {
    {
        auto store = Reopen();
        EXPECT_FALSE(store->isInMemory());
        EXPECT_EQ(store->path(), file);
        store->SetString("name", "hero");
        store->SetInt("money", 3500);
        store->SetFloat("volume", 0.7f);
        // Reads see writes before any save.
        EXPECT_EQ(store->GetInt("money"), 3500);
        ASSERT_TRUE(store->Save());
        // An overwrite, a new key and a deletion, none of them saved. Destroying the store must
        // not write them, so the reopened store has to show the state at the Save above.
        store->SetInt("money", 9999);
        store->SetInt("unsaved", 1);
        store->DeleteKey("name");
    }
    auto store = Reopen();
    EXPECT_EQ(store->GetString("name"), "hero");
    EXPECT_EQ(store->GetInt("money"), 3500);
    EXPECT_EQ(store->GetFloat("volume"), 0.7f);
    EXPECT_FALSE(store->HasKey("unsaved"));
    // The three keys are name, money and volume: the deletion of name was lost along with the
    // unsaved key.
    EXPECT_EQ(store->keyCount(), 3u);
    // Loading from the file must not itself count as a change.
    EXPECT_FALSE(store->hasUnsavedChanges());
}

TEST_F(FileStoreTest, OpenCreatesMissingFolders) {
    // None of the three folders exists yet; only the temporary folder does.
    const auto nested = dir / "a" / "b" / "c" / "prefs.sqlite";
    {
        auto store = PreferenceStore::Open(nested);
        store->SetInt("x", 1);
        ASSERT_TRUE(store->Save());
    }
    EXPECT_TRUE(std::filesystem::exists(nested));
    EXPECT_EQ(PreferenceStore::Open(nested)->GetInt("x"), 1);
}

TEST_F(FileStoreTest, TypeChangePersists) {
    {
        auto store = Reopen();
        store->SetInt("k", 1);
        ASSERT_TRUE(store->Save());
        // The first save has already put an int under this key in the file, so the second must
        // replace its type as well as its value.
        store->SetString("k", "one");
        ASSERT_TRUE(store->Save());
    }
    auto store = Reopen();
    EXPECT_EQ(store->GetString("k"), "one");
    EXPECT_EQ(store->GetInt("k", -1), -1);
}

// What a reopened store holds after a sequence of edits on a store that already had a=1, b=2 saved.
struct DeleteCase {
    // Used as the test name, so letters and digits only.
    const char* name;
    // Runs on the open store and decides for itself whether and when to call Save.
    std::function<void(PreferenceStore&)> edit;
    // Must list the complete content, because the test compares the number of keys too.
    std::vector<std::pair<std::string, int>> expected;  // keys after reopening
};

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would bring in a
// second testing::Test base.
class DeleteAcrossSave : public FileStoreTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteAcrossSave, ReopenedStoreHoldsWhatWasSaved) {
    {
        auto store = Reopen();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        ASSERT_TRUE(store->Save());
        // The store is destroyed right after the edit, so whatever the edit left unsaved is
        // dropped here.
        GetParam().edit(*store);
    }
    auto store = Reopen();
    // Catches keys that should be gone; the loop below only looks at keys that should be there.
    EXPECT_EQ(store->keyCount(), GetParam().expected.size());
    for (const auto& [key, value] : GetParam().expected) {
        EXPECT_TRUE(store->HasKey(key)) << key;
        EXPECT_EQ(store->GetInt(key, -1), value) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteAcrossSave,
    ::testing::Values(
        DeleteCase{"DeleteKeySaved",
                   [](PreferenceStore& s) {
                       s.DeleteKey("a");
                       EXPECT_FALSE(s.HasKey("a"));
                       EXPECT_TRUE(s.Save());
                   },
                   {{"b", 2}}},
        DeleteCase{"DeleteKeyNotSaved", [](PreferenceStore& s) { s.DeleteKey("a"); }, {{"a", 1}, {"b", 2}}},
        DeleteCase{"DeleteAllSaved",
                   [](PreferenceStore& s) {
                       s.DeleteAll();
                       EXPECT_EQ(s.keyCount(), 0u);
                       EXPECT_TRUE(s.Save());
                   },
                   {}},
        DeleteCase{"DeleteAllNotSaved", [](PreferenceStore& s) { s.DeleteAll(); }, {{"a", 1}, {"b", 2}}},
        DeleteCase{"DeleteAllThenSetThenSave",
                   [](PreferenceStore& s) {
                       // The clear has to reach the file before the two later writes. In the other
                       // order a and c would be wiped; without the clear b=2 would survive.
                       s.DeleteAll();
                       s.SetInt("c", 3);
                       s.SetInt("a", 10);
                       EXPECT_TRUE(s.Save());
                   },
                   {{"a", 10}, {"c", 3}}},
        DeleteCase{"SetThenDeleteAllThenSave",
                   [](PreferenceStore& s) {
                       // The clear also cancels a pending write: c was never saved and must not
                       // appear.
                       s.SetInt("c", 3);
                       s.DeleteAll();
                       EXPECT_TRUE(s.Save());
                   },
                   {}},
        DeleteCase{"DeleteThenSetAgain",
                   [](PreferenceStore& s) {
                       // The last edit of a key wins, so the pending delete must not remove the
                       // new 7.
                       s.DeleteKey("a");
                       s.SetInt("a", 7);
                       EXPECT_TRUE(s.Save());
                   },
                   {{"a", 7}, {"b", 2}}},
        DeleteCase{"SetNewThenDeleteBeforeSave",
                   [](PreferenceStore& s) {
                       // Here the key was never in the file, and the delete has to cancel the
                       // pending write of c.
                       s.SetInt("c", 3);
                       s.DeleteKey("c");
                       EXPECT_TRUE(s.Save());
                   },
                   {{"a", 1}, {"b", 2}}},
        DeleteCase{"DeleteAllSavedThenUnsavedSet",
                   [](PreferenceStore& s) {
                       s.DeleteAll();
                       EXPECT_TRUE(s.Save());
                       // Made after the save, so the file stays empty and a=5 is lost.
                       s.SetInt("a", 5);
                   },
                   {}},
        DeleteCase{"TwoSavesInARow",
                   [](PreferenceStore& s) {
                       // The delete of b belongs to the first save only. If it were still pending
                       // at the second one, it could remove b=20.
                       s.DeleteKey("b");
                       EXPECT_TRUE(s.Save());
                       s.SetInt("b", 20);
                       EXPECT_TRUE(s.Save());
                   },
                   {{"a", 1}, {"b", 20}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- values and keys that must come back byte for byte -------------------------------------------

struct RoundTripCase {
    const char* name;
    std::string key;
    // The alternative held selects both the setter and the getter, so a literal 5 tests ints and
    // 0.7f tests floats.
    std::variant<std::string, int, float> value;
};

class RoundTrip : public FileStoreTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTrip, ValueComesBackUnchangedAfterReopen) {
    const auto& c = GetParam();
    {
        auto store = Reopen();
        // A second key that must come through untouched, whatever odd key or value the case writes
        // next to it.
        store->SetString("neighbour", "n");
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Must be if constexpr: the lambda is compiled once per type, and a plain if would
                // also compile, say, SetInt with a string argument.
                if constexpr (std::is_same_v<T, std::string>)
                    store->SetString(c.key, v);
                else if constexpr (std::is_same_v<T, int>)
                    store->SetInt(c.key, v);
                else
                    store->SetFloat(c.key, v);
            },
            c.value);
        ASSERT_TRUE(store->Save());
    }
    auto store = Reopen();
    ASSERT_TRUE(store->HasKey(c.key));
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                // The default differs from each string in the tables, including the empty one, so
                // a lost value cannot pass for a stored one.
                EXPECT_EQ(store->GetString(c.key, "<default>"), v);
            } else if constexpr (std::is_same_v<T, int>) {
                // Picks a default that differs from v: 1 when v is 0, otherwise 0.
                EXPECT_EQ(store->GetInt(c.key, v == 0 ? 1 : 0), v);
            } else {
                const float got = store->GetFloat(c.key, 123.0f);
                // NaN compares unequal to itself, so only its being NaN is checked, not its bits.
                if (std::isnan(v)) {
                    EXPECT_TRUE(std::isnan(got));
                } else {
                    // Bit for bit: the store must not widen, round or drop the sign.
                    std::uint32_t a, b;
                    // Comparing with == would accept 0.0f for -0.0f, whose sign bit differs.
                    // Copying the bytes gives the bit pattern without breaking aliasing rules.
                    std::memcpy(&a, &v, 4);
                    std::memcpy(&b, &got, 4);
                    EXPECT_EQ(a, b) << v << " came back as " << got;
                }
            }
        },
        c.value);
    EXPECT_EQ(store->GetString("neighbour"), "n");
    // The SameAsNeighbour case writes to the neighbour key itself, so only one entry exists.
    EXPECT_EQ(store->keyCount(), c.key == "neighbour" ? 1u : 2u);
}

// The explicit length keeps the NUL and the b; built from the literal alone, the string would end
// after "a".
const std::string kNul("a\0b", 3);

// These cases vary the value under a fixed key. They include SQL text, which must be stored as
// plain data, a string of 1,048,576 characters, and the limits and special values of int and
// float.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundTrip,
    ::testing::Values(
        RoundTripCase{"EmptyString", "k", std::string()},
        RoundTripCase{"Cyrillic", "k", std::string("Привет, мир")},
        RoundTripCase{"Emoji", "k", std::string("\xF0\x9F\xA6\xB8 hero")},
        RoundTripCase{"TaggedJson", "k", std::string(R"({"$content":"Spider","$type":"System.String"})")},
        RoundTripCase{"SqlText", "k", std::string("'); DELETE FROM preferences; --")},
        RoundTripCase{"EmbeddedNul", "k", kNul},
        RoundTripCase{"Long", "k", std::string(1 << 20, 'x')},
        RoundTripCase{"IntZero", "k", 0},
        RoundTripCase{"IntMin", "k", std::numeric_limits<int>::min()},
        RoundTripCase{"IntMax", "k", std::numeric_limits<int>::max()},
        RoundTripCase{"FloatFraction", "k", 0.7f},
        RoundTripCase{"FloatWhole", "k", 3.0f},
        RoundTripCase{"FloatNegativeZero", "k", -0.0f},
        RoundTripCase{"FloatMax", "k", std::numeric_limits<float>::max()},
        RoundTripCase{"FloatLowest", "k", std::numeric_limits<float>::lowest()},
        RoundTripCase{"FloatDenormal", "k", std::numeric_limits<float>::denorm_min()},
        RoundTripCase{"FloatInfinity", "k", std::numeric_limits<float>::infinity()},
        RoundTripCase{"FloatMinusInfinity", "k", -std::numeric_limits<float>::infinity()},
        RoundTripCase{"FloatNaN", "k", std::numeric_limits<float>::quiet_NaN()}),
    [](const auto& info) { return std::string(info.param.name); });

// These cases vary the key and keep the value simple. The empty key is a valid key, and the spaces
// around SpaceKey must not be trimmed.
INSTANTIATE_TEST_SUITE_P(
    Keys, RoundTrip,
    ::testing::Values(RoundTripCase{"EmptyKey", "", 5},
                      RoundTripCase{"CyrillicKey", "Сохранение", 5},
                      RoundTripCase{"EmojiKey", "\xF0\x9F\xA6\xB8", std::string("v")},
                      RoundTripCase{"QuoteKey", "it's \"quoted\"", 5},
                      RoundTripCase{"SqlKey", "x' OR '1'='1", 5},
                      RoundTripCase{"NulKey", kNul, 5},
                      RoundTripCase{"SpaceKey", " v1_3_Money ", 5},
                      RoundTripCase{"SameAsNeighbour", "neighbour", std::string("n")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileStoreTest, KeysDifferingOnlyAfterANulAreDistinct) {
    // Code that stopped at the NUL would see all three keys as "k", and the last write would leave
    // 3 under each of them.
    const std::string a("k\0a", 3), b("k\0b", 3);
    {
        auto store = Reopen();
        store->SetInt(a, 1);
        store->SetInt(b, 2);
        store->SetInt("k", 3);
        ASSERT_TRUE(store->Save());
    }
    auto store = Reopen();
    EXPECT_EQ(store->GetInt(a), 1);
    EXPECT_EQ(store->GetInt(b), 2);
    EXPECT_EQ(store->GetInt("k"), 3);
}

TEST_F(FileStoreTest, ManyKeysSurvive) {
    {
        auto store = Reopen();
        // All 5000 writes are pending at once and go out in a single Save.
        for (int i = 0; i < 5000; ++i) store->SetInt("v1_3_Collections" + std::to_string(i), i);
        ASSERT_TRUE(store->Save());
    }
    auto store = Reopen();
    ASSERT_EQ(store->keyCount(), 5000u);
    // Samples every 97th key, 52 in all; the count above covers the rest.
    for (int i = 0; i < 5000; i += 97) EXPECT_EQ(store->GetInt("v1_3_Collections" + std::to_string(i), -1), i);
}

TEST(PreferenceStoreOpen, EmptyPathIsRefused) { EXPECT_THROW(PreferenceStore::Open(""), Engine::Error); }

TEST(PreferenceStoreOpen, AFolderInPlaceOfTheFileIsRefused) {
    TempDir dir;
    std::filesystem::create_directories(dir / "prefs.sqlite");
    EXPECT_THROW(PreferenceStore::Open(dir / "prefs.sqlite"), Engine::Error);
    // The refusal must leave the folder as it was and not replace it with a file.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "prefs.sqlite"));
}

TEST(PreferenceStoreOpen, AFileInPlaceOfTheFolderIsRefused) {
    TempDir dir;
    PrefsTest::WriteFile(dir / "data", "not a folder");
    // The parent of the path is a regular file, so the missing-folder step cannot succeed, and the
    // existing file must keep its content.
    EXPECT_THROW(PreferenceStore::Open(dir / "data" / "prefs.sqlite"), Engine::Error);
    EXPECT_EQ(PrefsTest::ReadFile(dir / "data"), "not a folder");
}

}  // namespace
