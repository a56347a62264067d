#pragma once
// The in-game strip of a running arena mode: the wave number or the survival time, and the poison gauge. Info
// managers, one per mode, fill it while their mode is active.
#include "engine/core/Behaviour.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine::UI {
class Slider;
class Text;
}  // namespace Engine::UI
namespace Vorbek::GameModes {
class GameMode;
}

namespace Vorbek::GameModes::UI {

class GameModeInfo;

class InfoManager : public Engine::DataAsset {
public:
    // The mode it serves.
    GameMode* ManagmentObject = nullptr;

    virtual bool IsProcess(GameMode* mode) { return mode == ManagmentObject; }
    virtual void BeginProcess(GameModeInfo* panel) { (void)panel; }
    virtual void UpdateProcess(GameModeInfo* panel) { (void)panel; }
    virtual void EndProcess(GameModeInfo* panel) { (void)panel; }
};

// Time survived ("2 M 5 S") and the poison gauge.
class SurvivalInfoManager : public InfoManager {
public:
    static constexpr const char* MinutesString = " M ";
    static constexpr const char* SecondsString = " S ";
    static constexpr const char* SliderTextTitle = "Zombie Posion";
    int UIMinutes = -1;
    int UISeconds = -1;

    void BeginProcess(GameModeInfo* panel) override;
    void UpdateProcess(GameModeInfo* panel) override;
    void EndProcess(GameModeInfo* panel) override;
};

// The wave, counted from 1 ("3 Wave" during wave number 2).
class WaveInfoManager : public InfoManager {
public:
    static constexpr const char* WaveString = " Wave";
    GameModeInfo* InfoPanel = nullptr;

    void BeginProcess(GameModeInfo* panel) override;
    void EndProcess(GameModeInfo* panel) override;
    void UpdateWave(int number);
};

class GameModeInfo : public Engine::Behaviour {
    ENGINE_COMPONENT(GameModeInfo)
public:
    Engine::Ref<Engine::UI::Text> m_TextInfo;
    Engine::Ref<Engine::UI::Slider> m_SliderInfo;
    Engine::Ref<Engine::UI::Text> m_SliderText;
    std::vector<InfoManager*> Managers;
    std::vector<InfoManager*> ActivaManagers;

    Engine::UI::Text* TextInfo() const { return m_TextInfo.Get(); }
    Engine::UI::Slider* SliderInfo() const { return m_SliderInfo.Get(); }
    Engine::UI::Text* SliderText() const { return m_SliderText.Get(); }

    void ChangeGameModeHandler(GameMode* mode);
    void ActivateHandler();
    void DeactivateHandler();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Vorbek::GameModes::UI
