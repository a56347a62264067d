#pragma once
// The game's synthesised sounds, by name: each a recipe over Signal with its own length and seed, made once
// per process on first use and shared by everything that plays it.
//
// To add a sound: one row in the table in SoundLibrary.cpp (its name, length in seconds, whether it loops,
// its seed and its recipe function).
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AudioClip;
}

namespace Content::Audio {

class Signal;

struct SoundRow {
    const char* name;
    double seconds;
    bool loop;  // made to repeat without a seam
    unsigned seed;
    void (*make)(Signal& out, unsigned seed);
};

class SoundLibrary {
public:
    static constexpr int SampleRate = 44100;
    // Every sound ends at this peak, a little under full scale.
    static constexpr float Peak = 0.89f;

    static std::span<const SoundRow> Sounds();
    // The shared clip; an unknown name raises Engine::Error naming it.
    static const std::shared_ptr<Engine::AudioClip>& Get(std::string_view name);
    // Starts making every sound not made yet on the job workers (once per process), so that a load asking
    // for many of them in one frame waits at most for the few still being made.
    static void PrepareAll();
    // The samples of a sound made afresh (with another seed when given).
    static std::vector<float> Make(std::string_view name, unsigned seed);
    static std::vector<float> Make(std::string_view name);
};

}  // namespace Content::Audio
