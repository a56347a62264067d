#pragma once
// One level's button on the level select: its number, its earned stars, pressable only when available.
#include "game/interface/LevelsProfile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <vector>

namespace Game::UI {

using LevelSelected = std::function<void(int level)>;

class LevelButtonController : public Engine::Behaviour {
    ENGINE_COMPONENT(LevelButtonController)
public:
    // Star images, lit from the first.
    std::vector<Engine::Ref<Engine::GameObject>> Stars;
    Engine::Ref<Engine::UI::Text> LevelText;
    Engine::Ref<Engine::UI::Button> Button;

    void Init(LevelSelected levelSelected, const LevelInfo& levelInfo, int level);
    // Bound to its button.
    void SelectLevel();
    int Level() const { return _level; }
    const LevelInfo& Info() const { return _levelInfo; }

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("SelectLevel", &LevelButtonController::SelectLevel); }

private:
    LevelSelected _levelSelected;
    int _level = 0;
    LevelInfo _levelInfo;
};

}  // namespace Game::UI
