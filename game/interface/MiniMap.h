#pragma once
// The minimap. Only what it follows exists so far; the map itself comes with the interface subsystem.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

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

    // Full map or minimap; the map's look follows with the interface subsystem.
    void ChangeMapSize(bool isFullScreen) { fullScreen = isFullScreen; }

    void Awake() override;
    void OnDestroy() override;
};
