#pragma once
// The window destroyed under the game (a desktop that destroys windows instead of asking them to close, or
// `xdotool windowclose`): under X11 the server then refuses every request on it with an error that Xlib's
// default handler answers by ending the process, before anything is saved. Watching the window turns its
// destruction (its DestroyNotify, or the first error naming it) into a flag the render system reads as a
// quit, and keeps the errors that follow (the last frame, the teardown) from ending the process.
struct SDL_Window;
union SDL_Event;

namespace Engine::Detail {

class WindowLoss {
public:
    // Starts watching the window (nothing happens outside X11).
    static void Watch(SDL_Window* window);
    static void Forget();
    // The window's own destruction event; other events are not looked at.
    static void OnEvent(const SDL_Event& event);
    static bool lost();
};

}  // namespace Engine::Detail
