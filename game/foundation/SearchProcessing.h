#pragma once
// Every 0.3 s of physics steps, points up to ten screen marks at the nearest pooled objects of one kind (the
// quest tasks' "kill these" and "pick these up" marks).
#include "game/foundation/DistanceComparer.h"
#include "game/foundation/Hook.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/SlowUpdateProc.h"

#include "engine/core/Behaviour.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game::GlobalComponent {
class MarkContainer;
}  // namespace Game::GlobalComponent

namespace Game::GlobalComponent {

// What a search asks of the screen marks and of the hero, lent by them when the program starts. Without a mark
// manager a search has no marks; without the hero it sorts from where it last saw him.
struct SearchMarks {
    using Mark = std::shared_ptr<Game::GlobalComponent::MarkContainer>;
    // Appends `count` new dynamic marks of a kind, with no target, when the scene has a mark manager.
    static inline Game::GlobalComponent::Hook<void(std::vector<Mark>&, int count, const std::string& markType)> Add;
    static inline Game::GlobalComponent::Hook<void(const Mark&, Engine::Transform* target)> Aim;
    // Takes the marks off the scene's mark manager, when it still exists.
    static inline Game::GlobalComponent::Hook<void(const std::vector<Mark>&)> Remove;
    // Where the hero is, when the scene has him.
    static inline Game::GlobalComponent::Hook<bool(Engine::Vector3&)> HeroPosition;
};

class ISeachProcess {
public:
    virtual ~ISeachProcess() = default;
    virtual void Initialize() = 0;
    virtual void Processing() = 0;
    virtual void Release() = 0;
};

template <typename T>
class SearchProcess : public ISeachProcess {
public:
    static constexpr int C_ARRAY_SIZE = 200;

    int countMarks = 10;
    std::string markType = "Kill";
    // Which candidates may be marked; every candidate when empty.
    std::function<bool(T*)> Condition;

    SearchProcess() = default;
    explicit SearchProcess(std::function<bool(T*)> condition) : Condition(std::move(condition)) {}

    void Initialize() override {
        comparer_ = DistanceComparer<T>();
        m_Founded.assign(C_ARRAY_SIZE, nullptr);
        containersMarks.clear();
        SearchMarks::Add(containersMarks, countMarks, markType);
    }

    void Processing() override {
        auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
        int found = pools ? pools->GetItemInUse(std::span<T*>(m_Founded.data(), m_Founded.size())) : 0;
        if (found > 0) {
            SearchMarks::HeroPosition.Or(false, comparer_.playerPosition);
            std::stable_sort(m_Founded.begin(), m_Founded.begin() + found, comparer_);
        }
        std::size_t next = 0;
        for (int i = 0; i < found && next < containersMarks.size(); ++i) {
            T* candidate = m_Founded[static_cast<std::size_t>(i)];
            if (Condition && !Condition(candidate)) continue;
            SearchMarks::Aim(containersMarks[next++], candidate->transform());
        }
        for (; next < containersMarks.size(); ++next) SearchMarks::Aim(containersMarks[next], nullptr);
    }

    void Release() override {
        SearchMarks::Remove(containersMarks);
        containersMarks.clear();
    }

    std::vector<T*> m_Founded;
    std::vector<std::shared_ptr<Game::GlobalComponent::MarkContainer>> containersMarks;

private:
    DistanceComparer<T> comparer_;
};

class SearchProcessing : public Engine::Behaviour {
    ENGINE_COMPONENT(SearchProcessing)
public:
    std::shared_ptr<ISeachProcess> process;
    bool isInit = false;

    // Called by the owner after setting process.
    void Init();

    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Game::GlobalComponent::SlowUpdateProc updateProcess_;
};

}  // namespace Game::GlobalComponent
