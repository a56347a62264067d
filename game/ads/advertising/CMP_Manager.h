#pragma once
// The consent scene, the first of the game: asks the consent service whether this player must be asked, shows its
// form for as long as consent is required, and moves on to the start-up scene as soon as ads may be requested or
// the device is offline. A failed update is tried once more; if that fails too the game goes on 10 s after the
// first failure rather than waiting on a form that cannot come.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/services/ConsentInformation.h"

#include <memory>
#include <string>

namespace Game::Ads {

class CMP_Manager : public Engine::Behaviour {
    ENGINE_COMPONENT(CMP_Manager)
public:
    static constexpr float GoOnAfterFailedUpdate = 10.0f;

    std::shared_ptr<Engine::ConsentForm> _consentForm;
    std::string sceneName = "Starter";

    void OnConsentInfoUpdated(const Engine::FormError* error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<Engine::ConsentForm> form, const Engine::FormError* error);
    void OnShowForm(const Engine::FormError* error);
    // Leaves for sceneName (once).
    void GoOn();

    static void DeclareMessages(Engine::MessageTable& table) { table.Add("GoOn", &CMP_Manager::GoOn); }
    void Start() override;
    void Update() override;

private:
    void RequestUpdate();

    int failedUpdates_ = 0;
    bool leaving_ = false;
};

}  // namespace Game::Ads
