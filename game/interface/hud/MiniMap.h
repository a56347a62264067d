#pragma once
// The minimap: what it follows.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::UI {

class MiniMap : public Engine::Behaviour {
    ENGINE_COMPONENT(MiniMap)
public:
    // The registered minimap, else the first one in the scene (then kept); null when none.
    static MiniMap* Instance();

    // What the map follows, and the hero's object.
    Engine::Ref<Engine::GameObject> Target;
    Engine::Ref<Engine::GameObject> firstTarget;
    // The map fills the screen (the metro map) rather than its corner.
    bool fullScreen = false;

    // Full map or minimap (the flag only; nothing draws a map).
    void ChangeMapSize(bool isFullScreen) { fullScreen = isFullScreen; }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::UI
