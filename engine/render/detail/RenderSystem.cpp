/*
 * Runs the window, its event pump and the drawing of each frame. Input pumps events and settles
 * the render size; Render steps trails and particles, then draws through DrawFrame or, without a
 * window, only culls. For a camera, Cull fills the shared collector, AddDecals appends to it and
 * DrawCollected sorts and batches it, so they must run in that order. Seen renderers gather in
 * seen_ over all cameras, and UpdateVisibility turns that list into visibility changes once a
 * frame. Registered objects are held as raw pointers, so they must be removed before they are
 * destroyed.
 */
#include "engine/render/detail/RenderSystem.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/detail/DeviceAccess.h"
#include "engine/render/detail/GlBackend.h"
#include "engine/render/detail/GlDevice.h"
#include "engine/render/detail/HashMix.h"
#include "engine/render/detail/RenderHooks.h"
#include "engine/render/detail/ScreenBatchImpl.h"
#include "engine/render/detail/WindowLoss.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine::Detail {
namespace {

// Keeps the order of the rest, which matters for cameras: those of equal depth draw in the order
// they were added. A value that is not in the list is ignored.
template <typename T>
void EraseValue(std::vector<T*>& list, T* value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

// Adding twice must not make a camera draw twice or an effect step twice. The search is linear,
// which suits short lists; renderers use a stored index instead.
template <typename T>
void AddUnique(std::vector<T*>& list, T* value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

namespace {
// Renderers asked about since the last cull without a window (ids: a renderer may go before the frame ends).
std::vector<ObjectId>& WatchedRenderers() {
    // Filled by WatchVisibility and emptied by Reset, by a frame with a window and by
    // CullWithoutDevice. The same id may be in it more than once; UpdateVisibility counts a
    // renderer once all the same.
    static std::vector<ObjectId> watched;
    return watched;
}
}  // namespace

RenderSystem& RenderSystem::Get() { return Runtime::GetOrCreateSystem<RenderSystem>(); }

RenderSystem* RenderSystem::Find() { return Runtime::FindSystem<RenderSystem>(); }

RenderSystem::RenderSystem() : qualityLevels(QualitySettings::DefaultLevels()) {
    // Starts at the last level, so with 6 levels the index is 5. Many methods index qualityLevels
    // with it unchecked, so the list must not be empty and the index must stay inside it.
    qualityIndex = static_cast<int>(qualityLevels.size()) - 1;
    resolutionSubscription_ = Screen::resolutionChanged()
                                  .Add([this](int width, int height, bool) {
                                      // UpdateRenderSize raises applyingResolution_ around its own
                                      // calls to Screen, so only changes made by someone else
                                      // count as a request. Without a window there is nothing to
                                      // size.
                                      if (applyingResolution_ || !device_) return;
                                      // A game asking for a render resolution (a share of the screen).
                                      explicitResolution_ = true;
                                      renderWidth_ = std::max(width, 1);
                                      renderHeight_ = std::max(height, 1);
                                  })
                                  .id;
    resolutionSubscribed_ = true;
}

RenderSystem::~RenderSystem() {
    CloseWindow();
    // The subscribed function holds `this`, so it must not outlive the system.
    if (resolutionSubscribed_) Screen::resolutionChanged().Remove(Subscription{resolutionSubscription_});
}

// Forgets the window, the pooled textures and everything registered. Event listeners, overlays and
// present hooks are not touched, nor are the quality levels.
void RenderSystem::Reset() {
    CloseWindow();
    WatchedRenderers().clear();
    temporaries_.clear();
    cameras_.clear();
    renderers_.clear();
    lights_.clear();
    particleSystems_.clear();
    trails_.clear();
    projectors_.clear();
    shakes_.clear();
}

// Window ----------------------------------------------------------------------------------------------------

bool RenderSystem::OpenWindow(const WindowSettings& settings) {
    if (device_) {
        Log::Warning("Window is already open");
        return true;
    }
    DeviceConfig config;
    config.title = settings.title;
    config.width = settings.width;
    config.height = settings.height;
    // Checked on the settings, so a size such as 0 x 600 replaces both numbers and not just the
    // bad one.
    if (settings.width < 1 || settings.height < 1) {
        Log::Error("Window size {} x {} is invalid; opening 1280 x 720 instead", settings.width, settings.height);
        config.width = 1280;
        config.height = 720;
    }
    config.fullscreen = settings.fullscreen;
    config.resizable = settings.resizable;
    config.hidden = settings.hidden;
    std::string error;
    device_ = GlDevice::Create(config, error);
    if (!device_) {
        Log::Error("Cannot open the window: {}", error);
        return false;
    }
    // Built once the device exists and released before it in CloseWindow, so the backend lives
    // inside the lifetime of the context.
    backend_ = std::make_unique<GlBackend>();
    vsync_ = settings.vSync;
    // Either the window settings or the quality level can turn vsync on; it is off only when
    // neither asks for it.
    device_->SetVSync(vsync_ || qualityLevels[static_cast<std::size_t>(qualityIndex)].vSyncCount > 0);
    explicitResolution_ = false;
    // Zero never equals a computed size, which is at least 1, so UpdateRenderSize cannot take its
    // early return here and Screen learns the new size.
    renderWidth_ = renderHeight_ = 0;
    UpdateRenderSize();
    Log::Info("Render: {} ({} video, {} x {})", device_->rendererName(), device_->videoDriver(), windowWidth_,
              windowHeight_);
    WindowLoss::Watch(device_->window());
    return true;
}

// Works whether or not a window is open. When the window was lost, Abandon must run before device_
// is reset, or the device's destructor would make the calls that Abandon exists to avoid. The
// backend goes before the device whose context it used.
void RenderSystem::CloseWindow() {
    if (!WindowLoss::lost()) WindowLoss::Forget();
    else if (device_) device_->Abandon();
    backend_.reset();
    device_.reset();
    windowWidth_ = windowHeight_ = 0;
    screenshots_.clear();
}

void RenderSystem::SetVSync(bool on) {
    vsync_ = on;
    if (device_) device_->SetVSync(on);
}

// Limits the factor to 0.25..2, so 0.1 becomes 0.25, and drops a resolution the game had asked
// for. Without a window the factor is kept and applies once one opens.
void RenderSystem::SetResolutionScale(float scale) {
    resolutionScale_ = Mathf::Clamp(scale, 0.25f, 2.0f);
    explicitResolution_ = false;
    UpdateRenderSize();
}

// Brings the window size, the render size and Screen into line. It is called after the event pump,
// before drawing and after setting changes, so it has to be cheap when nothing moved.
void RenderSystem::UpdateRenderSize() {
    if (!device_) return;
    int w = 0, h = 0;
    device_->DrawableSize(w, h);
    if (w <= 0 || h <= 0) {
        // Reported once for each stretch without area; the flag is cleared as soon as the window
        // has a size again.
        if (!zeroSizeReported_) {
            Log::Warning("Window has no area ({} x {}); drawing paused until it has", w, h);
            zeroSizeReported_ = true;
        }
        // DrawFrame tests these and returns, which is what pauses the drawing. The render size is
        // left as it was.
        windowWidth_ = windowHeight_ = 0;
        return;
    }
    zeroSizeReported_ = false;
    const bool windowChanged = w != windowWidth_ || h != windowHeight_;
    windowWidth_ = w;
    windowHeight_ = h;
    int rw = renderWidth_, rh = renderHeight_;
    // An explicit request keeps its size. Otherwise the quality scale and the game's own factor
    // multiply: a 1920 x 1080 window with 1.0 and 0.5 renders at 960 x 540. The lower bound of 1
    // keeps a tiny window from rounding to 0.
    if (!explicitResolution_) {
        const float scale = Mathf::Clamp(qualityLevels[static_cast<std::size_t>(qualityIndex)].renderScale, 0.25f, 2.0f) *
                            resolutionScale_;
        rw = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * scale)));
        rh = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * scale)));
    }
    // Screen is compared too, so a size that was changed there without reaching renderWidth_ is
    // put right.
    if (!windowChanged && rw == renderWidth_ && rh == renderHeight_ && Screen::width() == rw && Screen::height() == rh)
        return;
    renderWidth_ = rw;
    renderHeight_ = rh;
    // Both Screen calls can raise resolutionChanged; without the flag our own update would be
    // taken for a request by the game and freeze the size.
    applyingResolution_ = true;
    Screen::SetDisplaySize(w, h);
    if (rw != w || rh != h) Screen::SetResolution(rw, rh, Screen::fullScreen());
    applyingResolution_ = false;
}

