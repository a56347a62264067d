#pragma once
// Object pools keyed by template name. Everything spawned and removed during play is taken from and given back
// to a pool instead of being created and destroyed: taking activates a copy, returning deactivates it and parks
// it under the pool's container. A pool pre-creates copies on its first request, hands out the copy returned
// last, makes one at once when it runs dry, and refills emptied pools one copy per 0.6 s refill tick, up to a
// maximum per pool.
#include "game/foundation/IInitable.h"
#include "game/foundation/PoolEventProcessor.h"
#include "game/foundation/SlowUpdateProc.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Game::GlobalComponent {

class PoolManager : public Engine::Behaviour {
    ENGINE_COMPONENT(PoolManager)
public:
    class PoolConfig {
    public:
        Engine::Ref<Engine::GameObject> Prefab;
        int InitialCount = 2;
        int MaximumCount = 100;
        // The run-time types of the template's IInitable components, in component order, each once.
        std::vector<std::type_index> InitableComponents;
        Engine::Ref<Engine::GameObject> wrapper;
        int itemsInUse = 0;

        Engine::GameObject* Wrapper() const { return wrapper.Get(); }
        int ItemsInUse() const { return itemsInUse; }
    };

    class PoolFillRequest {
    public:
        std::string poolName;  // names the pool's vacant list and config
        int ToFillCount = 0;
    };

    // Set by the zone missions while a mission runs; cleared when a manager is created.
    static inline bool missionInProgress = false;

    bool IsDebug = false;
    std::vector<Engine::Ref<Engine::GameObject>> DebugArray;
    int TotalItemsCount = 0;
    int ItemInUseCount = 0;

    PoolManager() = default;
    // A copy keeps the editor settings only: pools, copies and queues belong to the original.
    PoolManager(const PoolManager& other) : Engine::Behaviour(other), IsDebug(other.IsDebug) {}

    // The scene's manager; raises "PoolManager is not initialized" when there is none.
    static PoolManager& Instance();
    // The scene's manager or null.
    static PoolManager* TryInstance();

    // Sets up the template's pool with 2 copies (unless it exists), then takes a copy at the pose.
    Engine::GameObject* GetFromPool(Engine::GameObject* prefab, const Engine::Vector3& position = Engine::Vector3(),
                                    const Engine::Quaternion& rotation = Engine::Quaternion::identity);
    // The same with a component of the template; answers the copy's component of type T.
    template <typename T>
        requires(!std::is_same_v<T, Engine::GameObject>)
    T* GetFromPool(T* prefab, const Engine::Vector3& position = Engine::Vector3(),
                   const Engine::Quaternion& rotation = Engine::Quaternion::identity) {
        if (!prefab) return nullptr;
        Engine::GameObject* taken = GetFromPool(prefab->gameObject(), position, rotation);
        return taken ? taken->GetComponent<T>() : nullptr;
    }
    // The template's component of type T is the template.
    template <typename T>
    T* GetFromPool(Engine::GameObject* prefab, const Engine::Vector3& position = Engine::Vector3(),
                   const Engine::Quaternion& rotation = Engine::Quaternion::identity) {
        if (!prefab) return nullptr;
        T* component = prefab->GetComponent<T>();
        return component ? GetFromPool<T>(component, position, rotation) : nullptr;
    }
    // As GetFromPool, but a new pool pre-creates 10 copies.
    Engine::GameObject* GetFromPoolX(Engine::GameObject* prefab, const Engine::Vector3& position = Engine::Vector3(),
                                     const Engine::Quaternion& rotation = Engine::Quaternion::identity);
    // Takes from an existing pool; null when no pool has that name or the pool is empty and cannot grow.
    Engine::GameObject* GetFromPoolNotInitable(std::string_view poolName,
                                               const Engine::Vector3& position = Engine::Vector3(),
                                               const Engine::Quaternion& rotation = Engine::Quaternion::identity);
    template <typename T>
    T* GetFromPoolNotInitable(std::string_view poolName, const Engine::Vector3& position = Engine::Vector3(),
                              const Engine::Quaternion& rotation = Engine::Quaternion::identity) {
        Engine::GameObject* taken = GetFromPoolNotInitable(poolName, position, rotation);
        return taken ? taken->GetComponent<T>() : nullptr;
    }

    // Sets up the template's pool unless one of that name exists (the first caller's count wins). A copy
    // ("(Clone)" in its name) raises "Prefab based objects are only allowed".
    void InitPoolingPrefab(Engine::GameObject* prefab, int initialCount = 2);
    void InitPoolingPrefab(Engine::Component* prefab, int initialCount = 2) {
        InitPoolingPrefab(prefab ? prefab->gameObject() : nullptr, initialCount);
    }

