#pragma once
// The consent service of the stand-in ad network: whether this device must be asked, the form that asks,
// and the privacy-options entry that lets the player change the answer later.
//
//     ConsentInformation::Update(params, [](const FormError* e) {
//         if (!e && ConsentInformation::isConsentFormAvailable()) ConsentForm::Load(...);
//     });
//
// Whether consent is required comes from consent.required, or, on a device listed in the request's test
// devices, from the debug geography (EEA: required; any other area: not). The answer is written into the
// preference store ("Services.Consent.Status", "Services.Consent.Answer") and saved with the store's next
// Save, so a later run finds consent obtained and asks no more: CanRequestAds is true from the first frame.
// The form is a stand-in panel with "Consent" and "Do not consent"; a headless run answers
// consent.headlessAnswer by itself. Main thread; callbacks arrive on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2, RegulatedUSState = 3, Other = 4 };

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings consentDebugSettings;
};

struct FormError {
    static constexpr int kInternal = 1;
    static constexpr int kInternet = 2;
    static constexpr int kInvalidOperation = 3;

    int errorCode = kInternal;
    std::string message;
};

class ConsentInformation {
public:
    static constexpr const char* kStatusKey = "Services.Consent.Status";
    static constexpr const char* kAnswerKey = "Services.Consent.Answer";

    // Asks whether consent is needed; after consent.updateDelay the callback gets null or the error
    // (offline, or consent.updateFails). A failed update leaves the status as it was.
    static void Update(const ConsentRequestParameters& parameters, std::function<void(const FormError*)> onUpdated);
    // Until the first update of this run: what the last run stored (Unknown when nothing is stored).
    static ConsentStatus consentStatus();
    static bool isConsentFormAvailable();
    // Consent obtained, or not required.
    static bool CanRequestAds();
    static PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus();
    // The answer given: true for consent (only meaningful once the status is Obtained).
    static bool hasConsented();
    // Forgets the stored answer (and status) for the next ask.
    static void Reset();
};

class ConsentForm {
public:
    // After consent.formLoadDelay: a form, or an error when the information was not updated, no form is
    // available (consent not required) or the device is offline.
    static void Load(std::function<void(std::shared_ptr<ConsentForm> form, const FormError* error)> onLoaded);
    // Puts up the form; the callback comes once it is answered. A form shows once.
    void Show(std::function<void(const FormError*)> onDismissed);
    // Loads and shows the form when the status is Required; otherwise calls back at once (next frame).
    static void LoadAndShowConsentFormIfRequired(std::function<void(const FormError*)> onDismissed);
    // The privacy-options entry: the form again, to change the answer. An error while not required.
    static void ShowPrivacyOptionsForm(std::function<void(const FormError*)> onDismissed);

    struct Token;
    explicit ConsentForm(const Token&) {}

private:
    bool shown_ = false;
};

}  // namespace Engine
