#include "engine/animation/RootMotionHandlers.h"

#include "engine/core/Behaviour.h"

namespace Engine {

namespace {

// A behaviour that keeps the base class's empty call.
class PlainBehaviour final : public Behaviour {
    ENGINE_COMPONENT(PlainBehaviour)
};

using MoveFn = void (*)(Behaviour*);

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
// The function a virtual call would reach for this object (GCC's bound member pointer extension).
MoveFn FinalOnAnimatorMove(const Behaviour& b) {
    Behaviour& mutableB = const_cast<Behaviour&>(b);
    return reinterpret_cast<MoveFn>(mutableB.*(&Behaviour::OnAnimatorMove));
}
#pragma GCC diagnostic pop

}  // namespace

bool OverridesAnimatorMove(const Behaviour& behaviour) {
    static const MoveFn base = [] {
        PlainBehaviour probe;
        return FinalOnAnimatorMove(probe);
    }();
    return FinalOnAnimatorMove(behaviour) != base;
}

}  // namespace Engine
