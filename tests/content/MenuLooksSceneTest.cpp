// The menu's look and cape screens, played through the player loop in "MainMenu": the model's groups as the
// editor set them, the first run's look, a headgear that takes the hair off and one that leaves it, an option
// bought with money, and the capes with the default one worn.
#include "tests/content/MenuWorld.h"


#include "game/economy/CapeSelection.h"
#include "game/economy/CharCustomCanvas.h"
#include "game/economy/CharacterCustomData.h"
#include "game/economy/PP2.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

using Game::GlobalComponent::AppPreferences;
using Game::Shop::CharacterCustomData;
using Game::Shop::PP2;

namespace {

class MenuLooksScene : public MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        Engine::SceneManager::LoadSceneImmediate("MainMenu");
        Step(3);
    }
    void Press(const char* name) {
        Engine::GameObject* button = Engine::GameObject::Find(name);
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<Engine::UI::Button>()->Press();
        Step(2);
    }
    CharacterCustomData* Model() const { return Engine::FindObjectOfType<CharacterCustomData>(); }
};

}  // namespace

TEST_F(MenuLooksScene, TheLookScreenDressesTheHeroAndKeepsHairAndHelmetApart) {
    Press("Looks");
    CharacterCustomData* looks = Model();
    ASSERT_NE(looks, nullptr) << "the model shows with the screen";
    auto* screen = Engine::FindObjectOfType<Game::Shop::CharCustomCanvas>();
    ASSERT_NE(screen, nullptr);
    // The groups: three hair styles, two headgears (the second friendly), three faces, costumes 3 + 2.
    ASSERT_EQ(looks->dataAll.typesArray.size(), 2u);
    EXPECT_EQ(looks->dataAll.typesArray[0].getOrignalCount(), 3);
    EXPECT_EQ(looks->dataAll.typesArray[1].getOrignalCount(), 2);
    EXPECT_EQ(looks->friendlyHeadGears, (std::vector<bool>{false, true}));
    EXPECT_EQ(looks->dataAll.type2Array[0].getCount(), 3);
    EXPECT_EQ(looks->getCountCostumes(), 5);
    EXPECT_EQ(AppPreferences::GetInt("kxHeroCharacter_ft0"), 100) << "the first run's defaults";
    EXPECT_EQ(looks->dataAll.typesArray[0].detectIndex(), -1) << "no hair";
    EXPECT_EQ(screen->labelText->text(), "Face");

    // Hair 2 bought and worn, then the helmet takes it off and the headband gives it back.
    Game::Character::PlayerInfoManager::SetMoney(5000);
    Press("Hair");
    screen->subOptionButton(1);
    EXPECT_TRUE(screen->buyButtonBtn->interactable());
    Press("Buy");
    EXPECT_TRUE(PP2::getItemUnlockStatus(CharacterCustomData::Hair, 1));
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money(), 5000 - 800);
    EXPECT_EQ(PP2::getEquipped(CharacterCustomData::Hair), 1);
    Press("Headgear");
    screen->subOptionButton(0);
    EXPECT_EQ(looks->dataAll.typesArray[0].detectIndex(), -1) << "the helmet covers the hair";
    screen->subOptionButton(1);
    EXPECT_EQ(looks->dataAll.typesArray[0].detectIndex(), 1) << "the headband leaves it";
    Press("Back");
    EXPECT_FALSE(looks->gameObject()->activeSelf());
    EXPECT_EQ(PP2::get(CharacterCustomData::Hair), 1);
}

TEST_F(MenuLooksScene, TheCapeScreenWearsTheFifthCapeFirstAndLocksTheOthers) {
    Press("Capes");
    auto* capes = Engine::FindObjectOfType<Game::Shop::CapeSelection>();
    ASSERT_NE(capes, nullptr);
    ASSERT_EQ(capes->capeMeshes.size(), 5u);
    EXPECT_EQ(AppPreferences::GetInt("SelectedCape1"), 4);
    EXPECT_EQ(capes->cape->sharedMesh(), capes->capeMeshes[4]);
    Press("Cape2");
    EXPECT_EQ(capes->cape->sharedMesh(), capes->capeMeshes[1]);
    EXPECT_TRUE(capes->lockedObj->activeInHierarchy());
    EXPECT_EQ(AppPreferences::GetInt("SelectedCape1"), 4);
    Press("Back");
    EXPECT_EQ(capes->cape->sharedMesh(), capes->capeMeshes[4]) << "back in the selected cape";
}
