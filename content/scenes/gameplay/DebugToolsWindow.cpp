/*
 * Registers a debug panel while the component is enabled and draws a group of buttons for each
 * linked debug component that is present. Button presses go through one wrapper that turns an
 * engine error into a line at the bottom of the window.
 */
#include "content/scenes/gameplay/DebugToolsWindow.h"

#include "game/tools/debug/PlayerSwitchTest.h"
#include "game/tools/debug/TestItemSystem.h"
#include "game/tools/debug/TestsHelper.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/ui/DebugPanels.h"

#include <fmt/format.h>

namespace Content {

using namespace Engine::DebugUI;

void DebugToolsWindow::OnEnable() {
    // A negative id means no panel is registered, which prevents adding it twice. The callback
    // holds this object, so OnDisable has to remove it.
    if (panel_ < 0) panel_ = Engine::DebugPanels::Add(kDebugToolsWindow, [this] { Draw(); });
}

void DebugToolsWindow::OnDisable() {
    if (panel_ >= 0) Engine::DebugPanels::Remove(panel_);
    panel_ = -1;
}

// Catches engine errors only; other exceptions pass through. A press that succeeds clears the
// previous error.
template <typename F>
void DebugToolsWindow::Press(F&& operation) {
    try {
        operation();
        lastError_.clear();
    } catch (const Engine::Error& e) {
        lastError_ = e.what();
        Engine::Log::Warning("Debug tools: {}", lastError_);
    }
}

// The links are looked up again on each draw, so a group whose component is null is skipped.
void DebugToolsWindow::Draw() {
    if (Game::Tools::TestsHelper* h = helper.Get()) {
        Text("Hit entity");
        if (Button(fmt::format("Set damage ({:g})", h->dmg))) Press([h] { h->SetDamage(); });
        SameLine();
        if (Button("Change on ragdoll")) Press([h] { h->ChangeOnRagdoll(); });
        Checkbox("Can wake up", h->CanWakeUp);
        if (Button("Help offers now")) Press([h] { h->HelpfulAds(); });
        Separator();
    }
    if (Game::Tools::PlayerSwitchTest* s = switcher.Get()) {
        Text("Hero");
        if (Button("Switch hero")) Press([s] { s->StartTest(); });
        SameLine();
        if (Button("Switch back")) Press([s] { s->StopTest(); });
        Separator();
    }
    if (Game::Tools::TestItemSystem* i = items.Get()) {
        Text("Item database (listed in the log)");
        if (Button("Show all items")) Press([i] { i->ShowAllItems(); });
        SameLine();
        if (Button("Clear all items")) Press([i] { i->ClearAllItems(); });
    }
    if (!lastError_.empty()) TextColored(1.0f, 0.45f, 0.35f, lastError_);
}

}  // namespace Content
