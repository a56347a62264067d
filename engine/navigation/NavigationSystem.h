#pragma once
// The navigation module's engine system. It owns the navigation world of the running scenes and, once per
// frame right after Update (so agents stand at their new places before animation and LateUpdate read them):
//   1. keeps the build sources in step with the static colliders (a collider without a rigid body, not a
//      trigger, on a layer of sourceLayerMask; kinematic bodies are left out: they move, and carve with a
//      NavMeshObstacle when they must) and rebuilds the tiles that changed;
//   2. hands moved or switched carving obstacles to the tile cache;
//   3. moves the agents: an agent whose transform was moved by someone else (root motion, physics, game
//      code) first follows it; then the simulation steps, and agents with updatePosition get their new
//      position (updateRotation: their heading).
// Colliders are collected at scene load and unload and on MarkSourcesDirty; collected ones (switched off ones
// too) are watched every frame for moves, switching on and off, and removal. Shape edits of a static
// collider and colliders created later are picked up at the next collection.
//
// A scene being loaded in steps can have its mesh built before it wakes: PrepareSceneLoad collects its
// colliders as they will be once awake, beside those of the loaded scenes, and builds the tiles on a job
// worker (the tiles themselves in parallel) while frames go on. Until that build is done the system leaves
// its agents and obstacles alone, and anything that reaches the world (queries, agents, registrations)
// waits for it. Once the scene wakes, the collection finds the same sources and builds nothing.
#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/jobs/JobHandle.h"
#include "engine/navigation/NavMeshWorld.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;
class CollisionMesh;
class NavMeshAgent;
class NavMeshObstacle;

class NavigationSystem final : public EngineSystem {
public:
    NavigationSystem();
    ~NavigationSystem() override;

    // The running system (created on first use) / null when there is none.
    static NavigationSystem& Get();
    static NavigationSystem* Find();

    int order() const override { return 100; }
    void AfterUpdate() override;
    void Reset() override;

    // Waits for a build running on a worker first.
    NavMeshWorld& world();

    // Collect the static colliders again before the next query or frame.
    void MarkSourcesDirty() { sourcesDirty_ = true; }
    // Collects and builds now when anything is pending (every query does this first).
    void EnsureBuilt();
    int sourceLayerMask() const { return sourceLayerMask_; }
    void SetSourceLayerMask(int mask);
    // Tiles re-carved per agent type and frame (the rest waits for later frames).
    int carvingTilesPerFrame() const { return carvingTilesPerFrame_; }
    void SetCarvingTilesPerFrame(int tiles) { carvingTilesPerFrame_ = tiles < 1 ? 1 : tiles; }
    int buildCount() const { return buildCount_; }
    // For a load step of `loading` (a scene built in steps, not awake yet): the first call collects the
    // sources and starts the build on a job worker; true once the mesh is built (at once when nothing
    // changed). Later calls only look whether the build is done.
    bool PrepareSceneLoad(Scene loading);
    // A build started by PrepareSceneLoad is still running.
    bool isBuilding() const { return building_; }
    const NavMeshBuildReport& lastBuildReport() const { return lastBuild_; }

    // Live components register themselves.
    void AddAgent(NavMeshAgent* agent);
    void RemoveAgent(NavMeshAgent* agent);
    void AddObstacle(NavMeshObstacle* obstacle);
    void RemoveObstacle(NavMeshObstacle* obstacle);

private:
    struct Tracked {
        Ref<Component> component;
        std::uint64_t key = 0;
        std::uint64_t change = 0;  // transform change count when last looked at
        bool active = false;
        bool inMesh = false;
    };

    void CollectSources();
    void PollSources();
    bool IsLive(const Component& c) const;
    bool SourceOf(Component& c, NavMeshBuildSource& out);
    void FinishBackgroundBuild();
    bool MayBecomeSource(Component& c) const;
    void UpdateObstacles(float dt);
    void UpdateAgents(float dt);

    NavMeshWorld world_;
    bool sourcesDirty_ = true;
    int sourceLayerMask_ = -1;
    int carvingTilesPerFrame_ = 64;
    int buildCount_ = 0;
    NavMeshBuildReport lastBuild_;
    // The scene a prepared build was made for, while it is still loading: its sleeping colliders count.
    Scene loadingScene_;
    bool building_ = false;
    JobHandle buildJob_;
    NavMeshBuildReport backgroundReport_;  // written by the worker, read once the job is done
    std::vector<Tracked> tracked_;
    std::unordered_map<const CollisionMesh*, std::pair<std::shared_ptr<const CollisionMesh>,
                                                       std::shared_ptr<const NavMeshSourceMesh>>>
        meshCache_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
    Subscription loadedSub_;
    Subscription unloadedSub_;
};

}  // namespace Engine