// Applies the parts of a quality level that are stored elsewhere, vsync and render scale. Draw
// distance, light count and shadows need no call, since they are read from the level while
// drawing. A resolution the game asked for stays in force.
void RenderSystem::ApplyQuality() {
    if (!device_) return;
    device_->SetVSync(vsync_ || qualityLevels[static_cast<std::size_t>(qualityIndex)].vSyncCount > 0);
    UpdateRenderSize();
}

// Registration ----------------------------------------------------------------------------------------------

void RenderSystem::AddCamera(Camera* camera) { AddUnique(cameras_, camera); }
void RenderSystem::RemoveCamera(Camera* camera) {
    EraseValue(cameras_, camera);
    // Removal can happen while this camera is drawing, and currentCamera_ must not point to one
    // that has gone.
    if (currentCamera_ == camera) currentCamera_ = nullptr;
}

// The renderer carries its own place in the list, with -1 for "not registered". That makes the
// check for duplicates and the removal constant in time, however many renderers there are.
void RenderSystem::AddRenderer(Renderer* renderer) {
    if (renderer->systemIndex >= 0) return;
    renderer->systemIndex = static_cast<int>(renderers_.size());
    renderers_.push_back(renderer);
}

void RenderSystem::RemoveRenderer(Renderer* renderer) {
    const int index = renderer->systemIndex;
    // Compares the slot as well as the index, so a renderer whose index does not match this list
    // changes nothing.
    if (index < 0 || index >= static_cast<int>(renderers_.size()) || renderers_[static_cast<std::size_t>(index)] != renderer)
        return;
    Renderer* last = renderers_.back();
    // The last renderer fills the gap: removing B from [A, B, C, D] gives [A, D, C] and D gets
    // index 1. The order of renderers_ therefore carries no meaning.
    renderers_[static_cast<std::size_t>(index)] = last;
    last->systemIndex = index;
    renderers_.pop_back();
    // Must come after the index of the last one is set: when the renderer is itself the last, both
    // lines write the same field and -1 has to win.
    renderer->systemIndex = -1;
}

void RenderSystem::AddLight(Light* light) { AddUnique(lights_, light); }
void RenderSystem::RemoveLight(Light* light) { EraseValue(lights_, light); }
void RenderSystem::AddParticleSystem(ParticleSystem* system) { AddUnique(particleSystems_, system); }
void RenderSystem::RemoveParticleSystem(ParticleSystem* system) { EraseValue(particleSystems_, system); }
void RenderSystem::AddShake(CameraShake* shake) { AddUnique(shakes_, shake); }
void RenderSystem::RemoveShake(CameraShake* shake) { EraseValue(shakes_, shake); }
void RenderSystem::AddProjector(Projector* projector) { AddUnique(projectors_, projector); }
void RenderSystem::RemoveProjector(Projector* projector) { EraseValue(projectors_, projector); }
void RenderSystem::AddTrail(TrailRenderer* trail) { AddUnique(trails_, trail); }
void RenderSystem::RemoveTrail(TrailRenderer* trail) { EraseValue(trails_, trail); }

// Can be negative: with a budget of 1000 and 1200 live particles it gives -200.
int RenderSystem::particleBudgetLeft() const {
    return qualityLevels[static_cast<std::size_t>(qualityIndex)].particleBudget - liveParticles_;
}

// Hooks -----------------------------------------------------------------------------------------------------

namespace {
// Places a hook behind those of equal order, so equal orders run in the order they were added.
// With orders 0, 0, 5 in the list, a new 0 goes third.
template <typename List>
void InsertSorted(List& list, typename List::value_type hook) {
    auto it = std::upper_bound(list.begin(), list.end(), hook, [](const auto& a, const auto& b) { return a.order < b.order; });
    list.insert(it, std::move(hook));
}
// Ids come from one counter shared by the three lists, so an id given to the wrong Remove method
// matches nothing there.
template <typename List>
void RemoveHook(List& list, int id) {
    list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& h) { return h.id == id; }), list.end());
}
}  // namespace

