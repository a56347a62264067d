#pragma once
// Data asset holding the city environment's template.
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::GlobalComponent {

class EnvManager : public Engine::DataAsset {
public:
    Engine::Ref<Engine::GameObject> enviornment;
    Engine::GameObject* Enviornment() const { return enviornment.Get(); }
};

}  // namespace Game::GlobalComponent
