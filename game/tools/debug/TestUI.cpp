/*
 * Runs two debug effects from Update, a repeating log message and a spin, each behind a flag that
 * its message handler toggles.
 */
#include "game/tools/debug/TestUI.h"

#include "game/interface/hud/InGameLogManager.h"

#include "engine/core/Time.h"

namespace Game::Tools {

void TestUI::DeclareMessages(Engine::MessageTable& table) {
    table.Add("Work", &TestUI::Work);
    table.Add("Rotate", &TestUI::Rotate);
    table.Add("RotateCanvas", &TestUI::RotateCanvas);
}

void TestUI::Update() {
    // The timer keeps falling below zero while work is off, so switching it on posts a message at
    // the next Update.
    if (timer <= 0.0f && work) {
        if (auto* log = Game::GlobalComponent::InGameLogManager::TryInstance())
            log->RegisterNewMessage(Game::GlobalComponent::MessageType::Gems, "geeeeems");
        // Restarted even when there is no log to write to.
        timer = 1.0f;
    } else {
        timer -= Engine::Time::deltaTime();
    }
    // Per frame on purpose: the spin shows the frame rate.
    if (rotate && UIObject.Get()) UIObject->transform()->Rotate(0.0f, 0.0f, 15.0f);
    if (rotateCanvas && UIObjectOnCanvas.Get()) UIObjectOnCanvas->transform()->Rotate(0.0f, 0.0f, 10.0f);
}

}  // namespace Game::Tools
