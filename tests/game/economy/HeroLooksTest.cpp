// The hero's looks: the stored keys, the first-run defaults, applying and detecting options on a small model
// (hair and headgear objects, a face renderer, two costume parts of 3 and 2 materials), and bad indexes; the
// look screen over it: the hair and headgear exclusion, the arrows, videos and money.
#include "game/economy/CharCustomCanvas.h"
#include "game/economy/CharacterCustomData.h"
#include "game/economy/PP2.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/PlayerInfoManager.h"

#include "tests/support/TestWorld.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using Game::GlobalComponent::AppPreferences;
using Game::Shop::CharacterCustomData;
using Game::Shop::PP2;

namespace {

class HeroLooksTest : public Engine::Testing::TestWorld {
protected:
    // The model, inactive until `Wake` so that a test may set flags first.
    void Build() {
        root = CreateObject("Model");
        root->SetActive(false);
        looks = root->AddComponent<CharacterCustomData>();
        CharacterCustomData::type hair{"Hair", false, false, {}};
        CharacterCustomData::type gear{"HeadGear", false, false, {}};
        for (int i = 0; i < 3; ++i) hair.transforms.emplace_back(CreateObject("Hair" + std::to_string(i), root));
        for (int i = 0; i < 2; ++i) gear.transforms.emplace_back(CreateObject("Gear" + std::to_string(i), root));
        looks->dataAll.typesArray = {hair, gear};
        faceRenderer = CreateObject("Face", root)->AddComponent<Engine::MeshRenderer>();
        CharacterCustomData::type2 face{"Face", false, false, faceRenderer, Materials(3)};
        faceRenderer->SetSharedMaterial(face.mats[2]);
        looks->dataAll.type2Array.push_back(face);
        for (int part = 0; part < 2; ++part) {
            Engine::GameObject* object = CreateObject("Body" + std::to_string(part), root);
            bodies[part] = object->AddComponent<Engine::MeshRenderer>();
            looks->bodyParts.emplace_back(object);
            looks->dataAll.type2Array.push_back({"Body", false, true, bodies[part], Materials(part == 0 ? 3 : 2)});
        }
    }
    void Wake() {
        root->SetActive(true);
        Step();
    }
    static std::vector<std::shared_ptr<Engine::Material>> Materials(int n) {
        std::vector<std::shared_ptr<Engine::Material>> mats;
        for (int i = 0; i < n; ++i) mats.push_back(Engine::Material::Create("Standard"));
        return mats;
    }
    // The costume as the model shows it: (part, material), or (-1, -1) when every part is off.
    std::pair<int, int> Costume() const {
        for (int part = 0; part < 2; ++part) {
            if (!bodies[part]->enabled()) continue;
            const auto& mats = looks->dataAll.type2Array[static_cast<std::size_t>(part + 1)].mats;
            for (std::size_t k = 0; k < mats.size(); ++k)
                if (mats[k] == bodies[part]->sharedMaterial()) return {part, static_cast<int>(k)};
        }
        return {-1, -1};
    }

    Engine::GameObject* root = nullptr;
    CharacterCustomData* looks = nullptr;
    Engine::MeshRenderer* faceRenderer = nullptr;
    Engine::MeshRenderer* bodies[2] = {};
};

}  // namespace