int RenderSystem::AddEventListener(EventListener listener, int order) {
    // A Hook has a slot for each kind of callback and only the one for its list is filled; the
    // loops over that list call the matching slot.
    InsertSorted(listeners_, Hook{nextHookId_, order, std::move(listener), {}, {}});
    return nextHookId_++;
}
void RenderSystem::RemoveEventListener(int id) { RemoveHook(listeners_, id); }

int RenderSystem::AddOverlay(OverlayCallback callback, int order) {
    InsertSorted(overlays_, Hook{nextHookId_, order, {}, std::move(callback), {}});
    return nextHookId_++;
}
void RenderSystem::RemoveOverlay(int id) { RemoveHook(overlays_, id); }

int RenderSystem::AddPresentHook(FrameCallback callback, int order) {
    InsertSorted(presentHooks_, Hook{nextHookId_, order, {}, {}, std::move(callback)});
    return nextHookId_++;
}
void RenderSystem::RemovePresentHook(int id) { RemoveHook(presentHooks_, id); }

// Only queues the request. The picture is taken at the end of the next drawn frame; a factor
// outside the range is moved to its nearest end, so 0 becomes 1 and 12 becomes 8.
void RenderSystem::RequestScreenshot(std::string path, int superSize,
                                     std::function<void(bool, const std::string&)> done) {
    if (superSize < 1 || superSize > 8) {
        Log::Warning("Screenshot size factor {} is outside 1..8; using {}", superSize, std::clamp(superSize, 1, 8));
        superSize = std::clamp(superSize, 1, 8);
    }
    screenshots_.push_back({std::move(path), superSize, std::move(done)});
}

// Hands out a pooled texture whose width, height and depth bits all match, or adds a new one. The
// caller owns it until GiveBackTemporary; while it is in use no other call gets it, and the
// clean-up in DrawFrame leaves it alone.
std::shared_ptr<RenderTexture> RenderSystem::TakeTemporary(int width, int height, int depthBits) {
    for (auto& t : temporaries_) {
        if (!t.inUse && t.texture->width() == width && t.texture->height() == height && t.texture->depth() == depthBits) {
            t.inUse = true;
            // The age is counted from when the texture was taken, not from when it was given back.
            t.lastUsed = frame_;
            return t.texture;
        }
    }
    auto texture = std::make_shared<RenderTexture>(width, height, depthBits);
    texture->SetName("Temporary");
    temporaries_.push_back({texture, true, frame_});
    return texture;
}

// The texture stays in the pool for the next request of the same size. One that did not come from
// the pool is ignored.
void RenderSystem::GiveBackTemporary(const std::shared_ptr<RenderTexture>& texture) {
    for (auto& t : temporaries_)
        if (t.texture == texture) t.inUse = false;
}

// Frame -----------------------------------------------------------------------------------------------------

void RenderSystem::Input() {
    if (!device_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A copy for each event, as a listener may add or remove listeners while the loop runs.
        // Such a change counts from the next event on.
        const auto snapshot = listeners_;
        for (const Hook& hook : snapshot) GuardedCall(nullptr, "window event listener", [&] { hook.listener(&event); });
        WindowLoss::OnEvent(event);
        if (event.type == SDL_QUIT) {
            // Closing the last window makes SDL send both a close event and SDL_QUIT, so the check
            // keeps one click from quitting twice.
            if (!Application::isQuitting()) Application::Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    if (!Application::isQuitting()) Application::Quit();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // After a resize the render size follows the window again; a resolution the
                    // game set for the old size is dropped. The new size is read once, after all
                    // events.
                    explicitResolution_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); break;
                default: break;
            }
        }
    }
    // Destroyed rather than asked to close: the same clean quit as the close button.
    if (WindowLoss::lost() && !Application::isQuitting()) {
        Log::Warning("The window was destroyed: quitting");
        Application::Quit();
    }
    UpdateRenderSize();
}

// Steps the effects from copies of the lists, since a step may run code that adds or removes
// entries. A system added during this pass is first stepped next frame.
void RenderSystem::SimulateEffects() {
    const float now = Time::time();
    const auto trails = trails_;
    for (TrailRenderer* trail : trails) GuardedCall(trail, "TrailRenderer", [&] { trail->EngineRecord(now); });
    const auto systems = particleSystems_;
    const float dt = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    for (ParticleSystem* ps : systems) {
        // An earlier step may have removed this one, perhaps destroying it, so the pointer is
        // looked up in the live list before it is used.
        if (std::find(particleSystems_.begin(), particleSystems_.end(), ps) == particleSystems_.end()) continue;
        GuardedCall(ps, "ParticleSystem", [&] { ps->EngineStep(dt, unscaled); });
    }
}

void RenderSystem::Render() {
    // Counts frames without a window too. The age of pooled textures and the clean-up interval are
    // measured with it.
    ++frame_;
    // Runs before the device check, so trails and particles advance the same with and without a
    // window.
    SimulateEffects();
    if (!device_ || WindowLoss::lost()) {
        // Taken out of the member first, so a request made from inside a callback waits for the
        // next frame and does not disturb this loop.
        auto pending = std::move(screenshots_);
        screenshots_.clear();
        for (auto& request : pending) {
            Log::Error("Screenshot \"{}\" not written: there is no window", request.path);
            if (request.done) request.done(false, request.path);
        }
        // No window: the cameras still cull, so what depends on visibility behaves as with one.
        CullWithoutDevice();
        return;
    }
    WatchedRenderers().clear();  // a window culls every renderer
    DrawFrame();
}

Target RenderSystem::ScreenTarget() {
    // Straight into the window unless the frame is drawn at another size (render scale, super-sampled
    // screenshots); then into the back buffer texture, copied to the window when the frame is done.
    const int width = renderWidth_ * activeSuperSize_, height = renderHeight_ * activeSuperSize_;
    // A 1280 x 720 window rendered at the same size draws straight into it; with a screenshot
    // factor of 2 the frame is 2560 x 1440 and goes to the texture.
    if (width == windowWidth_ && height == windowHeight_) return backend_->WindowTarget(width, height);
    return backend_->ScreenTarget(width, height);
}

