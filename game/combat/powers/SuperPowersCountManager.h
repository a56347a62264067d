#pragma once
// The charges of the hero power-ups, under "KX_SPower" + the power-up's index. The first start fills every
// power-up to its total ("KX_SPower" then holds 10); a press spends one charge, and an empty power-up offers a
// rewarded video that fills it again.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game::Character::CharacterController {

// One power-up's charges and their display.
class superPowerD {
public:
    std::string name;  // in the analytics event
    int total = 0;     // charges given by a fill
    int current = 0;   // the count shown
    Engine::Ref<Engine::UI::Text> showText;
    // The badge of an empty power-up.
    Engine::Ref<Engine::GameObject> adObj;

    // Shows num; below 1 also the badge (which it never hides).
    void setCurrent(int num);
    // Hides the badge and shows num.
    void filled(int num);
};

class SuperPowersCountManager : public Engine::Behaviour {
    ENGINE_COMPONENT(SuperPowersCountManager)
public:
    static constexpr std::string_view KeyPrefix = "KX_SPower";
    // Stored under KeyPrefix alone once the first fill has been made.
    static constexpr int FilledMarker = 10;

    // One per hero power-up, in the order of their indices.
    std::vector<superPowerD> allSPowers;
    Engine::Ref<Engine::GameObject> confirmPanel;
    Engine::Ref<Engine::UI::Text> confPanelText;
    // The power-up waiting for a video.
    int cacheIndex = 0;
    Engine::Ref<Engine::UI::Text> SPower;

    static int getSPower(int index);
    static void setSPower(int index, int value);
    static bool canUseSPower(int index);

    // The power-up buttons: spends a charge, or opens the video offer when there is none.
    void superPowerUsed(int index);
    void superPowerUsedLog(int index);
    // The offer's confirm button.
    void confirmVideoPlay();
    void videoSuccessful();
    void fillSuperPowers(int index);
    void resetGP_AD_timer();
    void showVideoOffer(int index);

    static void DeclareMessages(Engine::MessageTable& m);
    void Start() override;

private:
    superPowerD* Power(int index);
    Engine::Routine FirstFill();
};

}  // namespace Game::Character::CharacterController
