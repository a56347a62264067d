#pragma once
// Every 0.3 s of physics steps, points up to ten screen marks at the nearest pooled objects of one kind (the
// quest tasks' "kill these" and "pick these up" marks).
#include "game/foundation/PoolManager.h"
#include "game/foundation/SlowUpdateProc.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/UIMarkManager.h"
#include "game/missions/DistanceComparer.h"

#include "engine/core/Behaviour.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
        if (UIMarkManager* marks = UIMarkManager::Instance()) {
            for (int i = 0; i < countMarks; ++i) containersMarks.push_back(marks->AddDinamicMark(nullptr, markType));
        }
    }

    void Processing() override {
        auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
        int found = pools ? pools->GetItemInUse(std::span<T*>(m_Founded.data(), m_Founded.size())) : 0;
        if (found > 0) {
            if (auto* hub = PlayerInteractionsManager::Instance()) comparer_.playerPosition = hub->GetPlayerPosition();
            std::stable_sort(m_Founded.begin(), m_Founded.begin() + found, comparer_);
        }
        std::size_t next = 0;
        for (int i = 0; i < found && next < containersMarks.size(); ++i) {
            T* candidate = m_Founded[static_cast<std::size_t>(i)];
            if (Condition && !Condition(candidate)) continue;
            containersMarks[next++]->target = candidate->transform();
        }
        for (; next < containersMarks.size(); ++next) containersMarks[next]->target = nullptr;
    }

    void Release() override {
        if (UIMarkManager* marks = UIMarkManager::Instance()) {
            for (const auto& mark : containersMarks) marks->RemoveDinamicMarks(mark);
        }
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
