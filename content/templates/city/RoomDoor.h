#pragma once
// The door of a closed room in the city and the cutscene kit the walk-ins share: an animated leaf on a hinge
// whose trigger opens it for the hero, an entry cutscene that walks him in and dips to black (then the room is
// entered), and an exit cutscene that puts him back outside the door.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <initializer_list>
#include <memory>

namespace Engine {
class GameObject;
class RuntimeAnimatorController;
}  // namespace Engine
namespace Game::Cutscenes {
class AnimatePanel;
class Cutscene;
class CutsceneManager;
class CutscenePlayerMoveToPoint;
class CustscenCameraControl;
}  // namespace Game::Cutscenes
namespace Game::Doors {
class ClosedRoom;
class RoomAnimatableDoor;
}  // namespace Game::Doors

namespace Content {

class RoomDoor {
public:
    // The camera mode a cutscene's camera step switches to.
    static constexpr const char* kCutsceneCamera = "CutsceneCamera";
    static constexpr float kDoorWidth = 2.0f;
    static constexpr float kDoorSwing = 1.0f;  // seconds

    // The cutscene camera's template, once.
    static void RegisterTemplates();
    // "Open"/"Close" bools swing the hinge and write the door's fully-open and fully-closed flags.
    static std::shared_ptr<Engine::RuntimeAnimatorController> DoorController();

    // Cutscene pieces: a manager under `parent`, a walk to `end`, the camera at `point`, a fade between colours,
    // and a frame of steps (`endMain`: the frame ends with its main action).
    static Game::Cutscenes::CutsceneManager* Cutscene(Engine::GameObject* parent, const char* name);
    static Game::Cutscenes::CutscenePlayerMoveToPoint* Walk(Game::Cutscenes::CutsceneManager* cutscene, const char* name,
                                                            Engine::GameObject* end);
    static Game::Cutscenes::CustscenCameraControl* Camera(Game::Cutscenes::CutsceneManager* cutscene, Engine::GameObject* point);
    static Game::Cutscenes::AnimatePanel* Fade(Game::Cutscenes::CutsceneManager* cutscene, const char* name,
                                               const Engine::Color& from, const Engine::Color& to);
    static void AddFrame(Game::Cutscenes::CutsceneManager* cutscene, const char* name,
                         std::initializer_list<Game::Cutscenes::Cutscene*> steps, bool endMain);
    // An empty object at a world pose.
    static Engine::GameObject* Point(Engine::GameObject* parent, const char* name, const Engine::Vector3& world, float yaw = 0.0f);

    // World places of one door: the doorway's middle on the floor and the door's heading (at 0 the room lies to
    // its +z), where the walk in ends, the cutscene camera, and where the way out puts the hero (facing
    // `outsideYaw`).
    struct Sheet {
        Engine::Vector3 doorway;
        float yaw = 0.0f;
        Engine::Vector3 inside;
        Engine::Vector3 cameraCorner;
        Engine::Vector3 outside;
        float outsideYaw = 180.0f;
    };
    // "RoomDoor" under `room` with both cutscenes; the room is entered at the end of the walk in.
    static Game::Doors::RoomAnimatableDoor* Build(Engine::GameObject* room, Game::Doors::ClosedRoom* closedRoom, const Sheet& sheet);
};

}  // namespace Content
