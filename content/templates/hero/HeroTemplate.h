#pragma once
// The hero's template: his body (capsule, rigid body, the door-walk agent), the figure in the hero's look with
// the hero's animator, his sensors, sounds, blob shadow and splash, his set-up components and his upgrade rows;
// and the two friction materials his locomotion switches between.
#include <memory>
#include <vector>

namespace Engine {
class PhysicMaterial;
}
namespace Game::Character::CharacterController {
class StatsMas;
}

namespace Content::Hero {

class HeroTemplate {
public:
    static constexpr const char* kName = "Hero";
    // The robot hero, who folds into the robot car "Car_Robot" and back (RobotForms).
    static constexpr const char* kRobotName = "Hero_Robot";
    static constexpr float Mass = 70.0f;
    static constexpr float Height = 1.78f;
    static constexpr float Radius = 0.3f;

    static void Register();
    // Six values per stat: after 0 … 5 bought steps.
    static const std::vector<Game::Character::CharacterController::StatsMas>& UpgradeRows();
    // Moving and in the air, and standing still.
    static const std::shared_ptr<Engine::PhysicMaterial>& ZeroFriction();
    static const std::shared_ptr<Engine::PhysicMaterial>& HighFriction();
};

}  // namespace Content::Hero
