/*
 * Checks how opening a preference store treats a file that is damaged, unusual or partly wrong.
 * Each test prepares the file on disk, by raw bytes, plain SQL or a real store altered afterwards,
 * then opens it and looks at three things: the files in the folder, the captured log and the store
 * itself. A damaged database must be renamed with its bytes intact and replaced by an empty,
 * working store. A healthy but odd one must open in place, and single bad rows must cost only
 * their own keys. Log captures start after the file is prepared or cover the whole test, so every
 * error from the open is seen.
 */
#include "engine/core/Error.h"
#include "engine/prefs/PreferenceStore.h"

#include "PrefsTestHelpers.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

using Engine::LogLevel;
using Engine::PreferenceStore;
using PrefsTest::LogCapture;
using PrefsTest::ReadFile;
using PrefsTest::TempDir;
using PrefsTest::WriteFile;

namespace {

// Goes straight to SQLite, past the store, to write content the store itself would not. Opening
// creates the file if it is absent, which the cases starting from an empty folder rely on. The
// connection is closed before returning, so a later open finds no lock held.
void ExecSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// A real store with enough keys to span many pages.
void MakeStore(const std::filesystem::path& file, int keys) {
    // The store is destroyed on return, so callers can then cut or overwrite the file with no
    // connection open on it.
    auto store = PreferenceStore::Open(file);
    for (int i = 0; i < keys; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'a' + i % 26));
    ASSERT_TRUE(store->Save());
}

std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const auto name = entry.path().filename().string();
        // Companion files are left out, so the number of results equals the number of databases
        // set aside.
        if (name.rfind("prefs.sqlite.damaged-", 0) == 0 && !name.ends_with("-wal") && !name.ends_with("-shm"))
            found.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

std::string RandomBytes(std::size_t n, unsigned seed) {
    // The standard fixes this generator's sequence, so a given seed yields the same garbage in
    // every run.
    std::mt19937 random(seed);
    std::string bytes(n, '\0');
    for (auto& c : bytes) c = static_cast<char>(random() & 0xff);
    return bytes;
}

struct DamageCase {
    const char* name;
    // Leaves something that is not a usable preference database at the path.
    std::function<void(const std::filesystem::path&)> damage;
};

class DamagedDatabase : public ::testing::TestWithParam<DamageCase> {
protected:
    // Must stay declared before file, whose initializer uses it.
    TempDir dir;
    std::filesystem::path file = dir / "prefs.sqlite";
};

TEST_P(DamagedDatabase, IsSetAsideReportedAndReplacedByAFreshStore) {
    GetParam().damage(file);
    // Read before the open, which moves the file away. The check for emptiness also catches a
    // damage step that wrote nothing, since an ASSERT inside it ends only that lambda.
    const std::string original = ReadFile(file);
    ASSERT_FALSE(original.empty());

    LogCapture log;
    std::unique_ptr<PreferenceStore> store;
    ASSERT_NO_THROW(store = PreferenceStore::Open(file));

    // The old bytes are kept, next to the new database, under a name the error line gives.
    const auto aside = AsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), original);
    const auto errors = log.At(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"" + file.string() + "\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("\"" + aside[0].string() + "\""), std::string::npos) << errors[0];

    // The fresh store works and stays healthy across a reopen.
    EXPECT_EQ(store->keyCount(), 0u);
    EXPECT_TRUE(store->isWritable());
    store->SetInt("after", 1);
    ASSERT_TRUE(store->Save());
    // Closes the first store, so the reopen reads what reached the disk.
    store.reset();
    LogCapture second;
    auto reopened = PreferenceStore::Open(file);
    EXPECT_EQ(reopened->GetInt("after"), 1);
    EXPECT_TRUE(second.At(LogLevel::Error).empty());
    // Still one copy: the second open found the replacement healthy and moved nothing.
    EXPECT_EQ(AsideFiles(dir.path()).size(), 1u);
}

