#pragma once
// The credits roll: lines appear one under the other at the start position, drift up and fade; after the last
// line a 3 s pause, then the next pass from the first. The lines are the editor's, followed by the music used:
// the menu's background music and every track of the radio template.
#include "game/interface/audio/RadioManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>
#include <vector>

namespace Game::GlobalComponent {

class CreditsManager : public Engine::Behaviour {
    ENGINE_COMPONENT(CreditsManager)
public:
    static constexpr float WaitTimeAfterFinishedLines = 3.0f;

    std::vector<std::string> CreditsLines;
    // Upward movement of a line per frame, in the line's own units.
    float ScrollSpeed = 1.0f;
    Engine::Ref<Engine::RectTransform> TextSample;
    Engine::Ref<Engine::RectTransform> StartTextPosition;
    Engine::Ref<Engine::RectTransform> EndTextPosition;
    Engine::Ref<Engine::GameObject> CreditsPanel;
    Engine::Ref<RadioManager> RadioManagerPrefub;

    float textLifeTime = 0.0f;
    Engine::Ref<Engine::RectTransform> lastInitedText;
    int currentLineIndex = 0;
    float waitTimer = 0.0f;
    // Every shown line with the game time it was made at, oldest first.
    std::vector<std::pair<Engine::Ref<Engine::UI::Text>, float>> initedTexts;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void AddMusicSection();
    void InitNewText(const std::string& text);
    void NextLine();
};

}  // namespace Game::GlobalComponent
