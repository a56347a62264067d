#pragma once
// The game camera rig "GameCamera": the input hub, one object per camera mode beside its parameter store
// (third person, dead, shop, empty), and the rig object with the camera collision, the effect manager with
// the tuned landing dip, stomp, blast and fire kick, the desktop cursor lock and the camera manager, whose
// game camera "MainCamera" is the rig's child and carries the engine's trauma shake (listening to impulse
// sources) and the trigger sphere "CameraTrigger" that sets off the camera volumes. The modes are the
// manager's siblings; the third-person mode starts.
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class GameObject;
class Transform;
}  // namespace Engine

namespace Game::Character {
class CameraManager;
}

namespace Content {

struct GameCameraRigObjects {
    Engine::GameObject* root = nullptr;    // "GameCamera"
    Engine::GameObject* camera = nullptr;  // "MainCamera"
    Game::Character::CameraManager* manager = nullptr;
};

class GameCameraRig {
public:
    // The rig following target, the camera starting at `at` (made in the scene being built).
    static GameCameraRigObjects Build(Engine::Transform* target, const Engine::Vector3& at);
};

}  // namespace Content
