#pragma once
// Where a scene takes its game mode from.
#include "engine/core/DataAsset.h"

namespace Vorbek::GameModes {

class GameMode;

class GameModeGetter : public Engine::DataAsset {
public:
    virtual GameMode* GetGameMode() = 0;
};

}  // namespace Vorbek::GameModes
