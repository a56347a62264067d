/*
 * Simulates particles on the CPU and draws them as one batch of billboards. EngineStep() picks the
 * time step and calls Advance(), which ages and moves the live particles, emits new ones through
 * EmitOne() and runs the stop action when the last one is gone; Play() with prewarm and Simulate()
 * call Advance() directly. playing_, emitting_ and paused_ are separate, because a system may have
 * stopped emitting while its particles live on. counted_ is this system's share of the particle
 * count kept by the RenderSystem, so code that changes particles_ must follow with SetCount().
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/GeneratedTextures.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/GeometryBuilders.h"
#include "engine/render/detail/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {
namespace {

constexpr float kGravity = 9.81f;

// Per-particle fixed random in 0..1 for curves with two ends.
float ParticleRandom(std::uint32_t seed, std::uint32_t salt) {
    // The same seed and salt give the same number on each call, so a particle keeps its place
    // between two curves for its whole life without storing it. Callers pass their own salt (1
    // velocity, 2 spin, 3 size, 4 colour) so that these vary independently.
    std::uint32_t h = seed * 747796405u + salt * 2891336453u;
    h = ((h >> ((h >> 28u) + 4u)) ^ h) * 277803737u;
    h = (h >> 22u) ^ h;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

Vector3 RandomUnit(Rng& rng) { return rng.onUnitSphere(); }

}  // namespace

float MinMaxCurve::Evaluate(float t, float random) const {
    switch (mode) {
        case ParticleSystemCurveMode::Constant: return constantMax;
        case ParticleSystemCurveMode::TwoConstants: return Mathf::Lerp(constantMin, constantMax, random);
        case ParticleSystemCurveMode::Curve: return curveMax.Evaluate(t) * curveMultiplier;
        case ParticleSystemCurveMode::TwoCurves:
            return Mathf::Lerp(curveMin.Evaluate(t), curveMax.Evaluate(t), random) * curveMultiplier;
    }
    return constantMax;
}

Color MinMaxGradient::Evaluate(float t, float random) const {
    switch (mode) {
        case ParticleSystemGradientMode::Color: return colorMax;
        case ParticleSystemGradientMode::TwoColors: return Color::Lerp(colorMin, colorMax, random);
        case ParticleSystemGradientMode::Gradient: return gradientMax.Evaluate(t);
        case ParticleSystemGradientMode::TwoGradients:
            return Color::Lerp(gradientMin.Evaluate(t), gradientMax.Evaluate(t), random);
    }
    return colorMax;
}

// The initialiser list takes the settings and leaves out live particles and playback state. The
// generator restarts from randomSeed_ instead of continuing the other system's sequence.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other),
      main_(other.main_),
      emission_(other.emission_),
      shape_(other.shape_),
      velocity_(other.velocity_),
      colorOverLifetime_(other.colorOverLifetime_),
      sizeOverLifetime_(other.sizeOverLifetime_),
      rotationOverLifetime_(other.rotationOverLifetime_),
      renderer_(other.renderer_),
      randomSeed_(other.randomSeed_),
      autoSeed_(other.autoSeed_),
      rng_(other.randomSeed_) {}

std::shared_ptr<Material> ParticleSystem::DefaultMaterial() const {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Particles/Standard Unlit");
        m->SetName("Default-Particle");
        m->SetMainTexture(GeneratedTextures::SoftCircle(64, 0.2f));
        return m;
    }();
    return material;
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    randomSeed_ = seed;
    rng_.InitState(seed);
}

float ParticleSystem::Random01() { return rng_.value(); }

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    std::vector<ParticleSystem*> family;
    gameObject()->GetComponentsInChildren(family, false);
    // This system must be in the list even if the search leaves it out, or calling Play() on it
    // would not start it.
    if (std::find(family.begin(), family.end(), this) == family.end()) family.insert(family.begin(), this);
    return family;
}

void ParticleSystem::SetCount(std::size_t count) {
    const int now = static_cast<int>(count);
    if (now == counted_) return;
    // Reports the difference, not the total: going from 10 to 7 sends -3. EmitOne() has already
    // raised counted_ for the particles it reported, so they are not counted twice.
    if (auto* system = Detail::RenderSystem::Find()) system->CountParticles(now - counted_);
    counted_ = now;
    ++stamp_;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        // A paused system resumes where it was; its clock, bursts and particles are untouched.
        if (ps->paused_) {
            ps->paused_ = false;
            continue;
        }
        // A system that has stopped emitting but still has particles gets past this check and
        // starts a new run beside the old particles.
        if (ps->playing_ && ps->emitting_) continue;
        if (ps->autoSeed_) ps->rng_.InitState(Random::instance().NextUInt());
        ps->playing_ = true;
        ps->emitting_ = true;
        ps->pendingStopAction_ = false;
        ps->time_ = 0.0f;
        ps->emitAccumulator_ = 0.0f;
        ps->distanceAccumulator_ = 0.0f;
        // Forgetting the last position keeps a move made between two runs from emitting by
        // distance.
        ps->hasLastPosition_ = false;
        ps->burstsFired_.assign(ps->emission_.bursts.size(), 0);
        ps->delay_ = ps->main_.startDelay.Evaluate(0.0f, ps->Random01());
        // Prewarm runs one full duration before Play() returns, in steps of 1/30 s: about 150
        // steps for 5 s. The start delay is used up in that time too.
        if (ps->main_.prewarm && ps->main_.loop) {
            const float step = 1.0f / 30.0f;
            for (float t = 0; t < ps->main_.duration; t += step) ps->Advance(step);
        }
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Family(withChildren)) {
        const bool wasRunning = ps->playing_ || ps->paused_;
        ps->emitting_ = false;
        ps->playing_ = false;
        ps->paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            ps->particles_.clear();
            ps->SetCount(0);
        }
        // Stopping an idle system must not trigger the stop action. Otherwise the action waits for
        // the last particle; after a clear it runs in the next step with a positive dt.
        if (wasRunning) ps->pendingStopAction_ = true;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren))
        if (ps->playing_) ps->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->particles_.clear();
        ps->SetCount(0);
    }
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    for (ParticleSystem* ps : Family(withChildren)) {
        if (restart) {
            ps->particles_.clear();
            ps->SetCount(0);
            // Reset first, because Play() would otherwise just resume a paused system or skip a
            // running one. It is called with false as this loop already visits the children.
            ps->playing_ = false;
            ps->paused_ = false;
            ps->Play(false);
        } else if (!ps->playing_) {
            ps->Play(false);
        }
        ps->paused_ = false;
        // 0.04 s runs as two steps of 1/60 s and one of about 0.0067 s; the 1e-6 limit drops the
        // rounding remainder. t is used as given, without simulationSpeed.
        const float step = 1.0f / 60.0f;
        float left = std::max(t, 0.0f);
        while (left > 1e-6f) {
            const float dt = std::min(step, left);
            ps->Advance(dt);
            left -= dt;
        }
        // Left paused at the simulated moment, so EngineStep() does not move it on until Play()
        // resumes it.
        if (ps->playing_) ps->paused_ = true;
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne(nullptr);
    SetCount(particles_.size());
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    for (int i = 0; i < count; ++i) EmitOne(&params);
    SetCount(particles_.size());
}

void ParticleSystem::EmitOne(const EmitParams* params) {
    if (static_cast<int>(particles_.size()) >= std::max(main_.maxParticles, 0)) return;
    // With no RenderSystem there is no shared budget, and maxParticles alone limits the count.
    if (auto* system = Detail::RenderSystem::Find(); system && system->particleBudgetLeft() <= 0) return;
    if (auto* system = Detail::RenderSystem::Find()) {
        // Budget is counted per particle as it is made, so one big burst cannot overshoot it.
        system->CountParticles(1);
        ++counted_;
    }
    // Start values are read at this point of the run: time_ 1 of duration 4 gives 0.25. Each draws
    // its own random number in turn, so reordering them changes the result for a fixed seed.
    const float tn = main_.duration > 0 ? Mathf::Clamp01(time_ / main_.duration) : 0.0f;
    Particle p;
    p.randomSeed = rng_.NextUInt();
    p.startLifetime = std::max(main_.startLifetime.Evaluate(tn, Random01()), 0.0f);
    p.remainingLifetime = p.startLifetime;
    const float speed = main_.startSpeed.Evaluate(tn, Random01());
    p.startSize = main_.startSize.Evaluate(tn, Random01());
    p.rotation = main_.startRotation.Evaluate(tn, Random01());
    p.startColor = Color32(main_.startColor.Evaluate(tn, Random01()));

    Vector3 position = Vector3::zero;
    Vector3 direction = Vector3::forward;
    // An explicit position without applyShapeToPosition skips the shape, and the direction stays
    // forward. Params without a position still use the shape.
    const bool useShape = shape_.enabled && (!params || params->applyShapeToPosition || !params->position);
    if (useShape) {
        const float r = std::max(shape_.radius, 0.0f);
        switch (shape_.shapeType) {
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere: {
                direction = RandomUnit(rng_);
                if (shape_.shapeType == ParticleSystemShapeType::Hemisphere) direction.z = std::abs(direction.z);
                // The cube root spreads points evenly through the volume, where a plain random
                // radius would crowd the centre. A draw of 0.125 lands at half the radius.
                position = direction * (r * std::cbrt(Random01()));
                break;
            }
            case ParticleSystemShapeType::Cone: {
                // The square root does the same for a disc: a draw of 0.25 lands at half the
                // radius.
                const float rho = std::sqrt(Random01());
                const float phi = Random01() * 2.0f * Mathf::PI;
                const Vector2 disc(std::cos(phi) * rho, std::sin(phi) * rho);
                position = Vector3(disc.x * r, disc.y * r, 0.0f);
                // The direction leans out with the distance from the axis: straight ahead at the
                // centre, the full angle at the rim. The clamp keeps the tangent finite.
                const float spread = std::tan(Mathf::Clamp(shape_.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
                direction = Vector3(disc.x * spread, disc.y * spread, 1.0f).normalized();
                break;
            }
            case ParticleSystemShapeType::Box: {
                position = Vector3((Random01() - 0.5f) * shape_.scale.x, (Random01() - 0.5f) * shape_.scale.y,
                                   (Random01() - 0.5f) * shape_.scale.z);
                break;
            }
            case ParticleSystemShapeType::Circle: {
                const float rho = std::sqrt(Random01());
                const float phi = Random01() * 2.0f * Mathf::PI;
                direction = Vector3(std::cos(phi), std::sin(phi), 0.0f);
                position = direction * (rho * r);
                break;
            }
            case ParticleSystemShapeType::Point: break;
        }
        if (shape_.randomDirectionAmount > 0)
            direction = Vector3::Lerp(direction, RandomUnit(rng_), Mathf::Clamp01(shape_.randomDirectionAmount)).normalized();
    }
    // World-space particles are converted once, at birth, so later moves of the object leave them
    // behind. Local ones stay in the object's axes and are converted for bounds and draws.
    if (main_.simulationSpace == ParticleSystemSimulationSpace::World && transform()) {
        position = transform()->TransformPoint(position);
        direction = transform()->TransformDirection(direction);
    }
    p.position = position;
    p.velocity = direction * speed;
    if (params) {
        if (params->position) {
            p.position = *params->position + (params->applyShapeToPosition ? position : Vector3::zero);
        }
        // A given velocity replaces both the shape's direction and the start speed, and is taken
        // as it is, in the simulation space.
        if (params->velocity) p.velocity = *params->velocity;
        if (params->startSize) p.startSize = *params->startSize;
        if (params->startLifetime) p.startLifetime = p.remainingLifetime = *params->startLifetime;
        if (params->startColor) p.startColor = *params->startColor;
    }
    particles_.push_back(p);
}

void ParticleSystem::Advance(float dt) {
    if (dt <= 0) return;
    const float tn = main_.duration > 0 ? Mathf::Clamp01(time_ / main_.duration) : 0.0f;
    // Gravity pulls along world -Y; local simulation needs it in the system's own axes.
    Vector3 gravity(0, -kGravity * main_.gravityModifier.Evaluate(tn, 1.0f), 0);
    const bool local = main_.simulationSpace == ParticleSystemSimulationSpace::Local && transform();
    if (local && gravity.y != 0) gravity = transform()->InverseTransformDirection(gravity);

    // Ageing comes before moving, and emission after both, so a particle born in this step is
    // neither aged nor moved until the next.
    auto dead = std::remove_if(particles_.begin(), particles_.end(), [dt](Particle& p) {
        p.remainingLifetime -= dt;
        return p.remainingLifetime <= 0.0f;
    });
    particles_.erase(dead, particles_.end());
    for (Particle& p : particles_) {
        p.velocity += gravity * dt;
        Vector3 extra = Vector3::zero;
        if (velocity_.enabled) {
            const float age = p.normalizedAge();
            const float r = ParticleRandom(p.randomSeed, 1);
            extra = Vector3(velocity_.x.Evaluate(age, r), velocity_.y.Evaluate(age, r), velocity_.z.Evaluate(age, r));
            const bool extraLocal = velocity_.space == ParticleSystemSimulationSpace::Local;
            if (transform() && extraLocal != local)
                extra = extraLocal ? transform()->TransformDirection(extra) : transform()->InverseTransformDirection(extra);
        }
        // extra goes into the position step and not into p.velocity, so the curve sets a speed for
        // each age and does not build up as gravity does.
        p.position += (p.velocity + extra) * dt;
        float spin = p.angularVelocity;
        if (rotationOverLifetime_.enabled)
            spin += rotationOverLifetime_.z.Evaluate(p.normalizedAge(), ParticleRandom(p.randomSeed, 2));
        p.rotation += spin * dt;
    }

    if (playing_ && emitting_) {
        float emitTime = dt;
        if (delay_ > 0) {
            delay_ -= dt;
            // The part of the step past the end of the delay still emits: 0.01 s of delay and a dt
            // of 0.02 give an emitTime of 0.01.
            emitTime = delay_ < 0 ? -delay_ : 0.0f;
            if (delay_ < 0) delay_ = 0;
        }
        if (emitTime > 0) {
            const float duration = std::max(main_.duration, 0.0001f);
            float left = emitTime;
            while (left > 0 && emitting_) {
                // A step is cut at the end of the duration, so a loop restarts there: time_ 0.95
                // of 1 with 0.1 left runs 0.05, wraps to 0 and runs the other 0.05.
                const float step = std::min(left, duration - time_ > 0 ? duration - time_ : left);
                time_ += step;
                left -= step;
                if (emission_.enabled) {
                    emitAccumulator_ += std::max(emission_.rateOverTime.Evaluate(time_ / duration, 1.0f), 0.0f) * step;
                    // A hair of slack so that 50 steps of 0.02 s at 10 per second make 10, not 9.
                    const int n = static_cast<int>(emitAccumulator_ + 1e-4f);
                    // The fraction is carried over: 25 per second at 0.02 s adds 0.5 per step, a
                    // particle every second step. The slack can leave it slightly below zero,
                    // which the next steps make up.
                    emitAccumulator_ -= static_cast<float>(n);
                    for (int i = 0; i < n; ++i) EmitOne(nullptr);
                    if (burstsFired_.size() != emission_.bursts.size()) burstsFired_.assign(emission_.bursts.size(), 0);
                    for (std::size_t b = 0; b < emission_.bursts.size(); ++b) {
                        const ParticleBurst& burst = emission_.bursts[b];
                        const float interval = std::max(burst.repeatInterval, 0.0001f);
                        // A long step can cover several cycles: burst time 0.5, interval 0.25 and
                        // time_ 1.0 fire three. A cycleCount of 0 or less repeats without limit,
                        // and the floor on interval lets the loop end.
                        while ((burst.cycleCount <= 0 || burstsFired_[b] < burst.cycleCount) &&
                               time_ >= burst.time + static_cast<float>(burstsFired_[b]) * interval) {
                            for (int i = 0; i < burst.count; ++i) EmitOne(nullptr);
                            ++burstsFired_[b];
                        }
                    }
                }
                if (time_ >= duration - 1e-6f) {
                    if (main_.loop) {
                        time_ = 0.0f;
                        std::fill(burstsFired_.begin(), burstsFired_.end(), 0);
                    } else {
                        // playing_ stays true until the last particle dies, and the stop action
                        // waits for that too.
                        emitting_ = false;
                        pendingStopAction_ = true;
                    }
                }
            }
        }
        if (emission_.enabled && emission_.rateOverDistance.constant() != 0 && transform()) {
            const Vector3 now = transform()->position();
            // The first step just records the position. Later, at 2 per unit, a move of 0.75 adds
            // 1.5: one particle now, 0.5 carried.
            if (hasLastPosition_) {
                distanceAccumulator_ += Vector3::Distance(now, lastPosition_) * emission_.rateOverDistance.Evaluate(0, 1);
                const int n = static_cast<int>(distanceAccumulator_);
                distanceAccumulator_ -= static_cast<float>(n);
                for (int i = 0; i < n; ++i) EmitOne(nullptr);
            }
            lastPosition_ = now;
            hasLastPosition_ = true;
        }
    }
    SetCount(particles_.size());
    // SetCount() raises stamp_ only when the number changes, but particles that moved need it too.
    ++stamp_;

    if (!emitting_ && particles_.empty()) {
        playing_ = false;
        // The flag is cleared before the action, so it runs once, and a handler that calls Play()
        // starts a run that nothing below undoes.
        if (pendingStopAction_) {
            pendingStopAction_ = false;
            GameObject* go = gameObject();
            switch (main_.stopAction) {
                case ParticleSystemStopAction::None: break;
                case ParticleSystemStopAction::Disable:
                    if (go) go->SetActive(false);
                    break;
                case ParticleSystemStopAction::Destroy:
                    if (go) Object::Destroy(go);
                    break;
                case ParticleSystemStopAction::Callback:
                    if (go) go->SendMessage("OnParticleSystemStopped");
                    break;
            }
        }
    }
}

void ParticleSystem::EngineStep(float scaledDelta, float unscaledDelta) {
    if (paused_) return;
    // The pending flag keeps a cleared system stepping long enough to run its stop action.
    if (!playing_ && particles_.empty() && !pendingStopAction_) return;
    const float dt = (main_.useUnscaledTime ? unscaledDelta : scaledDelta) * main_.simulationSpeed;
    Advance(dt);
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> in, int size) {
    // A negative size takes the whole span. The cap comes before dead entries are dropped, so
    // those use up places.
    std::size_t n = size < 0 ? in.size() : std::min(in.size(), static_cast<std::size_t>(size));
    n = std::min(n, static_cast<std::size_t>(std::max(main_.maxParticles, 0)));
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
    // Particles with no life left are dropped at once: a set list never brings back a dead particle.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.remainingLifetime <= 0; }),
                     particles_.end());
    SetCount(particles_.size());
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    float size = p.startSize;
    if (sizeOverLifetime_.enabled) size *= sizeOverLifetime_.size.Evaluate(p.normalizedAge(), ParticleRandom(p.randomSeed, 3));
    return size;
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    Color c = p.startColor;
    if (colorOverLifetime_.enabled) c = c * colorOverLifetime_.color.Evaluate(p.normalizedAge(), ParticleRandom(p.randomSeed, 4));
    return c;
}

Bounds ParticleSystem::localBounds() const {
    const bool local = main_.simulationSpace == ParticleSystemSimulationSpace::Local && transform();
    const Vector3 origin = transform() ? transform()->position() : Vector3::zero;
    if (particles_.empty()) return Bounds(origin, Vector3::zero);
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Vector3 lo(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity), hi = -lo;
    float biggest = 0;
    for (const Particle& p : particles_) {
        // The box is built in world space for both simulation spaces.
        const Vector3 w = local ? m.MultiplyPoint3x4(p.position) : p.position;
        lo = Vector3::Min(lo, w);
        hi = Vector3::Max(hi, w);
        biggest = std::max(biggest, std::abs(CurrentSize(p)));
    }
    const Vector3 s = transform()->lossyScale();
    Bounds b;
    b.SetMinMax(lo, hi);
    // The loop sees centres only, so the box is padded for the billboards: a largest size of 0.5
    // under scale (1, 2, 3) gives 0.5 * 2 = 1.
    b.Expand(biggest * (std::abs(s.x) + std::abs(s.y) + std::abs(s.z)) / 3.0f);
    return b;
}

void ParticleSystem::CollectDraws(Detail::DrawCollector& out, const Detail::CameraView& view) {
    if (particles_.empty()) return;
    const bool local = main_.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4& m = localToWorld();
    std::vector<std::size_t> order(particles_.size());
    // Sorting indices leaves particles_ in its own order and lets each world position be computed
    // once.
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<Vector3> world(particles_.size());
    for (std::size_t i = 0; i < particles_.size(); ++i)
        world[i] = local ? m.MultiplyPoint3x4(particles_[i].position) : particles_[i].position;
    if (renderer_.sortByDistance) {
        // Farthest first, so that nearer particles blend over those behind. The stable sort keeps
        // equal distances in list order.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return (world[a] - view.position).sqrMagnitude() > (world[b] - view.position).sqrMagnitude();
        });
    }
    Vector3 right = view.right, up = view.up;
    if (renderer_.renderMode == ParticleSystemRenderMode::HorizontalBillboard) {
        right = Vector3::right;
        up = Vector3::forward;
    } else if (renderer_.renderMode == ParticleSystemRenderMode::VerticalBillboard) {
        up = Vector3::up;
        right = Vector3::Cross(Vector3::up, view.forward).normalized();
        // Looking straight up or down makes the two vectors parallel and their cross product
        // vanish, so a fixed axis stands in.
        if (right.sqrMagnitude() < 1e-6f) right = Vector3::right;
    }
    // The system's own scale (its mean over the axes) scales its particles; effects grow areas this way.
    const Vector3 s = transform()->lossyScale();
    const float scale = (std::abs(s.x) + std::abs(s.y) + std::abs(s.z)) / 3.0f;
    // Both marks must be taken before the first billboard is appended, as EndDynamic() is given
    // them as the start of this system's geometry.
    const std::uint32_t firstVertex = out.BeginDynamic();
    const std::uint32_t firstIndex = out.indexMark();
    for (std::size_t i : order) {
        const Particle& p = particles_[i];
        Detail::AppendBillboard(world[i], CurrentSize(p) * scale, p.rotation, right, up, Color32(CurrentColor(p)),
                                        out.vertices(), out.indices());
    }
    out.EndDynamic(firstVertex, firstIndex, *MaterialAt(0), Vector3::Distance(view.position, bounds().center()),
                   sortingOrder());
}

void ParticleSystem::OnEngineEnable() {
    Renderer::OnEngineEnable();
    Detail::RenderSystem::Get().AddParticleSystem(this);
    if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnEngineDisable() {
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    // Stop() sets this flag on a running system; left set, the stop action could run after the
    // next enable.
    pendingStopAction_ = false;
    if (auto* system = Detail::RenderSystem::Find()) system->RemoveParticleSystem(this);
    Renderer::OnEngineDisable();
}

void ParticleSystem::OnEngineDestroy() {
    particles_.clear();
    SetCount(0);
    if (auto* system = Detail::RenderSystem::Find()) system->RemoveParticleSystem(this);
    Renderer::OnEngineDestroy();
}

}  // namespace Engine
