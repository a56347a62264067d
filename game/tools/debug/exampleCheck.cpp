/*
 * Logs three lifecycle callbacks through one helper, so their order can be read from the log, with
 * a configurable colour for each.
 */
#include "game/tools/debug/exampleCheck.h"

#include "game/foundation/ColorDebug.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game::Tools {

namespace {
void Report(const Engine::GameObject& object, std::string_view step, const Engine::Color& color) {
    // For an object named Crate, the Awake step reads "check Awake=====Crate".
    const std::string text = "check " + std::string(step) + "=====" + object.name();
    Engine::Log::Info("{}", Game::GlobalComponent::ColorDebug::ClrText(text, color, true));
}
}  // namespace

void exampleCheck::Awake() { Report(*gameObject(), "Awake", clrAwake); }
void exampleCheck::Start() { Report(*gameObject(), "Start", clrStart); }
void exampleCheck::OnEnable() { Report(*gameObject(), "OnEnable", clrOnEnable); }

}  // namespace Game::Tools
