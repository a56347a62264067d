#pragma once
// The designers' build button: sends "RUVO" to its own object, so every component there with a RUVO
// operation runs it; an object without one is no error.
#include "engine/core/Behaviour.h"
#include "engine/core/Inspector.h"

#include <string>

namespace Game::Tools {

class RuvoNgScript : public Engine::Behaviour {
    ENGINE_COMPONENT(RuvoNgScript)
public:
    std::string build;  // shown as the button

    void RuvoNg();

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("RuvoNg", &RuvoNgScript::RuvoNg); }
    static void DeclareInspector(Engine::InspectorTable& t) { t.Button("build", Engine::InspectorButtonAttribute("RuvoNg")); }
};

}  // namespace Game::Tools
