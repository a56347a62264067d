// A long test outside the default run: a child process grows the owned-item tables and an appended text list
// through the game's own profile code, saving after every step as the game does, and is killed with SIGKILL at
// a random moment of its saves; after each kill the database on disk must hold whole lists (every length counts
// exactly the elements present) and everything any earlier child saved (nothing lost).
//   long_profile_kill [kills (1000)] [folder ("": a fresh one under the temporary folder)] [seed]
// Exit status 0 when every kill left the profile whole; the figures are printed either way.
#include "game/economy/ShopManager.h"
#include "game/foundation/BaseProfile.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

using Game::GlobalComponent::BaseProfile;
using Game::Shop::ShopManager;

namespace {

constexpr const char* kTrainings = "CompletedTrainingsArray";
constexpr int kRestartAt = 300;  // items; the profile then starts over, so each save stays the size of a real one

int Amount(int id) { return id * 7 % 1000 + 1; }
std::string Training(int n) { return "training " + std::to_string(n); }

// The child: loads what is stored, then adds an item to both tables and a text to the list, saving each step.
[[noreturn]] void Grow(const std::filesystem::path& database, int readyFd) {
    Engine::Log::SetEnabled(false);
    Engine::Prefs::Use(Engine::PreferenceStore::Open(database));
    ShopManager::LoadBI();
    int trainings = 0;
    if (auto stored = BaseProfile::ResolveArray<std::string>(kTrainings)) trainings = static_cast<int>(stored->size());
    const char ready = 'r';
    if (write(readyFd, &ready, 1) != 1) std::_Exit(2);
    for (int id = static_cast<int>(ShopManager::BoughtItems.size()) + 1;; ++id) {
        ShopManager::BoughtItems[id] = Amount(id);
        if (id % 3 == 0) ShopManager::BoughtItemsGems[id] = Amount(id) + 1;
        ShopManager::SaveBI();
        BaseProfile::StoreLastElementOfArray(Training(++trainings), kTrainings);
    }
}

struct Seen {
    int items = 0;
    int trainings = 0;
};

// Checks the database a killed child left; prints what is wrong. `seen` grows to what it holds.
bool Whole(const std::filesystem::path& database, Seen& seen, int kill) {
    bool whole = true;
    auto fail = [&](const std::string& what) {
        std::printf("kill %d: %s\n", kill, what.c_str());
        whole = false;
    };
    Engine::Prefs::Use(Engine::PreferenceStore::Open(database));
    // Straight from the store, not through the reads under test: every element the length counts is there.
    for (const char* list : {"BoughtItemsKeys", "BoughtItemsValues", "GemsBoughtItemsKeys", "GemsBoughtItemsValues", kTrainings}) {
        const std::string name = "v1_3_" + std::string(list);
        if (!Engine::Prefs::HasKey(name + "Length")) continue;
        long long length = 0;
        try {
            length = Game::GlobalComponent::KessaSerializier::JSONDeserialize(Engine::Prefs::GetString(name + "Length"))
                         .AsInteger();
        } catch (const Engine::Error& error) {
            fail(std::string("the length of ") + list + " is unreadable: " + error.what());
        }
        for (long long i = 0; i < length; ++i) {
            if (!Engine::Prefs::HasKey(name + std::to_string(i))) {
                fail(std::string("list ") + list + " counts " + std::to_string(length) + " elements but lacks " +
                     std::to_string(i));
                break;
            }
        }
    }
    try {
        ShopManager::LoadBI();
    } catch (const Engine::Error& error) {
        fail(std::string("the owned items do not load: ") + error.what());
    }
    const int items = static_cast<int>(ShopManager::BoughtItems.size());
    std::map<int, int> coins;
    std::map<int, int> gems;
    for (int id = 1; id <= items; ++id) {
        coins[id] = Amount(id);
        if (id % 3 == 0) gems[id] = Amount(id) + 1;
    }
    if (ShopManager::BoughtItems != coins) fail("the coins table is not items 1 to " + std::to_string(items));
    if (ShopManager::BoughtItemsGems != gems) fail("the gems table does not match the coins table");
    if (items < seen.items) fail(std::to_string(seen.items - items) + " owned items lost");
    std::optional<std::vector<std::string>> trainings;
    try {
        trainings = BaseProfile::ResolveArray<std::string>(kTrainings);
    } catch (const Engine::Error& error) {
        fail(std::string("the trainings do not load: ") + error.what());
    }
    const int trainingCount = trainings ? static_cast<int>(trainings->size()) : 0;
    for (int i = 0; i < trainingCount; ++i) {
        if ((*trainings)[static_cast<std::size_t>(i)] != Training(i + 1)) {
            fail("training " + std::to_string(i + 1) + " reads \"" + (*trainings)[static_cast<std::size_t>(i)] + "\"");
            break;
        }
    }
    if (trainingCount < seen.trainings) fail(std::to_string(seen.trainings - trainingCount) + " trainings lost");
    seen = {items, trainingCount};
    Engine::Prefs::UseInMemory();
    return whole;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--child") Grow(argv[2], std::atoi(argv[3]));

    const int kills = argc > 1 ? std::atoi(argv[1]) : 1000;
    const std::filesystem::path folder =
        argc > 2 && *argv[2] != '\0' ? std::filesystem::path(argv[2])
                 : std::filesystem::temp_directory_path() / ("profile-kill-" + std::to_string(::getpid()));
    std::mt19937 random(argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : std::random_device{}());
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path database = folder / Engine::PreferenceStore::kFileName;
    Engine::Log::SetLevel(Engine::LogLevel::Warning);

    Seen seen;
    int broken = 0;
    int restarts = 0;
    long savedItems = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        if (seen.items >= kRestartAt) {
            for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(database.string() + suffix);
            seen = {};
            ++restarts;
        }
        int ready[2];
        if (pipe(ready) != 0) return 2;
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            execl("/proc/self/exe", argv[0], "--child", database.c_str(), std::to_string(ready[1]).c_str(), nullptr);
            std::_Exit(3);
        }
        close(ready[1]);
        pollfd started{ready[0], POLLIN, 0};
        char byte = 0;
        const bool running = poll(&started, 1, 10000) == 1 && read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        if (running) std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (!running) std::printf("kill %d: the child died before its first save (status %d)\n", kill, status);
        const int before = seen.items;
        if (!Whole(database, seen, kill) || !running) ++broken;
        savedItems += seen.items > before ? seen.items - before : 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
                std::printf("kill %d: the database was set aside as damaged\n", kill);
                ++broken;
                std::filesystem::remove(entry.path());
            }
        }
    }
    std::printf("%d kills, %d left the profile damaged or short; %ld items saved between kills, %d fresh profiles\n",
                kills, broken, savedItems, restarts);
    std::filesystem::remove_all(folder);
    return broken == 0 ? 0 : 1;
}
