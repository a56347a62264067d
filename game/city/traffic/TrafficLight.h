#pragma once
// A traffic light: cycles through its colours on the global game clock, switching on the objects of the lit
// colour (bulbs, and the invisible barriers on "TrafficPseudoObstacles" that stop cars on its lanes). The end
// colours of the sequence are halved and shown again at each turn, so Red 20, Yellow 4, Green 20 shows red
// 20 s, yellow 4 s, green 20 s, yellow 4 s, red 20 s... A light with RedFirst is red while one without is green.
#include "game/foundation/IStashable.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <map>
#include <vector>

namespace Game::Traffic {

class TrafficLight : public Engine::Behaviour, public Game::GlobalComponent::IStashable {
    ENGINE_COMPONENT(TrafficLight)
public:
    enum class TrafficLightColor { None = -1, Red = 0, Yellow = 1, Green = 2 };

    class LightObjects {
    public:
        TrafficLightColor TrafficLight = TrafficLightColor::Red;
        float ActiveTime = 0.0f;  // seconds lit in the full sequence
        std::vector<Engine::Ref<Engine::GameObject>> Objects;
    };

    static constexpr const char* TrafficObstaclesLayerName = "TrafficPseudoObstacles";
    static inline bool IsDebug = false;

    bool RedFirst = false;
    // One entry per colour, the index equal to the colour value.
    std::vector<LightObjects> LightAndObjects;
    float lastSignalChangeTime = 0.0f;
    TrafficLightColor currentTrafficLight = TrafficLightColor::Red;
    float currentSignalLength = 0.0f;
    bool redPhase = false;
    float cycleTime = 0.0f;
    std::map<TrafficLightColor, Engine::Color> colorsByType = {
        {TrafficLightColor::Red, {1, 0, 0, 1}},
        {TrafficLightColor::Yellow, {1, 0.92156863f, 0.015686275f, 1}},
        {TrafficLightColor::Green, {0, 1, 0, 1}}};

    // Lights one colour now.
    void ActivateLight(TrafficLightColor trafficLightType);
    // Switches one colour's objects; signalLength is that colour's ActiveTime (0 when no entry has it).
    void SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate, float& signalLength);
    void SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate);
    // The colour the clock dictates at phaseTime into a cycle, and the time it stays lit from there.
    TrafficLightColor CalculateCurrentColor(float phaseTime, bool evenCycle, float& signalLength, bool& localRedPhase) const;
    void NextSignal();
    TrafficLightColor CalculateNextLightIndex() const;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    bool set_ = false;  // the creation halving ran (a copy keeps the halved times)
};

}  // namespace Game::Traffic