    // Gives an object back: true when it was in use and is parked now. During a zone mission an unforced
    // return of a mission enemy only checks its distance; rampage enemies are never taken back. For an object
    // not in use: whether it lies under the manager.
    bool ReturnToPool(Engine::GameObject* pooled, bool forceDieBool = false);
    bool ReturnToPool(Engine::Component* pooled) { return ReturnToPool(pooled ? pooled->gameObject() : nullptr, false); }
    // Returns the object after `timeDelay` seconds of game time; false (and nothing) when it is not in use or
    // the manager's object is inactive. A delayed return belongs to the take it was asked for: when the object
    // came back and was taken again meanwhile, the new user keeps it.
    bool ReturnToPoolWithDelay(Engine::GameObject* pooled, float timeDelay);
    bool ReturnToPoolWithDelay(Engine::Component* pooled, float timeDelay) {
        return ReturnToPoolWithDelay(pooled ? pooled->gameObject() : nullptr, timeDelay);
    }
    // Returns the object after the end of two frames (the same take only, as above); answers false at once.
    bool ReturnToPool2(Engine::GameObject* pooled);

    // Registers a one-shot callback run just before the object next returns; false when it is not in use.
    bool AddBeforeReturnEvent(Engine::GameObject* pooled, PoolEventProcessor::PoolEvent callback);
    bool AddBeforeReturnEvent(Engine::Component* pooled, PoolEventProcessor::PoolEvent callback) {
        return AddBeforeReturnEvent(pooled ? pooled->gameObject() : nullptr, std::move(callback));
    }

    // The template of a taken object; null for null or an object not in use.
    Engine::GameObject* PrefabOf(Engine::GameObject* pooled) const;

    // Writes the T of each taken object, in taking order, until `out` is full; answers the number written.
    template <typename T>
    int GetItemInUse(std::span<T*> out) const {
        std::size_t written = 0;
        for (const auto& ref : activeItems_) {
            if (written == out.size()) break;
            Engine::GameObject* go = ref.Get();
            if (!go) continue;
            if (T* component = go->GetComponent<T>()) out[written++] = component;
        }
        return static_cast<int>(written);
    }
    template <typename T>
    int GetItemInUse(std::vector<T*>& out) const {
        return GetItemInUse(std::span<T*>(out.data(), out.size()));
    }

    // Inspection, for tests and the debug report.
    bool IsInUse(const Engine::GameObject* go) const;
    int VacantCount(std::string_view poolName) const;
    const PoolConfig* ConfigOf(std::string_view poolName) const;
    std::size_t FillRequestCount() const { return fillRequests_.size(); }
    const std::deque<PoolFillRequest>& fillRequests() const { return fillRequests_; }

    // The two countdowns, ticked every physics step.
    void AutoFillSlowUpdate();
    void DebugSlowUpdate();

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    struct Pool {
        std::string name;
        PoolConfig config;
        std::vector<Engine::Ref<Engine::GameObject>> vacant;  // the last one is handed out next
    };
    // What the manager knows of a taken object, kept by the object's slot index: no allocation per take.
    struct InUse {
        std::uint32_t generation = 0;
        Pool* pool = nullptr;  // null: not in use
        float takenAt = 0.0f;
        std::uint64_t take = 0;  // which take of the object this is
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    Pool* FindPool(std::string_view name);
    const Pool* FindPool(std::string_view name) const;
    InUse* FindInUse(const Engine::GameObject* go);
    const InUse* FindInUse(const Engine::GameObject* go) const;
    Engine::GameObject* TakeOrCreate(Engine::GameObject* prefab, int initialCount, const Engine::Vector3& position,
                                     const Engine::Quaternion& rotation);
    Engine::GameObject* Take(Pool& pool, const Engine::Vector3& position, const Engine::Quaternion& rotation);
    // One copy when the pool may grow; the maximum-count warning when its copies in use reach the maximum.
    bool GrowByOne(Pool& pool);
    Engine::GameObject* CreateCopy(Pool& pool);
    void CallInitables(Engine::GameObject* go, const PoolConfig& config, bool init);
    // The take the object is in now; 0 when it is not in use.
    std::uint64_t CurrentTake(const Engine::GameObject* go) const;
    Engine::Routine ReturnAfter(Engine::Ref<Engine::GameObject> pooled, std::uint64_t take, float delay);
    Engine::Routine ReturnAfterTwoFrames(Engine::Ref<Engine::GameObject> pooled, std::uint64_t take);

    std::unordered_map<std::string, std::unique_ptr<Pool>, NameHash, std::equal_to<>> pools_;
    std::unordered_map<Engine::ObjectId, Pool*> poolsByPrefab_;  // the fast way from a template to its pool
    std::vector<InUse> itemsInUse_;                               // by object slot index
    std::vector<Engine::Ref<Engine::GameObject>> activeItems_;
    std::deque<PoolFillRequest> fillRequests_;
    PoolEventProcessor eventProcessor_;
    SlowUpdateProc slowUpdateProc_;
    SlowUpdateProc autoFillUpdateProc_;
    bool registered_ = false;
    std::uint64_t nextTake_ = 1;
};

}  // namespace Game::GlobalComponent
