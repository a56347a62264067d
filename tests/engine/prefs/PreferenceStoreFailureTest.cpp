// Saves that are cut short: a killed process, a full disk, a read-only location.
#include "engine/core/Error.h"
#include "engine/prefs/PreferenceStore.h"

#include "PrefsTestHelpers.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

using Engine::LogLevel;
using Engine::PreferenceStore;
using PrefsTest::LogCapture;
using PrefsTest::RunInChild;
using PrefsTest::TempDir;

namespace {

// The new keys include all the old ones with another value, so a partly applied save would show up
// as ones and twos side by side.
constexpr int kOldKeys = 1000;
constexpr int kNewKeys = 200000;

std::string Key(int i) { return "v1_3_Key" + std::to_string(i); }

std::uintmax_t SizeOr0(const std::filesystem::path& p) {
    // The error_code overload returns instead of throwing. The log file may not exist yet while
    // the parent polls, and that counts as zero bytes.
    std::error_code ec;
    const auto size = std::filesystem::file_size(p, ec);
    return ec ? 0 : size;
}

// The child writes 200,000 keys and saves; the parent kills it once the save has pushed this many
// bytes into the write-ahead log, so the kill lands inside the transaction.
class KilledDuringSave : public ::testing::TestWithParam<std::uintmax_t> {};

TEST_P(KilledDuringSave, LeavesEitherTheOldOrTheNewStateNeverAMix) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    const auto wal = dir / "prefs.sqlite-wal";
    {
        auto store = PreferenceStore::Open(file);
        for (int i = 0; i < kOldKeys; ++i) store->SetInt(Key(i), 1);
        store->SetString("marker", "old");
        ASSERT_TRUE(store->Save());
    }

    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = PrefsTest::StartChild([&]() {
        close(pipeFds[0]);
        auto store = PreferenceStore::Open(file);
        for (int i = 0; i < kNewKeys; ++i) store->SetInt(Key(i), 2);
        store->SetString("marker", "new");
        // Sent once all changes are in memory and just before the save, so the parent starts
        // watching the log at the right moment. A second byte reports how the save ended.
        if (write(pipeFds[1], "S", 1) != 1) return 3;
        const bool saved = store->Save();
        if (write(pipeFds[1], saved ? "D" : "F", 1) != 1) return 3;
        return 0;
    });
    // With the parent's copy of the write end open, a read would never see end of file if the
    // child died early; the test would hang instead of failing.
    close(pipeFds[1]);

    char c = 0;
    ASSERT_EQ(read(pipeFds[0], &c, 1), 1);
    ASSERT_EQ(c, 'S');
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Ends when the log reaches the wanted size, the child exits by itself or 30 seconds pass, so
    // a save too quick to catch does not stall the test.
    while (SizeOr0(wal) < GetParam() && std::chrono::steady_clock::now() < deadline) {
        int status;
        if (waitpid(child, &status, WNOHANG) == child) break;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, and its file locks with it, before the store is opened
    // again.
    waitpid(child, &status, 0);
    fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    // The 'S' has been read already, so another byte means the save returned before the kill. End
    // of file or an empty pipe means it did not.
    const bool finished = read(pipeFds[0], &c, 1) == 1;
    close(pipeFds[0]);
    RecordProperty("killedMidSave", finished ? "no" : "yes");
    if (finished) {
        EXPECT_EQ(c, 'D');
    }

    LogCapture log;
    auto store = PreferenceStore::Open(file);
    EXPECT_TRUE(log.At(LogLevel::Error).empty());
    const std::string marker = store->GetString("marker");
    int ones = 0, twos = 0;
    for (int i = 0; i < kNewKeys; ++i) {
        // A missing key reads as 0 and is counted in neither total.
        const int v = store->GetInt(Key(i), 0);
        ones += v == 1;
        twos += v == 2;
    }
    if (marker == "old") {
        // Once a save has been reported as finished, the old state may not come back.
        EXPECT_FALSE(finished) << "the child reported a finished save";
        EXPECT_EQ(ones, kOldKeys);
        EXPECT_EQ(twos, 0);
        EXPECT_EQ(store->keyCount(), static_cast<std::size_t>(kOldKeys + 1));
    } else {
        // Finished is not checked here: the kill can land after the commit but before the child
        // writes its report, and the new state is then correct. The extra key in the count is the
        // marker.
        EXPECT_EQ(marker, "new");
        EXPECT_EQ(ones, 0);
        EXPECT_EQ(twos, kNewKeys);
        EXPECT_EQ(store->keyCount(), static_cast<std::size_t>(kNewKeys + 1));
    }
}

// Shifting by 10 multiplies by 1024: the thresholds are 64 KiB, 1 MiB and 4 MiB, shown in the test
// names as 64KiB, 1024KiB and 4096KiB.
INSTANTIATE_TEST_SUITE_P(WalBytes, KilledDuringSave,
                         ::testing::Values(std::uintmax_t{64} << 10, std::uintmax_t{1} << 20,
                                           std::uintmax_t{4} << 20),
                         [](const auto& info) { return std::to_string(info.param >> 10) + "KiB"; });

// A save that runs out of space (a file-size limit stands in for a full disk) reports failure,
// keeps every change readable and unsaved, and goes through once space is back.
TEST(FullDisk, SaveFailsKeepsChangesAndSucceedsLater) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    {
        auto store = PreferenceStore::Open(file);
        store->SetString("kept", "before");
        ASSERT_TRUE(store->Save());
    }
    // Signal handling and the size limit apply to a whole process, so a child takes them and the
    // test runner keeps its own. Each exit code names the check that failed.
    const int code = RunInChild([&]() {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG instead of killing us
        auto store = PreferenceStore::Open(file);
        LogCapture log;
        const std::string big(1000, 'x');
        // About 2 MB of values against a limit of 256 KiB, so the save cannot fit.
        for (int i = 0; i < 2000; ++i) store->SetString(Key(i), big);
        store->DeleteKey("kept");

        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops. The hard limit stays as it was, so the child may raise the
        // soft one again below without privileges.
        const rlimit small{256 * 1024, limit.rlim_max};
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) return 10;
        if (store->Save()) return 11;  // must not claim success
        if (log.At(LogLevel::Error).empty()) return 12;
        if (!store->hasUnsavedChanges()) return 13;
        // After the failure both kinds of pending change must still be visible, the last key set
        // and the deletion, since the retry has to write them.
        if (store->GetString(Key(1999)) != big || store->HasKey("kept")) return 14;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 15;
        if (!store->Save()) return 16;
        if (store->hasUnsavedChanges()) return 17;
        return 0;
    });
    ASSERT_EQ(code, 0);
    auto store = PreferenceStore::Open(file);
    // The 2000 new keys and nothing else: the deletion of "kept" went through with the same retry.
    EXPECT_EQ(store->keyCount(), 2000u);
    EXPECT_EQ(store->GetString(Key(0)), std::string(1000, 'x'));
    EXPECT_FALSE(store->HasKey("kept"));
}

