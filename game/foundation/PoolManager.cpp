/*
 * Hands out copies of template objects and takes them back for reuse, with one pool per template
 * name. A take pops a vacant copy, or makes one if the limit allows, records it in a table indexed
 * by object id and runs its Init; a return clears that record, runs DeInit and parks the copy
 * under the pool's wrapper. The record decides whether an object is out, and its take number lets
 * a delayed return recognise that the object has since gone to another user. Refills are queued
 * when a pool runs dry and worked off slowly from FixedUpdate.
 */
#include "game/foundation/PoolManager.h"

#include "game/foundation/GameManager.h"
#include "game/foundation/IPoolReturnGuard.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <typeinfo>

namespace Game::GlobalComponent {

namespace {
Engine::Ref<PoolManager> g_instance;
}  // namespace

PoolManager& PoolManager::Instance() {
    PoolManager* manager = g_instance.Get();
    if (!manager) throw Engine::Error("PoolManager is not initialized");
    return *manager;
}

PoolManager* PoolManager::TryInstance() { return g_instance.Get(); }

void PoolManager::Awake() {
    missionInProgress = false;
    // A second manager does not take over from a live one; one left from an unloaded scene is gone.
    if (!g_instance.Get()) {
        g_instance = this;
        registered_ = true;
    }
    slowUpdateProc_ = SlowUpdateProc([this] { DebugSlowUpdate(); }, 10.0f);
    autoFillUpdateProc_ = SlowUpdateProc([this] { AutoFillSlowUpdate(); }, 0.6f);
}

void PoolManager::OnDestroy() {
    // Only the manager that registered itself clears the reference, so destroying a surplus one
    // leaves the live one reachable.
    if (registered_ && g_instance == this) g_instance = nullptr;
}

void PoolManager::FixedUpdate() {
    slowUpdateProc_.ProceedOnFixedUpdate();
    autoFillUpdateProc_.ProceedOnFixedUpdate();
}

// ---- pools ------------------------------------------------------------------------------------------------------

PoolManager::Pool* PoolManager::FindPool(std::string_view name) {
    auto it = pools_.find(name);
    return it == pools_.end() ? nullptr : it->second.get();
}

const PoolManager::Pool* PoolManager::FindPool(std::string_view name) const {
    auto it = pools_.find(name);
    return it == pools_.end() ? nullptr : it->second.get();
}

PoolManager::InUse* PoolManager::FindInUse(const Engine::GameObject* go) {
    if (!go) return nullptr;
    const Engine::ObjectId id = go->id();
    if (id.index >= itemsInUse_.size()) return nullptr;
    InUse& entry = itemsInUse_[id.index];
    // Object indexes can be reused, so the generation must match too; otherwise a new object could
    // be mistaken for a destroyed one that held the same slot. A null pool marks a slot whose
    // object is not out.
    return entry.pool && entry.generation == id.generation ? &entry : nullptr;
}

const PoolManager::InUse* PoolManager::FindInUse(const Engine::GameObject* go) const {
    return const_cast<PoolManager*>(this)->FindInUse(go);
}

void PoolManager::InitPoolingPrefab(Engine::GameObject* prefab, int initialCount) {
    Engine::NotNull(prefab, "InitPoolingPrefab of a null template");
    const std::string& name = prefab->name();
    // The first template with a given name owns the pool. A later template of the same name gets
    // no pool of its own and is served copies of the first.
    if (pools_.count(name)) return;
    if (name.find("(Clone)") != std::string::npos) throw Engine::Error("Prefab based objects are only allowed");

    auto pool = std::make_unique<Pool>();
    pool->name = name;
    pool->config.Prefab = prefab;
    pool->config.InitialCount = initialCount;
    // The concrete types are collected once from the template, so that takes and returns can pick
    // the components to call by comparing types. Two components of one type give a single entry,
    // yet both are called later.
    for (Engine::Component* component : prefab->components()) {
        if (!dynamic_cast<IInitable*>(component)) continue;
        std::type_index type(typeid(*component));
        auto& types = pool->config.InitableComponents;
        if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    }
    Engine::GameObject* wrapper = Engine::GameObject::Create(name + "_Pool", transform());
    wrapper->transform()->SetPosition(Engine::Vector3());
    pool->config.wrapper = wrapper;

    // The pool is a separate heap object, so this reference, the by-template pointer and the
    // pointers in the in-use table stay valid when ownership moves into the map.
    Pool& created = *pool;
    poolsByPrefab_[prefab->id()] = &created;
    pools_.emplace(name, std::move(pool));
    for (int i = 0; i < initialCount; ++i) created.vacant.emplace_back(CreateCopy(created));
}

Engine::GameObject* PoolManager::CreateCopy(Pool& pool) {
    Engine::GameObject* prefab = Engine::NotNull(pool.config.Prefab.Get(), "the template of a pool");
    Engine::GameObject* copy =
        Engine::Instantiate(prefab, Engine::Vector3(), prefab->transform()->rotation(), pool.config.wrapper->transform());
    copy->transform()->SetPosition(Engine::Vector3());
    copy->SetActive(false);
    ++TotalItemsCount;
    return copy;
}

bool PoolManager::GrowByOne(Pool& pool) {
    const PoolConfig& config = pool.config;
    // Two limits apply. With a maximum of 10, ten copies in use give a warning and a refusal;
    // seven in use and three vacant also add up to 10, but are refused silently because there is
    // still something to hand out.
    if (config.itemsInUse >= config.MaximumCount) {
        Engine::Log::Warning("PoolManager: pool, named {} exceed maximum object count {}", pool.name,
                             config.MaximumCount);
        return false;
    }
    if (config.itemsInUse + static_cast<int>(pool.vacant.size()) >= config.MaximumCount) return false;
    pool.vacant.emplace_back(CreateCopy(pool));
    return true;
}

void PoolManager::AutoFillSlowUpdate() {
    if (fillRequests_.empty()) return;
    // One call makes at most one copy, for the oldest request, which spreads the cost of
    // instantiating: a request for 3 takes three calls and is removed on the third.
    PoolFillRequest& request = fillRequests_.front();
    Pool* pool = FindPool(request.poolName);
    bool created = pool && GrowByOne(*pool);
    if (created) --request.ToFillCount;
    // A request whose pool can no longer grow is dropped rather than left to stall every request behind it.
    if (!created || request.ToFillCount < 1) fillRequests_.pop_front();
}

// ---- taking -----------------------------------------------------------------------------------------------------

Engine::GameObject* PoolManager::TakeOrCreate(Engine::GameObject* prefab, int initialCount,
                                              const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    if (!prefab) return nullptr;
    auto known = poolsByPrefab_.find(prefab->id());
    // The name is compared as well as the id, so a template renamed since its pool was made is
    // looked up under its new name instead.
    Pool* pool = known != poolsByPrefab_.end() && known->second->name == prefab->name() ? known->second : nullptr;
    if (!pool) {
        InitPoolingPrefab(prefab, initialCount);
        pool = FindPool(prefab->name());
        if (!pool) return nullptr;
    }
    try {
        return Take(*pool, position, rotation);
    } catch (const std::exception& e) {
        Engine::Log::Error("poolmanagerException: {}", e.what());
        throw;
    }
}

Engine::GameObject* PoolManager::GetFromPool(Engine::GameObject* prefab, const Engine::Vector3& position,
                                             const Engine::Quaternion& rotation) {
    // The count matters only when this call creates the pool; an existing pool keeps the size it
    // has.
    return TakeOrCreate(prefab, 2, position, rotation);
}

Engine::GameObject* PoolManager::GetFromPoolX(Engine::GameObject* prefab, const Engine::Vector3& position,
                                              const Engine::Quaternion& rotation) {
    return TakeOrCreate(prefab, 10, position, rotation);
}

Engine::GameObject* PoolManager::GetFromPoolNotInitable(std::string_view poolName, const Engine::Vector3& position,
                                                        const Engine::Quaternion& rotation) {
    // With only a name there is no template to build from, so an unknown pool gives null instead
    // of being created.
    Pool* pool = FindPool(poolName);
    if (!pool) return nullptr;
    try {
        return Take(*pool, position, rotation);
    } catch (const std::exception& e) {
        Engine::Log::Error("poolmanagerException: {}", e.what());
        throw;
    }
}

Engine::GameObject* PoolManager::Take(Pool& pool, const Engine::Vector3& position,
                                      const Engine::Quaternion& rotation) {
    Engine::GameObject* go = nullptr;
    // Dead references are dropped from the back until a live copy turns up. Once the list is empty
    // one new copy is tried, and if the limit refuses it the take gives null.
    while (!go) {
        if (pool.vacant.empty()) GrowByOne(pool);
        if (pool.vacant.empty()) return nullptr;
        go = pool.vacant.back().Get();
        if (!go) pool.vacant.pop_back();  // destroyed by other code while vacant
    }
    Engine::Transform* t = go->transform();
    // Position and rotation are set right away; the scale goes out as it was parked.
    t->SetParent(nullptr, false);
    t->SetPositionAndRotation(position, rotation);

    const Engine::ObjectId id = go->id();
    // The table grows to at least twice its size to keep resizes rare: with 100 slots, index 100
    // leads to 200 slots, while index 500 leads to 501. A resize moves the entries, so pointers
    // into the table do not survive it.
    if (id.index >= itemsInUse_.size()) itemsInUse_.resize(std::max<std::size_t>(id.index + 1, itemsInUse_.size() * 2));
    // Each take gets a fresh number, even for the same object, which is what delayed returns
    // compare. The time is recorded only in debug mode and is otherwise 0.
    itemsInUse_[id.index] =
        InUse{id.generation, &pool, IsDebug ? Engine::Time::timeSinceLevelLoad() : 0.0f, nextTake_++};
    activeItems_.emplace_back(go);
    pool.vacant.pop_back();
    // Taking the last vacant copy orders three more ahead of need, so that later takes are less
    // likely to instantiate on the spot. The limit is checked when the request is worked off, not
    // here.
    if (pool.vacant.empty()) fillRequests_.push_back(PoolFillRequest{pool.name, 3});

    ++pool.config.itemsInUse;
    go->SetActive(true);
    // Counted before Init: an error inside it leaves the object taken and active.
    ++ItemInUseCount;
    CallInitables(go, pool.config, true);
    return go;
}

void PoolManager::CallInitables(Engine::GameObject* go, const PoolConfig& config, bool init) {
    if (config.InitableComponents.empty()) return;
    // A copy of the component list: Init may add or remove components.
    const std::vector<Engine::Component*> components = go->components();
    for (Engine::Component* component : components) {
        const auto& types = config.InitableComponents;
        // Only the exact types found on the template match; an initable component of another type,
        // added to the copy later, is passed over.
        if (std::find(types.begin(), types.end(), std::type_index(typeid(*component))) == types.end()) continue;
        auto* initable = dynamic_cast<IInitable*>(component);
        if (!initable) continue;
        if (init) {
            // An error from Init is not caught here: it travels through the take to the caller,
            // who then receives no object.
            initable->Init();
        } else {
            // The return has already moved the object; an error here must not leave it half returned.
            try {
                initable->DeInit();
            } catch (const std::exception& e) {
                Engine::Log::Error("PoolManager: DeInit of {} failed: {}", go->name(), e.what());
            }
        }
    }
}

// ---- returning --------------------------------------------------------------------------------------------------

bool PoolManager::IsInUse(const Engine::GameObject* go) const { return FindInUse(go) != nullptr; }

bool PoolManager::ReturnToPool(Engine::GameObject* pooled, bool forceDieBool) {
    if (!pooled) return false;
    // Guards are asked first, before any state changes, so one refusal leaves the object out with
    // its callbacks still waiting.
    for (IPoolReturnGuard* guard : pooled->GetComponents<IPoolReturnGuard>())
        if (guard->StaysOutOfPool(missionInProgress, forceDieBool)) return false;

    InUse* found = FindInUse(pooled);
    // An object that is not out counts as returned if it already sits under this manager, so a
    // repeated return gives true and a foreign object gives false.
    if (!found) return pooled->transform()->IsChildOf(transform());

    Engine::Ref<Engine::GameObject> keep(pooled);
    if (eventProcessor_.CountFor(pooled) != 0) {
        eventProcessor_.InvokeBeforeReturnToPoolEvents(pooled);
        // A callback may have returned or destroyed the object itself.
        if (!keep.Get()) return true;
        // Looked up again because a callback may have taken another object and resized the table,
        // which would leave the earlier pointer dangling.
        found = FindInUse(pooled);
        if (!found) return true;
    }

    Pool& pool = *found->pool;
    // The record is cleared before deactivation and DeInit, so a nested return of the same object
    // from either finds it no longer in use and does not count it twice.
    found->pool = nullptr;
    pooled->SetActive(false);
    --pool.config.itemsInUse;
    CallInitables(pooled, pool.config, false);
    for (std::size_t i = activeItems_.size(); i-- > 0;) {  // usually the last one taken
        if (activeItems_[i] == keep) {
            activeItems_.erase(activeItems_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    // Made vacant only after DeInit, so a take made inside DeInit cannot hand out this same
    // object. The list works as a stack: the copy returned last goes out first.
    pool.vacant.push_back(keep);
    if (Engine::GameObject* wrapper = pool.config.wrapper.Get()) pooled->transform()->SetParent(wrapper->transform(), false);
    pooled->transform()->SetPosition(Engine::Vector3());
    --ItemInUseCount;
    return true;
}

std::uint64_t PoolManager::CurrentTake(const Engine::GameObject* go) const {
    const InUse* found = FindInUse(go);
    // Zero stands for an object that is not out, and the delayed returns refuse it.
    return found ? found->take : 0;
}

Engine::Routine PoolManager::ReturnAfter(Engine::Ref<Engine::GameObject> pooled, std::uint64_t take, float delay) {
    co_await Engine::WaitSeconds(delay);
    // If the object went out as take 7, came back and left again as take 9 during the wait, the
    // numbers differ and the new user keeps it.
    if (take != 0 && CurrentTake(pooled.Get()) == take) ReturnToPool(pooled.Get(), false);
}

bool PoolManager::ReturnToPoolWithDelay(Engine::GameObject* pooled, float timeDelay) {
    // True means that the wait was started, not that the object is back; a guard can still refuse
    // when the time comes.
    if (!IsInUse(pooled) || !gameObject()->activeInHierarchy()) return false;
    StartRoutine(ReturnAfter(Engine::Ref<Engine::GameObject>(pooled), CurrentTake(pooled), timeDelay));
    return true;
}

Engine::Routine PoolManager::ReturnAfterTwoFrames(Engine::Ref<Engine::GameObject> pooled, std::uint64_t take) {
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
    // A return asked for an object that was back in its pool, or that came back and went out again since,
    // must not take it from its new user.
    if (take != 0 && CurrentTake(pooled.Get()) == take) ReturnToPool(pooled.Get(), false);
}

bool PoolManager::ReturnToPool2(Engine::GameObject* pooled) {
    if (gameObject()->activeInHierarchy())
        StartRoutine(ReturnAfterTwoFrames(Engine::Ref<Engine::GameObject>(pooled), CurrentTake(pooled)));
    return false;
}

bool PoolManager::AddBeforeReturnEvent(Engine::GameObject* pooled, PoolEventProcessor::PoolEvent callback) {
    // Refused for an object that is not out, so no callback is stored for a copy lying vacant. A
    // callback already listed still gives true.
    if (!IsInUse(pooled)) return false;
    eventProcessor_.AddBeforeReturnToPoolEvent(pooled, std::move(callback));
    return true;
}

Engine::GameObject* PoolManager::PrefabOf(Engine::GameObject* pooled) const {
    const InUse* found = FindInUse(pooled);
    // Null when the object is not out, and also when its template has been destroyed.
    return found ? found->pool->config.Prefab.Get() : nullptr;
}

int PoolManager::VacantCount(std::string_view poolName) const {
    const Pool* pool = FindPool(poolName);
    return pool ? static_cast<int>(pool->vacant.size()) : 0;
}

const PoolManager::PoolConfig* PoolManager::ConfigOf(std::string_view poolName) const {
    const Pool* pool = FindPool(poolName);
    // Points at the pool's own settings, not a copy, so the in-use count seen through it changes
    // with later takes and returns.
    return pool ? &pool->config : nullptr;
}

// ---- debug report -----------------------------------------------------------------------------------------------

void PoolManager::DebugSlowUpdate() {
    if (!IsDebug) return;
    DebugArray.clear();
    std::string text;
    for (const auto& ref : activeItems_) {
        Engine::GameObject* go = ref.Get();
        // Objects destroyed while out can still have an entry in the list, so dead references are
        // skipped.
        if (!go) continue;
        const InUse* found = FindInUse(go);
        if (!found) continue;
        DebugArray.push_back(ref);
        text += fmt::format("{} {}\n", found->takenAt, go->name());
    }
    if (GameManager::ShowDebugs) Engine::Log::Info("{}", text);
}

}  // namespace Game::GlobalComponent
