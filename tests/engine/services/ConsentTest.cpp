// Consent: asked where required, once, answered on the form, remembered in the preference store, and
// changeable through the privacy options.
#include "ServiceTestFixture.h"

#include "engine/prefs/PreferenceStore.h"
#include "engine/services/ConsentInformation.h"
#include "engine/services/ServicePanel.h"

#include <optional>

using namespace Engine;
using Engine::Testing::ServiceTest;

namespace {

// The callback points back at the waiter, so the waiter must neither move nor go out of scope
// before the answer has come.
struct Waiter {
    // Set on success and on failure alike, so a wait on it ends either way and the test looks at
    // the error afterwards.
    bool done = false;
    std::optional<FormError> error;
    bool onMain = false;
    std::function<void(const FormError*)> callback() {
        return [this](const FormError* e) {
            done = true;
            onMain = MainThreadQueue::IsMainThread();
            // A null pointer means success. The error is copied, so the test can read it after the
            // callback has returned.
            if (e) error = *e;
        };
    }
};

class ConsentTest : public ServiceTest {
protected:
    // The presenter is shared by the whole process. It is taken out before the base class tears
    // down, so one test's presenter does not receive the panels of the next.
    void TearDown() override {
        ServicePanels::SetPresenter(nullptr);
        ServiceTest::TearDown();
    }

    // Changes only what the service will say. The status the game sees stays as it was until an
    // Update has completed.
    void Require(bool required) {
        Change([required](ServiceSettings& s) { s.consent.required = required; });
    }

    // Update, then load and show the form while it is required; what the game's consent scene does.
    Waiter AskAsTheGameDoes() {
        // The order matters: the update decides whether a form is required, so the form is asked
        // for only after the update has answered.
        Waiter updated;
        ConsentInformation::Update({}, updated.callback());
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // function has to return one.
        EXPECT_TRUE(RunUntil([&] { return updated.done; }));
        Waiter dismissed;
        ConsentForm::LoadAndShowConsentFormIfRequired(dismissed.callback());
        EXPECT_TRUE(RunUntil([&] { return dismissed.done; }));
        // Only the form's outcome goes back to the caller. By now its callback has run, so copying
        // the waiter out leaves nothing pointing at the old one.
        return dismissed;
    }
};

TEST_F(ConsentTest, WhereNotRequiredNoFormIsAvailableAndAdsMayBeRequested) {
    Require(false);
    // Before the first update nothing is known, and unknown counts as no: ads may not be
    // requested, even where consent turns out not to be needed.
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
    Waiter w;
    ConsentInformation::Update({}, w.callback());
    // The answer must not arrive inside the call, so a caller can finish its own setup first.
    EXPECT_FALSE(w.done);
    ASSERT_TRUE(RunUntil([&] { return w.done; }));
    EXPECT_TRUE(w.onMain);
    EXPECT_FALSE(w.error);
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::NotRequired);
    EXPECT_TRUE(ConsentInformation::CanRequestAds());
    EXPECT_FALSE(ConsentInformation::isConsentFormAvailable());
    EXPECT_EQ(ConsentInformation::privacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::NotRequired);

    // Without an available form the load still calls back, with a null form and an error, so a
    // waiting game is not left hanging.
    std::optional<FormError> loadError;
    ConsentForm::Load([&](std::shared_ptr<ConsentForm> f, const FormError* e) {
        EXPECT_EQ(f, nullptr);
        if (e) loadError = *e;
    });
    ASSERT_TRUE(RunUntil([&] { return loadError.has_value(); }));
    EXPECT_EQ(loadError->errorCode, FormError::kInvalidOperation);
}

