#pragma once
// The follow-us buttons of the menu: each opens one of the publisher's social pages, and the first press of either
// pays a one-off money bonus. The caption says whether the bonus is still to be had.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game::FollowUs {

class FollowUs : public Engine::Behaviour {
    ENGINE_COMPONENT(FollowUs)
public:
    // Profile value, false when missing.
    static constexpr const char* BonusKey = "SocialBonus";

    int bonus = 2000;
    Engine::Ref<Engine::UI::Text> bonusText;
    // Settings: one page on each network.
    std::string vkPageLink;
    std::string fbPageLink;

    static bool BonusUsed();
    static void SetBonusUsed(bool used);

    void openVkPage();
    void openFBPage();
    void ChangeText();

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override { ChangeText(); }

private:
    void Open(const std::string& link);
};

}  // namespace Game::FollowUs
