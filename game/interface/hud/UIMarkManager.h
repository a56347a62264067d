#pragma once
// The screen-mark manager: the dynamic marks of the searches and the quest arrow's static mark.
#include "game/interface/hud/MarkContainer.h"

#include "engine/core/Behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::UI {

class UIMarkManager : public Engine::Behaviour {
    ENGINE_COMPONENT(UIMarkManager)
public:
    static UIMarkManager* Instance();
    static bool InstanceExist() { return Instance() != nullptr; }

    // Adds a dynamic mark of that kind following target (which may be none and set later).
    std::shared_ptr<Game::GlobalComponent::MarkContainer> AddDinamicMark(Engine::Transform* target,
                                                                         const std::string& markType);
    // Frees the mark; a missing container or one this manager does not hold is ignored.
    void RemoveDinamicMarks(const std::shared_ptr<Game::GlobalComponent::MarkContainer>& mark);

    const std::vector<std::shared_ptr<Game::GlobalComponent::MarkContainer>>& dinamicMarks() const { return marks_; }

    // The one static mark (the quest arrow's): its target, and whether it shows.
    void TargetStaticMark(Engine::Transform* target) { staticMark_.target = target; }
    void ActivateStaticMark(bool show) { staticMarkShown_ = show; }
    const Game::GlobalComponent::MarkContainer& staticMark() const { return staticMark_; }
    bool staticMarkShown() const { return staticMarkShown_; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<Game::GlobalComponent::MarkContainer>> marks_;
    Game::GlobalComponent::MarkContainer staticMark_;
    bool staticMarkShown_ = false;
};

}  // namespace Game::UI