namespace {

std::vector<IImageEffect*> ActiveEffects(const Camera& camera) {
    std::vector<IImageEffect*> effects;
    camera.gameObject()->GetComponents(effects);
    // An effect that is not a Behaviour has no enabled state and always counts as active. The
    // others need both themselves and their object active.
    std::erase_if(effects, [](IImageEffect* e) {
        auto* b = dynamic_cast<Behaviour*>(e);
        return b && !b->isActiveAndEnabled();
    });
    return effects;
}

// A screen camera drawing its whole viewport over what was there: colour cleared, no effect copying in a
// picture that may be transparent.
bool PaintsWholeScreen(const Camera& camera) {
    if (camera.targetTexture() || !camera.gameObject()) return false;
    const Rect r = camera.rect();
    // Edges beyond 0..1 still count as full, because RenderCamera clamps them to the screen.
    const bool full = r.xMin() <= 0 && r.yMin() <= 0 && r.xMax() >= 1 && r.yMax() >= 1;
    const bool clears =
        camera.clearFlags() == CameraClearFlags::Skybox || camera.clearFlags() == CameraClearFlags::SolidColor;
    return full && clears && ActiveEffects(camera).empty();
}

}  // namespace

bool RenderSystem::FirstCameraClearsScreen(const std::vector<Camera*>& order) const {
    for (Camera* camera : order) {
        // Cameras drawing into textures say nothing about the screen, so the first one that draws
        // to the screen decides.
        if (camera->targetTexture() || !camera->gameObject()) continue;
        // An image effect copies its result in without touching depth, so the frame clear stays.
        return PaintsWholeScreen(*camera);
    }
    return false;
}

void RenderSystem::SkipCoveredCameras(std::vector<Camera*>& order) {
    // Screen cameras under a later one that paints the whole screen would only be painted over: they cull,
    // so visibility stays as if they drew, but draw nothing.
    auto cover = std::find_if(order.rbegin(), order.rend(), [](const Camera* c) { return PaintsWholeScreen(*c); });
    if (cover == order.rend()) return;
    // A reverse iterator's base points one past its element, so one step back gives the covering
    // camera itself.
    const auto coverAt = std::prev(cover.base());
    std::vector<Camera*> drawn;
    for (auto it = order.begin(); it != order.end(); ++it) {
        Camera* camera = *it;
        // Texture cameras are kept since their picture may be used elsewhere. Take A (full
        // screen), T (texture), B (full screen) and C (clears depth only), in this order: B
        // covers, T, B and C are drawn, and A only culls.
        if (it >= coverAt || camera->targetTexture() || !camera->gameObject() || !camera->transform()) {
            drawn.push_back(camera);
            continue;
        }
        CameraView view;
        BuildView(*camera, std::max(Screen::width(), 1), std::max(Screen::height(), 1), view);
        for (Renderer* renderer : renderers_)
            if (Visible(view, *renderer)) seen_.push_back(renderer);
    }
    order = std::move(drawn);
}

void RenderSystem::DrawFrame() {
    UpdateRenderSize();
    if (windowWidth_ <= 0 || windowHeight_ <= 0) return;
    device_->MakeCurrent();  // another context may have drawn since (tools, a second GL program in one process)
    // The backend's record of GL state may no longer be true after foreign drawing. It is dropped
    // once our context is current and before the first bind.
    backend_->InvalidateState();
    backend_->ResetStats();
    activeSuperSize_ = 1;
    // The highest factor asked for sets the size of the whole frame, so one picture serves all
    // requests: factors 1 and 4 on a 1280 x 720 render size draw at 5120 x 2880.
    for (const auto& request : screenshots_) activeSuperSize_ = std::max(activeSuperSize_, request.superSize);
    const Target screen = ScreenTarget();
    std::vector<Camera*> order = cameras_;
    // The sort is stable, so cameras of equal depth keep the order in which they were added and do
    // not swap from frame to frame.
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    // Must come before SkipCoveredCameras, which already adds what the skipped cameras see.
    seen_.clear();
    SkipCoveredCameras(order);
    // One clear a frame: the first camera's own clear does it when it covers the whole screen.
    if (!FirstCameraClearsScreen(order)) {
        backend_->Bind(screen, 0, 0, screen.width, screen.height);
        backend_->Clear(true, true, Color(0, 0, 0, 1));
    }

    for (Camera* camera : order) {
        // The loop walks a copy, and drawing a camera can run game code, such as image effects,
        // that removes a later one.
        if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) continue;  // disabled meanwhile
        GuardedCall(camera, "Camera render", [&] { RenderCamera(*camera); });
    }
    UpdateVisibility();

    // Interface and other overlays, in screen pixels.
    if (!overlays_.empty()) {
        ScreenBatchImpl batch(*backend_, screen, static_cast<float>(activeSuperSize_), renderWidth_, renderHeight_);
        const auto snapshot = overlays_;
        for (const Hook& hook : snapshot) {
            GuardedCall(nullptr, "render overlay", [&] { hook.overlay(batch); });
            // Draws what this overlay batched before the next one starts, which keeps their order
            // on screen. An overlay may also use GL itself, so the recorded state is dropped after
            // it.
            batch.Flush();
            backend_->InvalidateState();
        }
    }
    // Comes after the overlays, so they are in the picture, and before activeSuperSize_ goes back
    // to 1, since the downsampling needs it.
    FinishScreenshots(screen);
    activeSuperSize_ = 1;

    // Either way the window's framebuffer is bound for the present hooks, as after a copy.
    if (screen.framebuffer != 0) backend_->Present(screen, windowWidth_, windowHeight_);
    else backend_->BindWindow();
    // Copied so that a hook may add or remove hooks while it runs.
    const auto hooks = presentHooks_;
    for (const Hook& hook : hooks) GuardedCall(nullptr, "present hook", [&] { hook.frame(); });
    drawCallsLastFrame_ = backend_->drawCalls();
    device_->Swap();
    // Checked every 120 frames, so a texture last taken in frame 100 survives the check at 120 and
    // goes at 240, when its age is 140.
    if (frame_ % 120 == 0) {
        // Temporaries nobody asked for in a while go, then the GL copies of everything gone.
        std::erase_if(temporaries_, [this](const Temporary& t) { return !t.inUse && frame_ - t.lastUsed > 120; });
        backend_->CollectGarbage();
    }
}

