#pragma once
// Score tables on screen, best score first: the mode selection's shower and the result panel after a run.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/missions/ResultLine.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Text;
}
namespace Game::Missions {
class ResultTable;
}

namespace Vorbek::GameModes::UI {

// One line of a score table.
class ResultElement : public Engine::Behaviour {
    ENGINE_COMPONENT(ResultElement)
public:
    Engine::Ref<Engine::UI::Text> m_NameText;
    Engine::Ref<Engine::UI::Text> m_ResultText;

    // The result in general format (up to 7 significant digits, no trailing zeros).
    void SetResult(const ResultLine& line);
    void SetResult(const std::string& name, const std::string& result);
};

// Shared by the shower and the result panel: one element per line, a copy of the prototype added per showing.
class ResultLinesView : public Engine::Behaviour {
    ENGINE_COMPONENT(ResultLinesView)
public:
    Engine::Ref<Engine::Transform> GroupContainer;
    Engine::Ref<ResultElement> PrototypeElement;
    std::vector<Engine::Ref<ResultElement>> ResultElements;

protected:
    // None hides every line.
    void ShowLines(const Game::Missions::ResultTable* table);
};

class ResultTableShower : public ResultLinesView {
    ENGINE_COMPONENT(ResultTableShower)
public:
    void ShowTable(const std::shared_ptr<Game::Missions::ResultTable>& table) { ShowLines(table.get()); }
};

// Opens at the end of a run: the result ("Victory" in the arena tutorial), whether it is a record, the table.
class GameModeResultPanel : public ResultLinesView {
    ENGINE_COMPONENT(GameModeResultPanel)
public:
    static constexpr const char* DefaultTitle = "Your result is";
    static constexpr const char* RecordTitle = "New Record!";

    Engine::Ref<Engine::UI::Text> m_TitleText;
    Engine::Ref<Engine::UI::Text> m_NumericalResultText;

    Engine::UI::Text* TitleText() const { return m_TitleText.Get(); }
    Engine::UI::Text* NumericalResultText() const { return m_NumericalResultText.Get(); }
    void UpdateResult();
    // With no table nothing changes.
    void ShowTable();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vorbek::GameModes::UI
