// "Consent", the first scene of the game: the form while consent is required, then "Starter".
#include "content/ContentRegistry.h"

#include "tests/support/TestWorld.h"

#include "engine/core/SceneManager.h"
#include "engine/services/ConsentInformation.h"
#include "engine/services/ServicePanel.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/Services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the consent scene once with consent not required and once with it required, stepping frames
// until the scene changes. Both runs must end in "Starter", and only the second may put a service
// panel up. The settings are static and outlive the world, so TearDown puts the defaults back.
class ConsentScene : public Engine::Testing::TestWorld {
protected:
    void TearDown() override {
        Engine::Services::SetSettings(Engine::ServiceSettings{});
        TestWorld::TearDown();
    }
    static std::string Active() { return Engine::SceneManager::GetActiveScene().name(); }
};

TEST_F(ConsentScene, ComesFirstAndLeadsToTheStarter) {
    Content::RegisterAll();
    const std::vector<std::string> names = Engine::SceneManager::registeredSceneNames();
    ASSERT_GE(names.size(), 4u);
    // Only the first four names and their order are fixed; scenes registered after them are free
    // to change.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"Consent", "Starter", "MainMenu", "GamePlay"}));

    struct Case {
        bool required;
        bool form;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.required);
        Engine::ServiceSettings settings;
        settings.consent.required = c.required;
        // Nobody presses a button here, so the panel is set to close after a second.
        settings.panels.headlessCloseSeconds = 1.0;
        Engine::Services::SetSettings(settings);
        Engine::ConsentInformation::Reset();  // a device never asked
        Engine::SceneManager::LoadSceneImmediate("Consent");
        bool formSeen = false;
        for (int frame = 0; frame < 400 && Active() == "Consent"; ++frame) {
            Step();
            // Remembered across frames, because the panel is gone by the time the loop ends.
            formSeen = formSeen || Engine::ServicePanels::Top() != nullptr;
        }
        EXPECT_EQ(Active(), "Starter");
        EXPECT_EQ(formSeen, c.form);
    }
}

}  // namespace