// Compares this frame's seen renderers with last frame's and tells each one that changed. With A,
// B, A seen now and B, C visible before, C is set invisible, A visible, and B hears nothing.
void RenderSystem::UpdateVisibility() {
    // seen_ holds each renderer once per camera that saw it; the stamp counts it once.
    const std::uint64_t stamp = ++visibilityStamp_;
    nowVisible_.clear();
    becameVisible_.clear();
    for (Renderer* r : seen_) {
        // The stamp is new for each call, so an equal one means the renderer was already handled
        // in this pass. The loops below use it again to tell who was not seen.
        if (r->seenStamp == stamp) continue;
        r->seenStamp = stamp;
        nowVisible_.push_back(r->id());
        // Collected before any SetVisible call, so game code run by those calls cannot alter which
        // renderers are on the list.
        if (!r->isVisible()) becameVisible_.push_back(r->id());
    }
    visibleLastFrame_ = static_cast<int>(nowVisible_.size());
    // Visibility calls run game code, which may disable or destroy renderers: work on ids from here on.
    auto live = [](ObjectId id) { return dynamic_cast<Renderer*>(Object::Resolve(id)); };
    for (ObjectId id : wasVisible_)
        if (Renderer* r = live(id); r && r->seenStamp != stamp) r->SetVisible(false);
    for (ObjectId id : becameVisible_)
        if (Renderer* r = live(id)) r->SetVisible(true);
    // This frame's list becomes the one to compare with next time. Swapping keeps both buffers for
    // reuse.
    std::swap(wasVisible_, nowVisible_);
}

void RenderSystem::FinishScreenshots(const Target& screen) {
    if (screenshots_.empty()) return;
    // Emptied before any callback runs, so a screenshot requested from a callback belongs to the
    // next frame.
    auto pending = std::move(screenshots_);
    screenshots_.clear();
    std::vector<Color32> pixels;
    // The pixels are read once and shared by all requests of the frame; each one then makes its
    // own image from them.
    const bool read = backend_->ReadPixels(screen, pixels);
    for (auto& request : pending) {
        bool ok = false;
        if (read) {
            Image image;
            image.width = screen.width;
            image.height = screen.height;
            image.pixels.resize(pixels.size());
            // GL rows run bottom-up; the file is top-down. Screenshots are opaque.
            for (int y = 0; y < screen.height; ++y)
                for (int x = 0; x < screen.width; ++x) {
                    Color32 c = pixels[static_cast<std::size_t>(y) * screen.width + x];
                    c.a = 255;
                    // With a height of 720, GL row 0 lands in row 719 of the image.
                    image.pixels[static_cast<std::size_t>(screen.height - 1 - y) * screen.width + x] = c;
                }
            if (request.superSize < activeSuperSize_) image = image.Downsample(activeSuperSize_ / request.superSize);
            std::string error;
            ok = image.SavePng(request.path, &error);
            if (ok) Log::Info("Screenshot written to \"{}\" ({} x {})", request.path, image.width, image.height);
            else Log::Error("Screenshot \"{}\" not written: {}", request.path, error);
        } else {
            Log::Error("Screenshot \"{}\" not written: the frame could not be read", request.path);
        }
        if (request.done) GuardedCall(nullptr, "screenshot callback", [&] { request.done(ok, request.path); });
    }
}

// Cameras ---------------------------------------------------------------------------------------------------

void RenderSystem::RenderCamera(Camera& camera) {
    if (!device_ || !backend_) return;
    if (!camera.gameObject() || !camera.transform()) return;
    Target target;
    int width = 0, height = 0;
    if (const auto& rt = camera.targetTexture()) {
        target = backend_->TextureTarget(*rt);
        width = rt->width();
        height = rt->height();
    } else {
        target = ScreenTarget();
        width = target.width;
        height = target.height;
    }
    const Rect r = camera.rect();
    // The edges are rounded, not the widths, so neighbouring cameras meet without gap or overlap:
    // on 1281 pixels, 0..0.5 gives 0..641 and 0.5..1 gives 641..1281.
    const int x0 = static_cast<int>(std::lround(Mathf::Clamp01(r.xMin()) * static_cast<float>(width)));
    const int y0 = static_cast<int>(std::lround(Mathf::Clamp01(r.yMin()) * static_cast<float>(height)));
    const int x1 = static_cast<int>(std::lround(Mathf::Clamp01(r.xMax()) * static_cast<float>(width)));
    const int y1 = static_cast<int>(std::lround(Mathf::Clamp01(r.yMax()) * static_cast<float>(height)));
    if (x1 <= x0 || y1 <= y0) return;
    RenderCameraInto(camera, target, x0, y0, x1 - x0, y1 - y0);
}

