#pragma once
// Whether a behaviour takes root motion itself, i.e. its class overrides OnAnimatorMove.
namespace Engine {

class Behaviour;

bool OverridesAnimatorMove(const Behaviour& behaviour);

}  // namespace Engine
