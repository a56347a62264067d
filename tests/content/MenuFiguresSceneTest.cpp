// The menu's 3-D models among its screens, played through the player loop in "MainMenu": the store's hero only
// where he belongs (the main panel and the store, nothing over him), the cape screen showing his back and cape, and
// the look screen's texts inside their boxes and the screen.
#include "tests/content/MenuWorld.h"


#include "game/economy/CapeSelection.h"
#include "game/economy/CharCustomCanvas.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class MenuFiguresScene : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        Engine::SceneManager::LoadSceneImmediate("MainMenu");
        Step(3);
    }
    void Press(const char* name) {
        Engine::GameObject* button = Engine::GameObject::Find(name);
        ASSERT_NE(button, nullptr) << name << " is not shown";
        button->GetComponent<Engine::UI::Button>()->Press();
        Step(2);
    }
    static bool StoreHeroShown() {
        Engine::GameObject* figures = Engine::GameObject::Find("HeroStoreFigures");
        return figures && figures->activeInHierarchy();
    }
};

}  // namespace

// The store's hero stands on the main panel and in the store; the campaign's, the look and the weapon screens do
// without him (he would draw over their buttons and beside their models), and so does the calendar over the menu.
TEST_F(MenuFiguresScene, TheStoreHeroShowsOnlyOnTheMainPanelAndInTheStore) {
    // A fresh profile: the calendar opens over the menu by itself.
    RunFor(1.0);
    Engine::GameObject* calendar = Engine::GameObject::Find("DailyRewardDialog");
    ASSERT_NE(calendar, nullptr);
    EXPECT_FALSE(StoreHeroShown()) << "covered by the calendar";
    Press("CloseCalendar");
    EXPECT_TRUE(StoreHeroShown());

    const struct {
        const char* open;
        const char* panel;
        bool shown;
    } kScreens[] = {{"Campaign", "CampaignPanel", false}, {"Heroes", "HeroStorePanel", true}, {"Looks", "HeroLooksPanel", false},
                    {"Capes", "CapesPanel", false},       {"Weapons", "WeaponsPanel", false}};
    for (const auto& screen : kScreens) {
        SCOPED_TRACE(screen.open);
        Press(screen.open);
        Engine::GameObject* panel = Engine::GameObject::Find(screen.panel);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(StoreHeroShown(), screen.shown);
        Engine::Transform* back = panel->transform()->Find("Back");
        ASSERT_NE(back, nullptr);
        back->GetComponent<Engine::UI::Button>()->Press();
        Step(2);
        EXPECT_TRUE(StoreHeroShown()) << "back on the main panel";
    }
}

// The cape screen turns the hero away from the camera (at the origin, looking along +Z): his back and the cape on it
// face the camera, the cape between them.
TEST_F(MenuFiguresScene, TheCapeScreenShowsTheHerosBackAndCape) {
    Press("Capes");
    Engine::GameObject* model = Engine::GameObject::Find("HeroCapeModel");
    ASSERT_NE(model, nullptr);
    const Engine::Vector3 toModel = model->transform()->position();
    EXPECT_GT(Engine::Vector3::Dot(model->transform()->forward(), toModel), 0.0f) << "he faces away";
    auto* capes = Engine::FindObjectOfType<Game::Shop::CapeSelection>();
    ASSERT_NE(capes, nullptr);
    ASSERT_TRUE(capes->cape);
    EXPECT_LT(capes->cape->transform()->position().z, model->transform()->position().z) << "the cape is on the camera's side";
    // Lit on both faces: a normal of no length would draw the cloth black.
    for (std::size_t i = 0; i < capes->capeMeshes.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(capes->capeMeshes[i]->normals().empty());
        const auto& normals = capes->capeMeshes[i]->normals();
        const auto shortest = std::min_element(normals.begin(), normals.end(),
                                               [](const Engine::Vector3& a, const Engine::Vector3& b) { return a.magnitude() < b.magnitude(); });
        EXPECT_NEAR(shortest->magnitude(), 1.0f, 0.01f);
    }
}

// The look screen with a locked option on view (its price and video offer): every text shown lies inside the screen
// and fits its box.
TEST_F(MenuFiguresScene, TheLookScreensTextsFitTheirBoxesAndTheScreen) {
    Press("Looks");
    Press("Hair");
    auto* screen = Engine::FindObjectOfType<Game::Shop::CharCustomCanvas>();
    ASSERT_NE(screen, nullptr);
    screen->subOptionButton(1);
    Step(2);
    ASSERT_TRUE(screen->buyFromVideoText);
    ASSERT_TRUE(screen->buyFromVideoText->gameObject()->activeInHierarchy());
    EXPECT_TRUE(screen->buyFromVideoText->text().starts_with("WATCH VIDEO TO GET")) << screen->buyFromVideoText->text();

    Engine::GameObject* panel = Engine::GameObject::Find("HeroLooksPanel");
    ASSERT_NE(panel, nullptr);
    const auto bounds = panel->transform()->root()->gameObject()->GetComponent<Engine::RectTransform>()->GetWorldCorners();
    const float left = bounds[0].x, bottom = bounds[0].y, right = bounds[2].x, top = bounds[2].y;
    int checked = 0;
    for (Engine::UI::Text* text : panel->GetComponentsInChildren<Engine::UI::Text>()) {
        if (text->text().empty()) continue;
        SCOPED_TRACE(text->text());
        auto* rect = text->gameObject()->GetComponent<Engine::RectTransform>();
        const auto corners = rect->GetWorldCorners();
        EXPECT_GE(corners[0].x, left - 0.5f);
        EXPECT_LE(corners[2].x, right + 0.5f);
        EXPECT_GE(corners[0].y, bottom - 0.5f);
        EXPECT_LE(corners[2].y, top + 0.5f);
        EXPECT_LE(text->preferredWidth(), rect->rect().width() + 0.5f);
        ++checked;
    }
    EXPECT_GT(checked, 5);
}
