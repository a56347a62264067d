#pragma once
// The hero's upgrade screen on the HUD (hidden until opened): one tab per stat panel (the hero, melee, defence)
// and under each one button per stat, with a bar of the steps bought. The tabs and buttons call the scene's
// upgrade manager.
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Game::Character::Stats {
class UpgradeManager;
}

namespace Content {

class UpgradeScreen {
public:
    static constexpr float ButtonWidth = 260.0f;
    static constexpr float ButtonHeight = 64.0f;

    // The screen "UpgradeScreen" under parent; its panels go to the manager.
    static Engine::GameObject* Build(Engine::Transform* parent, Game::Character::Stats::UpgradeManager& manager);
};

}  // namespace Content