TEST_F(HeroLooksTest, AFreshProfileGetsTheDefaultsOnceAndShowsThem) {
    Build();
    Wake();
    EXPECT_EQ(AppPreferences::GetInt("kxHeroCharacter_ft0"), 100);
    for (const char* key : {"lock_0RUVO_KEY1_0", "lock_0RUVO_KEY2_-1", "lock_0RUVO_KEY3_-1", "lock_0RUVO_KEY4_0"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(AppPreferences::GetInt(key), 10);
    }
    EXPECT_EQ(AppPreferences::GetInt("s0RUVO_KEY2", 99), -1);
    EXPECT_EQ(AppPreferences::GetInt("sEquip0RUVO_KEY3", 99), -1);
    // The second-equipped look too: a missing key reads 0, which would be headgear 0 on the look screen.
    EXPECT_EQ(AppPreferences::GetInt("s2Equip0RUVO_KEY2", 99), -1);
    EXPECT_EQ(AppPreferences::GetInt("s2Equip0RUVO_KEY3", 99), -1);
    EXPECT_EQ(faceRenderer->sharedMaterial(), looks->dataAll.type2Array[0].mats[0]);
    EXPECT_EQ(looks->dataAll.typesArray[0].detectIndex(), -1) << "no hair";
    EXPECT_EQ(looks->dataAll.typesArray[1].detectIndex(), -1) << "no headgear";
    EXPECT_EQ(Costume(), (std::pair{0, 0}));

    // A later start keeps what the player chose.
    PP2::set(CharacterCustomData::Hair, 2);
    Build();
    Wake();
    EXPECT_EQ(looks->dataAll.typesArray[0].detectIndex(), 2);
}

TEST_F(HeroLooksTest, AModelThatIgnoresTheStoredLookWritesNothing) {
    Build();
    looks->overrideIgnoreBool = true;
    Wake();
    EXPECT_FALSE(AppPreferences::HasKey("kxHeroCharacter_ft0"));
    EXPECT_EQ(faceRenderer->sharedMaterial(), looks->dataAll.type2Array[0].mats[2]) << "its authored face";
}

// A costume index counts on through the parts' materials; past the last every part is off (and still stored).
TEST_F(HeroLooksTest, CostumeIndexesCountThroughTheBodyParts) {
    Build();
    Wake();
    EXPECT_EQ(looks->getCountCostumes(), 5);
    const std::pair<int, std::pair<int, int>> cases[] = {{0, {0, 0}}, {2, {0, 2}}, {3, {1, 0}}, {4, {1, 1}}, {5, {-1, -1}}, {-1, {-1, -1}}};
    for (const auto& [index, shown] : cases) {
        SCOPED_TRACE(index);
        looks->setCostumeIndex(index, true);
        EXPECT_EQ(Costume(), shown);
        EXPECT_EQ(PP2::get(CharacterCustomData::Costume), index);
        if (shown.first >= 0) {
            EXPECT_EQ(looks->detectBodyCostumeIndex(), index);
        }
    }
}

TEST_F(HeroLooksTest, OnlyTenUnlocksAnOption) {
    for (const auto& [stored, unlocked] : {std::pair{0, false}, std::pair{1, false}, std::pair{100, false}, std::pair{10, true}}) {
        SCOPED_TRACE(stored);
        AppPreferences::SetInt("lock_0RUVO_KEY2_1", stored);
        EXPECT_EQ(PP2::getItemUnlockStatus(2, 1), unlocked);
    }
    PP2::incrItemWatchVideos(3, -1);
    PP2::incrItemWatchVideos(3, -1);
    EXPECT_EQ(AppPreferences::GetInt("wrVideos_0RUVO_KEY3_-1"), 2);
    PP2::prefixKey = 7;
    PP2::setSecondEquip(4, 3);
    EXPECT_EQ(AppPreferences::GetInt("s2Equip7RUVO_KEY4"), 3);
    PP2::prefixKey = 0;
}

// Indexes outside a group: the face keeps its material, hair and headgear hide; saved as given; detection reads
// what is shown.
TEST_F(HeroLooksTest, IndexesOutsideTheGroupsAreSafe) {
    Build();
    Wake();
    looks->setFaceIndex(1, true);
    for (const int index : {-1, 3, 40}) {
        SCOPED_TRACE(index);
        looks->setFaceIndex(index, true);
        EXPECT_EQ(faceRenderer->sharedMaterial(), looks->dataAll.type2Array[0].mats[1]);
        EXPECT_EQ(PP2::get(CharacterCustomData::Face), index);
        looks->setHairIndex(1, false);
        looks->setHairIndex(index, true);
        EXPECT_EQ(looks->dataAll.typesArray[0].detectIndex(), -1);
        looks->setHeadGearIndex(index, false);
        EXPECT_EQ(looks->dataAll.typesArray[1].detectIndex(), -1);
    }
    looks->apply(9, 1);  // no such kind: logged, nothing changes
    looks->setHairIndex(2, false);
    looks->setCostumeIndex(4, false);
    looks->save();
    EXPECT_EQ(PP2::get(CharacterCustomData::Face), 1);
    EXPECT_EQ(PP2::get(CharacterCustomData::HeadGear), -1);
    EXPECT_EQ(PP2::get(CharacterCustomData::Hair), 2);
    EXPECT_EQ(PP2::get(CharacterCustomData::Costume), 4);
}

// The look screen over the same model: headgear 0 is not hair-friendly, headgear 1 is.
namespace {

class LookPanelTest : public HeroLooksTest {
protected:
    void MakePanel() {
        if (!Game::Character::PlayerInfoManager::Instance()) CreateObject("PlayerInfo")->AddComponent<Game::Character::PlayerInfoManager>();
        Build();
        looks->friendlyHeadGears = {false, true};
        Wake();
        Engine::GameObject* screen = CreateObject("LookScreen");
        screen->SetActive(false);
        panel = screen->AddComponent<Game::Shop::CharCustomCanvas>();
        panel->PlayerCustomData = looks;
        auto object = [&](const char* name) { return Engine::Ref<Engine::GameObject>(CreateObject(name, screen)); };
        auto text = [&](const char* name) { return CreateObject(name, screen)->AddComponent<Engine::UI::Text>(); };
        panel->lockImage = object("Lock");
        panel->buyButton = object("Buy");
        panel->buyButtonBtn = panel->buyButton->AddComponent<Engine::UI::Button>();
        panel->lowCashLabel = object("LowCash");
        panel->moneyLbl = object("Price");
        panel->Equip = object("Equip");
        panel->Equipped = object("Equipped");
        panel->leftGO = object("Left");
        panel->rightGO = object("Right");
        panel->buyFromVideoText = text("VideoText");
        panel->moneyText = text("PriceText");
        panel->labelText = text("Label");
        panel->itemNames = {"Head", "Head gear", "Hair", "Costume"};
        panel->allPrices = {{{100, 200, 300}}, {{400, 500}}, {{600, 700, 800}}, {{900, 950, 1000, 1050, 1100}}};
        panel->allRewardVideosNum = {{{1, 2, 3}}, {{3, 1}}, {{3, 3, 3}}, {{1, 2, 3, 4, 5}}};
        screen->SetActive(true);
    }
    bool Shown(const Engine::Ref<Engine::GameObject>& object) const { return object->activeSelf(); }
    int HairShown() const { return looks->dataAll.typesArray[0].detectIndex(); }
    int GearShown() const { return looks->dataAll.typesArray[1].detectIndex(); }

    Game::Shop::CharCustomCanvas* panel = nullptr;
};

}  // namespace

// Hair and headgear exclude each other both ways unless the headgear is friendly; the player's own choice
// (second-equipped) brings the other back when its kind is opened again.
TEST_F(LookPanelTest, HairAndAnUnfriendlyHeadgearExcludeEachOtherBothWays) {
    MakePanel();
    PP2::setEquip(CharacterCustomData::Hair, 2);
    PP2::setSecondEquip(CharacterCustomData::Hair, 2);
    PP2::setSecondEquip(CharacterCustomData::HeadGear, -1);
    panel->mainOptionButton(1);
    EXPECT_EQ(HairShown(), 2);
    panel->subOptionButton(0);  // unfriendly
    EXPECT_EQ(PP2::getEquipped(CharacterCustomData::Hair), -1);
    EXPECT_EQ(HairShown(), -1);
    EXPECT_TRUE(panel->hairConFlag);
    panel->subOptionButton(1);  // friendly
    EXPECT_EQ(PP2::getEquipped(CharacterCustomData::Hair), 2);
    EXPECT_EQ(HairShown(), 2);
    EXPECT_FALSE(panel->hairConFlag);

    // The other way: hair browsed under an unfriendly headgear the player equipped himself.
    PP2::setEquip(CharacterCustomData::HeadGear, 0);
    PP2::setSecondEquip(CharacterCustomData::HeadGear, 0);
    panel->mainOptionButton(2);
    EXPECT_EQ(PP2::getEquipped(CharacterCustomData::HeadGear), -1) << "the hair screen takes it off";
    EXPECT_EQ(GearShown(), -1);
    panel->subOptionButton(1);
    EXPECT_EQ(PP2::getEquipped(CharacterCustomData::HeadGear), -1);
    EXPECT_TRUE(panel->gearConFlag);
    panel->mainOptionButton(1);
    EXPECT_EQ(PP2::getEquipped(CharacterCustomData::HeadGear), 0) << "restored from the second-equipped key";
    EXPECT_EQ(GearShown(), 0);
    EXPECT_EQ(PP2::getEquipped(CharacterCustomData::Hair), -1);
}

// The arrows wrap: past the last hair comes none (-1), before face 0 the last face; the buttons are labelled.
TEST_F(LookPanelTest, TheArrowsWrapAndTheOptionButtonsAreLabelled) {
    MakePanel();
    panel->mainOptionButton(2);
    EXPECT_EQ(panel->locCount, 3);
    EXPECT_EQ(panel->theMinValue, -1);
    EXPECT_EQ(panel->labelText->text(), "Hair");
    panel->subOptionButton(2);
    panel->right();
    EXPECT_EQ(looks->dIndex_hair, -1);
    EXPECT_EQ(HairShown(), -1);
    panel->right();
    EXPECT_EQ(looks->dIndex_hair, 0);
    panel->mainOptionButton(0);
    panel->left();
    EXPECT_EQ(looks->dIndex_face, 2);
    EXPECT_EQ(panel->current__TIndex, 2);

    Engine::GameObject* content = CreateObject("Content");
    for (int i = 0; i < 6; ++i) CreateObject("Text", CreateObject("Option" + std::to_string(i), content))->AddComponent<Engine::UI::Text>();
    panel->contentButtons = content->transform();
    panel->mainOptionButton(3);
    EXPECT_EQ(content->transform()->GetChild(4)->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>()->text(), "Costume_5");
    EXPECT_FALSE(content->transform()->GetChild(5)->gameObject()->activeSelf());

    Engine::Testing::LogCapture log;
    panel->mainOptionButton(7);
    EXPECT_TRUE(log.Contains("no look kind 7", Engine::LogLevel::Error));
    EXPECT_EQ(panel->mainOpt, 3);
    panel->subOptionButton(40);  // past the costumes and the price table: logged, every part off
    EXPECT_TRUE(log.Contains("no price for option 40", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("costume 40 is outside", Engine::LogLevel::Warning));
}

// Three videos: the counter shows each, the third unlocks and equips; a one-video option unlocks at once.
TEST_F(LookPanelTest, VideosCountUpAndTheLastOneUnlocksAndEquips) {
    MakePanel();
    panel->mainOptionButton(2);
    panel->subOptionButton(1);
    EXPECT_TRUE(Shown(panel->lockImage));
    EXPECT_EQ(panel->vMaxVid, 3);
    EXPECT_EQ(panel->buyFromVideoText->text(), "WATCH VIDEO TO GET 0/3");
    panel->rewardVideoSuccessful();
    EXPECT_EQ(panel->buyFromVideoText->text(), "WATCH VIDEO 1/3");
    panel->rewardVideoSuccessful();
    EXPECT_EQ(panel->buyFromVideoText->text(), "WATCH VIDEO 2/3");
    EXPECT_FALSE(PP2::getItemUnlockStatus(CharacterCustomData::Hair, 1));
    panel->rewardVideoSuccessful();
    EXPECT_TRUE(PP2::getItemUnlockStatus(CharacterCustomData::Hair, 1));
    EXPECT_EQ(PP2::getEquipped(CharacterCustomData::Hair), 1);
    EXPECT_EQ(PP2::getSecondEquipped(CharacterCustomData::Hair), 1);
    EXPECT_TRUE(Shown(panel->Equipped));
    EXPECT_FALSE(Shown(panel->lockImage));
    EXPECT_EQ(panel->purType, Game::Ads::purchaseType::rewardVideo);

    panel->mainOptionButton(1);
    panel->subOptionButton(1);
    EXPECT_TRUE(panel->instantBuy);
    EXPECT_EQ(panel->buyFromVideoText->text(), "WATCH VIDEO TO GET");
    panel->rewardVideoSuccessful();
    EXPECT_TRUE(PP2::getItemUnlockStatus(CharacterCustomData::HeadGear, 1));
    EXPECT_EQ(PP2::getItemWatchVideos(CharacterCustomData::HeadGear, 1), 0) << "the counter is not touched";
}

// Money equal to the price buys; a coin less leaves the buy button dead and says so.
TEST_F(LookPanelTest, MoneyBuysAnOptionOnlyWhenItCoversThePrice) {
    MakePanel();
    Game::Character::PlayerInfoManager::SetMoney(949);
    panel->mainOptionButton(3);
    panel->subOptionButton(1);
    EXPECT_EQ(panel->moneyText->text(), "950");
    EXPECT_FALSE(panel->buyButtonBtn->interactable());
    EXPECT_TRUE(Shown(panel->lowCashLabel));
    EXPECT_EQ(panel->moneyText->color(), Engine::Color(1, 0, 0, 1));
    panel->buyThisItem();
    EXPECT_FALSE(PP2::getItemUnlockStatus(CharacterCustomData::Costume, 1));
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money(), 949);

    Game::Character::PlayerInfoManager::SetMoney(950);
    panel->subOptionButton(1);
    EXPECT_TRUE(panel->buyButtonBtn->interactable());
    EXPECT_EQ(panel->moneyText->color(), Engine::Color(0, 1, 0, 1));
    panel->buyThisItem();
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money(), 0);
    EXPECT_TRUE(PP2::getItemUnlockStatus(CharacterCustomData::Costume, 1));
    EXPECT_EQ(PP2::getEquipped(CharacterCustomData::Costume), 1);
    EXPECT_EQ(Costume(), (std::pair{0, 1}));

    // Leaving the screen makes the equipped look the chosen one.
    panel->nextPlayScreen();
    EXPECT_EQ(PP2::get(CharacterCustomData::Costume), 1);
    EXPECT_FALSE(Shown(panel->Equipped));
}

// Video counts from prices between the first (100) and the last (1100), for 1 to 5 videos, halves to even.
TEST_F(LookPanelTest, VideoCountsFollowThePricesWithHalvesToEven) {
    MakePanel();
    panel->minMaxVideoNumber = {1, 5};
    panel->allPrices = {{{100, 600}}, {{475, 725}}, {{850, 1100}}};
    panel->PopVideoNum();
    ASSERT_EQ(panel->allRewardVideosNum.size(), 3u);
    EXPECT_EQ(panel->allRewardVideosNum[0].priceArray, (std::vector<int>{1, 3}));
    EXPECT_EQ(panel->allRewardVideosNum[1].priceArray, (std::vector<int>{2, 4}));
    EXPECT_EQ(panel->allRewardVideosNum[2].priceArray, (std::vector<int>{4, 5}));
}
