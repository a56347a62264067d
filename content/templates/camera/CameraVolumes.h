#pragma once
// The camera's own furniture of the city, on top of a generated layout: camera volumes (on the
// "CameraTrigger" layer, set off only by the camera's trigger sphere) and glass pavilions the camera fades
// instead of stopping at.
//   Parks:    the camera stands back to "Distance" 5.5 over 1 s, and comes back on leaving.
//   Bridges:  the view widens to "FOV" 70 over 0.8 s, and narrows again on leaving.
//   Ports:    the ground rumbles (Earthquake) on every entry.
//   Plazas:   two glass pavilions beside the middle, tagged "CameraTransparent", sharing one material.
#include "content/city/CityLayout.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Game::Character::Events {
class CameraEvent2;
}

namespace Content {

struct CameraVolumeObjects {
    Engine::GameObject* root = nullptr;  // "CameraVolumes"
    std::vector<Game::Character::Events::CameraEvent2*> volumes;
    std::vector<Engine::GameObject*> seeThrough;
};

class CameraVolumes {
public:
    static constexpr float ParkDistance = 5.5f;
    static constexpr float BridgeFov = 70.0f;

    // Made in the scene being built.
    static CameraVolumeObjects Build(const City::CityLayout& city);
};

}  // namespace Content
