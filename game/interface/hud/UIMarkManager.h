#pragma once
// The screen marks: icons over world targets as the game camera sees them, held to the border of an inner
// screen rectangle when a target is off screen or behind the camera. One static mark (the quest arrow's,
// with its distance in metres) and any number of dynamic marks added by kind; all hide near their target,
// while the dialog window is open, and while the minimap has no signal (bound once a minimap exists).
#include "game/interface/hud/MarkContainer.h"
#include "game/interface/hud/MiniMap.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Camera;
}

namespace Game::GlobalComponent {
class MarkListBase;
class UIMarkViewBase;
}  // namespace Game::GlobalComponent

namespace Game::UI {

class UIMarkManager : public Engine::Behaviour {
    ENGINE_COMPONENT(UIMarkManager)
public:
    using MarkContainer = Game::GlobalComponent::MarkContainer;

    // A removed mark leaves an empty slot until the end of the frame's pass.
    std::vector<std::shared_ptr<MarkContainer>> m_DinamicMarks;
    Engine::Ref<Engine::Camera> m_Camera;
    MarkContainer m_StaticMark;
    // Marks stay inside it (viewport units).
    Engine::Rect m_RectView{0.1f, 0.1f, 0.8f, 0.8f};
    Engine::Ref<Engine::GameObject> m_DialogWindow;
    Engine::Vector3 viewportPos;
    Engine::Vector3 CenterViewPort{0.5f, 0.5f, 0.0f};
    // The mark kinds; without a list, marks are added without a view or kind.
    const Game::GlobalComponent::MarkListBase* m_MarksData = nullptr;
    Engine::Ref<Engine::Transform> m_MarkParent;
    Engine::Ref<Game::GlobalComponent::UIMarkViewBase> m_UIMarkSimplePrefab;

    // The last manager created; null when none.
    static UIMarkManager* Instance();
    static bool InstanceExist() { return Instance() != nullptr; }

    bool IsCanViewMark() const;
    // Adds a dynamic mark of that kind following target (which may be none and set later). A kind the list
    // does not hold raises Engine::Error naming it; nothing is added.
    std::shared_ptr<MarkContainer> AddDinamicMark(Engine::Transform* target, const std::string& markType);
    // Frees the mark; a missing record or one this manager does not hold is ignored.
    void RemoveDinamicMarks(const std::shared_ptr<MarkContainer>& mark);
    // The live dynamic marks (empty slots left out).
    std::vector<std::shared_ptr<MarkContainer>> dinamicMarks() const;

    // The static mark (the quest arrow's): its target, and whether its view shows.
    void TargetStaticMark(Engine::Transform* target) { m_StaticMark.target = target; }
    Engine::Transform* TargetStaticMark() const { return m_StaticMark.Target(); }
    void ActivateStaticMark(bool show);
    const MarkContainer& staticMark() const { return m_StaticMark; }
    bool staticMarkShown() const { return staticMarkShown_; }

    void HideMark(MarkContainer& mark, bool hide);
    void UpdateMarkDistanceLabel(MarkContainer& mark, float distance);
    void UpdateMarkPosition(MarkContainer& mark);
    float GetDistance(const MarkContainer& mark) const;
    void UpdateStaticMark();
    void UpdateDinamicMarks();
    void RemoveNullMarks();
    // The minimap's signal: the marks go with it.
    void ChangeSignalHandler(bool hasSignal);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void BindSignal();
    // The hero's point (his vehicle, his ragdoll), else the camera's centre half a metre deep.
    Engine::Vector3 ReferencePoint() const;

    bool staticMarkShown_ = false;
    // The minimap whose signal the marks follow, once one exists.
    Engine::Ref<MiniMap> signalMap_;
    Engine::Subscription signal_;
};

}  // namespace Game::UI
