/*
 * Keeps a bounded amount such as stamina, refills it over time and shows it on an optional
 * display. Change, SetAmount and Set limit the amount to between 0 and Max, while Setup takes it
 * as given. DoFixedUpdate adds the refill on each physics step and leaves the display to a slower
 * timer.
 */
#include "game/hero/damage/CharacterStat.h"

#include "game/hero/damage/CharacterStatDisplay.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Game::Character::Stats {

namespace {
bool Refused(const CharacterStat& stat, float amount, const char* what) {
    // NaN fails every comparison, so it would slip through the limits and stay in Current through
    // all later additions.
    if (!std::isnan(amount)) return false;
    Engine::Log::Error("CharacterStat \"{}\": {} with a value that is not a number ignored", stat.Name, what);
    return true;
}
}  // namespace

// The timer is left out because its callback captures this: a copied one would refresh the source
// stat. The copy makes its own in DoFixedUpdate.
CharacterStat::CharacterStat(const CharacterStat& other)
    : Name(other.Name), Max(other.Max), Current(other.Current), RegenPerSecond(other.RegenPerSecond),
      regenStore(other.regenStore), StatDisplay(other.StatDisplay) {}

CharacterStat& CharacterStat::operator=(const CharacterStat& other) {
    if (this == &other) return *this;
    Name = other.Name;
    Max = other.Max;
    Current = other.Current;
    RegenPerSecond = other.RegenPerSecond;
    regenStore = other.regenStore;
    StatDisplay = other.StatDisplay;
    slowUpdateProc.reset();
    return *this;
}

// At 90 of 100, adding 25 gives 100 and adding -120 gives 0. A negative Max counts as 0, so the
// amount never ends below zero.
void CharacterStat::AddClamped(float amount) {
    Current += amount;
    if (Current > Max) {
        Current = Max < 0.0f ? 0.0f : Max;
    } else if (Current < 0.0f) {
        Current = 0.0f;
    }
}

void CharacterStat::Change(float amount) {
    if (Refused(*this, amount, "Change")) return;
    AddClamped(amount);
    RefreshDisplay();
    // The display gets the requested amount, not the part that fitted: 25 added at 90 of 100 still
    // reports 25.
    if (CharacterStatDisplay* display = StatDisplay.Get()) display->OnChanged(amount);
}

// Adds to the current amount, as Change does, but without reporting the change to the display.
void CharacterStat::SetAmount(float amount) {
    if (Refused(*this, amount, "SetAmount")) return;
    AddClamped(amount);
    RefreshDisplay();
}

void CharacterStat::Set(float value) {
    if (Refused(*this, value, "Set")) return;
    if (Max < 0.0f) {
        Current = 0.0f;
    } else {
        Current = value < 0.0f ? 0.0f : (value > Max ? Max : value);
    }
    RefreshDisplay();
}

void CharacterStat::Setup() { Setup(Max, Max); }

void CharacterStat::Setup(float current, float max) {
    // A max of zero, below zero or NaN keeps the old maximum.
    if (max > 0.0f && max != Max) Max = max;
    if (current != Current && !Refused(*this, current, "Setup")) Current = current;
    CharacterStatDisplay* display = StatDisplay.Get();
    if (!display) return;
    if (Max > 0.0f) display->max = Max;
    RefreshDisplay();
}

float CharacterStat::RegenModifier() {
    // The refill per step is worked out once: 2 per second at steps of 0.02 seconds gives 0.04.
    // Zero means not worked out yet, so a new RegenPerSecond takes effect only once regenStore is
    // 0 again.
    if (regenStore == 0.0f) regenStore = RegenPerSecond * Engine::Time::fixedDeltaTime();
    return regenStore;
}

void CharacterStat::DoFixedUpdate() {
    if (RegenModifier() == 0.0f) return;
    if (!slowUpdateProc) slowUpdateProc.emplace([this] { SlowUpdate(); }, SlowUpdatePeriod);
    if (Current >= Max) {
        Current = Max;
        return;
    }
    // regenStore is current here because RegenModifier ran at the top.
    Current += regenStore;  // unclamped: the next step brings an overshoot back to Max
    slowUpdateProc->ProceedOnFixedUpdate(Engine::Time::fixedDeltaTime());
}

void CharacterStat::SlowUpdate() { RefreshDisplay(); }

void CharacterStat::RefreshDisplay() {
    if (CharacterStatDisplay* display = StatDisplay.Get()) display->SetCurrent(Current);
}

}  // namespace Game::Character::Stats
