#pragma once
// The minimap: what it follows.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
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

    // Shown while the map has no signal (an arena, underground).
    Engine::Ref<Engine::GameObject> NoSignalPanel;
    bool m_hasSignal = true;
    Engine::Event<bool> OnSignalChange;

    // Full map or minimap (the flag only; nothing draws a map).
    void ChangeMapSize(bool isFullScreen) { fullScreen = isFullScreen; }
    // Nothing when unchanged; else the no-signal panel follows and OnSignalChange is raised.
    void HasSignal(bool hasSignal);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::UI
