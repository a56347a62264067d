#pragma once
// The game's own logging facade. Every call returns at once: nothing is written in any build, so the calls cost
// nothing. Failures that matter go to the engine log instead.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Game::GlobalComponent {

class Debugg : public Engine::Behaviour {
    ENGINE_COMPONENT(Debugg)
public:
    template <typename Message>
    static void Log(const Message&) {}
    template <typename Message, typename Context>
    static void Log(const Message&, const Context&) {}
    template <typename Message, typename Context>
    static void LogRed(const Message&, const Context&) {}
    template <typename Message, typename Context>
    static void LogColor(const Message&, const Engine::Color&, const Context&) {}
    template <typename Message, typename Context>
    static void LogError(const Message&, const Context&) {}
    template <typename Message>
    static void LogRed(const Message&) {}
    template <typename Message>
    static void LogError(const Message&) {}
};

}  // namespace Game::GlobalComponent
