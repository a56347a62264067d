#include "engine/render/detail/WindowLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(SUPERHERO_HAVE_X11)
#include <X11/Xlib.h>
#endif

namespace Engine::Detail {
namespace {

std::atomic<bool> g_lost{false};

#if defined(SDL_VIDEO_DRIVER_X11) && defined(SUPERHERO_HAVE_X11)
Display* g_display = nullptr;
::Window g_window = 0;
XErrorHandler g_previous = nullptr;
bool g_installed = false;

int OnXError(Display* display, XErrorEvent* error) {
    // Requests on the watched window fail once it is gone; so do the ones on its drawable and context that
    // follow. The first such error marks the loss; after it every error is the loss's echo.
    if (g_window != 0 && error->resourceid == g_window) g_lost = true;
    if (g_lost) return 0;
    return g_previous ? g_previous(display, error) : 0;
}
#endif

}  // namespace

void WindowLoss::Watch(SDL_Window* window) {
    g_lost = false;
#if defined(SDL_VIDEO_DRIVER_X11) && defined(SUPERHERO_HAVE_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    g_display = info.info.x11.display;
    g_window = info.info.x11.window;
    // Installed once for the process: errors of a lost window may still arrive while it shuts down.
    if (!g_installed) {
        g_previous = XSetErrorHandler(OnXError);
        g_installed = true;
    }
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#else
    (void)window;
#endif
}

void WindowLoss::Forget() {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(SUPERHERO_HAVE_X11)
    // A window closed by the game itself: its errors are no longer a loss to report.
    g_window = 0;
    g_display = nullptr;
#endif
}

void WindowLoss::OnEvent(const SDL_Event& event) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(SUPERHERO_HAVE_X11)
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && g_window != 0 && x.xdestroywindow.window == g_window) g_lost = true;
#else
    (void)event;
#endif
}

bool WindowLoss::lost() { return g_lost; }

}  // namespace Engine::Detail
