#pragma once
// The simpler start component: loads its target after 1 s and shows the banner after 5 s.
#include "engine/core/Behaviour.h"

#include <string>

namespace Game::GlobalComponent {

class Starter : public Engine::Behaviour {
    ENGINE_COMPONENT(Starter)
public:
    std::string sceneName = "SampleScene";

    void LoadScene();
    void ShowSmallBanner();
    void ShowAppOpenAdd() {}

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override;
};

}  // namespace Game::GlobalComponent