TEST(FullDisk, FailedSaveLeavesTheFileAtTheLastCommittedState) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite";
    {
        auto store = PreferenceStore::Open(file);
        store->SetString("kept", "before");
        ASSERT_TRUE(store->Save());
    }
    const int code = RunInChild([&]() {
        signal(SIGXFSZ, SIG_IGN);
        auto store = PreferenceStore::Open(file);
        for (int i = 0; i < 2000; ++i) store->SetString(Key(i), std::string(1000, 'y'));
        store->SetString("kept", "after");
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit lowered{128 * 1024, limit.rlim_max};
        if (setrlimit(RLIMIT_FSIZE, &lowered) != 0) return 10;
        // The child ends without a retry, so its pending changes are lost with it and the parent
        // sees only what was committed earlier: one key with its first value.
        return store->Save() ? 11 : 0;
    });
    ASSERT_EQ(code, 0);
    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(store->GetString("kept"), "before");
    EXPECT_EQ(store->keyCount(), 1u);
}

// Permissions do not bind root, so the checks run in a child that has given root up.
class ReadOnlyLocation : public ::testing::Test {
protected:
    // Must stay declared before file, which is built from it.
    TempDir dir;
    std::filesystem::path file = dir / "prefs.sqlite";

    void SetUp() override {
        auto store = PreferenceStore::Open(file);
        store->SetInt("money", 3500);
        ASSERT_TRUE(store->Save());
    }

    // The folder is locked as well as the file, because creating or renaming files needs write
    // permission on the folder. Its execute bits stay, or the path could not be reached even for
    // reading.
    void MakeReadOnly() {
        namespace fs = std::filesystem;
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    }

    int AsUnprivileged(const std::function<int()>& body) {
        // 50 lies outside the codes the bodies return, so a failure to drop privileges is not
        // mistaken for a failed check.
        return RunInChild([&]() { return PrefsTest::DropPrivileges() ? body() : 50; });
    }
};

TEST_F(ReadOnlyLocation, ExistingStoreReadsButSaveReportsFailure) {
    MakeReadOnly();
    const int code = AsUnprivileged([&]() {
        LogCapture log;
        auto store = PreferenceStore::Open(file);
        if (store->GetInt("money") != 3500) return 1;
        // The open itself succeeds and gives a warning; an error is logged only once a save is
        // tried.
        if (store->isWritable()) return 2;
        if (log.At(LogLevel::Warning).empty()) return 3;
        store->SetInt("money", 1);
        if (store->Save()) return 4;
        if (log.At(LogLevel::Error).empty()) return 5;
        if (store->GetInt("money") != 1 || !store->hasUnsavedChanges()) return 6;
        return 0;
    });
    EXPECT_EQ(code, 0);
    // The change lived only in the child's memory, so the file still holds the first value.
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("money"), 3500);
}

TEST_F(ReadOnlyLocation, NewStoreCannotBeCreated) {
    MakeReadOnly();
    const int code = AsUnprivileged([&]() {
        try {
            PreferenceStore::Open(dir / "other.sqlite");
        } catch (const Engine::Error& e) {
            // The message must name the file. Code 1 below means no exception came, and code 2
            // that one came without the name.
            return std::string(e.what()).find("other.sqlite") != std::string::npos ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "other.sqlite"));
}

TEST_F(ReadOnlyLocation, DamagedFileThatCannotBeMovedIsLeftInPlaceAndReported) {
    // Written before the permissions are taken away, as the write would otherwise be refused to an
    // ordinary user.
    PrefsTest::WriteFile(file, std::string(5000, '?'));
    MakeReadOnly();
    const int code = AsUnprivileged([&]() {
        try {
            PreferenceStore::Open(file);
        } catch (const Engine::Error& e) {
            // Since the damaged file cannot be moved aside, the open must throw and name it, not
            // start an empty store over it.
            return std::string(e.what()).find(file.string()) != std::string::npos ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(code, 0);
    // Compares the whole content, so even a partial overwrite during the failed open would show.
    EXPECT_EQ(PrefsTest::ReadFile(file), std::string(5000, '?'));
}

}  // namespace
