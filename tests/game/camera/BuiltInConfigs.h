#pragma once
// The game's shipped camera texts tune the stores; these tests check the stores' own built-in sets, so they
// read empty texts instead (an empty text leaves the built-in sets standing).
#include "engine/core/Resources.h"

inline void UseBuiltInCameraConfigs() {
    for (const char* name : {"Config/ThirdPersonConfigBIG", "Config/DeadConfig", "Config/EmptyConfig", "Config/CollisionConfig",
                             "Config/CarConfig", "Config/FlyConfig"})
        Engine::Resources::RegisterText(name, "");
}
