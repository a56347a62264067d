#pragma once
// The quest list panel: one row per active quest with its status line, the marked quest's row highlighted.
// Tapping a row marks its quest, its cancel button fails it (it is offered again at its start marker), and
// the arrow switch says whether the screen arrow shows the marked quest's target. The list is rebuilt each
// time the panel opens.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Game::GlobalComponent::Qwest {

class Qwest;

// One row.
class QwestUIRecord : public Engine::Behaviour {
    ENGINE_COMPONENT(QwestUIRecord)
public:
    ::Game::GlobalComponent::Qwest::Qwest* Qwest = nullptr;

    // The row's tap: marks its quest (not while a massacre runs).
    void RecordClick();
    // The row's cancel button: fails its quest.
    void CancelQwest();

    static void DeclareMessages(Engine::MessageTable& table);
};

class QwestPanelManager : public Engine::Behaviour {
    ENGINE_COMPONENT(QwestPanelManager)
public:
    std::shared_ptr<Engine::Sprite> markSprite;
    std::shared_ptr<Engine::Sprite> defaultSprite;
    // Row 0 shows when no quest is active; rows 1 on show the active quests.
    std::vector<Engine::Ref<QwestUIRecord>> Records;

    void OnPanelOpen();

    void OnEnable() override { OnPanelOpen(); }
};

// The arrow switch.
class QwestArrowToggle : public Engine::Behaviour {
    ENGINE_COMPONENT(QwestArrowToggle)
public:
    void Toggle(bool isChecked);
};

}  // namespace Game::GlobalComponent::Qwest
