#pragma once
// The menu's hero store: the heroes of "GamePlay" as figures in front of the menu camera, in the same order,
// with the carousel's arrows, a button per hero, the name label, stat bars, price, lock and the buy and select
// buttons. A "Heroes" button on the main panel opens it. The figures show on the main panel and in the store
// only; the returned switch hides them also under what covers the menu (its covers are the caller's to add).
namespace Engine {
class Animator;
class Transform;
}  // namespace Engine
namespace Game::UI {
class MenuPanelManager;
}

namespace Content {

class ShownWithPanels;

ShownWithPanels* BuildHeroStorePanel(Engine::Transform* canvas, Game::UI::MenuPanelManager* switcher, Engine::Animator* main);

}  // namespace Content
