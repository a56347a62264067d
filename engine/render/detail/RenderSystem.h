#pragma once
// The render module's engine system: it owns the window and GL device (when the app asks for one), pumps the
// window's events at the start of the Input phase, keeps the registered cameras, renderers, lights, particle
// systems and trails, simulates particles and trails every frame (with or without a device), and draws every
// camera in the Render phase. Without a device it is the null renderer: everything but the drawing runs.
#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/detail/DrawList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class Camera;
class Renderer;
class Light;
class ParticleSystem;
class TrailRenderer;
class Projector;
class CameraShake;
class RenderTexture;
class ScreenBatch;
struct WindowSettings;
}  // namespace Engine

namespace Engine::Detail {

class GlDevice;
class GlBackend;

class RenderSystem final : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    // Created on first use.
    static RenderSystem& Get();
    // Null when no one has used rendering since the last reset.
    static RenderSystem* Find();

    int order() const override { return -100; }  // pump events before the input system reads them
    void Input() override;
    void Render() override;
    void Reset() override;

    // Window and device.
    bool OpenWindow(const WindowSettings& settings);
    void CloseWindow();
    bool hasDevice() const { return device_ != nullptr; }
    GlDevice* device() const { return device_.get(); }
    GlBackend* backend() const { return backend_.get(); }
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    void SetVSync(bool on);
    // Back buffer size (what Screen reports while a window exists).
    int renderWidth() const { return renderWidth_; }
    int renderHeight() const { return renderHeight_; }
    void SetResolutionScale(float scale);
    float resolutionScale() const { return resolutionScale_; }

    // Registration (components call these from their enable and disable hooks).
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    void AddRenderer(Renderer* renderer);
    void RemoveRenderer(Renderer* renderer);
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    void AddLight(Light* light);
    void RemoveLight(Light* light);
    void AddParticleSystem(ParticleSystem* system);
    void RemoveParticleSystem(ParticleSystem* system);
    void AddShake(CameraShake* shake);
    void RemoveShake(CameraShake* shake);
    const std::vector<CameraShake*>& shakes() const { return shakes_; }
    void AddProjector(Projector* projector);
    void RemoveProjector(Projector* projector);
    void AddTrail(TrailRenderer* trail);
    void RemoveTrail(TrailRenderer* trail);

    // Particle budget: live particles of all systems.
    int particleBudgetLeft() const;
    void CountParticles(int delta) { liveParticles_ += delta; }

    RenderSettingsState settings;
    std::vector<QualityLevel> qualityLevels;
    int qualityIndex = 0;
    void ApplyQuality();

    // Draws one camera now into its target (or the back buffer); nothing without a device.
    void RenderCamera(Camera& camera);
    Camera* currentCamera() const { return currentCamera_; }

    // Hooks for the engine's other modules.
    using EventListener = std::function<void(const void* sdlEvent)>;
    int AddEventListener(EventListener listener, int order);
    void RemoveEventListener(int id);
    using OverlayCallback = std::function<void(ScreenBatch& batch)>;
    int AddOverlay(OverlayCallback callback, int order);
    void RemoveOverlay(int id);
    using FrameCallback = std::function<void()>;
    // Called after the overlays, before the frame is shown (ImGui draws here).
    int AddPresentHook(FrameCallback callback, int order);
    void RemovePresentHook(int id);

    // Screenshots: written from the next rendered frame (size factor 1..8).
    void RequestScreenshot(std::string path, int superSize, std::function<void(bool, const std::string&)> done);

    std::shared_ptr<RenderTexture> TakeTemporary(int width, int height, int depthBits);
    void GiveBackTemporary(const std::shared_ptr<RenderTexture>& texture);

    int drawCallsLastFrame() const { return drawCallsLastFrame_; }
    int visibleRenderersLastFrame() const { return visibleLastFrame_; }

private:
    struct Hook {
        int id;
        int order;
        EventListener listener;
        OverlayCallback overlay;
        FrameCallback frame;
    };
    struct ScreenshotRequest {
        std::string path;
        int superSize = 1;
        std::function<void(bool, const std::string&)> done;
    };

    void UpdateRenderSize();
    Target ScreenTarget();
    bool FirstCameraClearsScreen(const std::vector<Camera*>& order) const;
    void SkipCoveredCameras(std::vector<Camera*>& order);
    void SimulateEffects();
    void DrawFrame();
    void RenderCameraInto(Camera& camera, const Target& target, int x, int y, int width, int height);
    void BuildView(Camera& camera, int width, int height, CameraView& view) const;
    void FillFrameUniforms(const CameraView& view, FrameUniforms& uniforms) const;
    bool Visible(const CameraView& view, const Renderer& renderer) const;
    void Cull(const CameraView& view);
    void CullWithoutDevice();
    void AddDecals(const CameraView& view);
    void DrawCollected(const CameraView* skyView);
    void DrawSky(const CameraView& view);
    void FinishScreenshots(const Target& screen);
    void UpdateVisibility();

    std::unique_ptr<GlDevice> device_;
    std::unique_ptr<GlBackend> backend_;
    int windowWidth_ = 0, windowHeight_ = 0;
    int renderWidth_ = 0, renderHeight_ = 0;
    float resolutionScale_ = 1.0f;
    bool explicitResolution_ = false;
    bool applyingResolution_ = false;
    std::uint64_t resolutionSubscription_ = 0;
    bool resolutionSubscribed_ = false;
    bool zeroSizeReported_ = false;
    bool vsync_ = false;

    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<ParticleSystem*> particleSystems_;
    std::vector<TrailRenderer*> trails_;
    std::vector<Projector*> projectors_;
    std::vector<CameraShake*> shakes_;
    int liveParticles_ = 0;

    std::vector<Hook> listeners_;
    std::vector<Hook> overlays_;
    std::vector<Hook> presentHooks_;
    int nextHookId_ = 1;
    std::vector<ScreenshotRequest> screenshots_;
    int activeSuperSize_ = 1;

    struct Temporary {
        std::shared_ptr<RenderTexture> texture;
        bool inUse = false;
        std::uint64_t lastUsed = 0;
    };
    std::vector<Temporary> temporaries_;

    DrawCollector collector_;
    std::vector<std::size_t> order_;
    std::vector<InstanceData> batch_;
    std::unordered_map<std::uint64_t, int> batchOccurrences_;
    std::vector<std::uint32_t> rebased_;
    std::vector<Renderer*> seen_;
    std::vector<ObjectId> wasVisible_;
    std::vector<ObjectId> nowVisible_;
    std::vector<ObjectId> becameVisible_;
    std::uint64_t visibilityStamp_ = 0;
    Camera* currentCamera_ = nullptr;
    std::uint64_t frame_ = 0;
    int drawCallsLastFrame_ = 0;
    int visibleLastFrame_ = 0;
};

}  // namespace Engine::Detail
