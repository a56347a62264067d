/*
 * Turns game events into coloured text lines that appear one after another and disappear again.
 * RegisterNewMessage formats the text, takes a line from the pool and queues it, inactive, in
 * messageStack. Update moves the front line to showedMessage when enough time has passed since the
 * last one, and starts a routine that removes it after MessageLifeTime. A line leaves through
 * RemoveMessageImmediate, by its timer or because the log is full, which clears it from both
 * showedMessage and removals_ and returns it to the pool.
 */
#include "game/interface/hud/InGameLogManager.h"

#include "game/foundation/PoolManager.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

#include <fmt/format.h>

namespace Game::GlobalComponent {

namespace {

Engine::Ref<InGameLogManager> g_instance;

struct Preset {
    MessageType type;
    const char* format;
    Engine::Color colour;
};

// One row per message kind, where {0} takes the caller's text. A kind without a row makes Post
// throw, so a new MessageType that is to be posted needs one here.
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
    InGameLogManager* log = TryInstance();
    if (!log) throw Engine::Error("InGameLogManager is not initialized");
    return *log;
}

InGameLogManager* InGameLogManager::TryInstance() { return g_instance.Get(); }

void InGameLogManager::Awake() {
    // The first live manager keeps the place; a later one does not replace it.
    if (!g_instance.Get()) g_instance = this;
}

void InGameLogManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

std::optional<std::string> InGameLogManager::Format(MessageType type, std::string_view text) {
    const Preset* preset = Find(type);
    if (!preset) return std::nullopt;
    // The format comes from the table at run time, so fmt cannot check it while compiling and a
    // malformed row would throw here. HealthPack with "25" gives "+25HP".
    return fmt::format(fmt::runtime(preset->format), text);
}

Engine::Color InGameLogManager::ColorOf(MessageType type) {
    const Preset* preset = Find(type);
    return preset ? preset->colour : Engine::Color::white;
}

namespace {
// Cut on a character boundary: a cut inside a UTF-8 sequence would leave a broken glyph.
std::string_view Cut(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to the byte that
    // begins it. For the bytes 61 C3 A9 and a limit of 2, the byte at 2 is A9, a continuation, so
    // end becomes 1 and only "a" is kept.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) --end;
    return text.substr(0, end);
}
}  // namespace

void InGameLogManager::RegisterNewMessage(MessageType type, std::string_view text) {
    // Posting is a side effect of gameplay code, so a failure such as a kind without a preset is
    // logged here and does not reach the caller.
    try {
        Post(type, text);
    } catch (const std::exception& error) {
        Engine::Log::Error("{}", error.what());
    }
}

void InGameLogManager::Post(MessageType type, std::string_view text) {
    // The limit applies to the caller's text alone; the preset's own words come on top. Formatting
    // comes first, so an unknown kind throws before a line has been taken from the pool.
    std::optional<std::string> formatted = Format(type, Cut(text, MaxTextLength));
    if (!formatted) throw Engine::Error(fmt::format("InGameLogManager: no preset for message kind {}", static_cast<int>(type)));
    Engine::UI::Text* sample = TextSample.Get();
    if (!sample) return;
    Engine::GameObject* line = PoolManager::Instance().GetFromPool(sample->gameObject(), Engine::Vector3());
    if (!line) return;
    if (auto* rect = line->GetComponent<Engine::RectTransform>())
        rect->SetParent(InGameLogPanel.Get(), false);
    else
        line->transform()->SetParent(InGameLogPanel.Get());
    line->transform()->SetLocalScale(Engine::Vector3::one);
    if (auto* label = line->GetComponent<Engine::UI::Text>()) {
        label->SetText(std::move(*formatted));
        label->SetColor(ColorOf(type));
    }
    // The line stays hidden while it waits; Update places it at the start position and activates
    // it when its turn comes.
    line->SetActive(false);
    messageStack.emplace_back(line);
}

bool InGameLogManager::LogFree() const { return Engine::Time::time() > lastMessageShowedTime + StartedShowTime; }

void InGameLogManager::Update() {
    Engine::RectTransform* start = StartTextPosition.Get();
    // While the start position is missing or hidden nothing is shown or dropped for being over the
    // limit, so new messages collect in the queue.
    if (!start || !start->gameObject()->activeInHierarchy()) return;
    // Lines taken back by the pool in another way (a scene change) are gone from both lists.
    std::erase_if(messageStack, [](const auto& line) { return !line.Get(); });
    // At most one line is shown per Update, and the next has to wait for StartedShowTime to pass.
    // Messages posted together therefore come out one by one, in order.
    if (!messageStack.empty() && LogFree()) {
        Engine::GameObject* line = messageStack.front().Get();
        messageStack.erase(messageStack.begin());
        if (auto* rect = line->GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition(start->anchoredPosition());
        line->SetActive(true);
        // The line must be listed before its routine starts, because RemoveMessageFromLog ends at
        // once for a line it does not find in showedMessage.
        showedMessage.emplace_back(line);
        const bool known = std::any_of(removals_.begin(), removals_.end(), [&](const Removal& r) { return r.line == line; });
        const Engine::RoutineHandle routine = StartRoutine(RemoveMessageFromLog(line, MessageLifeTime));
        if (known) {
            auto* label = line->GetComponent<Engine::UI::Text>();
            Engine::Log::Warning("InGameLogManager: Unexpected logic, skipping message: {}", label ? label->text() : "");
        } else {
            removals_.push_back({line, routine});
            lastMessageShowedTime = Engine::Time::time();
        }
    }
    // The limit acts when it is reached, not when it is passed: with 4, showing the fourth line
    // takes the oldest away in the same Update and leaves 3. A negative MaxMessageCount turns the
    // limit off.
    if (MaxMessageCount >= 0 && static_cast<int>(showedMessage.size()) >= MaxMessageCount && !showedMessage.empty()) {
        Engine::GameObject* oldest = showedMessage.front().Get();
        for (const Removal& removal : removals_)
            if (removal.line == oldest) StopRoutine(removal.routine);
        RemoveMessageImmediate(oldest);
    }
}

Engine::Routine InGameLogManager::RemoveMessageFromLog(Engine::Ref<Engine::GameObject> line, float delay) {
    if (std::find(showedMessage.begin(), showedMessage.end(), line) == showedMessage.end()) co_return;
    co_await Engine::WaitSeconds(delay);
    // The reference may have become null during the wait; the call then only tidies the lists.
    RemoveMessageImmediate(line.Get());
}

void InGameLogManager::RemoveMessageImmediate(Engine::GameObject* line) {
    // Entries whose object is gone are dropped along with the requested line, so a null argument
    // still cleans both lists.
    std::erase_if(showedMessage, [&](const auto& shown) { return shown == line || !shown.Get(); });
    std::erase_if(removals_, [&](const Removal& r) { return r.line == line || !r.line.Get(); });
    if (line)
        if (PoolManager* pools = PoolManager::TryInstance()) pools->ReturnToPool(line);
}

}  // namespace Game::GlobalComponent
