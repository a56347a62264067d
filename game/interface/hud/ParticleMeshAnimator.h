#pragma once
// Particle clouds on meshes: a cloud that morphs from one mesh's shape toward another's while it fades, on a
// triangle wave, until it reaches the end shape once; and one particle on every vertex of a mesh, drifting
// upward. Without a mesh or particle system they say so once and do nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace Engine {
class MeshFilter;
}

namespace Game::UI {

class ParticleMeshAnimator : public Engine::Behaviour {
    ENGINE_COMPONENT(ParticleMeshAnimator)
public:
    Engine::Ref<Engine::MeshFilter> startMesh;
    Engine::Ref<Engine::MeshFilter> endMesh;
    Engine::Ref<Engine::ParticleSystem> particleSystemPrefab;
    int numParticles = 400;
    float animationTime = 2.0f;
    Engine::Ref<Engine::ParticleSystem> startParticleSystem;
    Engine::Ref<Engine::ParticleSystem> endParticleSystem;
    std::vector<Engine::Vector3> startVertices;
    std::vector<Engine::Vector3> endVertices;

    void Start() override;
    void Update() override;

private:
    Engine::ParticleSystem* Cloud(const std::vector<Engine::Vector3>& vertices, float alpha);
    bool done_ = false;
};

class VertexParticleGenerator : public Engine::Behaviour {
    ENGINE_COMPONENT(VertexParticleGenerator)
public:
    Engine::Ref<Engine::MeshFilter> meshFilter;
    Engine::Ref<Engine::ParticleSystem> particleSystemG;
    int particleCount = 0;
    float size = 1.0f;
    std::vector<Engine::ParticleSystem::Particle> particles;

    void Start() override;
    void Update() override;

private:
    bool ready_ = false;
};

}  // namespace Game::UI
