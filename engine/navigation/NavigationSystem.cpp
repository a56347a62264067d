#include "engine/navigation/NavigationSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/jobs/BackgroundTask.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshModifierVolume.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/detail/NavRegistrations.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Engine {

namespace {

std::uint64_t KeyOf(const Component& c) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.GetInstanceID()));
}

// Switched on, on an object whose own switch and every parent's are on: live once its scene wakes.
bool LiveOnceAwake(const Component& c) {
    if (const auto* collider = dynamic_cast<const Collider*>(&c); collider && !collider->enabled()) return false;
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(&c); behaviour && !behaviour->enabled()) return false;
    for (const Transform* t = c.transform(); t; t = t->parent())
        if (!t->gameObject()->activeSelf()) return false;
    return true;
}

bool MovesByItself(const Component& c) {
    for (const Transform* t = c.transform(); t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (go->GetComponent<NavMeshAgent>() || go->GetComponent<NavMeshObstacle>()) return true;
    }
    return false;
}

}  // namespace

NavigationSystem::NavigationSystem() {
    Detail::ApplyRegistrations(world_);
    loadedSub_ = SceneManager::sceneLoaded += [this](Scene scene, LoadSceneMode) {
        sourcesDirty_ = true;
        if (scene == loadingScene_) loadingScene_ = Scene();
    };
    unloadedSub_ = SceneManager::sceneUnloaded += [this](Scene) { sourcesDirty_ = true; };
}

NavigationSystem::~NavigationSystem() {
    if (building_) FinishBackgroundBuild();
    SceneManager::sceneLoaded.Remove(loadedSub_);
    SceneManager::sceneUnloaded.Remove(unloadedSub_);
}

NavMeshWorld& NavigationSystem::world() {
    if (building_) FinishBackgroundBuild();
    return world_;
}

void NavigationSystem::FinishBackgroundBuild() {
    try {
        buildJob_.Complete();
        lastBuild_ = backgroundReport_;
    } catch (const std::exception& e) {
        Log::Error("navigation mesh build failed: {}", e.what());
        lastBuild_ = NavMeshBuildReport{};
        lastBuild_.ok = false;
    }
    building_ = false;
    ++buildCount_;
    world_.UpdateAgents(0.0f);
}

bool NavigationSystem::PrepareSceneLoad(Scene loading) {
    if (building_) {
        if (!buildJob_.IsCompleted()) return false;
        FinishBackgroundBuild();
        return true;
    }
    loadingScene_ = loading;
    CollectSources();
    if (!world_.NeedsBuild()) return true;
    building_ = true;
    buildJob_ = BackgroundTask::Run([this] { backgroundReport_ = world_.Build(); });
    return false;
}

bool NavigationSystem::IsLive(const Component& c) const {
    if (c.isEngineActive()) return true;
    return loadingScene_ != Scene() && c.gameObject()->scene() == loadingScene_ && LiveOnceAwake(c);
}

NavigationSystem& NavigationSystem::Get() { return Runtime::GetOrCreateSystem<NavigationSystem>(); }
NavigationSystem* NavigationSystem::Find() { return Runtime::FindSystem<NavigationSystem>(); }

void NavigationSystem::SetSourceLayerMask(int mask) {
    if (mask == sourceLayerMask_) return;
    sourceLayerMask_ = mask;
    sourcesDirty_ = true;
}

void NavigationSystem::Reset() {
    if (building_) FinishBackgroundBuild();
    loadingScene_ = Scene();
    agents_.clear();
    obstacles_.clear();
    tracked_.clear();
    meshCache_.clear();
}

