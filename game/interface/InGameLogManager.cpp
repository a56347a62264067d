/*
 * Turns game messages into coloured lines of an on-screen log. RegisterNewMessage looks up the
 * preset of the message's kind, fills in the text, stamps the line with the time and appends it;
 * Update later drops lines that have outlived their time. Both end in Redraw, which rebuilds the
 * whole text from the kept lines. The first live object to awake serves as the shared instance.
 */
#include "game/interface/InGameLogManager.h"

#include "game/foundation/ColorDebug.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Game::GlobalComponent {

namespace {

Engine::Ref<InGameLogManager> g_instance;

// One kind's wording, with {0} standing for the caller's text, and its colour: HealthPack with the
// text 50 reads +50HP.
struct Preset {
    MessageType type;
    const char* format;
    Engine::Color colour;
};

constexpr Preset kPresets[] = {
    {MessageType::Money, "{0} money", {0.8f, 1.0f, 0.8f, 1.0f}},
    {MessageType::HealthPack, "+{0}HP", {1.0f, 0.8f, 0.8f, 1.0f}},
    {MessageType::Item, "{0}", {0.7f, 0.4f, 0.7f, 1.0f}},
    {MessageType::Bullets, "{0} ammo", {0.8f, 0.8f, 0.8f, 1.0f}},
    {MessageType::QuestItem, "{0}", {0.8f, 0.8f, 1.0f, 1.0f}},
    {MessageType::QuestStart, "'{0}' starting.", {1.0f, 1.0f, 0.8f, 1.0f}},
    {MessageType::QuestFinished, "'{0}' complete!", {1.0f, 1.0f, 0.8f, 1.0f}},
    {MessageType::QuestFailed, "'{0}' failed!", {1.0f, 0.0f, 0.0f, 1.0f}},
    {MessageType::SitInCar, "{0}", {1.0f, 0.8f, 0.1f, 1.0f}},
    {MessageType::AddQuestTime, "+{0} seconds", {1.0f, 0.5f, 0.5f, 1.0f}},
    {MessageType::RadioName, "{0}", {0.0f, 0.5f, 1.0f, 1.0f}},
    {MessageType::MusicName, "{0}", {0.0f, 0.5f, 1.0f, 1.0f}},
    {MessageType::Enegry, "+{0} enegry", {1.0f, 0.5f, 1.0f, 1.0f}},
    {MessageType::Experience, "+{0} EXP", {0.0f, 0.8f, 0.0f, 1.0f}},
    {MessageType::Gems, "+{0} Gems", {1.0f, 1.0f, 1.0f, 1.0f}},
    {MessageType::Collect, "+{0}", {1.0f, 1.0f, 1.0f, 1.0f}},
    {MessageType::NegativeMoney, "{0} money", {1.0f, 0.0f, 0.0f, 1.0f}},
};

const Preset* Find(MessageType type) {
    for (const Preset& preset : kPresets)
        if (preset.type == type) return &preset;
    return nullptr;
}

}  // namespace

InGameLogManager& InGameLogManager::Instance() {
    // Callers that can do without a log use TryInstance, which answers null where this throws.
    InGameLogManager* log = TryInstance();
    if (!log) throw Engine::Error("InGameLogManager is not initialized");
    return *log;
}

InGameLogManager* InGameLogManager::TryInstance() { return g_instance.Get(); }

void InGameLogManager::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void InGameLogManager::OnDestroy() {
    // A duplicate that never became the instance leaves the registered one in place when it goes.
    if (g_instance == this) g_instance = nullptr;
}

std::optional<std::string> InGameLogManager::Format(MessageType type, std::string_view text) {
    const Preset* preset = Find(type);
    if (!preset) return std::nullopt;
    // The pattern is picked from the table at run time, so fmt cannot check it while compiling; a
    // malformed one throws here.
    return fmt::format(fmt::runtime(preset->format), text);
}

Engine::Color InGameLogManager::ColorOf(MessageType type) {
    const Preset* preset = Find(type);
    return preset ? preset->colour : Engine::Color::white;
}

void InGameLogManager::RegisterNewMessage(MessageType type, std::string_view text) {
    std::optional<std::string> line = Format(type, text);
    if (!line) {
        Engine::Log::Error("InGameLogManager: no preset for message kind {}", static_cast<int>(type));
        return;
    }
    // New lines go to the back, so trimming from the front drops the oldest. A MaxMessageCount of
    // 0 or less sets no cap.
    lines_.push_back({std::move(*line), ColorOf(type), Engine::Time::time()});
    while (MaxMessageCount > 0 && static_cast<int>(lines_.size()) > MaxMessageCount) lines_.pop_front();
    Redraw();
}

void InGameLogManager::Update() {
    const float now = Engine::Time::time();
    bool changed = false;
    // Lines stand in the order they were added and share one lifetime, so checking the front is
    // enough: shown at 10 with a lifetime of 4, a line goes at 14.
    while (!lines_.empty() && now >= lines_.front().shownAt + MessageLifeTime) {
        lines_.pop_front();
        changed = true;
    }
    if (changed) Redraw();
}

void InGameLogManager::Redraw() {
    Engine::UI::Text* text = LogText.Get();
    if (!text) return;
    std::string shown;
    for (const Line& line : lines_) {
        if (!shown.empty()) shown += '\n';
        shown += fmt::format("<color={}>{}</color>", ColorDebug::clrToHex(line.colour), line.text);
    }
    // With no lines left this sets an empty text, which clears the log.
    text->SetText(shown);
}

}  // namespace Game::GlobalComponent
