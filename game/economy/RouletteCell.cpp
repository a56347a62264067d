/*
 * Fills the roulette's widgets from a prize and caches the components they look up on their own
 * objects. Image and text references are optional and skipped when unset; a null prize is accepted
 * and clears the icon or name left by the previous one.
 */
#include "game/economy/RouletteCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/Prize.h"

#include <fmt/format.h>

#include <cmath>

namespace Roulette {

Engine::RectTransform* RouletteCell::rectTransform() {
    // A failed lookup is not remembered, so the next call tries again.
    if (!m_RectTransform) m_RectTransform = gameObject()->GetComponent<Engine::RectTransform>();
    return m_RectTransform.Get();
}

void RouletteCell::SetPrize(Roulette::Prize* prize) {
    m_Prize = prize;
    if (m_IconImage) {
        m_IconImage->SetSprite(prize ? prize->Icon() : nullptr);
        m_IconImage->SetEnabled(prize && prize->Icon());
    }
}

void RouletteCell::SetSelectState(bool selected) {
    // m_Selected starts false, so without m_SelectKnown a first call with false would return
    // before the unselected background was ever set.
    if (m_SelectKnown && m_Selected == selected) return;
    m_SelectKnown = true;
    m_Selected = selected;
    if (m_Background) m_Background->SetSprite(selected ? m_SelectBackgroundSprite : m_UnselectBackgroundSprite);
}

Engine::UI::Button* LuckUpButton::Button() {
    if (!m_Button) m_Button = gameObject()->GetComponent<Engine::UI::Button>();
    return m_Button.Get();
}

std::string LuckUpButton::Percent(float chance) {
    // Scaling by 1000 keeps one decimal through the floor: 0.1259 becomes 125.9, then 125, then
    // 12.5. A whole result prints without a decimal part.
    return fmt::format("{}", std::floor(static_cast<double>(chance) * 1000.0) / 10.0);
}

void LuckUpButton::SetLuckPrize(Roulette::Prize* prize, float current, float luck) {
    if (m_IconImage) m_IconImage->SetSprite(prize ? prize->Icon() : nullptr);
    if (m_CurrentDiscribution) m_CurrentDiscribution->SetText(Percent(current) + "%");
    if (m_LuckDiscribution) m_LuckDiscribution->SetText("+" + Percent(luck) + "%");
}

void GetPrizePanel::Show(Roulette::Prize* prize) {
    gameObject()->SetActive(true);
    if (m_Icon) m_Icon->SetSprite(prize ? prize->Icon() : nullptr);
    if (m_PrizeName) m_PrizeName->SetText(prize ? prize->Description() : std::string());
}

}  // namespace Roulette
