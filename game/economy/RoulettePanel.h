#pragma once
// The arena roulette panel: a strip of prize cells behind a mask and a lever. Pulling the lever from its rest and
// letting go spends one spin of the current controller: the prize is drawn at once, the strip runs left and slows
// down, the drawn prize is put on the cell that will stop under the mark, and the cell under the mark is paid.
// The strip runs on real frame time.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/economy/PrizeDistribution.h"

#include <vector>

namespace Engine {
class AudioSource;
class RectTransform;
class GameObject;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Button;
class HorizontalLayoutGroup;
class Image;
class Mask;
class Slider;
class Text;
}  // namespace Engine::UI
namespace Roulette {
class GetPrizePanel;
class LuckUpButton;
class RouletteCell;
class RouletteController;
}  // namespace Roulette

namespace Game::Shop {

class RoulettePanel : public Engine::Behaviour {
    ENGINE_COMPONENT(RoulettePanel)
public:
    static constexpr const char* DescriptionText = "You have {0} spins";
    // A spin starts only from a drag that begins with the lever at or below this.
    static constexpr float LeverRest = 0.2f;

    Engine::Ref<Engine::UI::Text> m_Description;
    Engine::Ref<Engine::GameObject> SupportFinger;
    Engine::Ref<Engine::UI::Slider> m_Slider;
    Engine::Ref<Engine::UI::Button> m_LuckButton;
    Engine::Ref<Engine::UI::Button> m_BackButton;
    Engine::Ref<Roulette::GetPrizePanel> m_GetPrizePanel;
    Engine::Ref<Engine::GameObject> m_LuckPanel;
    Engine::Ref<Engine::Transform> LuckUpContainer;
    Engine::Ref<Engine::UI::Image> LuckIndicator;
    Engine::Ref<Engine::UI::Mask> m_Mask;
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> m_MovableContainer;
    Engine::Ref<Engine::AudioSource> m_MusicSource;
    // The selection mark as a fraction of the mask's width.
    float SelectPositionPercent = 0.5f;
    // Spin length (strip units) by lever value; strip speed (units per second) by remaining length.
    Engine::AnimationCurve m_TotalLenghtPerSlider;
    Engine::AnimationCurve m_SpeedPerLenght;
    Engine::Ref<Roulette::RouletteCell> CellPrefab;
    int CellPoolCount = 6;
    Engine::Ref<Roulette::LuckUpButton> LuckUpPrefab;
    int LuckUpPoolCount = 3;

    Roulette::Prize* NeedPrize = nullptr;
    Roulette::Prize* LastGeneratedPrize = nullptr;
    float CellSpace = 0.0f;
    float SelectOffset = 0.0f;
    // Working copy of the controller's list, taken when the controller is set.
    std::vector<Roulette::PrizeProbability> m_PrizesDistribution;
    // Cells still to be recycled before the drawn prize is placed.
    int RouletteCount = 0;
    float RouletteResidualLenght = 0.0f;
    float RouletteTotalLenght = 0.0f;
    float leftBorder = 0.0f;
    float rightBorder = 0.0f;
    std::vector<Engine::Ref<Roulette::RouletteCell>> MovableCells;
    Engine::Ref<Roulette::RouletteCell> SelectedCell;
    bool Luck = false;
    bool Fail = false;
    bool FailDrag = false;
    // Raised when a spin starts.
    Engine::Event<> OnSpin;

    Roulette::RouletteController* Controller() const { return m_Controller.Get(); }
    // Loads the controller's list and luck offers.
    void SetController(Roulette::RouletteController* controller);

    // The lever's pointer handlers (wired to its event triggers).
    void MouseDown();
    void MouseUp();
    void BeginDrag();
    void EndDrag();
    void CheckSliderValue();
    void ResetSlider();
    void GenerateRandomCells();
    void CheckSelectedCell();
    void MoveContainer(float distance);
    void MoveFinish();
    Roulette::Prize* GenerateNextCell();
    bool CanLuckUp() const;
    void GenerateLuckUpButtons(const std::vector<Roulette::LuckPrize>& luck);
    const std::vector<Engine::Ref<Roulette::LuckUpButton>>& LuckUpButtons();
    bool Spinning() const { return RouletteResidualLenght > 0.0f; }

    // For the lever's event triggers.
    static void DeclareMessages(Engine::MessageTable& m) {
        m.Add("MouseDown", &RoulettePanel::MouseDown);
        m.Add("MouseUp", &RoulettePanel::MouseUp);
        m.Add("BeginDrag", &RoulettePanel::BeginDrag);
        m.Add("EndDrag", &RoulettePanel::EndDrag);
    }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::RectTransform* Strip() const;
    bool LeverInteractable() const;
    void ShowSpins();
    // A random entry's prize among those `accept` takes; when none does, among those `fallback` takes.
    template <typename Accept, typename Fallback>
    Roulette::Prize* Pick(Accept accept, Fallback fallback) const;

    Engine::Ref<Roulette::RouletteController> m_Controller;
    Engine::Ref<Engine::RectTransform> MovableTransform;
    std::vector<Engine::Ref<Roulette::LuckUpButton>> m_LuckUpButtons;
    bool m_LuckUpGathered = false;
};

}  // namespace Game::Shop
