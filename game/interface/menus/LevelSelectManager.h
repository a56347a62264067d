#pragma once
// The level select: one button per level from a template, with the level records' stars; pressing one makes it
// the current level, opens the loading panel and loads "GamePlay" half a second later. Level 1 is always open.
#include "game/interface/MenuPanelManager.h"
#include "game/interface/menus/LevelButtonController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace Game::UI {

class LevelSelectManager : public Engine::Behaviour {
    ENGINE_COMPONENT(LevelSelectManager)
public:
    static constexpr float LoadDelay = 0.5f;

    Engine::Ref<Game::UI::MenuPanelManager> MenuPanelManager;
    Engine::Ref<Engine::Animator> LoadingPanel;
    Engine::Ref<LevelButtonController> LevelButtonPrefab;
    int LevelsCount = 10;

    void SelectLevel(int level);
    void LoadLevel();

    void Awake() override;

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("LoadLevel", &LevelSelectManager::LoadLevel); }
};

}  // namespace Game::UI
