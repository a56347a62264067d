#pragma once
// The in-play weapon chooser beside the shop: open, it pauses the game; never while the hero drives.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"

namespace Game::Shop {

class ChooseWeaponPanel : public Engine::Behaviour {
    ENGINE_COMPONENT(ChooseWeaponPanel)
public:
    void OpenPanel();
    void ClosePanel();

    static void DeclareMessages(Engine::MessageTable& m) {
        m.Add("OpenPanel", &ChooseWeaponPanel::OpenPanel);
        m.Add("ClosePanel", &ChooseWeaponPanel::ClosePanel);
    }
};

}  // namespace Game::Shop
