#pragma once
// The panels the story's tests open and close: a "Panels" root with the game's own panel ("Game", opened first)
// and the menu manager that switches between it and the panels a test adds.
#include "game/interface/MenuPanelManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace StoryTest {

struct MenuPanels {
    Engine::GameObject* root = nullptr;
    Engine::Animator* game = nullptr;
    Game::UI::MenuPanelManager* menu = nullptr;

    // A closed panel (its object inactive) under the root.
    Engine::Animator* Panel(const char* name) const {
        Engine::GameObject* go = Engine::GameObject::Create(name, root->transform());
        go->SetActive(false);
        return go->AddComponent<Engine::Animator>();
    }

    // Made in the active scene; the menu opens "Game" at its first frame.
    static MenuPanels Build() {
        MenuPanels out;
        out.root = Engine::GameObject::Create("Panels");
        out.game = out.Panel("Game");
        out.menu = Engine::GameObject::Create("Menu", out.root->transform())->AddComponent<Game::UI::MenuPanelManager>();
        out.menu->FirstOpen = out.game;
        return out;
    }
};

}  // namespace StoryTest
