/*
 * Turns a score table into rows of text and keeps the result panel current. ShowLines does the row
 * work for both views, while GameModeResultPanel feeds it PlayerInfo's current table and repeats
 * this on each PlayerInfo event for as long as it is enabled.
 */
#include "game/missions/ResultTableShower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/missions/ArenaTutorial.h"
#include "game/missions/PlayerInfo.h"
#include "game/missions/ResultTable.h"

#include <fmt/format.h>

#include <cmath>

namespace Vorbek::GameModes::UI {

using Game::Missions::PlayerInfo;

void ResultElement::SetResult(const ResultLine& line) { SetResult(line.Name, fmt::format("{:.7g}", line.Result)); }

void ResultElement::SetResult(const std::string& name, const std::string& result) {
    if (m_NameText) m_NameText->SetText(name);
    if (m_ResultText) m_ResultText->SetText(result);
}

void ResultLinesView::ShowLines(const Game::Missions::ResultTable* table) {
    if (!table) {
        for (const auto& e : ResultElements)
            if (e) e->gameObject()->SetActive(false);
        return;
    }
    // ResultLines returns a copy, so one call serves the whole loop and the rows come from a
    // single state of the table.
    const std::vector<ResultLine> lines = table->ResultLines();
    if (lines.size() > ResultElements.size() && PrototypeElement) {
        if (ResultElement* element = Engine::Object::Instantiate<ResultElement>(PrototypeElement.Get(), GroupContainer.Get(), false))
            ResultElements.emplace_back(element);
    }
    const std::size_t n = lines.size();
    for (std::size_t i = 0; i < ResultElements.size(); ++i) {
        ResultElement* element = ResultElements[i].Get();
        if (!element) continue;
        if (i < n) {
            // The table runs from lowest to highest, so a normal one is read backwards: with three
            // lines, row 0 takes lines[2] and row 2 takes lines[0]. An inverse table already has
            // its best line first. The index can't wrap, since i is below n here.
            element->SetResult(table->IsInvers() ? lines[i] : lines[n - 1 - i]);
            element->gameObject()->SetActive(true);
        } else {
            element->gameObject()->SetActive(false);
        }
    }
}

void GameModeResultPanel::UpdateResult() {
    // Any tutorial state other than None replaces both texts and returns before the score and the
    // record flag are read.
    if (Game::Missions::ArenaTutorial::State() != Game::Missions::ArenaTutorial::TutorialState::None) {
        if (m_TitleText) m_TitleText->SetText("Victory");
        if (m_NumericalResultText) m_NumericalResultText->SetText("You beat the zombies");
        return;
    }
    // Rounded down, not towards zero: 12.9 shows as 12 and -0.5 as -1.
    if (m_NumericalResultText)
        m_NumericalResultText->SetText(std::to_string(static_cast<long long>(std::floor(PlayerInfo::LastResult()))));
    if (m_TitleText) m_TitleText->SetText(PlayerInfo::LastIsRecord ? RecordTitle : DefaultTitle);
}

void GameModeResultPanel::ShowTable() {
    if (PlayerInfo::CurrentTable()) ShowLines(PlayerInfo::CurrentTable().get());
}

// Both parts are refreshed before subscribing, because changes made while the panel was disabled
// raised no call here.
void GameModeResultPanel::OnEnable() {
    UpdateResult();
    ShowTable();
    PlayerInfo::OnChangeLastResult += Engine::Bind(this, &GameModeResultPanel::UpdateResult);
    PlayerInfo::OnTableUpdate += Engine::Bind(this, &GameModeResultPanel::ShowTable);
}

void GameModeResultPanel::OnDisable() {
    PlayerInfo::OnChangeLastResult -= Engine::Bind(this, &GameModeResultPanel::UpdateResult);
    PlayerInfo::OnTableUpdate -= Engine::Bind(this, &GameModeResultPanel::ShowTable);
}

}  // namespace Vorbek::GameModes::UI
