// What the foundation's speed depends on: the profile's tagged text (encode and decode of a 50-field record,
// target 20 µs each), a stored list whose damaged length counts a million missing elements (target 50 ms), and
// the object pools (10,000 take/return pairs, target 5 ms).
#include "game/foundation/BaseProfile.h"
#include "game/foundation/KessaSerializier.h"
#include "game/foundation/PoolManager.h"

#include "engine/core/Core.h"
#include "engine/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <string>

using Game::GlobalComponent::BaseProfile;

namespace BenchKinds {

// The describe macro gives Boost.Describe the enumerators' names. It stands in the same namespace
// as the enum, where the library looks for it.
enum class Slot { Head, Body, Legs };
BOOST_DESCRIBE_ENUM(Slot, Head, Body, Legs)

// Fifty fields of the kinds the profile stores.
struct Record50 {
    // The count is 15 ints, 10 floats, 5 doubles, 8 bools, 5 strings, 2 64-bit integers, 3 enums,
    // a list and a map: 50 in all.
    int i0 = 1, i1 = -2, i2 = 3, i3 = 400, i4 = 5000, i5 = 6, i6 = 70, i7 = 8, i8 = 9, i9 = 10;
    int i10 = 11, i11 = 12, i12 = 13, i13 = 14, i14 = 15;
    float f0 = 0.5f, f1 = 0.7f, f2 = 1.25f, f3 = 3.14159f, f4 = -2.0f, f5 = 100.0f, f6 = 0.001f, f7 = 42.0f;
    float f8 = 6.5f, f9 = 1e-5f;
    double d0 = 0.1, d1 = 2.5, d2 = 1234.5678, d3 = -1.0, d4 = 1e15;
    bool b0 = true, b1 = false, b2 = true, b3 = false, b4 = true, b5 = false, b6 = true, b7 = false;
    // An accented letter, an empty string and embedded quotes make the text cover more than plain
    // ASCII words.
    std::string s0 = "Default", s1 = "Caf\u00e9", s2 = "weapon_slot", s3 = "", s4 = "quest \"intro\"";
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold exactly, so it
    // keeps its value only if it is never passed through a double.
    std::int64_t l0 = 9007199254740993, l1 = -5;
    Slot e0 = Slot::Head, e1 = Slot::Legs, e2 = Slot::Body;
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    std::map<std::string, bool> flags{{"Fly", true}, {"Rope", false}};
};
// Reflection sees only the members named here, so a field added to the struct must be added to
// this list too. The empty first parentheses say that there are no base classes.
BOOST_DESCRIBE_STRUCT(Record50, (),
                      (i0, i1, i2, i3, i4, i5, i6, i7, i8, i9, i10, i11, i12, i13, i14, f0, f1, f2, f3, f4, f5, f6,
                       f7, f8, f9, d0, d1, d2, d3, d4, b0, b1, b2, b3, b4, b5, b6, b7, s0, s1, s2, s3, s4, l0, l1,
                       e0, e1, e2, list, flags))

}  // namespace BenchKinds

using Game::GlobalComponent::KessaSerializier;

static void BM_EncodeRecord50(benchmark::State& state) {
    BenchKinds::Record50 record;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = KessaSerializier::JSONSerialize(record);
        // The record never changes between passes, so the size kept from the last one stands for
        // them all.
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeRecord50)->Unit(benchmark::kMicrosecond);

static void BM_DecodeRecord50Typed(benchmark::State& state) {
    // Encoded once outside the loop, so that only the decoding is timed.
    const std::string text = KessaSerializier::JSONSerialize(BenchKinds::Record50{});
    for (auto _ : state) {
        auto record = KessaSerializier::JSONDeserialize<BenchKinds::Record50>(text);
        benchmark::DoNotOptimize(record.i0);
    }
}
BENCHMARK(BM_DecodeRecord50Typed)->Unit(benchmark::kMicrosecond);

// The profile's way: untyped read through the registry, then the boxed record.
static void BM_DecodeRecord50Untyped(benchmark::State& state) {
    const std::string text = KessaSerializier::JSONSerialize(BenchKinds::Record50{});
    for (auto _ : state) {
        // This call names no type, unlike the typed benchmark; Record50 is asked for only when the
        // value is unwrapped below.
        auto value = KessaSerializier::JSONDeserialize(text);
        benchmark::DoNotOptimize(value.TryGet<BenchKinds::Record50>());
    }
}
BENCHMARK(BM_DecodeRecord50Untyped)->Unit(benchmark::kMicrosecond);

static void BM_ResolveArrayDamagedLength(benchmark::State& state) {
    Engine::Prefs::UseInMemory();
    Engine::Log::SetEnabled(false);  // its one error line per read
    // The list "Damaged" is stored as a length key and one key per index. The length says 1 << 20
    // = 1,048,576 while only element 0 exists, which leaves 1,048,575 elements missing.
    BaseProfile::StoreValue(1 << 20, "DamagedLength");
    BaseProfile::StoreValue(std::string("first"), "Damaged0");
    for (auto _ : state) {
        auto list = BaseProfile::ResolveArray<std::string>("Damaged");
        benchmark::DoNotOptimize(list);
    }
    // The switch is global, so logging is turned back on for the benchmarks that run after this
    // one.
    Engine::Log::SetEnabled(true);
}
BENCHMARK(BM_ResolveArrayDamagedLength)->Unit(benchmark::kMillisecond);

static void BM_PoolTakeReturn10k(benchmark::State& state) {
    Engine::Runtime::Reset();
    Engine::Prefs::UseInMemory();
    // The template is a root with one child, so each object taken from the pool is a small
    // hierarchy and not a lone object.
    Engine::Templates::Register("BenchCrate", [](Engine::GameObject& root) {
        Engine::GameObject::Create("Part", root.transform());
    });
    auto* pools = Engine::GameObject::Create("Pools")->AddComponent<Game::GlobalComponent::PoolManager>();
    Engine::GameObject* prefab = Engine::Templates::Get("BenchCrate");
    // The pool is set up for this prefab before the loop, which keeps that cost out of the timing.
    pools->InitPoolingPrefab(prefab, 4);
    const Engine::Vector3 position(10, 0, 5);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            Engine::GameObject* taken = pools->GetFromPool(prefab, position, Engine::Quaternion::identity);
            // Each object goes back before the next is taken, so no more than one is out at a time
            // and the loop measures reuse, not growth of the pool.
            pools->ReturnToPool(taken);
        }
    }
    // kIsRate divides the total by the measured time: at 5 ms a pass, 10,000 pairs come out as
    // 2,000,000 pairs/s.
    state.counters["pairs/s"] = benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
    Engine::Runtime::Reset();
}
BENCHMARK(BM_PoolTakeReturn10k)->Unit(benchmark::kMillisecond);
