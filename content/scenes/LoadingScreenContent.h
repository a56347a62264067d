#pragma once
// The loading screen: a dark background, the game's title and a progress bar. The scene loader shows it (the
// object template "LoadingScreen") while it loads a scene; the start scene shows the same picture from its first
// frame, its bar filled by the start component.
namespace Engine {
class GameObject;
class Transform;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Content {

struct LoadingScreenCanvas {
    Engine::GameObject* canvas;
    Engine::UI::Image* bar;  // a horizontal fill, empty at first
};

// The screen's canvas under parent (the active scene's root when null).
LoadingScreenCanvas BuildLoadingScreenCanvas(Engine::Transform* parent = nullptr);

// Registers the template "LoadingScreen" that the scene loader shows.
void RegisterLoadingScreen();

}  // namespace Content