TEST_F(ConsentTest, WhereRequiredTheFormAsksAndTheAnswerIsStored) {
    Require(true);
    Waiter updated;
    ConsentInformation::Update({}, updated.callback());
    ASSERT_TRUE(RunUntil([&] { return updated.done; }));
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Required);
    EXPECT_FALSE(ConsentInformation::CanRequestAds());
    ASSERT_TRUE(ConsentInformation::isConsentFormAvailable());

    std::shared_ptr<ConsentForm> form;
    // The copy kept here holds the form alive after the load callback returns; it is shown twice
    // below.
    ConsentForm::Load([&](std::shared_ptr<ConsentForm> f, const FormError*) { form = f; });
    ASSERT_TRUE(RunUntil([&] { return form != nullptr; }));
    Waiter dismissed;
    form->Show(dismissed.callback());
    // No step in between: the panel is up by the time Show returns.
    ASSERT_NE(ServicePanels::Top(), nullptr);
    EXPECT_EQ(ServicePanels::Top()->kind(), PanelKind::ConsentForm);
    // 0.9 is just too early and the wait below adds at most 0.2, so the form closes itself between
    // 0.9 and 1.1 after it opened.
    RunFor(0.9);
    EXPECT_FALSE(dismissed.done) << "a headless run answers after panels.headlessCloseSeconds";
    ASSERT_TRUE(RunUntil([&] { return dismissed.done; }, 0.2));
    EXPECT_TRUE(dismissed.onMain);
    EXPECT_FALSE(dismissed.error);
    // Obtained means that the question was answered, not that the answer was yes; a declined form
    // ends in the same status. hasConsented tells the two apart.
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained);
    EXPECT_TRUE(ConsentInformation::CanRequestAds());
    EXPECT_TRUE(ConsentInformation::hasConsented());
    // The status is stored as the enum's number and the answer as 1 for consent or 0 for a
    // refusal, so changing those numbers would change the meaning of stores already written.
    EXPECT_EQ(Prefs::GetInt(ConsentInformation::kStatusKey), static_cast<int>(ConsentStatus::Obtained));
    EXPECT_EQ(Prefs::GetInt(ConsentInformation::kAnswerKey), 1);

    // A form shows once.
    Waiter again;
    // The second Show reports its refusal through the callback, so a caller waiting for the
    // dismissal still gets an answer.
    form->Show(again.callback());
    ASSERT_TRUE(RunUntil([&] { return again.done; }));
    ASSERT_TRUE(again.error);
    EXPECT_EQ(again.error->errorCode, FormError::kInvalidOperation);
}

TEST_F(ConsentTest, ConsentIsAskedOnceAndRememberedInTheNextRun) {
    const auto db = dir_ / PreferenceStore::kFileName;
    // A store backed by a file, because this test has to read the answer back after the runtime is
    // gone.
    Prefs::Use(PreferenceStore::Open(db));
    Require(true);
    int panels = 0;
    // Counts the consent forms that open. It points at the test's own counter, because the
    // presenter itself is handed over to ServicePanels. Being non-interactive, it lets the form
    // answer itself.
    struct Counting : PanelPresenter {
        int* count;
        explicit Counting(int* c) : count(c) {}
        bool isInteractive() const override { return false; }
        void PanelOpened(ServicePanel& p) override {
            if (p.kind() == PanelKind::ConsentForm) ++*count;
        }
        void PanelClosed(ServicePanel&) override {}
    };
    ServicePanels::SetPresenter(std::make_shared<Counting>(&panels));
    AskAsTheGameDoes();
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained);
    // Written out before the store is opened again, since the second run knows only what the file
    // holds.
    ASSERT_TRUE(Prefs::Save());

    // The next run: a new runtime and the store opened again from its file.
    Runtime::Reset();
    Prefs::Use(PreferenceStore::Open(db));
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained);
    EXPECT_TRUE(ConsentInformation::CanRequestAds()) << "ads may be requested before the update completes";
    // The same steps as in the first run: the dismissal callback still comes, but no form opens,
    // so the count stays at 1.
    AskAsTheGameDoes();
    EXPECT_EQ(panels, 1) << "not asked again";
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained);
    // Takes the file's store out of use before the fixture tears down.
    Prefs::Use(nullptr);
}

TEST_F(ConsentTest, AHeadlessRunCanDecline) {
    Require(true);
    // Chooses the button a run without a window presses for itself.
    Change([](ServiceSettings& s) { s.consent.headlessAnswer = "decline"; });
    const Waiter w = AskAsTheGameDoes();
    EXPECT_FALSE(w.error);
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained);
    EXPECT_FALSE(ConsentInformation::hasConsented());
    // The default of -1 tells a stored refusal, 0, from an answer that was never stored.
    EXPECT_EQ(Prefs::GetInt(ConsentInformation::kAnswerKey, -1), 0);
}

TEST_F(ConsentTest, AtAWindowTheFormWaitsForTheAnswer) {
    // Calling itself interactive is what keeps the form open; the two notifications are of no
    // interest here.
    struct Interactive : PanelPresenter {
        bool isInteractive() const override { return true; }
        void PanelOpened(ServicePanel&) override {}
        void PanelClosed(ServicePanel&) override {}
    };
    ServicePanels::SetPresenter(std::make_shared<Interactive>());
    Require(true);
    Waiter updated;
    ConsentInformation::Update({}, updated.callback());
    ASSERT_TRUE(RunUntil([&] { return updated.done; }));
    Waiter dismissed;
    ConsentForm::LoadAndShowConsentFormIfRequired(dismissed.callback());
    // Far beyond the roughly 1.0 after which a headless run would have answered.
    RunFor(5.0);
    EXPECT_FALSE(dismissed.done);
    ASSERT_NE(ServicePanels::Top(), nullptr);
    // A button the form does not have is refused, and the form stays on top for the real press
    // below.
    EXPECT_FALSE(ServicePanels::PressOnTop("maybe"));
    ASSERT_TRUE(ServicePanels::PressOnTop("decline"));
    ASSERT_TRUE(RunUntil([&] { return dismissed.done; }));
    EXPECT_FALSE(ConsentInformation::hasConsented());
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained);
}

