#pragma once
// The scene's one trace emitter: a particle trail played along a shot.
#include "game/combat/weapons/GunSFX.h"

namespace Game::Weapons {

class TraceSFX : public GunSFX {
    ENGINE_COMPONENT(TraceSFX)
public:
    // The last trace emitter created; null when the scene has none.
    static TraceSFX* Instance();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::Weapons
