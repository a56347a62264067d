#pragma once
// One button of the daily bonus list: tapped, it shows its bonus.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Game::Shop {

class DailyBonusUIButton : public Engine::Behaviour {
    ENGINE_COMPONENT(DailyBonusUIButton)
public:
    // Index into the ladder.
    int BonusID = 0;
    Engine::Ref<Engine::UI::Image> Image;

    void OnClick();

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("OnClick", &DailyBonusUIButton::OnClick); }
};

}  // namespace Game::Shop
