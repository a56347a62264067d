#pragma once
// The car radio's stations, heard while the hero drives a vehicle that has a radio; off until EnableRadio.
#include "game/interface/audio/StationPlayer.h"

namespace Game::GlobalComponent {

class RadioManager : public StationPlayer {
    ENGINE_COMPONENT(RadioManager)
public:
    // The radio may not be enabled (a timed quest plays its own clip).
    bool BlockRadio = false;

    // The registered radio, else one found in the scene; null when none.
    static RadioManager* Instance();

    // Unless blocked: shows the radio panel and plays a random station.
    void EnableRadio() { SwitchOn(); }
    // When playing: hides the panel and stops the source if its station plays there.
    void DisableRadio() { SwitchOff(); }

    void Awake() override;
    void OnDestroy() override;

protected:
    bool Blocked() const override { return BlockRadio; }
    MessageType NameKind() const override { return MessageType::RadioName; }
    bool ReportsPlacingErrors() const override { return false; }
};

}  // namespace Game::GlobalComponent
