/*
 * Keeps one consent state per process, filled from the preference store on first use and refreshed
 * by Update, and runs the forms that change it. Update must succeed in the current run before Load
 * or the privacy options work, because only the status and the answer are stored. Work waits on
 * the ServiceScheduler and then reads settings and state afresh. Results go out through Deliver,
 * and both forms end in OpenForm, which stores the answer.
 */
#include "engine/services/ConsentInformation.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/ServicePanel.h"
#include "engine/services/SystemInfo.h"
#include "engine/services/detail/ServiceScheduler.h"
#include "engine/services/detail/ServiceState.h"

#include <algorithm>

namespace Engine {

// The header only declares Token, so code that sees just the header cannot build a form; forms
// come from Load.
struct ConsentForm::Token {};

namespace {

using Detail::ServiceScheduler;

struct ConsentState {
    bool read = false;  // what the store holds has been read this run
    ConsentStatus status = ConsentStatus::Unknown;
    // Set by a successful Update and not stored, so it starts false in each run even when the
    // status was read from the store.
    bool updated = false;
    bool required = false;
    bool formAvailable = false;
};

// Function-local, so it is built on first use whatever the order of static initialisation.
ConsentState& C() {
    static ConsentState c;
    return c;
}

[[maybe_unused]] const bool g_resetHook = [] {
    // Clears the read flag too, so the next Read fetches the stored status again.
    ServiceScheduler::AddResetHook([] { C() = ConsentState{}; });
    return true;
}();

ConsentState& Read() {
    ConsentState& c = C();
    if (!c.read) {
        c.read = true;
        const int stored = Prefs::GetInt(ConsentInformation::kStatusKey, 0);
        // Guards the cast against values outside the enum: a stored 3 becomes Obtained, while 7 or
        // -1 becomes Unknown.
        c.status = stored >= 0 && stored <= 3 ? static_cast<ConsentStatus>(stored) : ConsentStatus::Unknown;
    }
    return c;
}

ConsentSettings Settings() {
    return Detail::WithServiceSettings([](const ServiceSettings& s) { return s.consent; });
}

bool Offline() { return Application::internetReachability() == NetworkReachability::NotReachable; }

// The error lives inside the queued closure, so the pointer handed to the callback is good only
// during that call.
void DeliverError(const std::function<void(const FormError*)>& cb, int code, std::string message) {
    if (!cb) return;
    ServiceScheduler::Deliver([cb, e = FormError{code, std::move(message)}] { cb(&e); });
}

void DeliverDone(const std::function<void(const FormError*)>& cb) {
    if (cb) ServiceScheduler::Deliver([cb] { cb(nullptr); });
}

void Store(ConsentStatus status) {
    // Going through Read first marks the store as read, so a later first Read cannot overwrite
    // this status.
    Read().status = status;
    Prefs::SetInt(ConsentInformation::kStatusKey, static_cast<int>(status));
}

// Both buttons lead to Obtained, which means answered, not agreed; the answer key tells the two
// apart.
void OpenForm(PanelKind kind, std::function<void(const FormError*)> onDismissed) {
    ServicePanels::Spec spec;
    spec.kind = kind;
    spec.title = kind == PanelKind::PrivacyOptions ? "Privacy options" : "Your privacy";
    spec.text = "This game and its partners use data from this device to show and measure ads. "
                "Do you consent to personalised ads?";
    spec.buttons = {{"consent", "Consent"}, {"decline", "Do not consent"}};
    spec.defaultButton = Settings().headlessAnswer;
    spec.onPress = [cb = std::move(onDismissed)](std::string_view button) {
        const bool consent = button == "consent";
        Prefs::SetInt(ConsentInformation::kAnswerKey, consent ? 1 : 0);
        Store(ConsentStatus::Obtained);
        Log::Info("Consent: answered \"{}\"", consent ? "consent" : "do not consent");
        DeliverDone(cb);
        return true;
    };
    ServicePanels::Open(std::move(spec));
}

}  // namespace

void ConsentInformation::Update(const ConsentRequestParameters& parameters,
                                std::function<void(const FormError*)> onUpdated) {
    ServiceScheduler::Attach();
    // The delay is read now, but the other settings are read when the timer fires, so changes made
    // in between count. The parameters are copied because the caller's object may be gone by then.
    ServiceScheduler::Instance().After(Settings().updateDelay, [parameters, cb = std::move(onUpdated)] {
        const ConsentSettings settings = Settings();
        if (Offline()) {
            DeliverError(cb, FormError::kInternet, "Internet error: the device is not reachable.");
            return;
        }
        if (settings.updateFails) {
            DeliverError(cb, FormError::kInternal, "Internal error: the consent information could not be updated.");
            return;
        }
        bool required = settings.required;
        const auto& debug = parameters.consentDebugSettings;
        const auto& ids = debug.testDeviceHashedIds;
        // For a listed device the geography overrides the setting both ways: with required true in
        // the settings, Other still gives false.
        if (debug.debugGeography != DebugGeography::Disabled &&
            std::find(ids.begin(), ids.end(), SystemInfo::deviceUniqueIdentifier()) != ids.end()) {
            required = debug.debugGeography == DebugGeography::EEA;
        }
        ConsentState& c = Read();
        c.updated = true;
        c.required = required;
        c.formAvailable = required;
        // A stored answer decides the status but leaves required alone. With required true and an
        // answer of 0, the status is Obtained, yet the form stays available and the privacy
        // options stay reachable.
        if (Prefs::HasKey(kAnswerKey)) {
            Store(ConsentStatus::Obtained);
        } else {
            Store(required ? ConsentStatus::Required : ConsentStatus::NotRequired);
        }
        DeliverDone(cb);
    });
}

ConsentStatus ConsentInformation::consentStatus() { return Read().status; }

bool ConsentInformation::isConsentFormAvailable() { return Read().formAvailable; }

// True after a refusal as well, since that also stores Obtained; hasConsented gives the actual
// choice.
bool ConsentInformation::CanRequestAds() {
    const ConsentStatus s = Read().status;
    return s == ConsentStatus::Obtained || s == ConsentStatus::NotRequired;
}

PrivacyOptionsRequirementStatus ConsentInformation::privacyOptionsRequirementStatus() {
    const ConsentState& c = Read();
    if (!c.updated) return PrivacyOptionsRequirementStatus::Unknown;
    return c.required ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
}

// A missing answer and a refusal both read as false.
bool ConsentInformation::hasConsented() { return Prefs::GetInt(kAnswerKey, 0) == 1; }

void ConsentInformation::Reset() {
    Prefs::DeleteKey(kStatusKey);
    Prefs::DeleteKey(kAnswerKey);
    C() = ConsentState{};
    // The keys are gone, so there is nothing to read back; the status stays Unknown until the next
    // Update or answer.
    C().read = true;
}

void ConsentForm::Load(std::function<void(std::shared_ptr<ConsentForm>, const FormError*)> onLoaded) {
    ServiceScheduler::Attach();
    ServiceScheduler::Instance().After(Settings().formLoadDelay, [cb = std::move(onLoaded)] {
        if (!cb) return;
        auto fail = [&cb](int code, std::string message) {
            ServiceScheduler::Deliver([cb, e = FormError{code, std::move(message)}] { cb(nullptr, &e); });
        };
        // State is checked after the delay, so an Update that finishes while the load is waiting
        // is in time.
        const ConsentState& c = Read();
        if (Offline()) return fail(FormError::kInternet, "Internet error: the device is not reachable.");
        if (!c.updated) return fail(FormError::kInvalidOperation, "The consent information has not been updated.");
        if (!c.formAvailable) return fail(FormError::kInvalidOperation, "No form is available: consent is not required.");
        auto form = std::make_shared<ConsentForm>(Token{});
        ServiceScheduler::Deliver([cb, form] { cb(form, nullptr); });
    });
}

void ConsentForm::Show(std::function<void(const FormError*)> onDismissed) {
    if (shown_) {
        DeliverError(onDismissed, FormError::kInvalidOperation, "This form has already been shown.");
        return;
    }
    // Never cleared, so showing the form again takes a new Load.
    shown_ = true;
    ServiceScheduler::Attach();
    OpenForm(PanelKind::ConsentForm, std::move(onDismissed));
}

// The status may come from the store. If the last run left Required (2) and Update has not
// succeeded in this one, the test passes but Load answers kInvalidOperation. An Unknown status
// calls back without an error.
void ConsentForm::LoadAndShowConsentFormIfRequired(std::function<void(const FormError*)> onDismissed) {
    if (ConsentInformation::consentStatus() != ConsentStatus::Required) {
        DeliverDone(onDismissed);
        return;
    }
    Load([cb = std::move(onDismissed)](std::shared_ptr<ConsentForm> form, const FormError* error) {
        if (error) {
            if (cb) cb(error);
            return;
        }
        form->Show(cb);
    });
}

void ConsentForm::ShowPrivacyOptionsForm(std::function<void(const FormError*)> onDismissed) {
    // Tests what this run's Update found, not the status, so it still passes once consent is
    // Obtained.
    if (ConsentInformation::privacyOptionsRequirementStatus() != PrivacyOptionsRequirementStatus::Required) {
        DeliverError(onDismissed, FormError::kInvalidOperation, "Privacy options are not required here.");
        return;
    }
    ServiceScheduler::Attach();
    OpenForm(PanelKind::PrivacyOptions, std::move(onDismissed));
}

}  // namespace Engine
