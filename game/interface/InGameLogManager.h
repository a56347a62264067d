#pragma once
// The in-game message log: short coloured lines that report what just happened ("-300 money"), from presets,
// stacked in one text.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>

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
    // Shows the lines, oldest first, each in its kind's colour.
    Engine::Ref<Engine::UI::Text> LogText;
    int MaxMessageCount = 4;
    // Game-time seconds a line stays.
    float MessageLifeTime = 3.0f;

    // The live log; raises "InGameLogManager is not initialized" when there is none.
    static InGameLogManager& Instance();
    static InGameLogManager* TryInstance();

    // The kind's preset with "{0}" replaced by text; none for a kind without a preset.
    static std::optional<std::string> Format(MessageType type, std::string_view text);
    static Engine::Color ColorOf(MessageType type);

    // Shows one line; a kind without a preset is logged as an error and shows nothing.
    void RegisterNewMessage(MessageType type, std::string_view text);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Line {
        std::string text;
        Engine::Color colour;
        float shownAt = 0.0f;
    };
    void Redraw();

    std::deque<Line> lines_;
};

}  // namespace Game::GlobalComponent