bool NavigationSystem::SourceOf(Component& c, NavMeshBuildSource& out) {
    if (!IsLive(c)) return false;
    const Transform* tr = c.transform();
    if (auto* volume = dynamic_cast<NavMeshModifierVolume*>(&c)) {
        out = NavMeshBuildSource{};
        out.shape = NavMeshBuildSourceShape::ModifierBox;
        out.transform = tr->localToWorldMatrix() * Matrix4x4::Translate(volume->center());
        out.size = volume->size();
        out.area = volume->area();
        return true;
    }
    auto* collider = dynamic_cast<Collider*>(&c);
    if (!collider || collider->isTrigger() || collider->attachedRigidbody()) return false;
    if (((1u << (collider->gameObject()->layer() & 31)) & static_cast<unsigned int>(sourceLayerMask_)) == 0) return false;
    if (MovesByItself(c)) return false;
    // The nearest live modifier on the collider's object or above it.
    const NavMeshModifier* modifier = nullptr;
    for (const Transform* t = c.transform(); t && !modifier; t = t->parent()) {
        for (const NavMeshModifier* m : t->gameObject()->GetComponents<NavMeshModifier>())
            if (IsLive(*m)) {
                modifier = m;
                break;
            }
    }
    if (modifier && modifier->ignoreFromBuild()) return false;
    out = NavMeshBuildSource{};
    out.area = modifier && modifier->overrideArea() ? modifier->area() : 0;
    const Matrix4x4& m = tr->localToWorldMatrix();
    switch (collider->shapeType()) {
        case ColliderShape::Box: {
            const auto& box = static_cast<const BoxCollider&>(*collider);
            out.shape = NavMeshBuildSourceShape::Box;
            out.transform = m * Matrix4x4::Translate(box.center());
            out.size = box.size();
            return true;
        }
        case ColliderShape::Sphere: {
            const auto& sphere = static_cast<const SphereCollider&>(*collider);
            out.shape = NavMeshBuildSourceShape::Sphere;
            out.transform = m * Matrix4x4::Translate(sphere.center());
            out.size = Vector3::one * (2.0f * sphere.radius());
            return true;
        }
        case ColliderShape::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(*collider);
            // Capsule sources stand along local Y; turn Y onto the collider's axis.
            Quaternion axis = Quaternion::identity;
            if (capsule.direction() == 0) axis = Quaternion::Euler(0, 0, 90);
            if (capsule.direction() == 2) axis = Quaternion::Euler(90, 0, 0);
            out.shape = NavMeshBuildSourceShape::Capsule;
            out.transform = m * Matrix4x4::TRS(capsule.center(), axis, Vector3::one);
            out.size = {2.0f * capsule.radius(), capsule.height(), 2.0f * capsule.radius()};
            return true;
        }
        case ColliderShape::Mesh: {
            const auto& mc = static_cast<const MeshCollider&>(*collider);
            const auto& mesh = mc.sharedMesh();
            if (!mesh) return false;
            auto& entry = meshCache_[mesh.get()];
            if (!entry.second) {
                auto copy = std::make_shared<NavMeshSourceMesh>();
                copy->vertices = mesh->vertices();
                copy->indices.assign(mesh->indices().begin(), mesh->indices().end());
                entry = {mesh, std::move(copy)};
            }
            out.shape = NavMeshBuildSourceShape::Mesh;
            out.transform = m;
            out.sourceMesh = entry.second;
            return true;
        }
        case ColliderShape::Wheel:
            return false;
    }
    return false;
}

bool NavigationSystem::MayBecomeSource(Component& c) const {
    if (dynamic_cast<NavMeshModifierVolume*>(&c)) return true;
    auto* collider = dynamic_cast<Collider*>(&c);
    if (!collider || collider->isTrigger() || collider->shapeType() == ColliderShape::Wheel) return false;
    // A body above it (switched off or not) makes it move.
    return !collider->GetComponentInParent<RigidBody>(true);
}

