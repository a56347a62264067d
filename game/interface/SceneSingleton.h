#pragma once
// The one instance of an interface component in the scene: the one that registered itself, else one found by a
// scene search. A search that finds none is not repeated while the same scenes are loaded (callers may ask every
// physics step); a new instance registering itself ends that.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace Game::UI {

template <typename T>
class SceneSingleton {
public:
    T* Get() {
        if (!instance_.Get() && !MissedHere()) {
            instance_ = Engine::Object::FindObjectOfType<T>(true);
            if (!instance_.Get()) missedIn_ = Here();
        }
        return instance_.Get();
    }
    // The first live one stays registered.
    void Register(T* instance) {
        missedIn_ = {};
        if (!instance_.Get()) instance_ = instance;
    }
    void Unregister(T* instance) {
        if (instance_ == instance) instance_ = nullptr;
    }

private:
    struct Scenes {
        int active = -1;
        int count = -1;
        bool operator==(const Scenes&) const = default;
    };
    static Scenes Here() { return {Engine::SceneManager::GetActiveScene().handle(), Engine::SceneManager::sceneCount()}; }
    bool MissedHere() const { return missedIn_ == Here(); }

    Engine::Ref<T> instance_;
    Scenes missedIn_;
};

}  // namespace Game::UI
