#pragma once
// The black blend between the character menu's screens. Its animation calls OnEnd at the moment the screen is
// covered; the screen that asked for the blend listens on OnDone and swaps what is shown behind it.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Messages.h"

namespace Game::UI {

class BlackBlend : public Engine::Behaviour {
    ENGINE_COMPONENT(BlackBlend)
public:
    // The live blend, or null.
    static BlackBlend* Instance();
    static inline Engine::Event<> OnDone;

    // Called by the blend's animation when the screen is covered.
    void OnEnd();

    static void DeclareMessages(Engine::MessageTable& table) { table.Add("OnEnd", &BlackBlend::OnEnd); }
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game::UI
