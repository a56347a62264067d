#pragma once
// The one bounded value of the game: a current amount between 0 and a maximum, with an optional regeneration
// per physics step and an optional display. Health, stamina, body armour, vehicle health and energy charge
// are all one. It raises no events of its own; only its display hears of changes.
#include "game/foundation/SlowUpdateProc.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace Game::Character::Stats {

class CharacterStatDisplay;

class CharacterStat {
public:
    // Seconds of accumulated physics-step time between display refreshes while regenerating.
    static constexpr float SlowUpdatePeriod = 1.0f;

    std::string Name;
    float Max = 100.0f;
    float Current = 0.0f;
    // Applied per physics step by DoFixedUpdate; may be negative.
    float RegenPerSecond = 0.0f;
    // RegenPerSecond × step length, computed once (0: not yet).
    float regenStore = 0.0f;
    std::optional<GlobalComponent::SlowUpdateProc> slowUpdateProc;
    Engine::Ref<CharacterStatDisplay> StatDisplay;

    CharacterStat() = default;
    CharacterStat(std::string name, float max, float regenPerSecond = 0.0f)
        : Name(std::move(name)), Max(max), RegenPerSecond(regenPerSecond) {}
    // A copy has no refresh countdown yet: the original's calls back into the original.
    CharacterStat(const CharacterStat& other);
    CharacterStat& operator=(const CharacterStat& other);

    // Adds the signed amount, clamps to 0 … Max (0 when Max is negative), refreshes the display and tells it
    // of the requested amount. A NaN amount is refused with a logged error.
    void Change(float amount);
    // The same addition and clamp without telling the display of the change.
    void SetAmount(float amount);
    // Current = value clamped to 0 … Max (0 when Max is negative).
    void Set(float value);
    // Refills to the maximum.
    void Setup();
    // A positive max different from Max replaces it; current is stored unclamped.
    void Setup(float current, float max);
    // One regeneration step; the owner calls it once per physics step when it wants regeneration.
    void DoFixedUpdate();
    // A new rate that applies from the next step: the cached per-step amount is computed again. (Writing
    // RegenPerSecond alone keeps the cached amount.)
    void SetRegenPerSecond(float perSecond) {
        RegenPerSecond = perSecond;
        regenStore = 0.0f;
    }
    // The per-step amount (computed and cached while the cache is 0).
    float RegenModifier();
    // Redraws the display; the countdown calls it while regenerating.
    void SlowUpdate();

private:
    void AddClamped(float amount);
    void RefreshDisplay();
};

}  // namespace Game::Character::Stats
