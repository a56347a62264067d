#pragma once
// A program written straight on Bullet that does what the engine's physics step does for a city of one static
// triangle mesh and a crowd of small bodies (the same shapes, masses, surfaces, damping, sleeping and spin cap),
// so a benchmark can run it beside the engine and give the engine's cost as a ratio. Nothing of the engine here.
#include <memory>
#include <vector>

namespace Peers {

enum class RawShape { Box, Sphere, Capsule };

class RawBulletCity {
public:
    // The city mesh: xyz triples and index triples.
    RawBulletCity(const std::vector<float>& xyz, const std::vector<int>& indices);
    ~RawBulletCity();
    RawBulletCity(const RawBulletCity&) = delete;
    RawBulletCity& operator=(const RawBulletCity&) = delete;

    // A box of 1 x 0.8 x 1.5 m, a ball of 0.4 m or a capsule of 0.5 x 1.8 m, as the benchmark's bodies are.
    void AddBody(RawShape shape, float mass, float x, float y, float z);
    // Puts body i at a point with a velocity, awake.
    void Drop(int i, float x, float y, float z, float vx, float vy, float vz);
    void Step(float dt);
    int awakeCount() const;

private:
    struct World;
    std::unique_ptr<World> world_;
};

}  // namespace Peers