void NavigationSystem::CollectSources() {
    sourcesDirty_ = false;
    std::unordered_set<std::uint64_t> inMesh;
    std::unordered_set<const CollisionMesh*> usedMeshes;
    std::vector<Tracked> tracked;
    // Inactive ones are watched too: switching a part of the world on brings its colliders back.
    auto take = [&](Component* c) {
        if (!MayBecomeSource(*c)) return;
        Tracked t{Ref<Component>(c), KeyOf(*c), c->transform()->changeCount(), c->isEngineActive(), false};
        NavMeshBuildSource s;
        if (SourceOf(*c, s)) {
            world_.SetSource(t.key, s);
            inMesh.insert(t.key);
            t.inMesh = true;
            if (auto* mc = dynamic_cast<MeshCollider*>(c); mc && mc->sharedMesh()) usedMeshes.insert(mc->sharedMesh().get());
        }
        tracked.push_back(std::move(t));
    };
    for (Collider* c : FindObjectsOfType<Collider>(true)) take(c);
    for (NavMeshModifierVolume* v : FindObjectsOfType<NavMeshModifierVolume>(true)) take(v);
    // A scene still loading is in no loaded scene's list.
    if (loadingScene_ != Scene() && !loadingScene_.name().empty()) {
        for (GameObject* root : loadingScene_.GetRootGameObjects()) {
            for (Collider* c : root->GetComponentsInChildren<Collider>(true)) take(c);
            for (NavMeshModifierVolume* v : root->GetComponentsInChildren<NavMeshModifierVolume>(true)) take(v);
        }
    }
    for (const Tracked& t : tracked_)
        if (t.inMesh && !inMesh.count(t.key)) world_.RemoveSource(t.key);
    tracked_ = std::move(tracked);
    for (auto it = meshCache_.begin(); it != meshCache_.end();)
        it = usedMeshes.count(it->first) ? std::next(it) : meshCache_.erase(it);
}

void NavigationSystem::PollSources() {
    for (size_t i = 0; i < tracked_.size();) {
        Tracked& t = tracked_[i];
        Component* c = t.component.Get();
        if (!c) {
            if (t.inMesh) world_.RemoveSource(t.key);
            t = std::move(tracked_.back());
            tracked_.pop_back();
            continue;
        }
        ++i;
        const bool active = c->isEngineActive();
        const std::uint64_t change = c->transform()->changeCount();
        if (active == t.active && (!active || change == t.change)) continue;
        t.active = active;
        t.change = change;
        NavMeshBuildSource s;
        if (SourceOf(*c, s)) {
            world_.SetSource(t.key, s);
            t.inMesh = true;
        } else if (t.inMesh) {
            world_.RemoveSource(t.key);
            t.inMesh = false;
        }
    }
}

void NavigationSystem::EnsureBuilt() {
    if (building_) FinishBackgroundBuild();
    if (sourcesDirty_) CollectSources();
    if (!world_.NeedsBuild()) return;
    lastBuild_ = world_.Build();
    ++buildCount_;
    // Agents that were waiting for a mesh stand on it before anyone asks.
    world_.UpdateAgents(0.0f);
}

void NavigationSystem::AfterUpdate() {
    // The world belongs to the worker until its build is done.
    if (building_) {
        if (!buildJob_.IsCompleted()) return;
        FinishBackgroundBuild();
    }
    const float dt = Time::deltaTime();
    if (!sourcesDirty_) PollSources();
    EnsureBuilt();
    UpdateObstacles(dt);
    UpdateAgents(dt);
}

void NavigationSystem::UpdateObstacles(float dt) {
    for (NavMeshObstacle* o : obstacles_) o->Step(world_, dt);
    world_.UpdateCarving(carvingTilesPerFrame_);
}

void NavigationSystem::UpdateAgents(float dt) {
    for (NavMeshAgent* a : agents_) a->PullTransform(world_);
    world_.UpdateAgents(dt);
    for (NavMeshAgent* a : agents_) a->PushTransform(world_, dt);
}

void NavigationSystem::AddAgent(NavMeshAgent* agent) {
    if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void NavigationSystem::RemoveAgent(NavMeshAgent* agent) {
    agents_.erase(std::remove(agents_.begin(), agents_.end(), agent), agents_.end());
}

void NavigationSystem::AddObstacle(NavMeshObstacle* obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), obstacle) == obstacles_.end()) obstacles_.push_back(obstacle);
}

void NavigationSystem::RemoveObstacle(NavMeshObstacle* obstacle) {
    obstacle->Uncarve(world());
    obstacles_.erase(std::remove(obstacles_.begin(), obstacles_.end(), obstacle), obstacles_.end());
}

}  // namespace Engine
