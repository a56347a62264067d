#pragma once
// What makes a humanoid a robot that folds into a car: a transformation model of plated boxes (hidden until a
// change) whose animator ("Transformating", "SpeedMultipler") lays the robot's plates out into a car's body
// or stands them back up, the box collider that grows to the car's size while the robot folds (on its own
// child, also the room check), and the Transformer with its car template and the car's place. The robot hero
// ("Hero_Robot", built by HeroTemplate) and the NPC robots of the robot cars carry it.
#include "content/figures/FigureLook.h"

#include "engine/math/Vector3.h"

#include <memory>

namespace Engine {
class AnimatorController;
class GameObject;
}  // namespace Engine
namespace Game::Character::CharacterController {
class Transformer;
}  // namespace Game::Character::CharacterController

namespace Content::Hero {

class RobotForms {
public:
    // The car stands where the robot stood, a little up so that its wheels come down onto the road.
    static constexpr Engine::Vector3 CarOffset{0.0f, 0.1f, 0.0f};
    // The folded car's box: the sedan's shell and cabin, above the wheels' lowest point.
    static constexpr Engine::Vector3 CarBoxSize{1.8f, 1.1f, 4.4f};
    static constexpr Engine::Vector3 CarBoxCentre{0.0f, 0.85f, 0.0f};
    // Seconds of one change's animation (the Transformer's timeToTransformation).
    static constexpr float ChangeSeconds = 3.54f;

    // Steel plating with red and blue panels.
    static Figures::FigureLook Look();
    // The transformation model's controller: from "Robot", "ToCar" while "Transformating" with a negative
    // "SpeedMultipler", "ToRobot" with a positive one, back to "Robot" when the change ends.
    static std::shared_ptr<Engine::AnimatorController> TransformationController();
    // Adds the forms to a robot whose visible body is robotModel; carTemplate is the pooled car of its car form
    // (none for a robot that only unfolds out of the car it came in).
    static Game::Character::CharacterController::Transformer* Build(Engine::GameObject& robot,
                                                                    Engine::GameObject* robotModel,
                                                                    const char* carTemplate, bool isPlayer);
};

}  // namespace Content::Hero
