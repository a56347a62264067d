#pragma once
// An authored quest: its task nodes are its children, in order; a quest node under it is a child quest.
#include "game/quests/UniversalReward.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>

namespace Game::GlobalComponent::Qwest {

class Qwest;

class QwestNode : public Engine::Behaviour {
    ENGINE_COMPONENT(QwestNode)
public:
    std::string QwestTitle;
    // Handed to the quest itself, not copied.
    std::shared_ptr<UniversalReward> Rewards = std::make_shared<UniversalReward>();
    bool ShowQwestCompletePanel = true;
    float TimerValue = 0.0f;
    bool RepeatableQuest = false;
    // The minimap mark; its sibling index is the quest's mark number.
    Engine::Ref<Engine::Transform> MMMark;
    std::string StartDialog;
    std::string EndDialog;
    Engine::Ref<Engine::Transform> StartPosition;
    float AdditionalPointRadius = 0.0f;
    bool IsDebug = false;

    // The quest with its tasks built from the task nodes among the direct children, linked as the nodes say.
    std::shared_ptr<Qwest> ToPo();
};

}  // namespace Game::GlobalComponent::Qwest