TEST_F(ConsentTest, TheDebugGeographyDecidesOnATestDeviceOnly) {
    // In the first three rows the setting says the opposite of the expected status, so a pass
    // shows that the geography decided. In the last two the setting wins: the device is not
    // listed, or the geography is disabled.
    struct Case {
        const char* what;
        bool settingRequired;
        DebugGeography geography;
        bool listed;
        ConsentStatus expected;
    };
    const std::vector<Case> cases = {
        {"EEA on a test device", false, DebugGeography::EEA, true, ConsentStatus::Required},
        {"outside the EEA on a test device", true, DebugGeography::NotEEA, true, ConsentStatus::NotRequired},
        {"another area on a test device", true, DebugGeography::Other, true, ConsentStatus::NotRequired},
        {"EEA, not a test device", false, DebugGeography::EEA, false, ConsentStatus::NotRequired},
        {"disabled on a test device", true, DebugGeography::Disabled, true, ConsentStatus::Required},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts with a new runtime and an empty store; a status kept from the row before
        // could otherwise pass for this row's result.
        Runtime::Reset();
        Prefs::UseInMemory();
        Change([&](ServiceSettings& s) {
            s.consent.required = c.settingRequired;
            s.device.deviceId = "hashed-device";
        });
        ConsentRequestParameters params;
        params.consentDebugSettings.debugGeography = c.geography;
        // Only a listed id equal to the device's own id makes it a test device.
        params.consentDebugSettings.testDeviceHashedIds = {c.listed ? "hashed-device" : "other-device"};
        Waiter w;
        ConsentInformation::Update(params, w.callback());
        ASSERT_TRUE(RunUntil([&] { return w.done; }));
        EXPECT_EQ(ConsentInformation::consentStatus(), c.expected);
    }
}

TEST_F(ConsentTest, AFailedUpdateSaysWhyAndLeavesTheStatus) {
    struct Case {
        const char* what;
        bool reachable;
        bool fails;
        int code;
    };
    // Each row sets both the connection and the service failure, so being offline in the first row
    // does not leak into the second.
    for (const Case& c : {Case{"offline", false, false, FormError::kInternet},
                          Case{"service failure", true, true, FormError::kInternal}}) {
        SCOPED_TRACE(c.what);
        Require(true);
        Change([&](ServiceSettings& s) { s.consent.updateFails = c.fails; });
        Application::SetInternetReachability(c.reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : NetworkReachability::NotReachable);
        Waiter w;
        ConsentInformation::Update({}, w.callback());
        ASSERT_TRUE(RunUntil([&] { return w.done; }));
        ASSERT_TRUE(w.error);
        EXPECT_EQ(w.error->errorCode, c.code);
        // Consent is required in both rows, yet a failed update must not reveal or guess that: the
        // status stays Unknown.
        EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Unknown);
        EXPECT_FALSE(ConsentInformation::CanRequestAds());
    }
}

TEST_F(ConsentTest, ThePrivacyOptionsChangeTheAnswerWhereConsentApplies) {
    // Asked before any update. The request is answered with an error instead of opening a panel or
    // staying silent.
    Waiter early;
    ConsentForm::ShowPrivacyOptionsForm(early.callback());
    ASSERT_TRUE(RunUntil([&] { return early.done; }));
    ASSERT_TRUE(early.error) << "not before the update says whether they apply";

    Require(true);
    AskAsTheGameDoes();
    ASSERT_TRUE(ConsentInformation::hasConsented());
    EXPECT_EQ(ConsentInformation::privacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Required);
    // The first answer was yes; switching the automatic answer to no makes the change visible, as
    // hasConsented goes from true to false.
    Change([](ServiceSettings& s) { s.consent.headlessAnswer = "decline"; });
    Waiter w;
    ConsentForm::ShowPrivacyOptionsForm(w.callback());
    ASSERT_NE(ServicePanels::Top(), nullptr);
    EXPECT_EQ(ServicePanels::Top()->kind(), PanelKind::PrivacyOptions);
    ASSERT_TRUE(RunUntil([&] { return w.done; }));
    EXPECT_FALSE(w.error);
    EXPECT_FALSE(ConsentInformation::hasConsented());
}

TEST_F(ConsentTest, ResetForgetsTheAnswer) {
    Require(true);
    AskAsTheGameDoes();
    // Clears the stored answer but not the service's settings. Consent is still required there, so
    // the next update gives Required again, not Obtained.
    ConsentInformation::Reset();
    EXPECT_FALSE(Prefs::HasKey(ConsentInformation::kAnswerKey));
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Unknown);
    Waiter updated;
    ConsentInformation::Update({}, updated.callback());
    ASSERT_TRUE(RunUntil([&] { return updated.done; }));
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Required);
}

}  // namespace
