#pragma once
// The reward summary of a finished quest (or achievement): a header and one pooled line per thing paid, in the
// order money (or gems), experience, item, relations. It pauses the game while it shows; when it opens during
// a dialog (time already stopped) it pauses as soon as the dialog lets time run again.
#include "game/quests/UniversalReward.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <memory>
#include <string>

namespace Engine {
class RectTransform;
class CanvasGroup;
class Sprite;
}
namespace Engine::UI {
class Text;
class Image;
}

namespace Game::GlobalComponent::Qwest {

// On both line templates.
class QwestCompleteLineContent : public Engine::Behaviour {
    ENGINE_COMPONENT(QwestCompleteLineContent)
public:
    Engine::Ref<Engine::UI::Image> ImageSample;
    Engine::Ref<Engine::UI::Text> TextSample;
};

class QwestCompletePanel : public Engine::Behaviour {
    ENGINE_COMPONENT(QwestCompletePanel)
public:
    static constexpr Engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Engine::Color Red{1.0f, 0.0f, 0.0f, 1.0f};

    Engine::Ref<Engine::CanvasGroup> CanvasGroup;
    Engine::Ref<Engine::RectTransform> MissionCompletePanel;
    Engine::Ref<Engine::RectTransform> ContentContainer;
    // Pool templates of the lines.
    Engine::Ref<Engine::RectTransform> LineWithTextSample;
    Engine::Ref<Engine::RectTransform> LineWithImageSample;
    Engine::Ref<Engine::UI::Text> HeaderText;
    bool timeWasFreezed = false;
    bool rewardShow = false;

    // The scene's panel; raises "Qwest Complete Panel Not Find" when there is none.
    static QwestCompletePanel& Instance();
    static QwestCompletePanel* TryInstance();

    // Fills and shows the panel; a reward that pays nothing shows nothing.
    void ShowCompletedQwestInfo(const std::string& headerMessage, const UniversalReward& reward);
    // The close button.
    void HideQwestInfo();
    void AddTextInfo(const std::string& text, const Engine::Color& color);
    void AddImageInfo(std::shared_ptr<Engine::Sprite> image);

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    QwestCompleteLineContent* CreateNewLine(Engine::RectTransform* sample);
    void ClearLines();
};

}  // namespace Game::GlobalComponent::Qwest
