/*
 * Runs a light through its entries, forward in a red phase and backward in the other, turning
 * round at the ends. Awake totals one pass and darkens the objects, OnEnable joins the cycle at
 * the point the clock gives, and FixedUpdate steps on when the current signal's time is up. The
 * order of the list must match the colours' numeric values, since OnEnable walks by index and
 * later steps go by value.
 */
#include "game/city/traffic/TrafficLight.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Game::Traffic {

void TrafficLight::Awake() {
    // An end colour is lit on both sides of a turn, so it gets half its time per pass: 10, 2, 10
    // becomes 5, 2, 5. The flag keeps a repeated Awake from halving again.
    if (!set_ && !LightAndObjects.empty()) {
        LightAndObjects.front().ActiveTime *= 0.5f;
        LightAndObjects.back().ActiveTime *= 0.5f;
        set_ = true;
    }
    cycleTime = 0.0f;
    for (LightObjects& entry : LightAndObjects) {
        cycleTime += entry.ActiveTime;
        for (const auto& object : entry.Objects)
            if (Engine::GameObject* go = object.Get()) go->SetActive(false);
    }
}

void TrafficLight::OnEnable() {
    if (LightAndObjects.empty() || cycleTime <= 0.0f) return;
    const float t = Engine::Time::time();
    // With a cycle of 12 s, time 30 is 6 s into pass 2, an even one. With RedFirst and entries of
    // 5, 2, 5 the second entry is then lit with 1 s left.
    const double n = std::floor(static_cast<double>(t) / cycleTime);
    const float phase = t - static_cast<float>(n) * cycleTime;
    const bool even = std::fmod(n, 2.0) == 0.0;
    float remaining = 0.0f;
    const TrafficLightColor color = CalculateCurrentColor(phase, even, remaining, redPhase);
    ActivateLight(color);
    // ActivateLight stores the full length, so the shorter remainder has to be set after it.
    currentSignalLength = remaining;
}

TrafficLight::TrafficLightColor TrafficLight::CalculateCurrentColor(float phaseTime, bool evenCycle, float& signalLength,
                                                                    bool& localRedPhase) const {
    localRedPhase = RedFirst ? evenCycle : !evenCycle;
    const int count = static_cast<int>(LightAndObjects.size());
    float begin = 0.0f;
    for (int k = 0; k < count; ++k) {
        const LightObjects& entry = LightAndObjects[static_cast<std::size_t>(localRedPhase ? k : count - 1 - k)];
        if (begin + entry.ActiveTime > phaseTime) {
            signalLength = entry.ActiveTime - (phaseTime - begin);
            return entry.TrafficLight;
        }
        begin += entry.ActiveTime;
    }
    // Rounding at the cycle's very end: the last colour of the walk, with nothing left.
    signalLength = 0.0f;
    return LightAndObjects[static_cast<std::size_t>(localRedPhase ? count - 1 : 0)].TrafficLight;
}

void TrafficLight::FixedUpdate() {
    if (Engine::Time::time() >= lastSignalChangeTime + currentSignalLength) NextSignal();
}

TrafficLight::TrafficLightColor TrafficLight::CalculateNextLightIndex() const {
    return static_cast<TrafficLightColor>(static_cast<int>(currentTrafficLight) + (redPhase ? 1 : -1));
}

void TrafficLight::NextSignal() {
    const int next = static_cast<int>(CalculateNextLightIndex());
    if (next >= 0 && next <= static_cast<int>(LightAndObjects.size()) - 1) {
        ActivateLight(static_cast<TrafficLightColor>(next));
        return;
    }
    // The sequence turns: the end colour stays lit for another round of its length.
    redPhase = !redPhase;
    lastSignalChangeTime = Engine::Time::time();
}

void TrafficLight::ActivateLight(TrafficLightColor trafficLightType) {
    // Old objects go off before the new ones go on, so an object shared by both colours ends up
    // lit.
    if (currentTrafficLight != TrafficLightColor::None) SetLightObjectsStatus(currentTrafficLight, false);
    float length = 0.0f;
    SetLightObjectsStatus(trafficLightType, true, length);
    currentSignalLength = length;
    currentTrafficLight = trafficLightType;
    lastSignalChangeTime = Engine::Time::time();
}

void TrafficLight::SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate, float& signalLength) {
    // Stays zero when no entry has the colour.
    signalLength = 0.0f;
    for (LightObjects& entry : LightAndObjects) {
        if (entry.TrafficLight != trafficLightType) continue;
        for (const auto& object : entry.Objects)
            if (Engine::GameObject* go = object.Get()) go->SetActive(activate);
        signalLength = entry.ActiveTime;
        return;
    }
}

void TrafficLight::SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate) {
    float ignored = 0.0f;
    SetLightObjectsStatus(trafficLightType, activate, ignored);
}

}  // namespace Game::Traffic
