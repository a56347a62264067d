#pragma once
// How a game mode is presented on the selection panel: name, description, icon, the record it shows, its reference
// scores and its progress badges.
#include "engine/core/DataAsset.h"
#include "game/missions/PlayerInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}
namespace Vorbek::GameModes {
class GameMode;
class ResultTableObject;
}  // namespace Vorbek::GameModes

namespace Vorbek::GameModes::UI {

struct ProgressStage {
    std::shared_ptr<Engine::Sprite> m_Icon;
    float m_MinThreshold = 0.0f;

    const std::shared_ptr<Engine::Sprite>& Icon() const { return m_Icon; }
    float MinThreshold() const { return m_MinThreshold; }
};

class VisualGameMode : public Engine::DataAsset {
public:
    std::string m_ModeName;
    std::string m_Description;
    GameMode* m_gameMode = nullptr;
    ResultTableObject* m_DefaultTable = nullptr;
    // Naming "WaveKey" or "SurvivalKey" shows the arena records.
    std::string TableKey;
    float DefaultValue = 0.0f;
    std::shared_ptr<Engine::Sprite> m_Icon;
    std::vector<ProgressStage> progressStages;

    GameMode* Mode() const { return m_gameMode; }
    const std::shared_ptr<Engine::Sprite>& ModeIcon() const { return m_Icon; }
    const std::string& ModeName() const { return m_ModeName; }
    const std::string& Description() const { return m_Description; }
    // None without a key.
    Game::Missions::PlayerInfo* PlayerInfo();
    // The reference scores with the player's record, made anew at every read; none without a record or table.
    std::shared_ptr<Game::Missions::ResultTable> ResultTable();
    // The icon of the highest stage the record reaches (the later one of equal thresholds); none below them all.
    std::shared_ptr<Engine::Sprite> ProgressIcon();
    // The index of that stage, −1 when none.
    int ProgressStageIndex();

private:
    std::optional<Game::Missions::PlayerInfo> m_PlayerInfo;
};

}  // namespace Vorbek::GameModes::UI
