/*
 * Writes one coloured log line for each of three lifecycle events, all through Report.
 */
#include "game/tools/debug/debugEnableSource.h"

#include "game/foundation/ColorDebug.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game::Tools {

namespace {
// The prefix is copied into a string so that the name can be appended: an object named Door gives
// "======enabled=====Door" in green.
void Report(const Engine::GameObject& object, std::string_view what, const Engine::Color& color) {
    Engine::Log::Info("{}", Game::GlobalComponent::ColorDebug::ClrText(std::string(what) + object.name(), color, true));
}
}  // namespace

void debugEnableSource::OnEnable() { Report(*gameObject(), "======enabled=====", Engine::Color::green); }
void debugEnableSource::OnDisable() { Report(*gameObject(), "======disabled=====", Engine::Color::blue); }
void debugEnableSource::OnDestroy() { Report(*gameObject(), "======destroyed=====", Engine::Color::red); }

}  // namespace Game::Tools
