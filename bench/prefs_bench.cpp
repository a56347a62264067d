// Preference store: cost of Save on a real file (every profile write saves) and of reads.
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path File() const { return path_ / "prefs.sqlite"; }

private:
    std::filesystem::path path_;
};

std::vector<std::string> Keys(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back("v1_3_Collections" + std::to_string(i));
    return keys;
}

// The text a profile value takes in the store.
std::string ProfileText(int v) { return "{\"$content\":" + std::to_string(v) + ",\"$type\":\"System.Int32\"}"; }

// Save of `range(0)` changed keys of an existing file store (updates, the common case).
void BM_SaveChangedKeys(benchmark::State& state) {
    Engine::Log::SetLevel(Engine::LogLevel::Warning);
    TempFolder folder;
    auto store = Engine::PreferenceStore::Open(folder.File());
    const auto keys = Keys(static_cast<int>(state.range(0)));
    for (const auto& k : keys) store->SetString(k, ProfileText(0));
    store->Save();
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& k : keys) store->SetString(k, ProfileText(round));
        ++round;
        state.ResumeTiming();
        if (!store->Save()) state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveChangedKeys)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Save of 1,000 keys that are new to the file (first run), each round into a fresh store.
void BM_SaveNewKeys(benchmark::State& state) {
    Engine::Log::SetLevel(Engine::LogLevel::Warning);
    const auto keys = Keys(1000);
    for (auto _ : state) {
        state.PauseTiming();
        TempFolder folder;
        auto store = Engine::PreferenceStore::Open(folder.File());
        for (const auto& k : keys) store->SetInt(k, 1);
        state.ResumeTiming();
        if (!store->Save()) state.SkipWithError("save failed");
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveNewKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveChangedKeysInMemory(benchmark::State& state) {
    auto store = Engine::PreferenceStore::OpenInMemory();
    const auto keys = Keys(1000);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& k : keys) store->SetInt(k, round);
        ++round;
        state.ResumeTiming();
        store->Save();
    }
}
BENCHMARK(BM_SaveChangedKeysInMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

// A profile read: one string lookup in a store of 10,000 keys.
void BM_GetString(benchmark::State& state) {
    auto store = Engine::PreferenceStore::OpenInMemory();
    const auto keys = Keys(10000);
    for (const auto& k : keys) store->SetString(k, ProfileText(5));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetString(keys[i]));
        i = (i + 7919) % keys.size();
    }
}
BENCHMARK(BM_GetString);

}  // namespace