// The cases run from a file that is no database at all to a valid one whose preferences table has
// other columns, which counts as damage too. The header case passes the length 16 because the
// signature ends in a zero byte that a plain literal conversion would drop.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDatabase,
    ::testing::Values(
        DamageCase{"Text",
                   [](const auto& f) {
                       std::string text;
                       for (int i = 0; i < 200; ++i) text += "this is not a database\n";
                       WriteFile(f, text);
                   }},
        DamageCase{"RandomBytes", [](const auto& f) { WriteFile(f, RandomBytes(8192, 1)); }},
        DamageCase{"HeaderThenGarbage",
                   [](const auto& f) { WriteFile(f, std::string("SQLite format 3\0", 16) + RandomBytes(8192, 2)); }},
        DamageCase{"TruncatedDatabase",
                   [](const auto& f) {
                       MakeStore(f, 3000);
                       std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
                   }},
        DamageCase{"OverwrittenPages",
                   [](const auto& f) {
                       MakeStore(f, 3000);
                       std::string bytes = ReadFile(f);
                       // The junk covers bytes 8192 to 24575, so the file must be well past that
                       // for the overwrite to land inside it. The first 8192 bytes, header
                       // included, stay intact, so the signature alone cannot reveal the damage.
                       ASSERT_GT(bytes.size(), 40000u);
                       const auto junk = RandomBytes(16384, 3);
                       bytes.replace(8192, junk.size(), junk);
                       WriteFile(f, bytes);
                   }},
        DamageCase{"ForeignTableOfTheSameName",
                   [](const auto& f) { ExecSql(f, "CREATE TABLE preferences (id INTEGER, payload BLOB)"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedDatabaseCompanions, WalFileMovesWithTheDatabase) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    WriteFile(file, RandomBytes(4096, 4));
    // A write-ahead log belongs to one database. Left behind under the old name, it would sit
    // beside the fresh database.
    WriteFile(dir / "prefs.sqlite-wal", "wal bytes");
    LogCapture log;
    auto store = PreferenceStore::Open(file);
    const auto aside = AsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    auto asideWal = aside[0];
    // Path += appends text without a separator, giving the aside name plus "-wal"; /= would make
    // it a folder entry instead.
    asideWal += "-wal";
    EXPECT_EQ(ReadFile(asideWal), "wal bytes");
    store->SetInt("k", 1);
    EXPECT_TRUE(store->Save());
}

TEST(DamagedDatabaseCompanions, RepeatedDamageKeepsEveryCopy) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        // Each round overwrites the healthy database left by the round before, so every open meets
        // new damage.
        WriteFile(file, "garbage number " + std::to_string(i) + std::string(2000, '#'));
        auto store = PreferenceStore::Open(file);
        store->SetInt("k", i);
        ASSERT_TRUE(store->Save());
    }
    const auto aside = AsideFiles(dir.path());
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> contents;
    // The first 16 characters end with the round's digit, which is enough to tell the copies
    // apart. They are sorted by content, so the test does not depend on how the aside names order.
    for (const auto& p : aside) contents.push_back(ReadFile(p).substr(0, 16));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"garbage number 0", "garbage number 1", "garbage number 2"}));
    EXPECT_EQ(log.At(LogLevel::Error).size(), 3u);
}

// Files that look odd but are not damage: nothing is moved and nothing is reported as an error.
struct HealthyCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

class UnusualButHealthy : public ::testing::TestWithParam<HealthyCase> {};

TEST_P(UnusualButHealthy, OpensInPlace) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    GetParam().make(file);
    LogCapture log;
    auto store = PreferenceStore::Open(file);
    EXPECT_TRUE(AsideFiles(dir.path()).empty());
    EXPECT_TRUE(log.At(LogLevel::Error).empty());
    store->SetInt("k", 1);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("k"), 1);
}

// SQLite treats a zero-length file as an empty database. The second case is a valid database that
// simply has no preferences table yet, unlike the damage case where that table exists with the
// wrong columns.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusualButHealthy,
    ::testing::Values(HealthyCase{"EmptyFile", [](const auto& f) { WriteFile(f, ""); }},
                      HealthyCase{"SqliteWithOtherTables",
                                  [](const auto& f) {
                                      ExecSql(f, "CREATE TABLE other (x); INSERT INTO other VALUES (1)");
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows that do not fit their declared kind read as missing keys, with one warning; the rest loads.
TEST(MalformedRows, AreIgnoredWithAWarningAndTheRestLoads) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    {
        // This scope lets the store create its table and close again before rows are inserted
        // behind its back.
        auto store = PreferenceStore::Open(file);
        store->SetInt("good", 7);
        ASSERT_TRUE(store->Save());
    }
    // Five rows are bad and one is good. 4294967296 is 2 to the power 32, so it is a proper
    // integer but too large for a 32-bit one; the float row holding the integer 3 can still be
    // read.
    ExecSql(file,
            "INSERT INTO preferences VALUES ('textAsInt', 1, 'seven');"
            "INSERT INTO preferences VALUES ('tooBig', 1, 4294967296);"
            "INSERT INTO preferences VALUES ('intAsString', 0, 5);"
            "INSERT INTO preferences VALUES ('blobAsFloat', 2, x'0102');"
            "INSERT INTO preferences VALUES ('unknownKind', 9, 'x');"
            "INSERT INTO preferences VALUES ('intAsFloat', 2, 3);");
    LogCapture log;
    auto store = PreferenceStore::Open(file);
    EXPECT_TRUE(AsideFiles(dir.path()).empty());
    EXPECT_EQ(store->GetInt("good"), 7);
    EXPECT_EQ(store->GetFloat("intAsFloat"), 3.0f);  // an integer written into a float row is still that number
    for (const char* key : {"textAsInt", "tooBig", "intAsString", "blobAsFloat", "unknownKind"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
        // The caller's default comes back, just as for a key that was never stored.
        EXPECT_EQ(store->GetInt(key, -1), -1) << key;
    }
    const auto warnings = log.At(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("5 unreadable"), std::string::npos) << warnings[0];
    // Writing the key again replaces the bad row.
    store->SetInt("textAsInt", 8);
    ASSERT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("textAsInt"), 8);
}

}  // namespace
