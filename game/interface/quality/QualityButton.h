#pragma once
// A quality button of the settings: lit (its on-state object shown) while its level is the one in force; a
// click chooses its level, applied at once or only stored for the next scene (ApplyNow).
#include "game/interface/quality/QualityManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Game::GlobalComponent::Quality {

class QualityButton : public Engine::Behaviour {
    ENGINE_COMPONENT(QualityButton)
public:
    bool ApplyNow = false;
    QualityLvls QualityLvl = QualityLvls::Low;
    Engine::Ref<Engine::GameObject> OnStateObject;
    Engine::Ref<Engine::GameObject> OffStateObject;

    void Refresh();
    // Bound to the button's click.
    void OnClick();

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("OnClick", &QualityButton::OnClick); }
};

}  // namespace Game::GlobalComponent::Quality
