#pragma once
// CPU particle systems with the module layout game code knows: main (duration, looping, start lifetime, speed,
// size, rotation and colour, gravity, max particles, simulation space, play on awake, stop action), emission
// (rate and bursts), shape (sphere, hemisphere, cone, box, circle), velocity, colour and size over lifetime,
// and how they are drawn (camera-facing quads). Particles simulate every frame with or without a window;
// the quality level's particle budget caps the live particles of all systems together.
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Material;

enum class ParticleSystemCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };
enum class ParticleSystemGradientMode { Color = 0, Gradient = 1, TwoColors = 2, TwoGradients = 3 };
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleSystemShapeType { Sphere = 0, Hemisphere = 2, Cone = 4, Box = 5, Circle = 10, Point = 100 };
enum class ParticleSystemRenderMode { Billboard = 0, HorizontalBillboard = 2, VerticalBillboard = 3 };

// A value that is a constant, a random pick between two constants, or a curve over the particle's life
// (times multiplier).
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    float curveMultiplier = 1.0f;
    AnimationCurve curveMin;
    AnimationCurve curveMax;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
    MinMaxCurve(float min, float max) : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
    MinMaxCurve(float multiplier, AnimationCurve curve)
        : mode(ParticleSystemCurveMode::Curve), curveMultiplier(multiplier), curveMax(std::move(curve)) {}

    float constant() const { return constantMax; }
    // t: 0..1 through the particle's life (or the system's duration); random: 0..1, fixed per particle.
    float Evaluate(float t, float random = 1.0f) const;
};

struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color colorMin = Color::white;
    Color colorMax = Color::white;
    Gradient gradientMin;
    Gradient gradientMax;

    MinMaxGradient() = default;
    MinMaxGradient(const Color& color) : colorMin(color), colorMax(color) {}
    MinMaxGradient(const Color& min, const Color& max) : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}
    MinMaxGradient(Gradient gradient) : mode(ParticleSystemGradientMode::Gradient), gradientMax(std::move(gradient)) {}

    Color color() const { return colorMax; }
    Color Evaluate(float t, float random = 1.0f) const;
};

struct ParticleBurst {
    float time = 0.0f;
    int count = 10;
    int cycleCount = 1;      // 0: every interval for ever
    float repeatInterval = 0.01f;
};

// The system draws its own particles (it is the renderer of its object), with its sharedMaterial.
class ParticleSystem : public Renderer {
    ENGINE_COMPONENT(ParticleSystem)
public:
    struct Particle {
        Vector3 position;          // in the system's simulation space
        Vector3 velocity;
        float startLifetime = 1.0f;
        float remainingLifetime = 1.0f;
        float startSize = 1.0f;
        Color32 startColor{255, 255, 255, 255};
        float rotation = 0.0f;     // degrees
        float angularVelocity = 0.0f;
        std::uint32_t randomSeed = 0;

        float age() const { return startLifetime - remainingLifetime; }
        float normalizedAge() const { return startLifetime > 0 ? 1.0f - remainingLifetime / startLifetime : 1.0f; }
    };

    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool prewarm = false;
        MinMaxCurve startDelay{0.0f};
        MinMaxCurve startLifetime{5.0f};
        MinMaxCurve startSpeed{5.0f};
        MinMaxCurve startSize{1.0f};
        MinMaxCurve startRotation{0.0f};  // degrees
        MinMaxGradient startColor{Color::white};
        MinMaxCurve gravityModifier{0.0f};
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime{10.0f};
        MinMaxCurve rateOverDistance{0.0f};
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float angle = 25.0f;     // cone half-angle, degrees
        float radius = 1.0f;
        Vector3 scale = Vector3::one;  // box size
        float randomDirectionAmount = 0.0f;
    };
    struct VelocityOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve x{0.0f}, y{0.0f}, z{0.0f};
        ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::Local;
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        MinMaxGradient color;
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve size{1.0f};
    };
    struct RotationOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve z{0.0f};  // degrees per second
    };
    struct RendererModule {
        ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
        bool sortByDistance = false;
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    ShapeModule& shape() { return shape_; }
    VelocityOverLifetimeModule& velocityOverLifetime() { return velocity_; }
    ColorOverLifetimeModule& colorOverLifetime() { return colorOverLifetime_; }
    SizeOverLifetimeModule& sizeOverLifetime() { return sizeOverLifetime_; }
    RotationOverLifetimeModule& rotationOverLifetime() { return rotationOverLifetime_; }
    RendererModule& renderer() { return renderer_; }
    const RendererModule& renderer() const { return renderer_; }

    // withChildren: also the particle systems below this object (active ones).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Advances the system by t seconds now (restart: from time 0 with no particles).
    void Simulate(float t, bool withChildren = true, bool restart = true);
    // Emits now, even when stopped; limited by maxParticles and the particle budget.
    void Emit(int count);
    struct EmitParams {
        bool applyShapeToPosition = false;
        std::optional<Vector3> position;
        std::optional<Vector3> velocity;
        std::optional<float> startSize;
        std::optional<float> startLifetime;
        std::optional<Color32> startColor;
    };
    void Emit(const EmitParams& params, int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds since the current cycle started.
    float time() const { return time_; }
    void SetTime(float t) { time_ = t; }
    std::uint32_t randomSeed() const { return randomSeed_; }
    void SetRandomSeed(std::uint32_t seed);
    bool useAutoRandomSeed() const { return autoSeed_; }
    void SetUseAutoRandomSeed(bool on) { autoSeed_ = on; }

    // Copies up to out.size() particles; returns how many.
    int GetParticles(std::span<Particle> out) const;
    const std::vector<Particle>& particles() const { return particles_; }
    // Replaces the live particles with the first `size` of `in` (all of them when size < 0).
    void SetParticles(std::span<const Particle> in, int size = -1);

    float CurrentSize(const Particle& p) const;
    Color CurrentColor(const Particle& p) const;

    // Once per frame by the render system.
    void EngineStep(float scaledDelta, float unscaledDelta);

    Bounds localBounds() const override;
    bool boundsInWorldSpace() const override { return true; }
    std::uint64_t geometryStamp() const override { return stamp_; }
    void CollectDraws(Detail::DrawCollector& out, const Detail::CameraView& view) override;

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;
    void OnEngineDestroy() override;
    // Soft white dots, alpha blended.
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void Advance(float dt);
    void EmitOne(const EmitParams* params);
    float Random01();
    void SetCount(std::size_t count);

    MainModule main_;
    EmissionModule emission_;
    ShapeModule shape_;
    VelocityOverLifetimeModule velocity_;
    ColorOverLifetimeModule colorOverLifetime_;
    SizeOverLifetimeModule sizeOverLifetime_;
    RotationOverLifetimeModule rotationOverLifetime_;
    RendererModule renderer_;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    float delay_ = 0.0f;
    float emitAccumulator_ = 0.0f;
    float distanceAccumulator_ = 0.0f;
    Vector3 lastPosition_;
    bool hasLastPosition_ = false;
    std::vector<int> burstsFired_;
    std::uint32_t randomSeed_ = 0;
    bool autoSeed_ = true;
    Rng rng_{0};
    bool pendingStopAction_ = false;
    bool registered_ = false;
    int counted_ = 0;
    std::uint64_t stamp_ = 1;
    bool awakePlayed_ = false;
};

}  // namespace Engine
