#pragma once
// A data asset that is a list of records.
#include "engine/core/DataAsset.h"

#include <cstddef>
#include <vector>

namespace Game::Character::Stats {

template <typename T>
class BaseListScriptable : public Engine::DataAsset {
public:
    std::vector<T> m_Details;

    // Raises an error for an index outside the list.
    const T& operator[](int index) const { return m_Details.at(static_cast<std::size_t>(index)); }
    T& operator[](int index) { return m_Details.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(m_Details.size()); }

    // Lifecycle hooks of the asset: created, enabled, disabled, destroyed.
    virtual void Awake() {}
    void OnEnable() override {}
    void OnDisable() override {}
    virtual void OnDestroy() {}
};

}  // namespace Game::Character::Stats
