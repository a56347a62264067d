#pragma once
// The roulette strip's cells, its luck offers and the panel that announces a won prize.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace Engine {
class RectTransform;
class Sprite;
}  // namespace Engine
namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Roulette {

class Prize;

class RouletteCell : public Engine::Behaviour {
    ENGINE_COMPONENT(RouletteCell)
public:
    Engine::Ref<Engine::UI::Image> m_IconImage;
    Engine::Ref<Engine::UI::Image> m_Background;
    std::shared_ptr<Engine::Sprite> m_SelectBackgroundSprite;
    std::shared_ptr<Engine::Sprite> m_UnselectBackgroundSprite;

    Engine::RectTransform* rectTransform();
    Roulette::Prize* Prize() const { return m_Prize; }
    // Shows its icon; none shows no icon.
    void SetPrize(Roulette::Prize* prize);
    void SetSelectState(bool selected);
    bool IsSelected() const { return m_Selected; }

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Roulette::Prize* m_Prize = nullptr;
    bool m_Selected = false;
    bool m_SelectKnown = false;
};

class LuckUpButton : public Engine::Behaviour {
    ENGINE_COMPONENT(LuckUpButton)
public:
    static constexpr const char* CurrentPercentText = "{0}%";
    static constexpr const char* LuckPercentText = "+{0}%";

    Engine::Ref<Engine::UI::Image> m_IconImage;
    Engine::Ref<Engine::UI::Text> m_CurrentDiscribution;
    Engine::Ref<Engine::UI::Text> m_LuckDiscribution;

    Engine::UI::Button* Button();
    // Chances as fractions, shown in percent to one decimal, rounded down ("12.5%", "+5%").
    void SetLuckPrize(Roulette::Prize* prize, float current, float luck);
    static std::string Percent(float chance);

private:
    Engine::Ref<Engine::UI::Button> m_Button;
};

class GetPrizePanel : public Engine::Behaviour {
    ENGINE_COMPONENT(GetPrizePanel)
public:
    Engine::Ref<Engine::UI::Image> m_Icon;
    Engine::Ref<Engine::UI::Text> m_PrizeName;

    void Show(Roulette::Prize* prize);
};

}  // namespace Roulette
