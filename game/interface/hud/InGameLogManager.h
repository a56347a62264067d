#pragma once
// The in-game message log: short coloured lines that report what just happened ("-300 money"), from presets.
// Posted lines queue and are shown one after another, StartedShowTime apart, each for MessageLifeTime of game
// time, fewer than MaxMessageCount at once. Lines are pooled copies of TextSample's object.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

#include <vector>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class RectTransform;
}
namespace Engine::UI {
class Text;
}

namespace Game::GlobalComponent {

enum class MessageType {
    Money = 0,
    HealthPack = 1,
    Item = 2,
    Bullets = 3,
    QuestItem = 4,
    QuestStart = 5,
    QuestFinished = 6,
    QuestFailed = 7,
    SitInCar = 8,
    AddQuestTime = 9,
    RadioName = 10,
    MusicName = 11,
    Enegry = 12,
    Experience = 13,
    Gems = 14,
    Collect = 15,
    NegativeMoney = 16,
    BodyArmor = 40,
};

class InGameLogManager : public Engine::Behaviour {
    ENGINE_COMPONENT(InGameLogManager)
public:
    // Template of one line; its object is the pool's template.
    Engine::Ref<Engine::UI::Text> TextSample;
    // Shown and queued lines are placed under it.
    Engine::Ref<Engine::Transform> InGameLogPanel;
    // Where each line is shown; while it is hidden the log waits.
    Engine::Ref<Engine::RectTransform> StartTextPosition;
    int MaxMessageCount = 4;
    // Game-time seconds between two lines being shown, and that a line stays.
    float StartedShowTime = 0.5f;
    float MessageLifeTime = 3.0f;
    float lastMessageShowedTime = 0.0f;

    // A longer text is cut there: a line is one line of the screen.
    static constexpr std::size_t MaxTextLength = 200;

    // The live log; raises "InGameLogManager is not initialized" when there is none.
    static InGameLogManager& Instance();
    static InGameLogManager* TryInstance();

    // The kind's preset with "{0}" replaced by text; none for a kind without a preset.
    static std::optional<std::string> Format(MessageType type, std::string_view text);
    static Engine::Color ColorOf(MessageType type);

    // Queues one line; a kind without a preset, or no pool, is an error in the log and queues nothing.
    void RegisterNewMessage(MessageType type, std::string_view text);
    // A queued line would be shown at once.
    bool LogFree() const;
    const std::vector<Engine::Ref<Engine::GameObject>>& Queued() const { return messageStack; }
    const std::vector<Engine::Ref<Engine::GameObject>>& Shown() const { return showedMessage; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    Engine::Routine RemoveMessageFromLog(Engine::Ref<Engine::GameObject> line, float delay);
    void RemoveMessageImmediate(Engine::GameObject* line);
    void Post(MessageType type, std::string_view text);

    struct Removal {
        Engine::Ref<Engine::GameObject> line;
        Engine::RoutineHandle routine;
    };
    std::vector<Removal> removals_;
    std::vector<Engine::Ref<Engine::GameObject>> messageStack;
    std::vector<Engine::Ref<Engine::GameObject>> showedMessage;
};

}  // namespace Game::GlobalComponent