void RenderSystem::RenderCameraInto(Camera& camera, const Target& target, int x, int y, int width, int height) {
    // Put back at the end, so a camera rendered from within another one's effect does not lose the
    // outer camera.
    Camera* previous = currentCamera_;
    currentCamera_ = &camera;
    const std::vector<IImageEffect*> effects = ActiveEffects(camera);

    // Draws the scene once into the given target. The order is fixed: the bind comes before the
    // clear it applies to, the uniforms before the draws that read them, and decals after culling,
    // because they are added to the collected receivers.
    auto draw = [&](const Target& into, int vx, int vy, int vw, int vh) {
        CameraView view;
        BuildView(camera, vw, vh, view);
        backend_->Bind(into, vx, vy, vw, vh);
        switch (camera.clearFlags()) {
            case CameraClearFlags::Skybox: backend_->Clear(true, true, camera.backgroundColor()); break;
            case CameraClearFlags::SolidColor: backend_->Clear(true, true, camera.backgroundColor()); break;
            case CameraClearFlags::Depth: backend_->Clear(false, true, camera.backgroundColor()); break;
            case CameraClearFlags::Nothing: break;
        }
        FrameUniforms uniforms;
        FillFrameUniforms(view, uniforms);
        backend_->BeginFrameUniforms(uniforms);
        Cull(view);
        AddDecals(view);
        // Only a Skybox camera passes its view, which is how DrawCollected knows to draw the sky.
        DrawCollected(camera.clearFlags() == CameraClearFlags::Skybox ? &view : nullptr);
    };

    if (effects.empty()) {
        draw(target, x, y, width, height);
    } else {
        // The camera draws into a texture; each effect turns it into the next; the last result is copied in.
        auto source = TakeTemporary(width, height, 24);
        draw(backend_->TextureTarget(*source), 0, 0, width, height);
        for (IImageEffect* effect : effects) {
            auto destination = TakeTemporary(width, height, 0);
            backend_->TextureTarget(*destination);
            GuardedCall(dynamic_cast<Object*>(effect), "OnRenderImage", [&] { effect->OnRenderImage(*source, *destination); });
            // The source is free once the effect has read it, so a long chain swaps between two
            // colour textures: the third effect can write into the one that the second has read.
            GiveBackTemporary(source);
            source = destination;
        }
        backend_->Blit(*source, target, x, y, width, height, nullptr);
        GiveBackTemporary(source);
    }
    currentCamera_ = previous;
}

// Gathers all that culling and drawing need from a camera, so later steps do not ask it again. The
// size given here is only recorded; the projection comes from the camera.
void RenderSystem::BuildView(Camera& camera, int width, int height, CameraView& view) const {
    view.camera = &camera;
    view.view = camera.worldToCameraMatrix();
    // The same matrices as the camera's point conversions (its aspect follows Screen, which is the back
    // buffer; super-sampled screenshots keep the ratio).
    view.projection = camera.projectionMatrix();
    // Projection times view, so points are multiplied from the right: world to camera first, then
    // to clip space. The frustum planes are taken from this product and are therefore in world
    // space.
    view.viewProjection = view.projection * view.view;
    const Quaternion rotation = camera.viewRotation();
    view.position = camera.viewPosition();
    view.forward = rotation * Vector3::forward;
    view.right = rotation * Vector3::right;
    view.up = rotation * Vector3::up;
    view.planes = GeometryUtility::CalculateFrustumPlanes(view.viewProjection);
    view.cullingMask = camera.cullingMask();
    view.layerDistances = camera.layerCullDistances();
    view.spherical = camera.layerCullSpherical();
    view.farClip = camera.farClipPlane();
    view.drawDistance = qualityLevels[static_cast<std::size_t>(qualityIndex)].drawDistance;
    view.pixelWidth = width;
    view.pixelHeight = height;
    view.orthographic = camera.orthographic();
    view.time = Time::time();
}

