/*
 * Checks the static Prefs facade, which forwards to one current store shared by the whole process.
 * Tests install a store with Use or UseInMemory, work through the static calls, and drop it again
 * with Use(nullptr). Results are verified through the facade or by reopening the file directly.
 * The tests that count log notices run in a forked child, because the fallback notice appears once
 * per process.
 */
#include "engine/prefs/PreferenceStore.h"

#include "PrefsTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>

using Engine::LogLevel;
using Engine::PreferenceStore;
using Engine::Prefs;
using PrefsTest::LogCapture;

namespace {

class PrefsFacade : public ::testing::Test {
protected:
    // The current store outlives a test, so it is dropped here, even when an ASSERT ended the test
    // early.
    void TearDown() override { Prefs::Use(nullptr); }
};

// Recognises the notice by the text "in-memory" at Info level, so rewording that message affects
// these tests.
std::size_t FallbackNotices(const LogCapture& log) {
    const auto lines = log.At(LogLevel::Info);
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [](const auto& l) { return l.find("in-memory") != std::string::npos; }));
}

// Runs in a fresh process so that "once per process" starts from nothing.
TEST_F(PrefsFacade, WithoutAStoreUsesAnInMemoryOneAndSaysSoOnce) {
    const int code = PrefsTest::RunInChild([]() {
        // Must exist before the first Prefs call, which triggers the notice.
        LogCapture log;
        Prefs::SetInt("FirstRun", 1);
        // Each check returns its own number, so the exit code compared in the parent tells which
        // one failed.
        if (Prefs::GetInt("FirstRun") != 1) return 1;
        if (!Prefs::Current().isInMemory()) return 2;
        if (!Prefs::Save()) return 3;
        Prefs::Use(nullptr);
        if (Prefs::HasKey("FirstRun")) return 4;  // a new stand-in, empty
        if (FallbackNotices(log) != 1) return 5;
        return 0;
    });
    EXPECT_EQ(code, 0);
}

TEST_F(PrefsFacade, ExplicitInMemoryStoreIsNotAnnounced) {
    const int code = PrefsTest::RunInChild([]() {
        LogCapture log;
        Prefs::UseInMemory();
        Prefs::SetString("k", "v");
        // The whole && expression is the condition, so 0 means both checks held.
        return FallbackNotices(log) == 0 && Prefs::GetString("k") == "v" ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
}

TEST_F(PrefsFacade, ForwardsEveryOperationToTheInstalledStore) {
    PrefsTest::TempDir dir;
    const auto file = dir / "prefs.sqlite";
    Prefs::Use(PreferenceStore::Open(file));
    EXPECT_EQ(Prefs::Current().path(), file);

    Prefs::SetString("s", "text");
    Prefs::SetInt("i", -3);
    Prefs::SetFloat("f", 0.25f);
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    EXPECT_EQ(Prefs::GetString("s"), "text");
    EXPECT_EQ(Prefs::GetInt("i"), -3);
    EXPECT_EQ(Prefs::GetFloat("f"), 0.25f);
    // "s" holds a string, so the int read falls back to 9 just as on the store itself.
    EXPECT_EQ(Prefs::GetInt("s", 9), 9);
    EXPECT_EQ(Prefs::GetString("missing", "d"), "d");
    EXPECT_EQ(Prefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    ASSERT_TRUE(Prefs::Save());
    Prefs::Use(nullptr);  // closes the file

    auto reopened = PreferenceStore::Open(file);
    EXPECT_EQ(reopened->GetString("s"), "text");
    EXPECT_EQ(reopened->GetInt("i"), -3);
    EXPECT_EQ(reopened->GetFloat("f"), 0.25f);
    // s, i and f; "gone" was deleted before the save.
    EXPECT_EQ(reopened->keyCount(), 3u);
}

TEST_F(PrefsFacade, DeleteAllThroughTheFacadeReachesTheFileOnSave) {
    PrefsTest::TempDir dir;
    const auto file = dir / "prefs.sqlite";
    {
        // Prepares the file without the facade and closes it before Prefs opens it.
        auto store = PreferenceStore::Open(file);
        store->SetInt("a", 1);
        ASSERT_TRUE(store->Save());
    }
    Prefs::Use(PreferenceStore::Open(file));
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("a"));
    ASSERT_TRUE(Prefs::Save());
    Prefs::Use(nullptr);
    EXPECT_EQ(PreferenceStore::Open(file)->keyCount(), 0u);
}

TEST_F(PrefsFacade, UseInMemoryReplacesTheCurrentStore) {
    Prefs::UseInMemory();
    Prefs::SetInt("a", 1);
    // Must install a new empty store even though the current one is already in memory.
    Prefs::UseInMemory();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::Current().isInMemory());
}

}  // namespace
