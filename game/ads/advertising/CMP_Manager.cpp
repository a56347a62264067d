/*
 * Asks for ad consent, then loads the next scene. A chain of callbacks requests the consent state,
 * loads the form and shows it, while Update checks each frame whether the game can move on. The
 * scene is left through GoOn, called by Update or by the timer a failed request starts.
 */
#include "game/ads/advertising/CMP_Manager.h"

#include "game/ads/advertising/AdsIDS.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace Game::Ads {

using Engine::Log;

void CMP_Manager::Start() { RequestUpdate(); }

void CMP_Manager::RequestUpdate() {
    Engine::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.consentDebugSettings.debugGeography = Engine::DebugGeography::EEA;
    // Without a test device the list gets no blank entry.
    if (std::string device = AdsIDS::devicTestID(); !device.empty()) request.consentDebugSettings.testDeviceHashedIds.push_back(device);
    // The answer may come after the scene is gone.
    Engine::Ref<CMP_Manager> self = this;
    Engine::ConsentInformation::Update(request, [self](const Engine::FormError* error) {
        if (CMP_Manager* live = self.Get()) live->OnConsentInfoUpdated(error);
    });
}

void CMP_Manager::OnConsentInfoUpdated(const Engine::FormError* error) {
    if (error) {
        Log::Error("Consent information update failed: {} ({})", error->message, error->errorCode);
        // The first failure raises the count from 0 to 1, starts the timer and sends one more
        // request. If that fails too, the count is 2 and nothing more is sent; the timer keeps
        // running.
        if (++failedUpdates_ == 1) {
            Invoke("GoOn", GoOnAfterFailedUpdate);
            RequestUpdate();
        }
        return;
    }
    // A successful retry stops the timer set by the first failure, so it cannot change the scene
    // under an open form.
    CancelInvoke("GoOn");
    if (Engine::ConsentInformation::isConsentFormAvailable()) LoadConsentForm();
}

void CMP_Manager::LoadConsentForm() {
    Engine::Ref<CMP_Manager> self = this;
    Engine::ConsentForm::Load([self](std::shared_ptr<Engine::ConsentForm> form, const Engine::FormError* error) {
        if (CMP_Manager* live = self.Get()) live->OnLoadConsentForm(std::move(form), error);
    });
}

void CMP_Manager::OnLoadConsentForm(std::shared_ptr<Engine::ConsentForm> form, const Engine::FormError* error) {
    if (error) {
        Log::Error("Consent form failed to load: {} ({})", error->message, error->errorCode);
        return;
    }
    _consentForm = std::move(form);
    // A form that is not required stays held but is not shown.
    if (Engine::ConsentInformation::consentStatus() != Engine::ConsentStatus::Required || !_consentForm) return;
    Engine::Ref<CMP_Manager> self = this;
    _consentForm->Show([self](const Engine::FormError* dismissed) {
        if (CMP_Manager* live = self.Get()) live->OnShowForm(dismissed);
    });
}

void CMP_Manager::OnShowForm(const Engine::FormError* error) {
    if (error) {
        Log::Error("Consent form failed: {} ({})", error->message, error->errorCode);
        return;
    }
    // The fresh form is shown again if consent is still required after the dismissal.
    LoadConsentForm();
}

void CMP_Manager::Update() {
    // Offline, the scene is left without waiting for consent.
    if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable ||
        Engine::ConsentInformation::CanRequestAds())
        GoOn();
}

void CMP_Manager::GoOn() {
    // Update may call again on later frames before the scene changes, and the timer may fire too;
    // the flag lets one load through.
    if (leaving_) return;
    leaving_ = true;
    Engine::SceneManager::LoadScene(sceneName);
}

}  // namespace Game::Ads