void RenderSystem::FillFrameUniforms(const CameraView& view, FrameUniforms& u) const {
    u.view = view.view;
    u.viewProj = view.viewProjection;
    u.invViewProj = view.viewProjection.inverse();
    // The last component tells the projections apart: 0 for orthographic, 1 for perspective.
    u.cameraPos = Vector4(view.position.x, view.position.y, view.position.z, view.orthographic ? 0.0f : 1.0f);
    u.cameraForward = Vector4(view.forward.x, view.forward.y, view.forward.z, 0.0f);
    const float t = view.time;
    // Time at several speeds: at 10 seconds this holds 0.5, 10, 20 and 30.
    u.time = Vector4(t / 20.0f, t, t * 2.0f, t * 3.0f);
    const float w = static_cast<float>(view.pixelWidth), h = static_cast<float>(view.pixelHeight);
    u.screenParams = Vector4(w, h, 1.0f + 1.0f / w, 1.0f + 1.0f / h);
    const Color ambient = settings.ambientLight * settings.ambientIntensity;
    u.ambient = Vector4(ambient.r, ambient.g, ambient.b, 1);

    std::vector<const Light*> directional, points;
    for (const Light* light : lights_) {
        // Lights without intensity add nothing and must not use up one of the limited places.
        if (light->intensity() <= 0) continue;
        if (light->type() == LightType::Directional) directional.push_back(light);
        else if (light->type() == LightType::Point || light->type() == LightType::Spot) points.push_back(light);
    }
    // Brightest first, by intensity times the grey value of the colour: a white light of 0.8 goes
    // before a half-grey one of 1.0. Only the first two are used, so the rest add no light.
    std::stable_sort(directional.begin(), directional.end(), [](const Light* a, const Light* b) {
        return a->intensity() * a->color().grayscale() > b->intensity() * b->color().grayscale();
    });
    u.dirCount = static_cast<int>(std::min<std::size_t>(directional.size(), 2));
    for (int i = 0; i < u.dirCount; ++i) {
        const Light* l = directional[static_cast<std::size_t>(i)];
        // Negated, as the value stored is the direction towards the light and not the one it
        // shines in.
        const Vector3 toLight = -l->transform()->forward();
        u.dirDir[i] = Vector4(toLight.x, toLight.y, toLight.z, 0);
        const Color c = l->color() * l->intensity();
        u.dirColor[i] = Vector4(c.r, c.g, c.b, 1);
    }
    // Nearest point lights whose reach touches the view.
    std::vector<std::pair<float, const Light*>> candidates;
    for (const Light* l : points) {
        const Vector3 p = l->transform()->position();
        const Bounds reach(p, Vector3::one * (l->range() * 2.0f));
        if (!GeometryUtility::TestPlanesAABB(view.planes, reach)) continue;
        // Squared distance gives the same order as distance and saves the root.
        candidates.emplace_back((p - view.position).sqrMagnitude(), l);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // A level asking for 12 lights gets 8, and a negative count gives none.
    const int budget = std::clamp(qualityLevels[static_cast<std::size_t>(qualityIndex)].pixelLightCount, 0, 8);
    u.pointCount = static_cast<int>(std::min<std::size_t>(candidates.size(), static_cast<std::size_t>(budget)));
    for (int i = 0; i < u.pointCount; ++i) {
        const Light* l = candidates[static_cast<std::size_t>(i)].second;
        const Vector3 p = l->transform()->position();
        // The lower limit keeps a range of 0 from dividing by zero below.
        const float range = std::max(l->range(), 0.001f);
        // The last component is one over the squared range, 0.01 for a range of 10; multiplied by
        // a squared distance it gives 1 exactly at the edge.
        u.pointPos[i] = Vector4(p.x, p.y, p.z, 1.0f / (range * range));
        const Color c = l->color() * l->intensity();
        u.pointColor[i] = Vector4(c.r, c.g, c.b, 1);
    }
    if (settings.fog) {
        u.fogParams = Vector4(static_cast<float>(static_cast<int>(settings.fogMode)), settings.fogStartDistance,
                              settings.fogEndDistance, settings.fogDensity);
    } else {
        u.fogParams = Vector4(0, 0, 0, 0);
    }
    u.fogColor = Vector4(settings.fogColor.r, settings.fogColor.g, settings.fogColor.b, 1);
}

// Decides whether a camera sees a renderer, with the cheap layer test first and the bounds only
// after it. All culling goes through here, with or without a window, so both agree. The renderer
// must have a game object.
bool RenderSystem::Visible(const CameraView& view, const Renderer& r) const {
    const int layer = r.gameObject()->layer();
    // Each layer is one bit of the mask, so layer 8 is seen when bit 8 is set. The cast to
    // unsigned keeps the shift free of the sign.
    if (((static_cast<unsigned>(view.cullingMask) >> layer) & 1u) == 0) return false;
    const Bounds b = r.bounds();
    if (!GeometryUtility::TestPlanesAABB(view.planes, b)) return false;
    const float layerLimit = view.layerDistances[static_cast<std::size_t>(layer)];
    // A limit of 0 or less means no limit, and the distance is only worked out when one is set.
    if (layerLimit > 0 || view.drawDistance > 0) {
        const Vector3 d = b.center() - view.position;
        // Either the true distance or the depth along the view direction. The depth stays the same
        // when the camera turns past an object to the side less well than the true distance does.
        const float distance = view.spherical ? d.magnitude() : Vector3::Dot(d, view.forward);
        if (layerLimit > 0 && distance > layerLimit) return false;
        // The layer limit measures to the centre, this one to about the nearest point: with a draw
        // distance of 100, a box at 104 whose extents have length 5 still counts as 99 and is
        // drawn.
        if (view.drawDistance > 0 && distance - b.extents().magnitude() > view.drawDistance) return false;
    }
    return true;
}

// Refills the collector for one camera but only appends to seen_, which spans the frame and is
// cleared by whoever starts it.
void RenderSystem::Cull(const CameraView& view) {
    collector_.Clear();
    for (Renderer* r : renderers_) {
        if (!Visible(view, *r)) continue;
        r->CollectDraws(collector_, view);
        seen_.push_back(r);
    }
}

void RenderSystem::CullWithoutDevice() {
    seen_.clear();
    // Only what someone reads: a city of static boxes nobody watches costs nothing without a window.
    std::vector<Renderer*> watched;
    // Resolving the id drops renderers destroyed since they were asked about, and the index check
    // drops those no longer registered.
    for (ObjectId id : WatchedRenderers())
        if (auto* r = dynamic_cast<Renderer*>(Object::Resolve(id)); r && r->systemIndex >= 0) watched.push_back(r);
    WatchedRenderers().clear();
    for (Camera* camera : cameras_) {
        if (watched.empty()) break;
        if (!camera->gameObject() || !camera->transform()) continue;
        const Rect r = camera->rect();
        // The same kind of empty viewport that RenderCamera refuses to draw must not make anything
        // visible here.
        if (Mathf::Clamp01(r.xMax()) <= Mathf::Clamp01(r.xMin()) || Mathf::Clamp01(r.yMax()) <= Mathf::Clamp01(r.yMin()))
            continue;
        CameraView view;
        BuildView(*camera, std::max(Screen::width(), 1), std::max(Screen::height(), 1), view);
        for (Renderer* renderer : watched)
            if (Visible(view, *renderer)) seen_.push_back(renderer);
    }
    // Runs even when nothing was watched: renderers visible in the last frame are then set
    // invisible.
    UpdateVisibility();
}

void RenderSystem::AddDecals(const CameraView& view) {
    if (projectors_.empty()) return;
    auto& items = collector_.items();
    // Fixed before decals are added to the same list, so decals never become receivers of other
    // decals.
    const std::size_t receivers = items.size();
    for (Projector* projector : projectors_) {
        if (!projector->HasVolume()) continue;
        const Material* decal = projector->PrepareDrawMaterial();
        if (!decal) continue;
        const Bounds volume = projector->volumeBounds();
        if (!GeometryUtility::TestPlanesAABB(view.planes, volume)) continue;
        const unsigned ignored = static_cast<unsigned>(projector->ignoreLayers());
        for (std::size_t i = 0; i < receivers; ++i) {
            const DrawItem item = items[i];  // a copy: adding below may move the list
            // Receivers are opaque meshes that came from a renderer; the renderer is needed below
            // for its layer and bounds.
            if (item.kind != DrawItem::Kind::Mesh || !item.renderer || item.queue >= RenderQueue::GeometryLast) continue;
            const Shader& shader = *item.material->shader();
            if (shader.desc().blend != BlendMode::Opaque || shader.desc().decal) continue;
            if ((ignored >> item.renderer->gameObject()->layer()) & 1u) continue;
            if (!item.renderer->bounds().Intersects(volume)) continue;
            // The receiver's mesh is drawn a second time, in its own place, with the decal
            // material. No renderer is involved in the added item.
            collector_.AddMesh(*item.mesh, item.subMesh, *decal, item.model, item.depth, 0, nullptr);
        }
    }
}

// Uses the skybox material when one is set, otherwise a sky made of the three colours. The inverse
// matrix leads from screen positions back to world space.
void RenderSystem::DrawSky(const CameraView& view) {
    if (settings.skybox) {
        backend_->DrawSky(*settings.skybox);
        return;
    }
    backend_->DrawSky(view.viewProjection.inverse(), Vector4(view.position.x, view.position.y, view.position.z, 1),
                      settings.skyColor, settings.equatorColor, settings.groundColor);
}

void RenderSystem::DrawCollected(const CameraView* skyView) {
    auto& items = collector_.items();
    // Indices are sorted instead of the items, which stay where they are.
    order_.resize(items.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    // Opaque draws first. The sorts below end on the index, so they order as stable sorts would, without
    // their buffers.
    const auto split = std::partition(order_.begin(), order_.end(), [&](std::size_t i) {
        return items[i].queue <= RenderQueue::GeometryLast;
    });
    // Opaque: by queue, then state, so repeated mesh/material pairs sit together and draw as one call.
    std::sort(order_.begin(), split, [&](std::size_t a, std::size_t b) {
        const DrawItem& x = items[a];
        const DrawItem& y = items[b];
        if (x.queue != y.queue) return x.queue < y.queue;
        // Pointer order has no meaning in itself; it only brings equal shaders together.
        const void* sx = x.material->shader().get();
        const void* sy = y.material->shader().get();
        if (sx != sy) return sx < sy;
        if (x.kind != y.kind) return x.kind < y.kind;
        if (x.kind == DrawItem::Kind::Dynamic) {
            if (x.material != y.material) return x.material < y.material;
        } else if (x.batchKey != y.batchKey) {
            return x.batchKey < y.batchKey;
        }
        if (x.mesh != y.mesh) return x.mesh < y.mesh;
        if (x.subMesh != y.subMesh) return x.subMesh < y.subMesh;
        // Front to back inside a batch: the depth test then skips hidden pixels.
        if (x.depth != y.depth) return x.depth < y.depth;
        return a < b;
    });
    // Transparent: by queue, sorting order, then back to front.
    std::sort(split, order_.end(), [&](std::size_t a, std::size_t b) {
        const DrawItem& x = items[a];
        const DrawItem& y = items[b];
        if (x.queue != y.queue) return x.queue < y.queue;
        if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
        // Farther items come first, so nearer ones blend over them.
        if (x.depth != y.depth) return x.depth > y.depth;
        return a < b;
    });
    const bool shadows = qualityLevels[static_cast<std::size_t>(qualityIndex)].shadows != ShadowQuality::Disable;
    batchOccurrences_.clear();
    const auto& vertices = collector_.vertices();
    const auto& indices = collector_.indices();
    const std::size_t opaqueCount = static_cast<std::size_t>(split - order_.begin());
    // Without a sky to draw, it counts as already drawn.
    bool skyDrawn = skyView == nullptr;
    for (std::size_t k = 0; k < order_.size();) {
        // The sky goes after the opaque draws, where nothing covers it (the depth test keeps it behind).
        if (!skyDrawn && k >= opaqueCount) {
            DrawSky(*skyView);
            skyDrawn = true;
        }
        const DrawItem& item = items[order_[k]];
        if (item.kind == DrawItem::Kind::Dynamic) {
            // Dynamic items share one vertex and one index list, and each draws only its own part.
            // They are not joined into instanced calls.
            backend_->DrawDynamic(std::span(vertices).subspan(item.firstVertex, item.vertexCount),
                                  std::span(indices).subspan(item.firstIndex, item.indexCount), *item.material,
                                  item.topology, item.mainTexture);
            ++k;
            continue;
        }
        batch_.clear();
        // Starts at the item itself, which matches itself, so the batch holds at least one
        // instance and the outer loop moves on.
        std::size_t end = k;
        while (end < order_.size()) {
            const DrawItem& next = items[order_[end]];
            // Only neighbours in the sorted order join, so back-to-front order survives: meshes M,
            // M, N, M make three calls. Materials differing just in colour may share one, as the
            // colour travels with each instance.
            if (next.kind != DrawItem::Kind::Mesh || next.mesh != item.mesh || next.subMesh != item.subMesh ||
                next.batchKey != item.batchKey ||
                (next.material != item.material && !next.material->SameExceptColor(*item.material)))
                break;
            batch_.push_back(InstanceData{next.model, next.color});
            ++end;
        }
        // The batch's buffer is found again next frame by what it draws and its place among equal batches.
        std::uint64_t key = HashMix(HashMix(HashMix(reinterpret_cast<std::uintptr_t>(currentCamera_), item.batchKey),
                                    item.mesh->assetId()),
                                static_cast<std::uint64_t>(item.subMesh));
        // Equal batches under one camera would share a key; the count makes the first hash with 0
        // and the second with 1, so each gets its own.
        key = HashMix(key, static_cast<std::uint64_t>(batchOccurrences_[key]++));
        backend_->DrawMesh(*item.mesh, item.subMesh, *item.material, batch_, key, shadows);
        k = end;
    }
    // Reached when there was no transparent draw to trigger the sky in the loop, also when nothing
    // was collected at all.
    if (!skyDrawn)
        DrawSky(*skyView);
}

}  // namespace Engine::Detail

namespace Engine::Detail {

std::shared_ptr<RenderTexture> TakeTemporary(int width, int height, int depthBits) {
    // Get creates the system if needed, so a texture can be taken at any time; giving back uses
    // Find, as without a system there is no pool to return to.
    return RenderSystem::Get().TakeTemporary(width, height, depthBits);
}

void GiveBackTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (auto* system = RenderSystem::Find()) system->GiveBackTemporary(texture);
}

// Does nothing without a window, since there is no backend to compile with.
void CompileNow(const Shader& shader) {
    auto* system = RenderSystem::Find();
    if (system && system->backend()) system->backend()->Compile(shader);
}

// Returns false without a window or for a texture that was not created; `pixels` is then left
// alone.
bool ReadRenderTexture(const RenderTexture& texture, std::vector<Color32>& pixels) {
    auto* system = RenderSystem::Find();
    if (!system || !system->backend()) return false;
    if (!texture.IsCreated()) return false;
    // The cast is needed because TextureTarget takes a texture that is not const.
    const Target target = system->backend()->TextureTarget(const_cast<RenderTexture&>(texture));
    return system->backend()->ReadPixels(target, pixels);
}

}  // namespace Engine::Detail

namespace Engine::RenderHooks {

// Keeps the id and not the pointer, and holds for one frame: whoever depends on the visibility has
// to ask again before the next.
void WatchVisibility(const Renderer& renderer) { Detail::WatchedRenderers().push_back(renderer.id()); }

}  // namespace Engine::RenderHooks
