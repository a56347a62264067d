/*
 * Builds particle clouds from mesh vertices and animates them by copying a system's particles,
 * changing the copy and handing it back with SetParticles. ParticleMeshAnimator makes two clouds
 * from one template in Start, and its Update pulls the visible one toward the invisible one.
 * VertexParticleGenerator emits one particle for each vertex in Start and lifts them all in
 * Update. In both classes a flag set by Start tells Update whether there is anything to do.
 */
#include "game/interface/hud/ParticleMeshAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <cmath>
#include <span>

namespace Game::UI {

namespace {
// An empty mesh counts as a missing one, which keeps the modulo by the vertex count in Cloud from
// dividing by zero. The pointer refers to the mesh's own list.
const std::vector<Engine::Vector3>* VerticesOf(const Engine::MeshFilter* filter) {
    if (!filter || !filter->sharedMesh() || filter->sharedMesh()->vertices().empty()) return nullptr;
    return &filter->sharedMesh()->vertices();
}
Engine::Color32 White(float alpha) {
    // Clamped before scaling, so the byte cannot wrap: 0.5 gives 127.5, rounded to 128.
    return Engine::Color32(255, 255, 255, static_cast<std::uint8_t>(std::lround(Engine::Mathf::Clamp01(alpha) * 255.0f)));
}
}  // namespace

void ParticleMeshAnimator::Start() {
    const auto* from = VerticesOf(startMesh.Get());
    const auto* to = VerticesOf(endMesh.Get());
    if (!from || !to || !particleSystemPrefab.Get()) {
        Engine::Log::Error("{}: the mesh morph needs a start mesh, an end mesh and a particle system template", gameObject()->name());
        done_ = true;
        return;
    }
    startVertices = *from;
    endVertices = *to;
    startParticleSystem = Cloud(startVertices, 1.0f);
    // Invisible: it only holds where the particles go.
    endParticleSystem = Cloud(endVertices, 0.0f);
    done_ = !startParticleSystem.Get() || !endParticleSystem.Get();
}

Engine::ParticleSystem* ParticleMeshAnimator::Cloud(const std::vector<Engine::Vector3>& vertices, float alpha) {
    Engine::GameObject* copy =
        Engine::Object::Instantiate(particleSystemPrefab->gameObject(), transform()->position(), transform()->rotation());
    auto* system = copy ? copy->GetComponent<Engine::ParticleSystem>() : nullptr;
    if (!system) return nullptr;
    // Emitting comes first, because only existing particles can be placed; the loop then runs over
    // what the system really holds, not over numParticles.
    system->Emit(numParticles);
    std::vector<Engine::ParticleSystem::Particle> cloud(system->particles());
    for (std::size_t i = 0; i < cloud.size(); ++i) {
        // Vertices are reused in turn when particles outnumber them: with 150 vertices, particle
        // 150 takes vertex 0 and particle 399 takes vertex 99. With fewer particles than vertices,
        // the last vertices get none.
        cloud[i].position = vertices[i % vertices.size()];
        cloud[i].startColor = White(alpha);
    }
    system->SetParticles(std::span<const Engine::ParticleSystem::Particle>(cloud));
    return system;
}

void ParticleMeshAnimator::Update() {
    if (done_) return;
    Engine::ParticleSystem* from = startParticleSystem.Get();
    Engine::ParticleSystem* to = endParticleSystem.Get();
    if (!from || !to) {
        done_ = true;
        return;
    }
    const float T = animationTime;
    // Written as a negation so that a NaN time stops here too, as zero and negative times do,
    // before the division.
    if (!(T > 0.0f)) {
        done_ = true;
        return;
    }
    const float t = std::fmod(Engine::Time::time(), 2.0f * T);
    // A triangle wave with period 2T: for T = 2, t = 0, 1, 2, 3 gives p = 0, 0.5, 1, 0.5. It runs
    // on the global clock, so the first frame may fall anywhere on the wave.
    const float p = Engine::Mathf::Clamp01((T - std::abs(t - T)) / T);
    std::vector<Engine::ParticleSystem::Particle> cloud(from->particles());
    const auto& targets = to->particles();
    for (std::size_t i = 0; i < cloud.size() && i < targets.size(); ++i) {
        // Each step starts from the particle's current place, so steps add up: two frames at p =
        // 0.5 cover 0.75 of the way. The alpha follows p alone.
        cloud[i].position = Engine::Vector3::Lerp(cloud[i].position, targets[i].position, p);
        cloud[i].startColor = White(1.0f - p);
    }
    from->SetParticles(std::span<const Engine::ParticleSystem::Particle>(cloud));
    if (p >= 1.0f) {
        Engine::Object::Destroy(from->gameObject());
        done_ = true;
    }
}

void VertexParticleGenerator::Start() {
    Engine::MeshFilter* filter = meshFilter.Get();
    Engine::ParticleSystem* system = particleSystemG.Get();
    const auto* vertices = VerticesOf(filter);
    if (!vertices || !system) {
        Engine::Log::Error("{}: the vertex cloud needs a mesh and a particle system", gameObject()->name());
        return;
    }
    particleCount = static_cast<int>(vertices->size());
    // Set before emitting, so that the system has room for a particle on each vertex.
    system->main().maxParticles = particleCount;
    system->Play();
    for (const Engine::Vector3& v : *vertices) {
        Engine::ParticleSystem::EmitParams one;
        // Mesh coordinates become world ones here, once; moving the mesh later does not move the
        // cloud.
        one.position = filter->transform()->TransformPoint(v);
        one.velocity = Engine::Vector3::zero;
        one.startSize = size;
        one.startLifetime = 100.0f;
        one.startColor = Engine::Color32(255, 255, 255, 255);
        system->Emit(one, 1);
    }
    system->main().loop = true;
    system->Play();
    particles = system->particles();
    Engine::Log::Info("{}", particles.size());
    // Set last, so Update stays idle after the early return above.
    ready_ = true;
}

void VertexParticleGenerator::Update() {
    Engine::ParticleSystem* system = particleSystemG.Get();
    if (!ready_ || !system) return;
    // Read afresh each frame, so the write below does not put back last frame's state.
    particles = system->particles();
    // One unit per second: a frame of 0.02 s lifts each particle by 0.02.
    const Engine::Vector3 rise = Engine::Vector3::up * Engine::Time::deltaTime();
    for (auto& p : particles) p.position += rise;
    system->SetParticles(std::span<const Engine::ParticleSystem::Particle>(particles));
}

}  // namespace Game::UI
