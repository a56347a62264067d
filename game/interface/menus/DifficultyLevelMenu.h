#pragma once
// The difficulty screen's two buttons: the one of the stored choice has the focus when the screen is made.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Game::UI {

class DifficultyLevelMenu : public Engine::Behaviour {
    ENGINE_COMPONENT(DifficultyLevelMenu)
public:
    Engine::Ref<Engine::UI::Button> buttonEasy;
    Engine::Ref<Engine::UI::Button> buttonHard;

    // 0 easy, 1 hard.
    void selectMode(int i);

    static void DeclareMessages(Engine::MessageTable& table) { table.Add("selectMode", &DifficultyLevelMenu::selectMode); }
    void Awake() override;
};

}  // namespace Game::UI
